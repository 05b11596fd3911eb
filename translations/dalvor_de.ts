<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppFolder</name>
    <message>
        <source>Access is denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>er konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the default settings could not be written</source>
        <translation>die Standardeinstellungen konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, beim Anlegen der temporären Datei</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, beim Setzen der Dateirechte</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, beim Schreiben der Datei auf die Festplatte</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, beim Schließen der Datei</translation>
    </message>
    <message>
        <source>%1, while flushing the folder to the disk</source>
        <translation>%1, beim Schreiben des Ordners auf die Festplatte</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, beim Ersetzen der Datei</translation>
    </message>
    <message>
        <source>%1, while creating the file</source>
        <translation>%1, beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Backup Error: Backup already exist, delete old backup first! or wrong drive letter! or no flopy in drive! or floppy full! </source>
        <extracomment>&quot;already exist&quot;, &quot;flopy&quot; and the blank at the end: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Sicherungsfehler: Eine Sicherung ist schon vorhanden (löschen Sie zuerst die alte), das Laufwerk ist falsch, es ist kein Datenträger eingelegt oder er ist voll.</translation>
    </message>
    <message>
        <source> Choose From Backup or Restore Option to Enter Path</source>
        <extracomment>Stands in both path boxes until Backup or Restore is chosen; the leading blank is kept.</extracomment>
        <translation> Wählen Sie Sichern oder Wiederherstellen, um einen Pfad einzugeben</translation>
    </message>
    <message>
        <source> Backup - Restore</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Sichern - Wiederherstellen</translation>
    </message>
    <message>
        <source>Dalvor Bacup Restore</source>
        <extracomment>&quot;Bacup&quot;: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Dalvor Sichern und Wiederherstellen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Backup - Restore</source>
        <translation>Sichern - Wiederherstellen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Source - Browse to where you saved the &apos;DalvorData&apos; folder</source>
        <translation>Quelle - Suchen Sie den gesicherten Ordner „DalvorData“</translation>
    </message>
    <message>
        <source>No floppy disk in drive, please insert floppy disk!</source>
        <translation>Kein Wechseldatenträger gefunden. Bitte legen Sie einen ein.</translation>
    </message>
    <message>
        <source>Please choose an option:  Backup or Restore! </source>
        <extracomment>The two blanks after the colon and the one at the end are kept as the Windows program shows them.</extracomment>
        <translation>Bitte wählen Sie: Sichern oder Wiederherstellen.</translation>
    </message>
    <message>
        <source>Backing Up.....</source>
        <translation>Sicherung läuft …</translation>
    </message>
    <message>
        <source>Restoring.....</source>
        <translation>Wiederherstellung läuft …</translation>
    </message>
    <message>
        <source>Please choose the source folder first! </source>
        <translation>Bitte wählen Sie zuerst den Quellordner.</translation>
    </message>
    <message>
        <source>Please choose the destination folder first! </source>
        <translation>Bitte wählen Sie zuerst den Zielordner.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A file a restore left out, and what it is: &quot;notes (a FIFO)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error: %1 (%2)</source>
        <translation>Sicherungsfehler: %1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error!</source>
        <translation>Sicherungsfehler</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Only contact files are restored. Left out, as they are no regular files:</source>
        <translation>Nur Kontaktdateien werden wiederhergestellt. Ausgelassen, da keine regulären Dateien:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Error!</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Restore finished</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ContactBatch</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>der Name ist kein gültiger Dateiname</translation>
    </message>
