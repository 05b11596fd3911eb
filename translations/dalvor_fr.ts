<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppFolder</name>
    <message>
        <source>Access is denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>il n'a pas pu être créé</translation>
    </message>
    <message>
        <source>the default settings could not be written</source>
        <translation>les paramètres par défaut n'ont pas pu être écrits</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, lors de la création du fichier temporaire</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, lors de la définition des droits du fichier</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, lors de l'écriture du fichier</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, lors de l'écriture du fichier sur le disque</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, lors de la fermeture du fichier</translation>
    </message>
    <message>
        <source>%1, while flushing the folder to the disk</source>
        <translation>%1, lors de l'écriture du dossier sur le disque</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, lors du remplacement du fichier</translation>
    </message>
    <message>
        <source>%1, while creating the file</source>
        <translation>%1, lors de la création du fichier</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Backup Error: Backup already exist, delete old backup first! or wrong drive letter! or no flopy in drive! or floppy full! </source>
        <extracomment>&quot;already exist&quot;, &quot;flopy&quot; and the blank at the end: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Erreur de sauvegarde : une sauvegarde existe déjà (supprimez d'abord l'ancienne), le lecteur est incorrect, aucun support n'est inséré ou il est plein.</translation>
    </message>
    <message>
        <source> Choose From Backup or Restore Option to Enter Path</source>
        <extracomment>Stands in both path boxes until Backup or Restore is chosen; the leading blank is kept.</extracomment>
        <translation> Choisissez Sauvegarder ou Restaurer pour saisir un chemin</translation>
    </message>
    <message>
        <source> Backup - Restore</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Sauvegarde - Restauration</translation>
    </message>
    <message>
        <source>Dalvor Bacup Restore</source>
        <extracomment>&quot;Bacup&quot;: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Dalvor Sauvegarde et restauration</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Backup - Restore</source>
        <translation>Sauvegarde - Restauration</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Source - Browse to where you saved the &apos;DalvorData&apos; folder</source>
        <translation>Source - Allez au dossier « DalvorData » sauvegardé</translation>
    </message>
    <message>
        <source>No floppy disk in drive, please insert floppy disk!</source>
        <translation>Aucun support amovible trouvé. Veuillez en insérer un.</translation>
    </message>
    <message>
        <source>Please choose an option:  Backup or Restore! </source>
        <extracomment>The two blanks after the colon and the one at the end are kept as the Windows program shows them.</extracomment>
        <translation>Veuillez choisir : Sauvegarder ou Restaurer.</translation>
    </message>
    <message>
        <source>Backing Up.....</source>
        <translation>Sauvegarde en cours…</translation>
    </message>
    <message>
        <source>Restoring.....</source>
        <translation>Restauration en cours…</translation>
    </message>
    <message>
        <source>Please choose the source folder first! </source>
        <translation>Veuillez d'abord choisir le dossier source.</translation>
    </message>
    <message>
        <source>Please choose the destination folder first! </source>
        <translation>Veuillez d'abord choisir le dossier de destination.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A file a restore left out, and what it is: &quot;notes (a FIFO)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error: %1 (%2)</source>
        <translation>Erreur de sauvegarde : %1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error!</source>
        <translation>Erreur de sauvegarde</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>Only contact files are restored. Left out, as they are no regular files:</source>
        <translation>Seuls les fichiers de contacts sont restaurés. Ignorés, car ce ne sont pas des fichiers ordinaires :</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Error!</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Restauration réussie</translation>
    </message>
    <message>
        <source>Restore finished</source>
        <translation>Restauration terminée</translation>
    </message>
</context>
<context>
    <name>ContactBatch</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>le fichier a été modifié par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>le nom n'est pas un nom de fichier valide</translation>
    </message>
