<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressBookDiscovery</name>
    <message>
        <source>No address book was found at %1</source>
        <translation>Aucun carnet d'adresses trouvé à %1</translation>
    </message>
    <message>
        <source>%1 is not a CardDAV server or address book</source>
        <translation>%1 n'est ni un serveur CardDAV ni un carnet d'adresses</translation>
    </message>
    <message>
        <source>The server has no address book for this user</source>
        <translation>Le serveur n'a aucun carnet d'adresses pour cet utilisateur</translation>
    </message>
</context>
<context>
    <name>Address_Contact_Manager</name>
    <message>
        <source>Contact Manager</source>
        <translation>Gestion des contacts</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the data folder %1 are left out of the list: their names are not valid UTF-8. Rename them to see them listed. </source>
        <translation>
            <numerusform>%n fichier du dossier de données %1 est absent de la liste : son nom n’est pas en UTF-8 valide. Renommez-le pour qu’il apparaisse. </numerusform>
            <numerusform>%n fichiers du dossier de données %1 sont absents de la liste : leurs noms ne sont pas en UTF-8 valide. Renommez-les pour qu’ils apparaissent. </numerusform>
        </translation>
    </message>
    <message>
        <source> Contacts Left Out</source>
        <translation> Contacts omis</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Gestion des contacts Dalvor</translation>
    </message>
    <message>
        <source> About Ombrel Contact Manager </source>
        <translation> À propos d’Ombrel Contact Manager </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Print All Contacts</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source> Find a contact by any word of any field </source>
        <translation> Trouver un contact par n’importe quel mot de n’importe quel champ </translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source> List all contacts or the contacts of one group </source>
        <translation> Lister tous les contacts ou ceux d’un groupe </translation>
    </message>
    <message>
        <source>Group...</source>
        <translation>Groupe...</translation>
    </message>
    <message>
        <source> Rename or remove the chosen group </source>
        <translation> Renommer ou retirer le groupe choisi </translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source> List the contacts as &quot;Surname, Name&quot; </source>
        <translation> Lister les contacts sous la forme « Nom, Prénom » </translation>
    </message>
    <message>
        <source>names only: reading the other fields</source>
        <translation>noms seuls : lecture du reste</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source> Deleted contacts: restore them (Ctrl+T) </source>
        <translation> Contacts supprimés : les restaurer (Ctrl+T) </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source> Earlier versions of the selected contact: restore one (Ctrl+H) </source>
        <translation> Versions précédentes du contact sélectionné : en restaurer une (Ctrl+H) </translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source> Find contacts that are one person and merge them (Ctrl+Shift+D) </source>
        <translation> Trouver les contacts d’une même personne et les fusionner (Ctrl+Maj+D) </translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> Bring the deleted contact back (Ctrl+Z) </source>
        <translation> Récupérer le contact supprimé (Ctrl+Z) </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Garder la &amp;mienne</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation> Continuer la modification : Enregistrer écrit votre version par-dessus l’autre </translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source> Save your version now as a contact of its own, beside the other one </source>
        <translation> Enregistrer maintenant votre version comme un contact distinct, à côté de l’autre </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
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
    <name>AutoSync</name>
    <message>
        <source>Reading the password...</source>
        <translation>Lecture du mot de passe…</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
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
    <name>BirthdayCalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Anniversaire : %1</translation>
    </message>
    <message>
        <source>Year of birth not known: the year %1 only stands in for it.</source>
        <translation>Année de naissance inconnue : l'année %1 ne fait que la remplacer.</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <extracomment>The calendar&apos;s name, as calendar programs show it.</extracomment>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 est %2, pas un fichier ordinaire ; rien n'y a été écrit</translation>
    </message>
    <message numerus="yes">
        <source>%n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>%n fichier de contact dont le nom n'est pas en UTF-8 valide</numerusform>
            <numerusform>%n fichiers de contact dont les noms ne sont pas en UTF-8 valide</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays exported: %1</source>
        <translation>Anniversaires exportés : %1</translation>
    </message>
    <message>
        <source>The calendar was not written: %1</source>
        <translation>Le calendrier n'a pas été écrit : %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu : %1</translation>
    </message>