</context>
<context>
    <name>ContactExport</name>
    <message>
        <source>the file was removed while the export ran</source>
        <translation>die Datei wurde während des Exports entfernt</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: fehlgeschlagen, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 ist %2, keine reguläre Datei; dort wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>1 contact was left out: its file name in %1 is not valid UTF-8; rename it to export it</source>
        <translation>1 Kontakt wurde ausgelassen: Sein Dateiname in %1 ist kein gültiges UTF-8; benennen Sie ihn um, um ihn zu exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts were left out: their file names in %2 are not valid UTF-8; rename them to export them</source>
        <translation>
            <numerusform>%n Kontakt wurde ausgelassen: Sein Dateiname in %2 ist kein gültiges UTF-8; benennen Sie ihn um, um ihn zu exportieren</numerusform>
            <numerusform>%n Kontakte wurden ausgelassen: Ihre Dateinamen in %2 sind kein gültiges UTF-8; benennen Sie sie um, um sie zu exportieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Export stopped: no file was written</source>
        <translation>Export abgebrochen: Es wurde keine Datei geschrieben</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Adresszeile 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Bezirk</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ContactFileGuard</name>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a folder, not a contact file</source>
        <translation>es ist ein Ordner, keine Kontaktdatei</translation>
    </message>
    <message>
        <source>the contact file is a symbolic link</source>
        <translation>die Kontaktdatei ist eine symbolische Verknüpfung</translation>
    </message>
</context>
<context>
    <name>ContactHistory</name>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Groups changed</source>
        <translation>Gruppen geändert</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Restore of a backup</source>
        <translation>Wiederherstellung einer Sicherung</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführung</translation>
    </message>
    <message>
        <source>Earlier version restored</source>
        <translation>Frühere Version wiederhergestellt</translation>
    </message>
    <message>
        <source>the earlier version cannot be read: %1</source>
        <translation>die frühere Version kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Aktualisiert: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n contacts were not imported</source>
        <extracomment>&quot;1 contacts&quot; in English as the summary has always shown it.</extracomment>
        <translation>
            <numerusform>Abgebrochen: %n Kontakt wurde nicht importiert</numerusform>
            <numerusform>Abgebrochen: %n Kontakte wurden nicht importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: fehlgeschlagen, %2</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A card with no name, organisation or e-mail: skipped</source>
        <translation>Eine Karte ohne Namen, Organisation oder E-Mail: übersprungen</translation>
    </message>
    <message>
        <source>%1: named %2, as a name cannot hold %3</source>
        <translation>%1: als %2 benannt, da ein Name %3 nicht enthalten kann</translation>
    </message>
    <message>
        <source>%1: failed, the name is too long for a file name (%2 bytes; a file name may take at most %3)</source>
        <translation>%1: fehlgeschlagen, der Name ist für einen Dateinamen zu lang (%2 Byte; ein Dateiname darf höchstens %3 haben)</translation>
    </message>
    <message>
        <source>%1: failed, the contact %2 that it updates cannot be read: %3</source>
        <translation>%1: fehlgeschlagen, der Kontakt %2, den sie aktualisiert, kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1: failed, it would rename %2 to the name of another contact</source>
        <translation>%1: fehlgeschlagen, sie würde %2 in den Namen eines anderen Kontakts umbenennen</translation>
    </message>
    <message>
        <source>%1: skipped, a contact of that name is already there</source>
        <translation>%1: übersprungen, ein Kontakt dieses Namens ist schon vorhanden</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be read: %2</source>
        <translation>%1: fehlgeschlagen, der Kontakt dieses Namens kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be merged</source>
        <translation>%1: fehlgeschlagen, der Kontakt dieses Namens kann nicht zusammengeführt werden</translation>
    </message>
    <message>
        <source>%1: merged into the contact of that name</source>
        <translation>%1: mit dem Kontakt dieses Namens zusammengeführt</translation>
    </message>
    <message>
        <source>%1: %2 was changed by another program meanwhile and is kept as it is</source>
        <translation>%1: %2 wurde inzwischen von einem anderen Programm geändert und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>%1: failed, a contact of that name was made by another program meanwhile</source>
        <translation>%1: fehlgeschlagen, ein anderes Programm hat inzwischen einen Kontakt dieses Namens angelegt</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
    <message>
        <source>%1 was changed since the merge.</source>
        <translation>%1 wurde seit dem Zusammenführen geändert.</translation>
    </message>
    <message>
        <source>The version of %1 from before the merge is no longer in the history.</source>
        <translation>Die Version von %1 vor dem Zusammenführen ist nicht mehr im Verlauf.</translation>
    </message>
    <message>
        <source>A contact merged away is no longer in the trash.</source>
        <translation>Ein beim Zusammenführen entfernter Kontakt ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>The name %1 is taken since the merge.</source>
        <translation>Der Name %1 ist seit dem Zusammenführen vergeben.</translation>
    </message>
    <message>
        <source>its name is taken</source>
        <translation>sein Name ist vergeben</translation>
    </message>
    <message>
        <source>These stayed in the trash:
%1</source>
        <translation>Diese blieben im Papierkorb:
%1</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>the contact has neither a name nor a surname</source>
        <translation>der Kontakt hat weder Vor- noch Nachnamen</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>der Name ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>kein Kontakt ist angegeben</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>ein Kontakt namens %1 ist schon vorhanden</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm entfernt oder umbenannt</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
</context>
<context>
    <name>ContactTrash</name>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Auf dem Server gelöscht</translation>
    </message>
    <message>
        <source>Replaced by a restore</source>
        <translation>Durch Wiederherstellung ersetzt</translation>
    </message>
    <message>
        <source>Replaced from the trash</source>
        <translation>Aus dem Papierkorb ersetzt</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Zusammengeführt</translation>
    </message>
    <message>
        <source>it could not be moved to the trash: %1</source>
        <translation>er konnte nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>der Papierkorb-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>kein Kontakt ist angegeben</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>it could not be kept in the trash: %1</source>
        <translation>er konnte nicht im Papierkorb aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>er ist nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>ein Kontakt namens %1 ist schon vorhanden</translation>
    </message>
    <message>
        <source>no free name was found for it</source>
        <translation>es wurde kein freier Name dafür gefunden</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be made</source>
        <translation>der Datenordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>the row is longer than %1</source>
        <translation>die Zeile ist länger als %1</translation>
    </message>
    <message>
        <source>a quote in the row is never closed</source>
        <translation>ein Anführungszeichen in der Zeile wird nie geschlossen</translation>
    </message>
    <message>
        <source>a quote in the row is not closed where a field ends</source>
        <translation>ein Anführungszeichen in der Zeile wird am Ende eines Feldes nicht geschlossen</translation>
    </message>
    <message>
        <source>a quote in the row takes in the lines after it</source>
        <translation>ein Anführungszeichen in der Zeile schließt die folgenden Zeilen ein</translation>
    </message>
</context>
<context>
    <name>CsvMapping</name>
    <message>
        <source>the file holds no header row</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>no column names a contact field; the columns found are: %1</source>
        <translation>keine Spalte benennt ein Kontaktfeld; gefundene Spalten: %1</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Removed by another program.</source>
        <translation>Von einem anderen Programm entfernt.</translation>
    </message>
    <message>
        <source>Changed by another program.</source>
        <translation>Von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program.</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source> Drop your changes and close the window </source>
        <translation>Ihre Änderungen verwerfen und das Fenster schließen</translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation>Den Kontakt im aktuellen Zustand zeigen und Ihre Änderungen verwerfen</translation>
    </message>
    <message>
        <source> Go on editing: Save makes the contact again </source>
        <translation>Weiter bearbeiten: Speichern legt den Kontakt neu an</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation>Weiter bearbeiten: Speichern schreibt Ihre Fassung über die andere</translation>
    </message>
</context>
<context>
    <name>DriveListBox</name>
    <message>
        <source>%1 [Home]</source>
        <extracomment>The home folder&apos;s entry among the drives: &quot;/home/ann [Home]&quot;.</extracomment>
        <translation>%1 [Persönlicher Ordner]</translation>
    </message>