</context>
<context>
    <name>ContactExport</name>
    <message>
        <source>the file was removed while the export ran</source>
        <translation>le fichier a été supprimé pendant l'exportation</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1 : échec, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 est %2, pas un fichier ordinaire ; rien n'y a été écrit</translation>
    </message>
    <message>
        <source>1 contact was left out: its file name in %1 is not valid UTF-8; rename it to export it</source>
        <translation>1 contact a été ignoré : son nom de fichier dans %1 n'est pas en UTF-8 valide ; renommez-le pour l'exporter</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts were left out: their file names in %2 are not valid UTF-8; rename them to export them</source>
        <translation>
            <numerusform>%n contact a été ignoré : son nom de fichier dans %2 n'est pas en UTF-8 valide ; renommez-le pour l'exporter</numerusform>
            <numerusform>%n contacts ont été ignorés : leurs noms de fichier dans %2 ne sont pas en UTF-8 valide ; renommez-les pour les exporter</numerusform>
        </translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l'exportation : %1</translation>
    </message>
    <message>
        <source>Export stopped: no file was written</source>
        <translation>Exportation interrompue : aucun fichier n'a été écrit</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportés : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échecs : %1</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Ligne d’adresse 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Ligne d’adresse 2</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Code post.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ContactFileGuard</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a folder, not a contact file</source>
        <translation>c'est un dossier, pas un fichier de contact</translation>
    </message>
    <message>
        <source>the contact file is a symbolic link</source>
        <translation>le fichier du contact est un lien symbolique</translation>
    </message>
</context>
<context>
    <name>ContactHistory</name>
    <message>
        <source>Edited</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Groups changed</source>
        <translation>Groupes modifiés</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Restore of a backup</source>
        <translation>Restauration d'une sauvegarde</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Earlier version restored</source>
        <translation>Version antérieure restaurée</translation>
    </message>
    <message>
        <source>the earlier version cannot be read: %1</source>
        <translation>la version antérieure ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n'existe plus</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>Imported: %1</source>
        <translation>Importés : %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Mis à jour : %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorés : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échecs : %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n contacts were not imported</source>
        <extracomment>&quot;1 contacts&quot; in English as the summary has always shown it.</extracomment>
        <translation>
            <numerusform>Interrompu : %n contact n'a pas été importé</numerusform>
            <numerusform>Interrompu : %n contacts n'ont pas été importés</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1 : échec, %2</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made</source>
        <translation>Le dossier de données %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>A card with no name, organisation or e-mail: skipped</source>
        <translation>Une fiche sans nom, organisation ni courriel : ignorée</translation>
    </message>
    <message>
        <source>%1: named %2, as a name cannot hold %3</source>
        <translation>%1 : nommé %2, car un nom ne peut pas contenir %3</translation>
    </message>
    <message>
        <source>%1: failed, the name is too long for a file name (%2 bytes; a file name may take at most %3)</source>
        <translation>%1 : échec, le nom est trop long pour un nom de fichier (%2 octets ; un nom de fichier peut en avoir au plus %3)</translation>
    </message>
    <message>
        <source>%1: failed, the contact %2 that it updates cannot be read: %3</source>
        <translation>%1 : échec, le contact %2 qu'elle met à jour ne peut pas être lu : %3</translation>
    </message>
    <message>
        <source>%1: failed, it would rename %2 to the name of another contact</source>
        <translation>%1 : échec, elle renommerait %2 avec le nom d'un autre contact</translation>
    </message>
    <message>
        <source>%1: skipped, a contact of that name is already there</source>
        <translation>%1 : ignoré, un contact de ce nom existe déjà</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be read: %2</source>
        <translation>%1 : échec, le contact de ce nom ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be merged</source>
        <translation>%1 : échec, le contact de ce nom ne peut pas être fusionné</translation>
    </message>
    <message>
        <source>%1: merged into the contact of that name</source>
        <translation>%1 : fusionné avec le contact de ce nom</translation>
    </message>
    <message>
        <source>%1: %2 was changed by another program meanwhile and is kept as it is</source>
        <translation>%1 : %2 a été modifié entre-temps par un autre programme et reste tel quel</translation>
    </message>
    <message>
        <source>%1: failed, a contact of that name was made by another program meanwhile</source>
        <translation>%1 : échec, un autre programme a créé entre-temps un contact de ce nom</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
    <message>
        <source>%1 was changed since the merge.</source>
        <translation>%1 a été modifié depuis la fusion.</translation>
    </message>
    <message>
        <source>The version of %1 from before the merge is no longer in the history.</source>
        <translation>La version de %1 d'avant la fusion n'est plus dans l'historique.</translation>
    </message>
    <message>
        <source>A contact merged away is no longer in the trash.</source>
        <translation>Un contact retiré par la fusion n'est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>The name %1 is taken since the merge.</source>
        <translation>Le nom %1 est pris depuis la fusion.</translation>
    </message>
    <message>
        <source>its name is taken</source>
        <translation>son nom est pris</translation>
    </message>
    <message>
        <source>These stayed in the trash:
%1</source>
        <translation>Ceux-ci sont restés dans la corbeille :
%1</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n'existe pas</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>le fichier a été modifié par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>the contact has neither a name nor a surname</source>
        <translation>le contact n'a ni prénom ni nom</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>le nom n'est pas un nom de fichier valide</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>aucun contact n'est indiqué</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>un contact nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>le fichier a été supprimé ou renommé par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n'existe plus</translation>
    </message>
</context>
<context>
    <name>ContactTrash</name>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Supprimé sur le serveur</translation>
    </message>
    <message>
        <source>Replaced by a restore</source>
        <translation>Remplacé par une restauration</translation>
    </message>
    <message>
        <source>Replaced from the trash</source>
        <translation>Remplacé depuis la corbeille</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Fusionné</translation>
    </message>
    <message>
        <source>it could not be moved to the trash: %1</source>
        <translation>il n'a pas pu être placé dans la corbeille : %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>le dossier de la corbeille %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>aucun contact n'est indiqué</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>le fichier a été modifié par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>it could not be kept in the trash: %1</source>
        <translation>il n'a pas pu être conservé dans la corbeille : %1</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>il n'est plus dans la corbeille</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>un contact nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>no free name was found for it</source>
        <translation>aucun nom libre n'a été trouvé pour lui</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be made</source>
        <translation>le dossier de données %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>the row is longer than %1</source>
        <translation>la ligne dépasse %1</translation>
    </message>
    <message>
        <source>a quote in the row is never closed</source>
        <translation>un guillemet de la ligne n'est jamais fermé</translation>
    </message>
    <message>
        <source>a quote in the row is not closed where a field ends</source>
        <translation>un guillemet de la ligne n'est pas fermé à la fin d'un champ</translation>
    </message>
    <message>
        <source>a quote in the row takes in the lines after it</source>
        <translation>un guillemet de la ligne englobe les lignes suivantes</translation>
    </message>
</context>
<context>
    <name>CsvMapping</name>
    <message>
        <source>the file holds no header row</source>
        <translation>le fichier n'a pas de ligne d'en-tête</translation>
    </message>
    <message>
        <source>no column names a contact field; the columns found are: %1</source>
        <translation>aucune colonne ne nomme un champ de contact ; colonnes trouvées : %1</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Removed by another program.</source>
        <translation>Supprimé par un autre programme.</translation>
    </message>
    <message>
        <source>Changed by another program.</source>
        <translation>Modifié par un autre programme.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program.</source>
        <translation>%1 a été supprimé ou renommé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source> Drop your changes and close the window </source>
        <translation>Abandonner vos modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation>Afficher le contact tel qu'il est maintenant, en abandonnant vos modifications</translation>
    </message>
    <message>
        <source> Go on editing: Save makes the contact again </source>
        <translation>Continuer la modification : Enregistrer recrée le contact</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation>Continuer la modification : Enregistrer écrit votre version par-dessus l'autre</translation>
    </message>
</context>
<context>
    <name>DriveListBox</name>
    <message>
        <source>%1 [Home]</source>
        <extracomment>The home folder&apos;s entry among the drives: &quot;/home/ann [Home]&quot;.</extracomment>
        <translation>%1 [Dossier personnel]</translation>
    </message>