</context>
<context>
    <name>BirthdayCommand</name>
    <message>
        <source>No birthdays today.</source>
        <translation>Aucun anniversaire aujourd'hui.</translation>
    </message>
    <message numerus="yes">
        <source>No birthdays in the next %n days.</source>
        <translation>
            <numerusform>Aucun anniversaire d'ici %n jour.</numerusform>
            <numerusform>Aucun anniversaire dans les %n prochains jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu : %1</translation>
    </message>
    <message numerus="yes">
        <source>Not read: %n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>Non lu : %n fichier de contact dont le nom n'est pas en UTF-8 valide</numerusform>
            <numerusform>Non lus : %n fichiers de contact dont les noms ne sont pas en UTF-8 valide</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayCommands</name>
    <message>
        <source>Birthday today: %1</source>
        <translation>Anniversaire aujourd’hui : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays today</source>
        <translation>
            <numerusform>%n anniversaire aujourd’hui</numerusform>
            <numerusform>%n anniversaires aujourd’hui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>today</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>turns %n</source>
        <translation>
            <numerusform>aura %n an</numerusform>
            <numerusform>aura %n ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayOptions</name>
    <message numerus="yes">
        <source>--birthdays takes one number of days, not %n words.</source>
        <translation>
            <numerusform>--birthdays attend un nombre de jours, et non %n mot.</numerusform>
            <numerusform>--birthdays attend un nombre de jours, et non %n mots.</numerusform>
        </translation>
    </message>
    <message>
        <source>DAYS must be a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>DAYS doit être un nombre entier de 0 à %1, et non « %2 ».</translation>
    </message>
    <message>
        <source>Prints the birthdays of the next DAYS days (30 unless given), today first: the day, the name, the age turned and how far away, one contact a line, and ends.</source>
        <translation>Affiche les anniversaires des DAYS prochains jours (30 par défaut), aujourd’hui en premier : le jour, le nom, l’âge atteint et dans combien de temps, un contact par ligne, puis se termine.</translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>ddd d MMM</source>
        <extracomment>The list&apos;s date format (Qt&apos;s date format letters): a short weekday, the day and a short month name, as the language writes them, e.g. &quot;ddd, d. MMM&quot; for German.</extracomment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>A screen reader&apos;s date format (Qt&apos;s date format letters): the weekday, the day and the month written out, as the language writes them, e.g. &quot;dddd, d. MMMM&quot; for German.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Dalvor Upcoming Birthdays</source>
        <translation>Dalvor – Anniversaires à venir</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Anniversaires à venir</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Lecture des contacts…</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>No birthdays in the next %n days.</source>
        <translation>
            <numerusform>Aucun anniversaire d'ici %n jour.</numerusform>
            <numerusform>Aucun anniversaire dans les %n prochains jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Birthdays in the next %n days:</source>
        <translation>
            <numerusform>Anniversaires d'ici %n jour :</numerusform>
            <numerusform>Anniversaires dans les %n prochains jours :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  (%n contact(s) could not be read)</source>
        <extracomment>The list&apos;s heading, then how many contacts could not be read; the two blanks are kept.</extracomment>
        <translation>
            <numerusform>%1  (%n contact n'a pas pu être lu)</numerusform>
            <numerusform>%1  (%n contacts n'ont pas pu être lus)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BorderlessWindow</name>
    <message>
        <source> Move </source>
        <translation> Déplacer </translation>
    </message>
    <message>
        <source> Minimize </source>
        <translation> Réduire </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Fermer </translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A number of seconds with a fraction, such as 2.5.</extracomment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The answer of the server %1 was larger than %2, the most one answer may hold, and was not read</source>
        <translation>La réponse du serveur %1 dépassait %2, la taille maximale d'une réponse, et n'a pas été lue</translation>
    </message>
    <message>
        <source>The server %1 did not finish its answer within %2, the longest one request may take</source>
        <translation>Le serveur %1 n'a pas terminé sa réponse en %2, la durée maximale d'une requête</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 and was given up</source>
        <translation>Le serveur %1 n'a rien envoyé pendant %2 et a été abandonné</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified (%2); nothing was sent to it</source>
        <translation>Le certificat de %1 n'a pas pu être vérifié (%2) ; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: is it running?</source>
        <translation>Le serveur %1 a refusé la connexion : est-il en marche ?</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>A secure connection to %1 could not be made: %2</source>
        <translation>Impossible d'établir une connexion sécurisée avec %1 : %2</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1 is another server than %2, the one set up: the password is not sent there. If that is the right address, set up the sync with it</source>
        <translation>%1 est un autre serveur que %2, celui configuré : le mot de passe n'y est pas envoyé. Si c'est la bonne adresse, configurez la synchronisation avec elle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>« %1 » n'est pas une adresse de serveur</translation>
    </message>
    <message>
        <source>%1 uses http://, which would send the password and the contacts unencrypted; use https://</source>
        <translation>%1 utilise http://, qui enverrait le mot de passe et les contacts sans chiffrement ; utilisez https://</translation>
    </message>
    <message>
        <source>%1 is not an http:// or https:// address</source>
        <translation>%1 n'est pas une adresse http:// ou https://</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not followed: %2</source>
        <translation>Le serveur a redirigé la requête vers %1, ce qui n'est pas suivi : %2</translation>
    </message>
    <message>
        <source>it sent it on too many times</source>
        <translation>il l'a redirigée trop de fois</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password</source>
        <translation>Le serveur %1 a refusé le nom d'utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>The server %1 does not allow this user to reach %2</source>
        <translation>Le serveur %1 n'autorise pas cet utilisateur à accéder à %2</translation>
    </message>
    <message>
        <source>There is no address book at %1</source>
        <translation>Il n'y a pas de carnet d'adresses à %1</translation>
    </message>
    <message>
        <source>The server %1 answered with error %2</source>
        <translation>Le serveur %1 a répondu par l'erreur %2</translation>
    </message>
</context>
<context>
    <name>CardDavSync</name>
    <message>
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation : %1</translation>
    </message>
    <message>
        <source>Fetched: %1</source>
        <translation>Récupérés : %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyés : %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Supprimés ici : %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Supprimés sur le serveur : %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflits : %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusés : %1</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Non synchronisés : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows these options.</source>
        <translation>Affiche ces options.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The arguments of %1.</source>
        <translation>Les arguments de %1.</translation>
    </message>
    <message>
        <source>--%1 needs a value, not an empty one.</source>
        <translation>--%1 demande une valeur non vide.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 only.</source>
        <translation>--%1 ne s’emploie qu’avec --%2.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 et --%2 ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez « %1 --help » pour voir les options.</translation>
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
    <name>ContactDetails</name>
    <message>
        <source>(%1 bytes of data)</source>
        <translation>(%1 octets de données)</translation>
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
    <name>ContactForm</name>
    <message numerus="yes">
        <source> This field holds %Ln characters, more than a box shows: it is shown cut, cannot be edited here and is kept whole. </source>
        <translation>
            <numerusform> Ce champ contient %Ln caractère, plus qu’une zone n’en affiche : il est affiché tronqué, ne peut pas être modifié ici et est conservé en entier. </numerusform>
            <numerusform> Ce champ contient %Ln caractères, plus qu’une zone n’en affiche : il est affiché tronqué, ne peut pas être modifié ici et est conservé en entier. </numerusform>
        </translation>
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
    <message>
        <source>Name</source>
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
        <source>Email</source>
        <translation>E-mail</translation>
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
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 n'existe plus.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since it was read.</source>
        <translation>%1 a été modifié ailleurs depuis sa lecture.</translation>
    </message>
</context>
<context>
    <name>ContactMessages</name>
    <message>
        <source>&quot;%1&quot; could not be found: there is no contact file of that name. </source>
        <translation>« %1 » est introuvable : aucun fichier de contact ne porte ce nom. </translation>
    </message>
    <message>
        <source> Contact Not Found</source>
        <translation> Contact introuvable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2. </source>
        <translation>Impossible de lire « %1 » : %2. </translation>
    </message>
    <message>
        <source> Contact Not Read</source>
        <translation> Contact non lu</translation>
    </message>
</context>
<context>
    <name>ContactPhoto</name>
    <message>
        <source>the file holds no image</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or PNG image</source>
        <translation>%1 n'est pas une image JPEG ou PNG</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n'a pas pu être lu : %2</translation>
    </message>
</context>
<context>
    <name>ContactPrintout</name>
    <message>
        <source>mobile</source>
        <translation>portable</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>fax</translation>
    </message>
    <message>
        <source>pager</source>
        <translation>bipeur</translation>
    </message>
    <message>
        <source>work</source>
        <translation>travail</translation>
    </message>
    <message>
        <source>home</source>
        <translation>domicile</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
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
        <source>Job Title</source>
        <translation>Fonction</translation>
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
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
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
    <name>DateBox</name>
    <message>
        <source>%1 day</source>
        <extracomment>A date box&apos;s day, for screen readers: &quot;Birthday day&quot;.</extracomment>
        <translation>%1, jour</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1, mois</translation>
    </message>
    <message>
        <source>%1 year, optional</source>
        <translation>%1, année, facultative</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>sans année</translation>
    </message>
</context>
<context>
    <name>DetailsCommand</name>
    <message>
        <source>Please highlight name to view details! </source>
        <extracomment>The odd trailing blank and the title&apos;s leading one are the Windows program&apos;s.</extracomment>
        <translation>Veuillez sélectionner un nom pour afficher les détails.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Sélectionner un nom</translation>
    </message>
</context>
<context>
    <name>DetailsCommands</name>
    <message>
        <source>Photo of the contact</source>
        <translation>Photo du contact</translation>
    </message>
    <message>
        <source> Details </source>
        <translation> Détails </translation>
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
        <translation>Afficher le contact tel qu&apos;il est maintenant, en abandonnant vos modifications</translation>
    </message>
    <message>
        <source> Go on editing: Save makes the contact again </source>
        <translation>Continuer la modification&#xa0;: Enregistrer recrée le contact</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation>Continuer la modification&#xa0;: Enregistrer écrit votre version par-dessus l&apos;autre</translation>
    </message>
</context>
<context>
    <name>DiskChangeCommands</name>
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
        <source> Drop your changes and go back to the list </source>
        <translation> Abandonner vos modifications et revenir à la liste </translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation> Afficher le contact tel qu’il est maintenant, en abandonnant vos modifications </translation>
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
    <name>DuplicateFinder</name>
    <message>
        <source>Similar names at the same company</source>
        <translation>Noms semblables dans la même société</translation>
    </message>
    <message>
        <source>Name and surname swapped, same company</source>
        <translation>Prénom et nom inversés, même société</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Même nom</translation>
    </message>
    <message>
        <source>Same e-mail address: %1</source>
        <translation>Même adresse e-mail : %1</translation>
    </message>
    <message>
        <source>Same phone number: %1</source>
        <translation>Même numéro de téléphone : %1</translation>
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
        <translation>La fusion ne peut pas être annulée&#xa0;: %1 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The merge was undone only in part: %1</source>
        <translation>La fusion n&apos;a été annulée qu&apos;en partie&#xa0;: %1</translation>
    </message>
    <message>
        <source> Undo Merge</source>
        <translation>Annuler la fusion</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Dalvor Duplicates</source>
        <translation>Dalvor – Doublons</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Doublons probables</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Fusionner…</translation>
    </message>
    <message>
        <source>&amp;Find Again</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Make the contacts of the group one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Fusionner les contacts du groupe en un seul</translation>
    </message>
    <message>
        <source> Look for duplicates again </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Rechercher à nouveau les doublons</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No likely duplicates found.</source>
        <translation>Aucun doublon probable trouvé.</translation>
    </message>
    <message>
        <source>1 group of likely duplicates:</source>
        <translation>1 groupe de doublons probables :</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of likely duplicates:</source>
        <translation>
            <numerusform>%n groupe de doublons probables :</numerusform>
            <numerusform>%n groupes de doublons probables :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditingCommands</name>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. </source>
        <translation>L’enregistrement de %1 a échoué : %2. </translation>
    </message>
    <message>
        <source>Adding %1 failed: %2. </source>
        <translation>L’ajout de %1 a échoué : %2. </translation>
    </message>
    <message>
        <source>Deleting %1 failed: %2. </source>
        <translation>La suppression de %1 a échoué : %2. </translation>
    </message>
    <message>
        <source>Please highlight name to view! </source>
        <translation>Sélectionnez un nom pour l’afficher. </translation>
    </message>
    <message>
        <source>Please highlight name to edit! </source>
        <translation>Sélectionnez un nom pour le modifier. </translation>
    </message>
    <message>
        <source>Some fields of %1 hold more than %2 characters: they are shown cut and cannot be edited here. Save keeps them as they are stored. </source>
        <translation>Certains champs de %1 contiennent plus de %2 caractères : ils sont affichés tronqués et ne peuvent pas être modifiés ici. Enregistrer les conserve tels qu’ils sont stockés. </translation>
    </message>
    <message>
        <source> Fields Shown Cut</source>
        <translation> Champs tronqués</translation>
    </message>
    <message>
        <source> Keep Both: %1</source>
        <translation> Garder les deux : %1</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Saisissez le prénom</translation>
    </message>
    <message>
        <source> Enter Name</source>
        <translation> Saisir le prénom</translation>
    </message>
    <message>
        <source>Please enter surname</source>
        <translation>Saisissez le nom</translation>
    </message>
    <message>
        <source> Enter Surname</source>
        <translation> Saisir le nom</translation>
    </message>
    <message>
        <source>A name or surname cannot hold any of these characters: %1 </source>
        <translation>Un prénom ou un nom ne peut contenir aucun de ces caractères : %1 </translation>
    </message>
    <message>
        <source>A name or surname cannot begin and end with a quotation mark. </source>
        <translation>Un prénom ou un nom ne peut pas commencer et finir par un guillemet. </translation>
    </message>
    <message>
        <source> Name %1 already in the contact manager !</source>
        <extracomment>The blank before &quot;!&quot; is the Windows program&apos;s own.</extracomment>
        <translation> Le nom %1 figure déjà dans la gestion des contacts !</translation>
    </message>
    <message>
        <source> Add Name: %1</source>
        <translation> Ajouter un nom : %1</translation>
    </message>
    <message>
        <source> Save Contact</source>
        <translation> Enregistrer le contact</translation>
    </message>
    <message>
        <source> Rename Contact: %1</source>
        <translation> Renommer le contact : %1</translation>
    </message>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>un contact de ce nom a été créé entre-temps</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you began to edit it. Save the fields you changed into it as it is now, discard your changes and show the contact as it is now, or cancel and go on editing?</source>
        <translation>%1 a été modifié par un autre programme depuis que vous avez commencé à le modifier. Enregistrer les champs que vous avez changés dans le contact tel qu’il est maintenant, abandonner vos modifications et afficher le contact tel qu’il est maintenant, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source> Contact Changed</source>
        <translation> Contact modifié</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since you began to edit it. Save it again, with everything it held and your changes, discard your changes, or cancel and go on editing?</source>
        <translation>%1 a été supprimé ou renommé par un autre programme depuis que vous avez commencé à le modifier. L’enregistrer à nouveau, avec tout ce qu’il contenait et vos modifications, abandonner vos modifications, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Contact supprimé</translation>
    </message>
    <message>
        <source>Please highlight name to delete! </source>
        <translation>Sélectionnez un nom pour le supprimer. </translation>
    </message>
    <message>
        <source>Delete %1 from your address  book? </source>
        <extracomment>&quot;address book&quot; with two blanks is the Windows program&apos;s own spelling.</extracomment>
        <translation>Supprimer %1 de votre carnet d’adresses ? </translation>
    </message>
    <message>
        <source> Comfirm Delete: %1</source>
        <extracomment>&quot;Comfirm&quot; is the Windows program&apos;s own spelling of &quot;Confirm&quot;.</extracomment>
        <translation> Confirmer la suppression : %1</translation>
    </message>
    <message>
        <source>It is taken off the list. </source>
        <translation>Il est retiré de la liste. </translation>
    </message>
</context>
<context>
    <name>EmailCommand</name>
    <message>
        <source>Please highlight name to email! </source>
        <translation>Sélectionnez un nom pour lui écrire un courriel. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
    </message>
    <message>
        <source>No email address for this contact! </source>
        <translation>Ce contact n’a pas d’adresse électronique. </translation>
    </message>
    <message>
        <source> No Email Addr.</source>
        <translation> Pas d’adresse électronique</translation>
    </message>
</context>
<context>
    <name>EntryRow</name>
    <message>
        <source>%1 label</source>
        <extracomment>A phone&apos;s, e-mail&apos;s, address&apos;s or web address&apos;s label box, for screen readers.</extracomment>
        <translation>%1, libellé</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>For screen readers: &quot;Remove phone&quot;, &quot;Remove e-mail&quot;...</extracomment>
        <translation>Retirer %1</translation>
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
        <source>Post code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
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
    <name>ExchangeOptions</name>
    <message>
        <source>--import needs at least one file.</source>
        <translation>--import demande au moins un fichier.</translation>
    </message>
    <message>
        <source>--on-duplicate must be skip, replace, keep-both or merge, not &apos;%1&apos;.</source>
        <translation>--on-duplicate doit valoir skip, replace, keep-both ou merge, et non « %1 ».</translation>
    </message>
    <message>
        <source>Imports the vCard or CSV files into the contacts, prints a summary and ends: 0 when nothing failed, 1 otherwise.</source>
        <translation>Importe les fichiers vCard ou CSV dans les contacts, affiche un résumé et se termine : 0 si rien n’a échoué, 1 sinon.</translation>
    </message>
    <message>
        <source>With --import: what a contact whose name is taken does: skip (the default), replace, keep-both or merge.</source>
        <translation>Avec --import : ce que devient un contact dont le nom est déjà pris : skip (par défaut), replace, keep-both ou merge.</translation>
    </message>
    <message>
        <source>Exports all contacts to FILE, prints a summary and ends.</source>
        <translation>Exporte tous les contacts dans FILE, affiche un résumé et se termine.</translation>
    </message>
    <message>
        <source>With --export: vcard4, vcard3, csv (this program&apos;s columns), google-csv, google-old-csv, outlook-csv, or ics for a calendar of the birthdays; by default from FILE&apos;s extension (.vcf, .vcard: vcard4; .ics: the calendar).</source>
        <translation>Avec --export : vcard4, vcard3, csv (les colonnes de ce programme), google-csv, google-old-csv, outlook-csv, ou ics pour un calendrier des anniversaires ; par défaut d’après l’extension de FILE (.vcf, .vcard : vcard4 ; .ics : le calendrier).</translation>
    </message>
    <message>
        <source>Opens the program as usual and, once logged in, the Import/Export window with the files chosen, to import them with the choice made there.</source>
        <translation>Ouvre le programme comme d’habitude puis, une fois connecté, la fenêtre Importer/Exporter avec les fichiers choisis, pour les importer selon le choix fait dans celle-ci.</translation>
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
    <name>GroupChange</name>
    <message>
        <source>it is gone</source>
        <translation>il n’existe plus</translation>
    </message>
</context>
<context>
    <name>GuardedSave</name>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>un contact de ce nom a été créé entre-temps</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Contact supprimé</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Please highlight a name to see its earlier versions.</source>
        <translation>Sélectionnez un nom pour voir ses versions précédentes.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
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
    <name>ListGroups</name>
    <message>
        <source> Rename Group</source>
        <translation> Renommer le groupe</translation>
    </message>
    <message>
        <source> Remove Group</source>
        <translation> Retirer le groupe</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 contact</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contacts</source>
        <translation>
            <numerusform>%Ln contact</numerusform>
            <numerusform>%Ln contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Tous les contacts</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>&amp;Renommer le groupe...</translation>
    </message>
    <message>
        <source>Re&amp;move Group...</source>
        <translation>Re&amp;tirer le groupe...</translation>
    </message>
    <message>
        <source>New name of the group</source>
        <translation>Nouveau nom du groupe</translation>
    </message>
    <message>
        <source>Rename the group &quot;%1&quot; to &quot;%2&quot; in %3?</source>
        <translation>Renommer le groupe « %1 » en « %2 » dans %3 ?</translation>
    </message>
    <message>
        <source>Remove the group &quot;%1&quot; from %2? The contacts stay.</source>
        <translation>Retirer le groupe « %1 » de %2 ? Les contacts sont conservés.</translation>
    </message>
    <message>
        <source>%1: changed by another program meanwhile; left as it is</source>
        <translation>%1 : modifié entre-temps par un autre programme ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1 of %2 could not be changed:</source>
        <translation>%1 sur %2 n’ont pas pu être modifiés :</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Les paramètres n’ont pas pu être enregistrés (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Paramètres non enregistrés</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Dalvor Merge</source>
        <translation>Dalvor – Fusion</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Choose the value to keep of each field:</source>
        <translation>Choisissez la valeur à garder pour chaque champ :</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Fusionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Make these contacts one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Fusionner ces contacts en un seul</translation>
    </message>
    <message>
        <source>These contacts cannot be merged: %1</source>
        <translation>Ces contacts ne peuvent pas être fusionnés : %1</translation>
    </message>
    <message>
        <source> Merge</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s caption before its values: &quot;Name:&quot;.</extracomment>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 de %2 : %3</translation>
    </message>
    <message>
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of both is kept, the notes are joined, and the others go to the trash.</source>
        <translation>Le contact du nom choisi est conservé, avec sa photo. Tous les autres téléphones, e-mails, adresses, adresses web et groupes des deux sont conservés, les notes sont réunies et l'autre contact va à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of all %n is kept, the notes are joined, and the others go to the trash.</source>
        <translation>
            <numerusform>Le contact du nom choisi est conservé, avec sa photo. Tous les autres téléphones, e-mails, adresses, adresses web et groupes des %n sont conservés, les notes sont réunies et les autres vont à la corbeille.</numerusform>
            <numerusform>Le contact du nom choisi est conservé, avec sa photo. Tous les autres téléphones, e-mails, adresses, adresses web et groupes des %n sont conservés, les notes sont réunies et les autres vont à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Nothing was merged; the window now shows the contacts as they are.</source>
        <translation>%1 Rien n'a été fusionné ; la fenêtre montre maintenant les contacts tels qu'ils sont.</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1</source>
        <translation>Les contacts n'ont pas pu être fusionnés : %1</translation>
    </message>
    <message>
        <source>Merged into %1, but these stayed where they were:
%2</source>
        <translation>Fusionné dans %1, mais ceux-ci sont restés en place :
%2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Les paramètres n’ont pas pu être enregistrés (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Paramètres non enregistrés</translation>
    </message>
</context>
<context>
    <name>NotesCommand</name>
    <message>
        <source>Please highlight name to view notes! </source>
        <translation>Sélectionnez un nom pour voir ses notes. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
    </message>
    <message>
        <source>No notes for this contact! </source>
        <translation>Ce contact n’a pas de notes. </translation>
    </message>
    <message>
        <source> No Notes</source>
        <translation> Pas de notes</translation>
    </message>
    <message>
        <source>The notes of %1 hold %2 characters, more than this window shows (%3): they are shown cut and cannot be edited here. </source>
        <translation>Les notes de %1 contiennent %2 caractères, plus que cette fenêtre n’en affiche (%3) : elles sont affichées tronquées et ne peuvent pas être modifiées ici. </translation>
    </message>
    <message>
        <source> Notes Too Long</source>
        <translation> Notes trop longues</translation>
    </message>
</context>
<context>
    <name>OpenWindowCommands</name>
    <message>
        <source>Please highlight name to visit site! </source>
        <translation>Sélectionnez un nom pour visiter son site. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
    </message>
    <message>
        <source>No web site address for this contact! </source>
        <translation>Ce contact n’a pas d’adresse de site web. </translation>
    </message>
    <message>
        <source> No Web Site Addr.</source>
        <translation> Pas d’adresse de site</translation>
    </message>
    <message>
        <source>The web site address %1 is not opened: only http:// and https:// addresses are. </source>
        <translation>L’adresse %1 n’est pas ouverte : seules les adresses http:// et https:// le sont. </translation>
    </message>
    <message>
        <source> Web Site Not Opened</source>
        <translation> Site non ouvert</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <source>The password command &quot;%1&quot; crashed.</source>
        <translation>La commande de mot de passe « %1 » a planté.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed with exit code %2%3</source>
        <translation>La commande de mot de passe « %1 » a échoué avec le code de sortie %2%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; printed no password.</source>
        <translation>La commande de mot de passe « %1 » n'a affiché aucun mot de passe.</translation>
    </message>
    <message>
        <source>The password command is empty.</source>
        <translation>La commande de mot de passe est vide.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: %2</source>
        <translation>La commande de mot de passe « %1 » n'a pas pu être lancée : %2</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no answer within %2 seconds and was stopped.</source>
        <translation>La commande de mot de passe « %1 » n'a pas répondu en %2 secondes et a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>PhoneCall</name>
    <message>
        <source>No mobile number for this contact! </source>
        <translation>Ce contact n’a pas de numéro de portable. </translation>
    </message>
    <message>
        <source> No Mobile Nr.</source>
        <translation> Pas de portable</translation>
    </message>
    <message>
        <source>No phone number for this contact! </source>
        <translation>Ce contact n’a pas de numéro de téléphone. </translation>
    </message>
    <message>
        <source> No Phone Nr.</source>
        <translation> Pas de téléphone</translation>
    </message>
    <message>
        <source>Please highlight name to Phone! </source>
        <translation>Sélectionnez un nom pour appeler. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Sélectionner un nom</translation>
    </message>
    <message>
        <source>Call %1 with the modem, or hand the number to the desktop&apos;s program for calls?</source>
        <translation>Appeler %1 avec le modem, ou transmettre le numéro au programme d’appels du bureau ?</translation>
    </message>
    <message>
        <source> Call</source>
        <translation> Appeler</translation>
    </message>
    <message>
        <source>The desktop has no program for calls. Install one (GNOME Calls, KDE Connect or a softphone), or connect a modem.</source>
        <translation>Le bureau n’a pas de programme d’appels. Installez-en un (GNOME Calls, KDE Connect ou un softphone), ou branchez un modem.</translation>
    </message>
    <message>
        <source> No Phone Program</source>
        <translation> Pas de programme d’appels</translation>
    </message>
</context>
<context>
    <name>PhotoBox</name>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source> Drop a JPEG or PNG image here, or click to load one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Déposez une image JPEG ou PNG ici, ou cliquez pour en charger une</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Pas de photo</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Please highlight name to print out the details! </source>
        <translation>Sélectionnez un nom pour imprimer ses coordonnées. </translation>
    </message>
    <message>
        <source> Print Out Contact Details</source>
        <translation> Imprimer les coordonnées</translation>
    </message>
    <message>
        <source> Print All Contacts</source>
        <translation> Imprimer tous les contacts</translation>
    </message>
    <message>
        <source>Printing contact %1 of %2...</source>
        <translation>Impression du contact %1 sur %2...</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Keeps Settings.ini and the contacts in DIR (created when missing) instead of the folder chosen by default.</source>
        <translation>Conserve Settings.ini et les contacts dans DIR (créé s’il manque) au lieu du dossier choisi par défaut.</translation>
    </message>
    <message>
        <source>Syncs the contacts with the CardDAV address book set up in Settings.ini, prints the summary and ends.</source>
        <translation>Synchronise les contacts avec le carnet d’adresses CardDAV configuré dans Settings.ini, affiche le résumé et se termine.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager cannot keep its data in
%1
(%2).

Nothing could be saved there, so the program ends.</source>
        <translation>Dalvor Contact Manager ne peut pas conserver ses données dans
%1
(%2).

Rien ne pourrait y être enregistré, le programme se termine donc.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager, a desktop address book.</source>
        <translation>Gestionnaire de contacts Dalvor, un carnet d’adresses de bureau.</translation>
    </message>
    <message>
        <source> Data Folder</source>
        <translation> Dossier des données</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>ShownText</name>
    <message>
        <source> … [shown cut: %1 characters in all]</source>
        <translation> … [tronqué : %1 caractères en tout]</translation>
    </message>
</context>
<context>
    <name>SyncAccount</name>
    <message>
        <source>Please enter the server&apos;s address (URL).</source>
        <translation>Veuillez saisir l'adresse (URL) du serveur.</translation>
    </message>
    <message>
        <source>Please enter your user name on the server.</source>
        <translation>Veuillez saisir votre nom d'utilisateur sur le serveur.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync failed: no CardDAV address book is set up ([CardDAV] AddressBook in %1)</source>
        <extracomment>[CardDAV] and AddressBook name the section and key in the settings file; kept as they are.</extracomment>
        <translation>Échec de la synchronisation : aucun carnet d'adresses CardDAV n'est configuré ([CardDAV] AddressBook dans %1)</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation : %1</translation>
    </message>
</context>
<context>
    <name>SyncCommands</name>
    <message>
        <source>d MMM</source>
        <extracomment>The day and short month of a sync before today, as a QDate format: &quot;d. MMM&quot; in German.</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Contacts sync stopped working</source>
        <translation>La synchronisation des contacts ne fonctionne plus</translation>
    </message>
    <message>
        <source>
Dalvor keeps trying; the Sync window shows the last error.</source>
        <translation>
Dalvor continue d’essayer ; la fenêtre de synchronisation affiche la dernière erreur.</translation>
    </message>
    <message>
        <source>Contacts sync works again</source>
        <translation>La synchronisation des contacts fonctionne de nouveau</translation>
    </message>
    <message>
        <source>The contacts are in step with the server again.</source>
        <translation>Les contacts sont de nouveau à jour avec le serveur.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Syncing now</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisé %1</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Last synced at %1</source>
        <translation>Dernière synchronisation : %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>le serveur était injoignable</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3; trying again at %4</source>
        <extracomment>%1 is &quot;Last synced at ...&quot; or &quot;Not synced yet&quot;.</extracomment>
        <translation>%1 ; la dernière synchronisation, à %2, a échoué : %3 ; nouvel essai à %4</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3</source>
        <translation>%1 ; la dernière synchronisation, à %2, a échoué : %3</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>État de la synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncLocal</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>le fichier a été modifié par un autre programme depuis sa lecture</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 cannot be read</source>
        <translation>Le dossier des contacts %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 is not there</source>
        <translation>Le dossier des contacts %1 n'existe pas</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SyncPassword</name>
    <message>
        <source>the secret store gave no answer within %1 seconds</source>
        <translation>le trousseau n'a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>No password is stored for %1 in the desktop&apos;s secret store. Enter it in the sync setup.</source>
        <translation>Aucun mot de passe n'est enregistré pour %1 dans le trousseau du bureau. Saisissez-le dans la configuration de la synchronisation.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop&apos;s secret store: %1. Without a secret store, set a password command in the sync setup.</source>
        <translation>Le mot de passe n'a pas pu être lu dans le trousseau du bureau : %1. Sans trousseau, définissez une commande de mot de passe dans la configuration de la synchronisation.</translation>
    </message>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store: %1. Without a secret store, set a password command instead; the password is never kept in a file.</source>
        <translation>Le mot de passe n'a pas pu être enregistré dans le trousseau du bureau : %1. Sans trousseau, définissez plutôt une commande de mot de passe ; le mot de passe n'est jamais conservé dans un fichier.</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>No address book is chosen; set up the sync first</source>
        <translation>Aucun carnet d'adresses n'est choisi ; configurez d'abord la synchronisation</translation>
    </message>
    <message>
        <source>The sync state %1 cannot be read (%2)</source>
        <translation>L'état de synchronisation %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>Asking the server for changes</source>
        <translation>Demande des modifications au serveur</translation>
    </message>
    <message>
        <source>%1 did not answer as a CardDAV address book</source>
        <translation>%1 n'a pas répondu comme un carnet d'adresses CardDAV</translation>
    </message>
    <message>
        <source>The server&apos;s list of changes stayed incomplete: it cut the list short without a way to ask for the rest</source>
        <translation>La liste des modifications du serveur est restée incomplète : il l'a tronquée sans moyen de demander la suite</translation>
    </message>
    <message>
        <source>%1: named by the server, but not in the address book %2; left alone</source>
        <translation>%1 : nommé par le serveur, mais absent du carnet d'adresses %2 ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1; nothing was synced</source>
        <translation>%1 ; rien n'a été synchronisé</translation>
    </message>
    <message>
        <source>%1: deleted on the server, but the file here cannot be read (%2); the file is kept</source>
        <translation>%1 : supprimé sur le serveur, mais le fichier local ne peut pas être lu (%2) ; le fichier est conservé</translation>
    </message>
    <message>
        <source>%1: the file here cannot be read (%2); its card on the server is left as it is</source>
        <translation>%1 : le fichier local ne peut pas être lu (%2) ; sa fiche sur le serveur reste telle quelle</translation>
    </message>
    <message>
        <source>%1: deleted on the server but changed here; yours is kept and sent again</source>
        <translation>%1 : supprimé sur le serveur mais modifié ici ; votre version est conservée et renvoyée</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 n'a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2); not sent</source>
        <translation>%1 : le fichier ne peut pas être lu (%2) ; non envoyé</translation>
    </message>
    <message>
        <source>%1: open for editing here; left for the next sync</source>
        <translation>%1 : ouvert en modification ici ; laissé pour la prochaine synchronisation</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <source>Fetching cards</source>
        <translation>Récupération des fiches</translation>
    </message>
    <message>
        <source>%1: changed by another program while the sync ran; left for the next sync</source>
        <translation>%1 : modifié par un autre programme pendant la synchronisation ; laissé pour la prochaine</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be read (%2)</source>
        <translation>%1 : la fiche du serveur n'a pas pu être lue (%2)</translation>
    </message>
    <message>
        <source>changed here and on the server</source>
        <translation>modifié ici et sur le serveur</translation>
    </message>
    <message>
        <source>differs from the server&apos;s card of the same UID</source>
        <translation>diffère de la fiche du serveur ayant le même UID</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be written here (%2); it stays on the server</source>
        <translation>%1 : la fiche du serveur n'a pas pu être écrite ici (%2) ; elle reste sur le serveur</translation>
    </message>
    <message>
        <source>%1: renamed on the server to &quot;%2&quot; but changed here meanwhile; yours is kept and sent again</source>
        <translation>%1 : renommé « %2 » sur le serveur mais modifié ici entre-temps ; votre version est conservée et renvoyée</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n'a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>%1: the file here gives no contact (it is empty, or not a contact file); the server&apos;s version is kept, the file as it was is saved as &quot;%2&quot;</source>
        <translation>%1 : le fichier local ne donne aucun contact (il est vide ou n'est pas un fichier de contact) ; la version du serveur est conservée, le fichier d'origine est enregistré sous « %2 »</translation>
    </message>
    <message>
        <source>%1: %2; the server&apos;s version is kept, yours is saved as &quot;%3&quot;</source>
        <translation>%1 : %2 ; la version du serveur est conservée, la vôtre est enregistrée sous « %3 »</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Envoi des modifications</translation>
    </message>
    <message>
        <source>%1: the file gives no contact (it is empty, or not a contact file); not sent</source>
        <translation>%1 : le fichier ne donne aucun contact (il est vide ou n'est pas un fichier de contact) ; non envoyé</translation>
    </message>
    <message>
        <source>%1: the server refused to delete it (error %2)</source>
        <translation>%1 : le serveur a refusé de le supprimer (erreur %2)</translation>
    </message>
    <message>
        <source>%1: refused by the server (error %2%3)</source>
        <translation>%1 : refusé par le serveur (erreur %2%3)</translation>
    </message>
    <message>
        <source>
The sync stopped partway; what it completed is kept, and the next sync goes on from there.</source>
        <translation>
La synchronisation s'est arrêtée en cours de route ; ce qui a été fait est conservé et la prochaine synchronisation reprendra à partir de là.</translation>
    </message>
    <message>
        <source> (The sync state could not be saved: %1.)</source>
        <translation> (L'état de synchronisation n'a pas pu être enregistré : %1.)</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The sync state %1 could not be saved: %2</source>
        <translation>L'état de synchronisation %1 n'a pas pu être enregistré : %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source> Sync Setup</source>
        <extracomment>The title of this window&apos;s message boxes; the leading blank is the Windows program&apos;s.</extracomment>
        <translation>Configuration de la synchronisation</translation>
    </message>
    <message>
        <source>Dalvor Sync Setup</source>
        <translation>Dalvor – Configuration de la synchronisation</translation>
    </message>
    <message>
        <source>Sync Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Server or address book URL</source>
        <translation>URL du serveur ou du carnet d'adresses</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Or a command that prints the password (optional)</source>
        <translation>Ou une commande qui affiche le mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Chercher les carnets</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(kept in the secret store)</source>
        <translation>(conservé dans le trousseau)</translation>
    </message>
    <message>
        <source>Address book: %1</source>
        <translation>Carnet d'adresses : %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Recherche des carnets d'adresses…</translation>
    </message>
    <message>
        <source>The server has no address book for this user.</source>
        <translation>Le serveur n'a aucun carnet d'adresses pour cet utilisateur.</translation>
    </message>
    <message>
        <source>Found one address book. Press Save to keep it in step.</source>
        <translation>Un carnet d'adresses trouvé. Cliquez sur Enregistrer pour le synchroniser.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Pick one and press Save.</source>
        <translation>
            <numerusform>%n carnet d'adresses trouvé. Choisissez-en un et cliquez sur Enregistrer.</numerusform>
            <numerusform>%n carnets d'adresses trouvés. Choisissez-en un et cliquez sur Enregistrer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Find Address Books first, then pick the address book to keep in step.</source>
        <translation>Cliquez d'abord sur Chercher les carnets, puis choisissez le carnet d'adresses à synchroniser.</translation>
    </message>
    <message>
        <source>Please pick the address book to keep in step.</source>
        <translation>Veuillez choisir le carnet d'adresses à synchroniser.</translation>
    </message>
    <message>
        <source>Please enter the password. %1</source>
        <translation>Veuillez saisir le mot de passe. %1</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les paramètres n'ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Dalvor Sync</source>
        <translation>Dalvor – Synchronisation</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Merge Conflict...</source>
        <translation>&amp;Fusionner le conflit…</translation>
    </message>
    <message>
        <source> Both versions of a conflict side by side, to make them one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Les deux versions d'un conflit côte à côte, pour les fusionner</translation>
    </message>
    <message>
        <source>Sync automatically:</source>
        <translation>Automatique :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Toutes les %n minute</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Toutes les 4 heures</translation>
    </message>
    <message>
        <source>Sync automatically</source>
        <translation>Synchroniser automatiquement</translation>
    </message>
    <message>
        <source>Also at start and a few seconds after a change here; Off syncs only when you press Sync Now</source>
        <translation>Aussi au démarrage et quelques secondes après une modification ici ; Désactivée ne synchronise que lorsque vous cliquez sur Synchroniser</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>The server could not be reached at %1:</source>
        <translation>Le serveur était injoignable le %1 :</translation>
    </message>
    <message>
        <source>The last sync, at %1, failed:</source>
        <translation>La dernière synchronisation, le %1, a échoué :</translation>
    </message>
    <message>
        <source>
Trying again at %1.</source>
        <translation>
Nouvel essai à %1.</translation>
    </message>
    <message>
        <source>No account is set up yet: press Setup...</source>
        <translation>Aucun compte n'est encore configuré : cliquez sur Configurer…</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Reading the password...</source>
        <translation>Lecture du mot de passe…</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
</context>
<context>
    <name>TrashCommands</name>
    <message>
        <source>Undo or Ctrl+Z brings the contact back</source>
        <translation>Annuler ou Ctrl+Z récupère le contact</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <extracomment>The note&apos;s name for screen readers: the note, then its button.</extracomment>
        <translation>%1 Annuler</translation>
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
    <name>UnsavedEdits</name>
    <message>
        <source>the new contact</source>
        <translation>le nouveau contact</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source> Unsaved Changes</source>
        <translation> Modifications non enregistrées</translation>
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
    <name>frmAbout</name>
    <message>
        <source>About Contacts Manager</source>
        <translation>À propos de la gestion des contacts</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Contact Manager</source>
        <translation>Gestion des contacts</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>The Dalvor Contact Manager developers</source>
        <translation>Les développeurs de Dalvor</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>Further phones</source>
        <translation>Autres téléphones</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Further e-mails</source>
        <translation>Autres e-mails</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Further addresses</source>
        <translation>Autres adresses</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Further web addresses</source>
        <translation>Autres adresses web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>home</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>domicile</translation>
    </message>
    <message>
        <source>work</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>travail</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>A mobile phone&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>portable</translation>
    </message>
    <message>
        <source>fax</source>
        <extracomment>A fax number&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>fax</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>autre</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Details</source>
        <translation>Dalvor Contact Manager – Détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <source>Details of the new contact</source>
        <translation>Détails du nouveau contact</translation>
    </message>
    <message>
        <source>Load Photo</source>
        <translation>Charger une photo</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source> Photo Not Loaded</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Photo non chargée</translation>
    </message>
    <message>
        <source>The photo could not be loaded! (%1)</source>
        <translation>La photo n'a pas pu être chargée (%1).</translation>
    </message>
    <message>
        <source>The photo would make the contact too large to keep! (%1)</source>
        <translation>Avec cette photo, le contact serait trop volumineux pour être conservé (%1).</translation>
    </message>
    <message>
        <source>The details could not be saved! (%1)</source>
        <translation>Les détails n'ont pas pu être enregistrés (%1).</translation>
    </message>
    <message>
        <source> Details Not Saved</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Détails non enregistrés</translation>
    </message>
    <message>
        <source>The details of %1 were changed by another program since they were opened here. Save your details over them, discard yours and show the details as they are now, or cancel and go on editing?</source>
        <translation>Les détails de %1 ont été modifiés par un autre programme depuis leur ouverture ici. Enregistrer vos détails par-dessus, abandonner les vôtres et afficher les détails actuels, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source> Details Changed</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Détails modifiés</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its details were opened here. Save it again, with everything it held and your details, discard your details, or cancel and go on editing?</source>
        <translation>%1 a été supprimé ou renommé par un autre programme depuis l'ouverture de ses détails ici. L'enregistrer à nouveau, avec tout ce qu'il contenait et vos détails, abandonner vos détails, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source>the new contact</source>
        <translation>le nouveau contact</translation>
    </message>
    <message>
        <source>Save changes to the details of %1?</source>
        <translation>Enregistrer les modifications des détails de %1 ?</translation>
    </message>
    <message>
        <source> Unsaved Details</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Détails non enregistrés</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Ajouter un téléphone</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>Ajouter un e-mail</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Ajouter une adresse</translation>
    </message>
    <message>
        <source>Add web address</source>
        <translation>Ajouter une adresse web</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <source>Load photo</source>
        <translation>Charger une photo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Retirer la photo</translation>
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
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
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
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Group to add</source>
        <translation>Groupe à ajouter</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter le groupe</translation>
    </message>
    <message>
        <source>Other details (read-only)</source>
        <translation>Autres détails (lecture seule)</translation>
    </message>
    <message>
        <source>Remove group %1</source>
        <translation>Retirer le groupe %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>(unreadable line)</source>
        <translation>(ligne illisible)</translation>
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
    <name>frmMAPIOutXpress</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Dalvor Zediro Mailer</source>
        <translation>Messagerie Dalvor Zediro</translation>
    </message>
    <message>
        <source>The message has been handed to your mail program to send...</source>
        <translation>Le message a été transmis à votre messagerie pour l’envoi...</translation>
    </message>
    <message>
        <source>The message is too long to hand to your mail program, please shorten it...</source>
        <translation>Le message est trop long pour être transmis à votre messagerie, raccourcissez-le...</translation>
    </message>
    <message>
        <source>Dalvor  Zediro Mailer</source>
        <extracomment>The two blanks are the Windows program&apos;s own.</extracomment>
        <translation>Messagerie Dalvor Zediro</translation>
    </message>
    <message>
        <source> Close - Exit </source>
        <translation> Fermer - Quitter </translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source> Send Email </source>
        <translation> Envoyer le courriel </translation>
    </message>
    <message>
        <source> New Email </source>
        <translation> Nouveau courriel </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Pièce jointe :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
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
        <translation>Garder la &amp;mienne</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Enregistrer maintenant vos notes dans un contact à part, à côté de l&apos;autre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Notes</source>
        <translation>Gestion des contacts Dalvor - Notes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes : %1</translation>
    </message>
    <message>
        <source>Use spase bar to go to next line!</source>
        <extracomment>&quot;spase&quot; is the Windows program&apos;s own spelling of &quot;space&quot;.</extracomment>
        <translation>Utilisez la barre d’espace pour passer à la ligne suivante.</translation>
    </message>
    <message>
        <source>they hold %1 characters; notes may hold at most %2</source>
        <translation>elles contiennent %1 caractères ; les notes peuvent en contenir au plus %2</translation>
    </message>
    <message>
        <source>The notes could not be saved! (%1)</source>
        <translation>Les notes n’ont pas pu être enregistrées (%1).</translation>
    </message>
    <message>
        <source> Notes Not Saved</source>
        <translation> Notes non enregistrées</translation>
    </message>
    <message>
        <source>The notes of %1 were changed by another program since they were opened here. Save your notes over them, discard yours and show the notes as they are now, or cancel and go on editing?</source>
        <translation>Les notes de %1 ont été modifiées par un autre programme depuis leur ouverture ici. Enregistrer vos notes par-dessus, abandonner les vôtres et afficher les notes telles qu’elles sont maintenant, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source> Notes Changed</source>
        <translation> Notes modifiées</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its notes were opened here. Save it again, with everything it held and your notes, discard your notes, or cancel and go on editing?</source>
        <translation>%1 a été supprimé ou renommé par un autre programme depuis l’ouverture de ses notes ici. L’enregistrer à nouveau, avec tout ce qu’il contenait et vos notes, abandonner vos notes, ou annuler et continuer la modification ?</translation>
    </message>
    <message>
        <source>the contact</source>
        <translation>le contact</translation>
    </message>
    <message>
        <source>Save changes to the notes of %1?</source>
        <translation>Enregistrer les modifications des notes de %1 ?</translation>
    </message>
    <message>
        <source> Unsaved Notes</source>
        <translation> Notes non enregistrées</translation>
    </message>
</context>
<context>
    <name>frmPhoneMsg</name>
    <message>
        <source>Dalvor Contact Manager Login</source>
        <translation>Gestion des contacts Dalvor – Connexion</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Message téléphone</translation>
    </message>
    <message>
        <source>Note:  Phone dialer will only work if a data-fax modem is installed on your PC and a microphone and speakers.</source>
        <translation>Remarque : le composeur ne fonctionne qu’avec un modem données/fax dans le PC, un microphone et des haut-parleurs.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmPhone_Dialer</name>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source> Status: Please Wait Loading....</source>
        <translation> État : Veuillez patienter, chargement....</translation>
    </message>
    <message>
        <source> Status:</source>
        <translation> État :</translation>
    </message>
    <message>
        <source> Status: No Dial Tone...</source>
        <translation> État : Pas de tonalité...</translation>
    </message>
    <message>
        <source> Status: Dialing %1....</source>
        <translation> État : Numérotation de %1....</translation>
    </message>
    <message>
        <source>No modem detected!</source>
        <translation>Aucun modem détecté !</translation>
    </message>
    <message>
        <source>COM2: not available. Change the CommPort property to another port.</source>
        <translation>COM2 : non disponible. Choisissez un autre port pour la propriété CommPort.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Dalvor Phone Dialer</source>
        <translation>Composeur Dalvor</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Composeur</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Dalvor  Contact Manager Login</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Dalvor Contact Manager – Connexion</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show password  login on start-up of program</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Demander le mot de passe au démarrage</translation>
    </message>
    <message>
        <source>Print notes when printing a contact</source>
        <translation>Imprimer les notes avec un contact</translation>
    </message>
    <message>
        <source>Print notes when printing all contacts</source>
        <translation>Imprimer les notes avec tous les contacts</translation>
    </message>
    <message>
        <source>List contacts by surname</source>
        <translation>Trier les contacts par nom</translation>
    </message>
    <message>
        <source>Show birthdays of today and tomorrow at start</source>
        <translation>Anniversaires du jour et du lendemain au démarrage</translation>
    </message>
    <message>
        <source>Print all contacts as a compact list</source>
        <translation>Imprimer tous les contacts en liste compacte</translation>
    </message>
    <message>
        <source>Keep deleted contacts in the trash (days):</source>
        <translation>Durée dans la corbeille (jours) :</translation>
    </message>
    <message>
        <source>Days deleted contacts stay in the trash</source>
        <translation>Jours pendant lesquels les contacts supprimés restent dans la corbeille</translation>
    </message>
    <message>
        <source>Call phone numbers with:</source>
        <translation>Appeler les numéros avec :</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>Demander à chaque fois</translation>
    </message>
    <message>
        <source>Call phone numbers with</source>
        <translation>Appeler les numéros avec</translation>
    </message>
    <message>
        <source>Modem: the modem, or the desktop&apos;s program for calls when no modem is found. Desktop: the desktop&apos;s program for calls (a tel: link).</source>
        <translation>Modem : le modem, ou le programme d'appel du bureau si aucun modem n'est trouvé. Bureau : le programme d'appel du bureau (un lien tel:).</translation>
    </message>
    <message>
        <source>Keep earlier versions:</source>
        <translation>Garder les versions :</translation>
    </message>
    <message>
        <source>Earlier versions kept of a contact</source>
        <translation>Versions antérieures conservées d'un contact</translation>
    </message>
    <message>
        <source>for days:</source>
        <translation>jours :</translation>
    </message>
    <message>
        <source>Days earlier versions are kept</source>
        <translation>Jours de conservation des versions antérieures</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>msgBoxNotInstalled</name>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Gestion des contacts Dalvor</translation>
    </message>
    <message>
        <source>No email account found on this computer.</source>
        <translation>Aucun compte de messagerie trouvé.</translation>
    </message>
    <message>
        <source>If you think that this is a program error, please contact your vendor&apos;s technical suport.</source>
        <extracomment>&quot;suport&quot; is the Windows program&apos;s own spelling of &quot;support&quot;.</extracomment>
        <translation>Si vous pensez à une erreur du programme, contactez l’assistance de votre fournisseur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