</context>
<context>
    <name>DuplicatesCommands</name>
    <message>
        <source>Merged into %1.</source>
        <translation>In %1 zusammengeführt.</translation>
    </message>
    <message>
        <source>Undo or Ctrl+Z takes the merge back</source>
        <translation>Rückgängig oder Strg+Z nimmt das Zusammenführen zurück</translation>
    </message>
    <message>
        <source>The merge cannot be undone: %1 Nothing was changed.</source>
        <translation>Das Zusammenführen kann nicht rückgängig gemacht werden: %1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The merge was undone only in part: %1</source>
        <translation>Das Zusammenführen wurde nur teilweise rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source> Undo Merge</source>
        <translation>Zusammenführen rückgängig machen</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>No file to import was given</source>
        <translation>Es wurde keine Datei zum Importieren angegeben</translation>
    </message>
    <message>
        <source>No file to export to was given</source>
        <translation>Es wurde keine Datei für den Export angegeben</translation>
    </message>
    <message>
        <source>The file name must end in .vcf, .vcard or .csv, or a format be given (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</source>
        <translation>Der Dateiname muss auf .vcf, .vcard oder .csv enden, oder ein Format muss angegeben werden (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</translation>
    </message>
    <message>
        <source>The format must be vcard4, vcard3, csv, google-csv, google-old-csv or outlook-csv</source>
        <translation>Das Format muss vcard4, vcard3, csv, google-csv, google-old-csv oder outlook-csv sein</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, beim Anlegen der temporären Datei</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, beim Setzen der Dateirechte</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, beim Schreiben der Datei auf die Festplatte</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, beim Schließen der Datei</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, beim Ersetzen der Datei</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
</context>
<context>
    <name>GateWindow</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>HistoryDiff</name>
    <message>
        <source>%1… [%2 characters in all]</source>
        <translation>%1… [insgesamt %2 Zeichen]</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Berufsbezeichnung</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>%1 (line 2)</source>
        <translation>%1 (Zeile 2)</translation>
    </message>
</context>
<context>
    <name>HistoryFiles</name>
    <message>
        <source>the history folder %1 cannot be made</source>
        <translation>der Verlaufsordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Dalvor History</source>
        <translation>Dalvor Verlauf</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>What wrote it</source>
        <translation>Geschrieben von</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Damals</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Changes since the selected version</source>
        <translation>Änderungen seit der gewählten Version</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Puts the selected version back; the contact as it is now is kept</source>
        <translation>Stellt die gewählte Version wieder her; der Kontakt, wie er jetzt ist, wird aufbewahrt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row as a screen reader says it: when, and what wrote it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 has no earlier versions.</source>
        <translation>%1 hat keine früheren Versionen.</translation>
    </message>
    <message>
        <source>%1: 1 earlier version</source>
        <translation>%1: 1 frühere Version</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n earlier versions</source>
        <translation>
            <numerusform>%1: %n frühere Version</numerusform>
            <numerusform>%1: %n frühere Versionen</numerusform>
        </translation>
    </message>
    <message>
        <source>The history takes %1 for this contact, %2 in all.</source>
        <translation>Der Verlauf belegt %1 für diesen Kontakt, insgesamt %2.</translation>
    </message>
    <message>
        <source> History</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Verlauf</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Diese Version kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No field differs from the contact now.</source>
        <translation>Kein Feld weicht vom jetzigen Kontakt ab.</translation>
    </message>
    <message>
        <source>Changed since then:</source>
        <translation>Seitdem geändert:</translation>
    </message>
    <message>
        <source>%1: then %2, now %3</source>
        <translation>%1: damals %2, jetzt %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Restore %1 as it was on %2? The contact as it is now is kept as an earlier version.</source>
        <translation>%1 wie am %2 wiederherstellen? Der Kontakt, wie er jetzt ist, wird als frühere Version aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program meanwhile; it is shown as it is now, nothing was restored.</source>
        <translation>%1 wurde inzwischen von einem anderen Programm geändert; es wird gezeigt, wie es jetzt ist, nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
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
        <translation>vCard 3.0, für ältere Telefone (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Google Contacts (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV für Google Kontakte (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Outlook (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV für Outlook (*.csv)</translation>
    </message>
    <message>
        <source>Birthdays, for a calendar: iCalendar (*.ics)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Geburtstage für einen Kalender: iCalendar (*.ics)</translation>
    </message>
    <message>
        <source> Import - Export</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Import - Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dalvor Import Export</source>
        <translation>Dalvor Import und Export</translation>
    </message>
    <message>
        <source>Import - Export</source>
        <translation>Import - Export</translation>
    </message>
    <message>
        <source>When a contact of the same name is there:</source>
        <translation>Wenn ein Kontakt gleichen Namens vorhanden ist:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alle exportieren</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>Zu importieren: %1</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <extracomment>Two file types, apart by &quot;;;&quot;; keep the patterns in brackets as they are.</extracomment>
        <translation>Kontakte (*.vcf *.vcard *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Kontakte werden importiert …</translation>
    </message>
    <message>
        <source>Import finished</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Please highlight a name in the list to export it! </source>
        <translation>Bitte markieren Sie einen Namen in der Liste, um ihn zu exportieren.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Kontakte werden exportiert …</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>the file is too large (%1; an import file may hold at most %2)</source>
        <translation>die Datei ist zu groß (%1; eine Importdatei darf höchstens %2 groß sein)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1, card at line %2: failed, %3</source>
        <translation>%1, Karte in Zeile %2: fehlgeschlagen, %3</translation>
    </message>
    <message>
        <source>%1, line %2: left out of its card, not a vCard content line: %3</source>
        <translation>%1, Zeile %2: aus der Karte ausgelassen, keine vCard-Inhaltszeile: %3</translation>
    </message>
    <message>
        <source>%1, line %2: failed, %3</source>
        <translation>%1, Zeile %2: fehlgeschlagen, %3</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: fehlgeschlagen, %2</translation>
    </message>
    <message>
        <source>%1: failed, no vCard in the file</source>
        <translation>%1: fehlgeschlagen, keine vCard in der Datei</translation>
    </message>
    <message>
        <source>%1: these columns could not be kept: %2</source>
        <translation>%1: diese Spalten konnten nicht übernommen werden: %2</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>die Datei ist größer als %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file is too large (%1; a contact file may hold at most %2)</source>
        <translation>die Datei ist zu groß (%1; eine Kontaktdatei darf höchstens %2 groß sein)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ReplacedVersions</name>
    <message>
        <source>its earlier version could not be kept: %1</source>
        <translation>seine frühere Version konnte nicht aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no secure random salt could be made for the password</source>
        <translation>für das Passwort konnte kein sicheres Zufalls-Salt erzeugt werden</translation>
    </message>
</context>
<context>
    <name>TrashQuestions</name>
    <message>
        <source> Restore: %1</source>
        <extracomment>The title of a message box, after the blank every title starts with.</extracomment>
        <translation> Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>A contact named %1 is there already. Replace it (it goes to the trash), keep both (the restored one gets a number after its surname), or cancel?</source>
        <translation>Ein Kontakt namens %1 ist schon vorhanden. Ersetzen (er kommt in den Papierkorb), beide behalten (der wiederhergestellte erhält eine Nummer hinter dem Nachnamen) oder abbrechen?</translation>
    </message>
    <message>
        <source> Contact Name Taken</source>
        <translation> Kontaktname vergeben</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>The contact</source>
        <translation>Der Kontakt</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 gelöscht.</translation>
    </message>
</context>
<context>
    <name>TrashWindow</name>
    <message>
        <source>Dalvor Trash</source>
        <translation>Dalvor Papierkorb</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht am</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Deleted contacts</source>
        <translation>Gelöschte Kontakte</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete for Good</source>
        <translation>&amp;Endgültig löschen</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A row as a screen reader says it: the name, how it went (in lower case), when.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>1 deleted contact:</source>
        <translation>1 gelöschter Kontakt:</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted contacts:</source>
        <translation>
            <numerusform>%n gelöschter Kontakt:</numerusform>
            <numerusform>%n gelöschte Kontakte:</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1 for good? It cannot be brought back.</source>
        <translation>%1 endgültig löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source> Delete for Good: %1</source>
        <translation> Endgültig löschen: %1</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Delete the contact in the trash for good? It cannot be brought back.</source>
        <translation>Den Kontakt im Papierkorb endgültig löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n contacts in the trash for good? They cannot be brought back.</source>
        <translation>
            <numerusform>Den %n Kontakt im Papierkorb endgültig löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Alle %n Kontakte im Papierkorb endgültig löschen? Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source> Empty Trash</source>
        <translation> Papierkorb leeren</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Diese konnten nicht gelöscht werden:
%1</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>no END:VCARD before the next BEGIN:VCARD</source>
        <translation>kein END:VCARD vor dem nächsten BEGIN:VCARD</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN:VCARD</source>
        <translation>END:VCARD ohne BEGIN:VCARD</translation>
    </message>
    <message>
        <source>the card is larger than %1, more than a contact file may hold</source>
        <translation>die Karte ist größer als %1, mehr als eine Kontaktdatei fassen darf</translation>
    </message>
    <message>
        <source>the file ends before END:VCARD</source>
        <translation>die Datei endet vor END:VCARD</translation>
    </message>
    <message>
        <source>no BEGIN:VCARD</source>
        <translation>kein BEGIN:VCARD</translation>
    </message>
</context>
<context>
    <name>clsIniFile</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm entfernt oder umbenannt</translation>
    </message>
</context>
<context>
    <name>frmDetails</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source> Save your details now in a contact of its own, beside the other one </source>
        <translation>Ihre Details jetzt in einem eigenen Kontakt neben dem anderen speichern</translation>
    </message>
</context>
<context>
    <name>frmFirstLogin</name>
    <message>
        <source>First Login</source>
        <translation>Erste Anmeldung</translation>
    </message>
    <message>
        <source>This is your first login in Dalvor Contact Manager, you have to enter a User Name and Password. </source>
        <translation>Ihre erste Anmeldung bei Dalvor Contact Manager: Geben Sie Benutzername und Passwort ein. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter User Name and Password, try again!</source>
        <translation>Bitte geben Sie Benutzername und Passwort ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The user name and password could not be saved! (%1) No password is set.</source>
        <translation>Benutzername und Passwort konnten nicht gespeichert werden (%1). Es ist kein Passwort gesetzt.</translation>
    </message>
</context>
<context>
    <name>frmLogin2</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source> on start-up of program</source>
        <extracomment>Follows the check box &quot;Show login dialog&quot; on the same line; the leading blank is kept.</extracomment>
        <translation> beim Start zeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Spelt &quot;Ok&quot; in English as the Windows program does; not a model to copy.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show login dialog</source>
        <translation>Anmeldefenster</translation>
    </message>
    <message>
        <source>Invalid User Name or Password, try again!</source>
        <translation>Benutzername oder Passwort ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>frmNotes</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Ihre Notizen jetzt in einem eigenen Kontakt neben dem anderen speichern</translation>
    </message>
</context>
<context>
    <name>vbXCopy</name>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>The destination lies inside the source folder</source>
        <translation>Das Ziel liegt im Quellordner</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you wish to overwrite it?</source>
        <translation>Die Datei %1 ist schon vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>No destination folder given</source>
        <translation>Kein Zielordner angegeben</translation>
    </message>
</context>
</TS>