</context>
<context>
    <name>DuplicatesCommands</name>
    <message>
        <source>Merged into %1.</source>
        <translation>Fusionné dans %1.</translation>
    </message>
    <message>
        <source>Undo or Ctrl+Z takes the merge back</source>
        <translation>Annuler ou Ctrl+Z annule la fusion</translation>
    </message>
    <message>
        <source>The merge cannot be undone: %1 Nothing was changed.</source>
        <translation>La fusion ne peut pas être annulée : %1 Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The merge was undone only in part: %1</source>
        <translation>La fusion n'a été annulée qu'en partie : %1</translation>
    </message>
    <message>
        <source> Undo Merge</source>
        <translation>Annuler la fusion</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>No file to import was given</source>
        <translation>Aucun fichier à importer n'a été indiqué</translation>
    </message>
    <message>
        <source>No file to export to was given</source>
        <translation>Aucun fichier d'exportation n'a été indiqué</translation>
    </message>
    <message>
        <source>The file name must end in .vcf, .vcard or .csv, or a format be given (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</source>
        <translation>Le nom du fichier doit se terminer par .vcf, .vcard ou .csv, ou un format doit être indiqué (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</translation>
    </message>
    <message>
        <source>The format must be vcard4, vcard3, csv, google-csv, google-old-csv or outlook-csv</source>
        <translation>Le format doit être vcard4, vcard3, csv, google-csv, google-old-csv ou outlook-csv</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, lors de la création du fichier temporaire</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, lors de la définition des droits du fichier</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, lors de l'écriture du fichier</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, lors de l'écriture du fichier sur le disque</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, lors de la fermeture du fichier</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, lors du remplacement du fichier</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
</context>
<context>
    <name>GateWindow</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe</translation>
    </message>
</context>
<context>
    <name>HistoryDiff</name>
    <message>
        <source>%1… [%2 characters in all]</source>
        <translation>%1… [%2 caractères en tout]</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Anniversaire de mariage</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>%1 (line 2)</source>
        <translation>%1 (ligne 2)</translation>
    </message>
</context>
<context>
    <name>HistoryFiles</name>
    <message>
        <source>the history folder %1 cannot be made</source>
        <translation>le dossier de l'historique %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Dalvor History</source>
        <translation>Dalvor Historique</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>What wrote it</source>
        <translation>Écrit par</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Changes since the selected version</source>
        <translation>Modifications depuis la version choisie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Puts the selected version back; the contact as it is now is kept</source>
        <translation>Rétablit la version choisie ; le contact tel qu'il est maintenant est conservé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row as a screen reader says it: when, and what wrote it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n'existe plus</translation>
    </message>
    <message>
        <source>%1 has no earlier versions.</source>
        <translation>%1 n'a pas de version antérieure.</translation>
    </message>
    <message>
        <source>%1: 1 earlier version</source>
        <translation>%1 : 1 version antérieure</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n earlier versions</source>
        <translation>
            <numerusform>%1 : %n version antérieure</numerusform>
            <numerusform>%1 : %n versions antérieures</numerusform>
        </translation>
    </message>
    <message>
        <source>The history takes %1 for this contact, %2 in all.</source>
        <translation>L'historique occupe %1 pour ce contact, %2 en tout.</translation>
    </message>
    <message>
        <source> History</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Historique</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Cette version ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>No field differs from the contact now.</source>
        <translation>Aucun champ ne diffère du contact actuel.</translation>
    </message>
    <message>
        <source>Changed since then:</source>
        <translation>Modifié depuis :</translation>
    </message>
    <message>
        <source>%1: then %2, now %3</source>
        <translation>%1 : avant %2, maintenant %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Restore %1 as it was on %2? The contact as it is now is kept as an earlier version.</source>
        <translation>Restaurer %1 tel qu'il était le %2 ? Le contact tel qu'il est maintenant est conservé comme version antérieure.</translation>
    </message>
    <message>
        <source>%1 was changed by another program meanwhile; it is shown as it is now, nothing was restored.</source>
        <translation>%1 a été modifié entre-temps par un autre programme ; il est affiché tel qu'il est maintenant, rien n'a été restauré.</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>%1 n'a pas pu être restauré : %2</translation>
    </message>
</context>
<context>
    <name>ImportExport</name>
    <message>
        <source>vCard 4.0 (*.vcf *.vcard)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>vCard 4.0 (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>vCard 3.0, for older phones (*.vcf *.vcard)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>vCard 3.0, pour les anciens téléphones (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Google Contacts (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV pour Google Contacts (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Outlook (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV pour Outlook (*.csv)</translation>
    </message>
    <message>
        <source>Birthdays, for a calendar: iCalendar (*.ics)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Anniversaires, pour un agenda : iCalendar (*.ics)</translation>
    </message>
    <message>
        <source> Import - Export</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Importation - Exportation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dalvor Import Export</source>
        <translation>Dalvor Importation et exportation</translation>
    </message>
    <message>
        <source>Import - Export</source>
        <translation>Importer - Exporter</translation>
    </message>
    <message>
        <source>When a contact of the same name is there:</source>
        <translation>Si un contact du même nom existe :</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>À importer : %1</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <extracomment>Two file types, apart by &quot;;;&quot;; keep the patterns in brackets as they are.</extracomment>
        <translation>Contacts (*.vcf *.vcard *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Importation des contacts…</translation>
    </message>
    <message>
        <source>Import finished</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>Please highlight a name in the list to export it! </source>
        <translation>Veuillez sélectionner un nom dans la liste pour l'exporter.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exporter des contacts</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Exportation des contacts…</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>the file is too large (%1; an import file may hold at most %2)</source>
        <translation>le fichier est trop volumineux (%1 ; un fichier d'importation peut contenir au plus %2)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c'est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, card at line %2: failed, %3</source>
        <translation>%1, fiche à la ligne %2 : échec, %3</translation>
    </message>
    <message>
        <source>%1, line %2: left out of its card, not a vCard content line: %3</source>
        <translation>%1, ligne %2 : omise de sa fiche, ce n'est pas une ligne de contenu vCard : %3</translation>
    </message>
    <message>
        <source>%1, line %2: failed, %3</source>
        <translation>%1, ligne %2 : échec, %3</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1 : échec, %2</translation>
    </message>
    <message>
        <source>%1: failed, no vCard in the file</source>
        <translation>%1 : échec, aucune vCard dans le fichier</translation>
    </message>
    <message>
        <source>%1: these columns could not be kept: %2</source>
        <translation>%1 : ces colonnes n'ont pas pu être conservées : %2</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>le fichier dépasse %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file is too large (%1; a contact file may hold at most %2)</source>
        <translation>le fichier est trop volumineux (%1 ; un fichier de contact peut contenir au plus %2)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ReplacedVersions</name>
    <message>
        <source>its earlier version could not be kept: %1</source>
        <translation>sa version antérieure n'a pas pu être conservée : %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no secure random salt could be made for the password</source>
        <translation>aucun sel aléatoire sûr n'a pu être créé pour le mot de passe</translation>
    </message>
</context>
<context>
    <name>TrashQuestions</name>
    <message>
        <source> Restore: %1</source>
        <extracomment>The title of a message box, after the blank every title starts with.</extracomment>
        <translation> Restaurer : %1</translation>
    </message>
    <message>
        <source>A contact named %1 is there already. Replace it (it goes to the trash), keep both (the restored one gets a number after its surname), or cancel?</source>
        <translation>Un contact nommé %1 existe déjà. Le remplacer (il va dans la corbeille), garder les deux (le contact restauré reçoit un numéro après son nom) ou annuler ?</translation>
    </message>
    <message>
        <source> Contact Name Taken</source>
        <translation> Nom de contact déjà pris</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>%1 n'a pas pu être restauré : %2</translation>
    </message>
    <message>
        <source>The contact</source>
        <translation>Le contact</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 supprimé.</translation>
    </message>
</context>
<context>
    <name>TrashWindow</name>
    <message>
        <source>Dalvor Trash</source>
        <translation>Dalvor Corbeille</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé le</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Deleted contacts</source>
        <translation>Contacts supprimés</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Delete for Good</source>
        <translation>&amp;Supprimer définitivement</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A row as a screen reader says it: the name, how it went (in lower case), when.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>1 deleted contact:</source>
        <translation>1 contact supprimé :</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted contacts:</source>
        <translation>
            <numerusform>%n contact supprimé :</numerusform>
            <numerusform>%n contacts supprimés :</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1 for good? It cannot be brought back.</source>
        <translation>Supprimer définitivement %1 ? Il ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source> Delete for Good: %1</source>
        <translation> Supprimer définitivement : %1</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>%1 n'a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>Delete the contact in the trash for good? It cannot be brought back.</source>
        <translation>Supprimer définitivement le contact de la corbeille ? Il ne pourra pas être récupéré.</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n contacts in the trash for good? They cannot be brought back.</source>
        <translation>
            <numerusform>Supprimer définitivement le contact (%n) de la corbeille ? Il ne pourra pas être récupéré.</numerusform>
            <numerusform>Supprimer définitivement les %n contacts de la corbeille ? Ils ne pourront pas être récupérés.</numerusform>
        </translation>
    </message>
    <message>
        <source> Empty Trash</source>
        <translation> Vider la corbeille</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Ceux-ci n'ont pas pu être supprimés :
%1</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>no END:VCARD before the next BEGIN:VCARD</source>
        <translation>pas de END:VCARD avant le BEGIN:VCARD suivant</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN:VCARD</source>
        <translation>END:VCARD sans BEGIN:VCARD</translation>
    </message>
    <message>
        <source>the card is larger than %1, more than a contact file may hold</source>
        <translation>la fiche dépasse %1, plus qu'un fichier de contact ne peut contenir</translation>
    </message>
    <message>
        <source>the file ends before END:VCARD</source>
        <translation>le fichier se termine avant END:VCARD</translation>
    </message>
    <message>
        <source>no BEGIN:VCARD</source>
        <translation>pas de BEGIN:VCARD</translation>
    </message>
</context>
<context>
    <name>clsIniFile</name>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n'a été indiqué</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom gêne</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n'existe plus</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n'existe pas</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>le fichier a été modifié par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>le fichier a été supprimé ou renommé par un autre programme depuis sa lecture</translation>
    </message>
</context>
<context>
    <name>frmDetails</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Garder les &amp;miens</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source> Save your details now in a contact of its own, beside the other one </source>
        <translation>Enregistrer maintenant vos détails dans un contact à part, à côté de l'autre</translation>
    </message>
</context>
<context>
    <name>frmFirstLogin</name>
    <message>
        <source>First Login</source>
        <translation>Première connexion</translation>
    </message>
    <message>
        <source>This is your first login in Dalvor Contact Manager, you have to enter a User Name and Password. </source>
        <translation>Première connexion à Dalvor Contact Manager : saisissez un identifiant et un mot de passe. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter User Name and Password, try again!</source>
        <translation>Veuillez saisir un nom d’utilisateur et un mot de passe, puis réessayer.</translation>
    </message>
    <message>
        <source>The user name and password could not be saved! (%1) No password is set.</source>
        <translation>Le nom d’utilisateur et le mot de passe n’ont pas pu être enregistrés (%1). Aucun mot de passe n’est défini.</translation>
    </message>
</context>
<context>
    <name>frmLogin2</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source> on start-up of program</source>
        <extracomment>Follows the check box &quot;Show login dialog&quot; on the same line; the leading blank is kept.</extracomment>
        <translation> au démarrage</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Spelt &quot;Ok&quot; in English as the Windows program does; not a model to copy.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show login dialog</source>
        <translation>Afficher la connexion</translation>
    </message>
    <message>
        <source>Invalid User Name or Password, try again!</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>frmNotes</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Garder les &amp;miennes</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Enregistrer maintenant vos notes dans un contact à part, à côté de l'autre</translation>
    </message>
</context>
<context>
    <name>vbXCopy</name>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The destination lies inside the source folder</source>
        <translation>La destination se trouve dans le dossier source</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you wish to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>No destination folder given</source>
        <translation>Aucun dossier de destination indiqué</translation>
    </message>
</context>
</TS>
