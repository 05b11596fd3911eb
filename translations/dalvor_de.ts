<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressBookDiscovery</name>
    <message>
        <source>No address book was found at %1</source>
        <translation>Unter %1 wurde kein Adressbuch gefunden</translation>
    </message>
    <message>
        <source>%1 is not a CardDAV server or address book</source>
        <translation>%1 ist kein CardDAV-Server und kein Adressbuch</translation>
    </message>
    <message>
        <source>The server has no address book for this user</source>
        <translation>Der Server hat kein Adressbuch für diesen Benutzer</translation>
    </message>
</context>
<context>
    <name>Address_Contact_Manager</name>
    <message>
        <source>Contact Manager</source>
        <translation>Kontaktverwaltung</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the data folder %1 are left out of the list: their names are not valid UTF-8. Rename them to see them listed. </source>
        <translation>
            <numerusform>%n Datei im Datenordner %1 fehlt in der Liste: Ihr Name ist kein gültiges UTF-8. Benennen Sie sie um, damit sie aufgeführt wird. </numerusform>
            <numerusform>%n Dateien im Datenordner %1 fehlen in der Liste: Ihre Namen sind kein gültiges UTF-8. Benennen Sie sie um, damit sie aufgeführt werden. </numerusform>
        </translation>
    </message>
    <message>
        <source> Contacts Left Out</source>
        <translation> Ausgelassene Kontakte</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Dalvor Kontaktverwaltung</translation>
    </message>
    <message>
        <source> About Ombrel Contact Manager </source>
        <translation> Über Ombrel Contact Manager </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Print All Contacts</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source> Find a contact by any word of any field </source>
        <translation> Einen Kontakt über ein beliebiges Wort eines beliebigen Feldes finden </translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source> List all contacts or the contacts of one group </source>
        <translation> Alle Kontakte oder die Kontakte einer Gruppe auflisten </translation>
    </message>
    <message>
        <source>Group...</source>
        <translation>Gruppe...</translation>
    </message>
    <message>
        <source> Rename or remove the chosen group </source>
        <translation> Die gewählte Gruppe umbenennen oder entfernen </translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Nach Nachname</translation>
    </message>
    <message>
        <source> List the contacts as &quot;Surname, Name&quot; </source>
        <translation> Die Kontakte als „Nachname, Vorname“ auflisten </translation>
    </message>
    <message>
        <source>names only: reading the other fields</source>
        <translation>nur Namen; lese übrige Felder</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source> Deleted contacts: restore them (Ctrl+T) </source>
        <translation> Gelöschte Kontakte: wiederherstellen (Strg+T) </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source> Earlier versions of the selected contact: restore one (Ctrl+H) </source>
        <translation> Frühere Fassungen des gewählten Kontakts: eine wiederherstellen (Strg+H) </translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source> Find contacts that are one person and merge them (Ctrl+Shift+D) </source>
        <translation> Kontakte derselben Person finden und zusammenführen (Strg+Umschalt+D) </translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source> Bring the deleted contact back (Ctrl+Z) </source>
        <translation> Den gelöschten Kontakt zurückholen (Strg+Z) </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation> Weiter bearbeiten: Speichern schreibt Ihre Fassung über die andere </translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source> Save your version now as a contact of its own, beside the other one </source>
        <translation> Ihre Fassung jetzt als eigenen Kontakt neben dem anderen speichern </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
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
    <name>AutoSync</name>
    <message>
        <source>Reading the password...</source>
        <translation>Passwort wird gelesen …</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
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
    <name>BirthdayCalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Geburtstag: %1</translation>
    </message>
    <message>
        <source>Year of birth not known: the year %1 only stands in for it.</source>
        <translation>Geburtsjahr unbekannt: Das Jahr %1 steht nur stellvertretend dafür.</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <extracomment>The calendar&apos;s name, as calendar programs show it.</extracomment>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 ist %2, keine reguläre Datei; dort wurde nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>%n Kontaktdatei, deren Name kein gültiges UTF-8 ist</numerusform>
            <numerusform>%n Kontaktdateien, deren Namen kein gültiges UTF-8 sind</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays exported: %1</source>
        <translation>Exportierte Geburtstage: %1</translation>
    </message>
    <message>
        <source>The calendar was not written: %1</source>
        <translation>Der Kalender wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
</context>
<context>
    <name>BirthdayCommand</name>
    <message>
        <source>No birthdays today.</source>
        <translation>Heute keine Geburtstage.</translation>
    </message>
    <message numerus="yes">
        <source>No birthdays in the next %n days.</source>
        <translation>
            <numerusform>Keine Geburtstage innerhalb von %n Tag.</numerusform>
            <numerusform>Keine Geburtstage in den nächsten %n Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Not read: %n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>Nicht gelesen: %n Kontaktdatei, deren Name kein gültiges UTF-8 ist</numerusform>
            <numerusform>Nicht gelesen: %n Kontaktdateien, deren Namen kein gültiges UTF-8 sind</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayCommands</name>
    <message>
        <source>Birthday today: %1</source>
        <translation>Heute Geburtstag: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays today</source>
        <translation>
            <numerusform>%n Geburtstag heute</numerusform>
            <numerusform>%n Geburtstage heute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>turns %n</source>
        <translation>
            <numerusform>wird %n</numerusform>
            <numerusform>wird %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayOptions</name>
    <message numerus="yes">
        <source>--birthdays takes one number of days, not %n words.</source>
        <translation>
            <numerusform>--birthdays erwartet eine Anzahl von Tagen, nicht %n Wort.</numerusform>
            <numerusform>--birthdays erwartet eine Anzahl von Tagen, nicht %n Wörter.</numerusform>
        </translation>
    </message>
    <message>
        <source>DAYS must be a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>DAYS muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Prints the birthdays of the next DAYS days (30 unless given), today first: the day, the name, the age turned and how far away, one contact a line, and ends.</source>
        <translation>Gibt die Geburtstage der nächsten DAYS Tage aus (30, wenn nicht angegeben), heute zuerst: Tag, Name, erreichtes Alter und wie bald, ein Kontakt je Zeile, und beendet sich.</translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>ddd d MMM</source>
        <extracomment>The list&apos;s date format (Qt&apos;s date format letters): a short weekday, the day and a short month name, as the language writes them, e.g. &quot;ddd, d. MMM&quot; for German.</extracomment>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>A screen reader&apos;s date format (Qt&apos;s date format letters): the weekday, the day and the month written out, as the language writes them, e.g. &quot;dddd, d. MMMM&quot; for German.</extracomment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>Dalvor Upcoming Birthdays</source>
        <translation>Dalvor – Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Kontakte werden gelesen …</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
            <numerusform>Keine Geburtstage innerhalb von %n Tag.</numerusform>
            <numerusform>Keine Geburtstage in den nächsten %n Tagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Birthdays in the next %n days:</source>
        <translation>
            <numerusform>Geburtstage innerhalb von %n Tag:</numerusform>
            <numerusform>Geburtstage in den nächsten %n Tagen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  (%n contact(s) could not be read)</source>
        <extracomment>The list&apos;s heading, then how many contacts could not be read; the two blanks are kept.</extracomment>
        <translation>
            <numerusform>%1  (%n Kontakt konnte nicht gelesen werden)</numerusform>
            <numerusform>%1  (%n Kontakte konnten nicht gelesen werden)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BorderlessWindow</name>
    <message>
        <source> Move </source>
        <translation> Verschieben </translation>
    </message>
    <message>
        <source> Minimize </source>
        <translation> Minimieren </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A number of seconds with a fraction, such as 2.5.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The answer of the server %1 was larger than %2, the most one answer may hold, and was not read</source>
        <translation>Die Antwort des Servers %1 war größer als %2, das Höchstmaß für eine Antwort, und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>The server %1 did not finish its answer within %2, the longest one request may take</source>
        <translation>Der Server %1 hat seine Antwort nicht innerhalb von %2 beendet, der längsten Dauer einer Anfrage</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 and was given up</source>
        <translation>Der Server %1 hat %2 lang nichts gesendet; der Versuch wurde aufgegeben</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified (%2); nothing was sent to it</source>
        <translation>Das Zertifikat von %1 konnte nicht geprüft werden (%2); es wurde nichts dorthin gesendet</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: is it running?</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt: Läuft er?</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>A secure connection to %1 could not be made: %2</source>
        <translation>Eine sichere Verbindung zu %1 konnte nicht hergestellt werden: %2</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 is another server than %2, the one set up: the password is not sent there. If that is the right address, set up the sync with it</source>
        <translation>%1 ist ein anderer Server als der eingerichtete %2: Das Passwort wird nicht dorthin gesendet. Wenn das die richtige Adresse ist, richten Sie die Synchronisierung damit ein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>„%1“ ist keine Serveradresse</translation>
    </message>
    <message>
        <source>%1 uses http://, which would send the password and the contacts unencrypted; use https://</source>
        <translation>%1 verwendet http://, womit Passwort und Kontakte unverschlüsselt gesendet würden; verwenden Sie https://</translation>
    </message>
    <message>
        <source>%1 is not an http:// or https:// address</source>
        <translation>%1 ist keine http://- oder https://-Adresse</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not followed: %2</source>
        <translation>Der Server hat die Anfrage an %1 weitergeleitet; dem wird nicht gefolgt: %2</translation>
    </message>
    <message>
        <source>it sent it on too many times</source>
        <translation>er hat sie zu oft weitergeleitet</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password</source>
        <translation>Der Server %1 hat Benutzername oder Passwort abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 does not allow this user to reach %2</source>
        <translation>Der Server %1 erlaubt diesem Benutzer keinen Zugriff auf %2</translation>
    </message>
    <message>
        <source>There is no address book at %1</source>
        <translation>Unter %1 gibt es kein Adressbuch</translation>
    </message>
    <message>
        <source>The server %1 answered with error %2</source>
        <translation>Der Server %1 hat mit Fehler %2 geantwortet</translation>
    </message>
</context>
<context>
    <name>CardDavSync</name>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Fetched: %1</source>
        <translation>Abgerufen: %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Hier gelöscht: %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Auf dem Server gelöscht: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikte: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Nicht synchronisiert: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows these options.</source>
        <translation>Zeigt diese Optionen an.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>The arguments of %1.</source>
        <translation>Die Argumente von %1.</translation>
    </message>
    <message>
        <source>--%1 needs a value, not an empty one.</source>
        <translation>--%1 braucht einen Wert, keinen leeren.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 only.</source>
        <translation>--%1 ist nur zusammen mit --%2 möglich.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 und --%2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Mit „%1 --help“ werden die Optionen angezeigt.</translation>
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
    <name>ContactDetails</name>
    <message>
        <source>(%1 bytes of data)</source>
        <translation>(%1 Byte Daten)</translation>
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
    <name>ContactForm</name>
    <message numerus="yes">
        <source> This field holds %Ln characters, more than a box shows: it is shown cut, cannot be edited here and is kept whole. </source>
        <translation>
            <numerusform> Dieses Feld enthält %Ln Zeichen, mehr als ein Feld zeigt: Es wird gekürzt angezeigt, kann hier nicht bearbeitet werden und bleibt vollständig erhalten. </numerusform>
            <numerusform> Dieses Feld enthält %Ln Zeichen, mehr als ein Feld zeigt: Es wird gekürzt angezeigt, kann hier nicht bearbeitet werden und bleibt vollständig erhalten. </numerusform>
        </translation>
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
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since it was read.</source>
        <translation>%1 wurde seit dem Lesen anderswo geändert.</translation>
    </message>
</context>
<context>
    <name>ContactMessages</name>
    <message>
        <source>&quot;%1&quot; could not be found: there is no contact file of that name. </source>
        <translation>„%1“ wurde nicht gefunden: Es gibt keine Kontaktdatei dieses Namens. </translation>
    </message>
    <message>
        <source> Contact Not Found</source>
        <translation> Kontakt nicht gefunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2. </source>
        <translation>„%1“ kann nicht gelesen werden: %2. </translation>
    </message>
    <message>
        <source> Contact Not Read</source>
        <translation> Kontakt nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ContactPhoto</name>
    <message>
        <source>the file holds no image</source>
        <translation>die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or PNG image</source>
        <translation>%1 ist kein JPEG- oder PNG-Bild</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ContactPrintout</name>
    <message>
        <source>mobile</source>
        <translation>mobil</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>work</source>
        <translation>geschäftlich</translation>
    </message>
    <message>
        <source>home</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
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
        <source>Job Title</source>
        <translation>Position</translation>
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
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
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
    <name>DateBox</name>
    <message>
        <source>%1 day</source>
        <extracomment>A date box&apos;s day, for screen readers: &quot;Birthday day&quot;.</extracomment>
        <translation>%1, Tag</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1, Monat</translation>
    </message>
    <message>
        <source>%1 year, optional</source>
        <translation>%1, Jahr, optional</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>ohne Jahr</translation>
    </message>
</context>
<context>
    <name>DetailsCommand</name>
    <message>
        <source>Please highlight name to view details! </source>
        <extracomment>The odd trailing blank and the title&apos;s leading one are the Windows program&apos;s.</extracomment>
        <translation>Bitte wählen Sie einen Namen aus, um die Details anzuzeigen.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Namen auswählen</translation>
    </message>
</context>
<context>
    <name>DetailsCommands</name>
    <message>
        <source>Photo of the contact</source>
        <translation>Foto des Kontakts</translation>
    </message>
    <message>
        <source> Details </source>
        <translation> Details </translation>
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
    <name>DiskChangeCommands</name>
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
        <source> Drop your changes and go back to the list </source>
        <translation> Ihre Änderungen verwerfen und zur Liste zurückkehren </translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation> Den Kontakt im jetzigen Stand zeigen und Ihre Änderungen verwerfen </translation>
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
    <name>DuplicateFinder</name>
    <message>
        <source>Similar names at the same company</source>
        <translation>Ähnliche Namen in derselben Firma</translation>
    </message>
    <message>
        <source>Name and surname swapped, same company</source>
        <translation>Vor- und Nachname vertauscht, gleiche Firma</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Gleicher Name</translation>
    </message>
    <message>
        <source>Same e-mail address: %1</source>
        <translation>Gleiche E-Mail-Adresse: %1</translation>
    </message>
    <message>
        <source>Same phone number: %1</source>
        <translation>Gleiche Telefonnummer: %1</translation>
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
    <name>DuplicatesWindow</name>
    <message>
        <source>Dalvor Duplicates</source>
        <translation>Dalvor – Duplikate</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Wahrscheinliche Duplikate</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Zusammenführen …</translation>
    </message>
    <message>
        <source>&amp;Find Again</source>
        <translation>&amp;Erneut suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Make the contacts of the group one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Die Kontakte der Gruppe zu einem zusammenführen</translation>
    </message>
    <message>
        <source> Look for duplicates again </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Erneut nach Duplikaten suchen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No likely duplicates found.</source>
        <translation>Keine wahrscheinlichen Duplikate gefunden.</translation>
    </message>
    <message>
        <source>1 group of likely duplicates:</source>
        <translation>1 Gruppe wahrscheinlicher Duplikate:</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of likely duplicates:</source>
        <translation>
            <numerusform>%n Gruppe wahrscheinlicher Duplikate:</numerusform>
            <numerusform>%n Gruppen wahrscheinlicher Duplikate:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditingCommands</name>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. </source>
        <translation>Speichern von %1 fehlgeschlagen: %2. </translation>
    </message>
    <message>
        <source>Adding %1 failed: %2. </source>
        <translation>Hinzufügen von %1 fehlgeschlagen: %2. </translation>
    </message>
    <message>
        <source>Deleting %1 failed: %2. </source>
        <translation>Löschen von %1 fehlgeschlagen: %2. </translation>
    </message>
    <message>
        <source>Please highlight name to view! </source>
        <translation>Bitte markieren Sie einen Namen, um ihn anzuzeigen. </translation>
    </message>
    <message>
        <source>Please highlight name to edit! </source>
        <translation>Bitte markieren Sie einen Namen, um ihn zu bearbeiten. </translation>
    </message>
    <message>
        <source>Some fields of %1 hold more than %2 characters: they are shown cut and cannot be edited here. Save keeps them as they are stored. </source>
        <translation>Einige Felder von %1 enthalten mehr als %2 Zeichen: Sie werden gekürzt angezeigt und können hier nicht bearbeitet werden. Speichern behält sie so, wie sie gespeichert sind. </translation>
    </message>
    <message>
        <source> Fields Shown Cut</source>
        <translation> Gekürzte Felder</translation>
    </message>
    <message>
        <source> Keep Both: %1</source>
        <translation> Beide behalten: %1</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Vornamen ein</translation>
    </message>
    <message>
        <source> Enter Name</source>
        <translation> Vorname eingeben</translation>
    </message>
    <message>
        <source>Please enter surname</source>
        <translation>Bitte geben Sie einen Nachnamen ein</translation>
    </message>
    <message>
        <source> Enter Surname</source>
        <translation> Nachname eingeben</translation>
    </message>
    <message>
        <source>A name or surname cannot hold any of these characters: %1 </source>
        <translation>Ein Vor- oder Nachname darf keines dieser Zeichen enthalten: %1 </translation>
    </message>
    <message>
        <source>A name or surname cannot begin and end with a quotation mark. </source>
        <translation>Ein Vor- oder Nachname darf nicht mit einem Anführungszeichen beginnen und enden. </translation>
    </message>
    <message>
        <source> Name %1 already in the contact manager !</source>
        <extracomment>The blank before &quot;!&quot; is the Windows program&apos;s own.</extracomment>
        <translation> Der Name %1 ist bereits in der Kontaktverwaltung.</translation>
    </message>
    <message>
        <source> Add Name: %1</source>
        <translation> Name hinzufügen: %1</translation>
    </message>
    <message>
        <source> Save Contact</source>
        <translation> Kontakt speichern</translation>
    </message>
    <message>
        <source> Rename Contact: %1</source>
        <translation> Kontakt umbenennen: %1</translation>
    </message>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>inzwischen wurde ein Kontakt dieses Namens angelegt</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you began to edit it. Save the fields you changed into it as it is now, discard your changes and show the contact as it is now, or cancel and go on editing?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit Sie mit der Bearbeitung begonnen haben. Die von Ihnen geänderten Felder in den jetzigen Stand speichern, Ihre Änderungen verwerfen und den Kontakt im jetzigen Stand zeigen, oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source> Contact Changed</source>
        <translation> Kontakt geändert</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since you began to edit it. Save it again, with everything it held and your changes, discard your changes, or cancel and go on editing?</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt, seit Sie mit der Bearbeitung begonnen haben. Erneut speichern, mit allem, was er enthielt, und Ihren Änderungen, Ihre Änderungen verwerfen, oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Kontakt entfernt</translation>
    </message>
    <message>
        <source>Please highlight name to delete! </source>
        <translation>Bitte markieren Sie einen Namen, um ihn zu löschen. </translation>
    </message>
    <message>
        <source>Delete %1 from your address  book? </source>
        <extracomment>&quot;address book&quot; with two blanks is the Windows program&apos;s own spelling.</extracomment>
        <translation>%1 aus Ihrem Adressbuch löschen? </translation>
    </message>
    <message>
        <source> Comfirm Delete: %1</source>
        <extracomment>&quot;Comfirm&quot; is the Windows program&apos;s own spelling of &quot;Confirm&quot;.</extracomment>
        <translation> Löschen bestätigen: %1</translation>
    </message>
    <message>
        <source>It is taken off the list. </source>
        <translation>Er wird aus der Liste genommen. </translation>
    </message>
</context>
<context>
    <name>EmailCommand</name>
    <message>
        <source>Please highlight name to email! </source>
        <translation>Bitte markieren Sie einen Namen, um eine E-Mail zu schreiben. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
    </message>
    <message>
        <source>No email address for this contact! </source>
        <translation>Für diesen Kontakt gibt es keine E-Mail-Adresse. </translation>
    </message>
    <message>
        <source> No Email Addr.</source>
        <translation> Keine E-Mail-Adr.</translation>
    </message>
</context>
<context>
    <name>EntryRow</name>
    <message>
        <source>%1 label</source>
        <extracomment>A phone&apos;s, e-mail&apos;s, address&apos;s or web address&apos;s label box, for screen readers.</extracomment>
        <translation>%1, Bezeichnung</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>For screen readers: &quot;Remove phone&quot;, &quot;Remove e-mail&quot;...</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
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
    <name>ExchangeOptions</name>
    <message>
        <source>--import needs at least one file.</source>
        <translation>--import braucht mindestens eine Datei.</translation>
    </message>
    <message>
        <source>--on-duplicate must be skip, replace, keep-both or merge, not &apos;%1&apos;.</source>
        <translation>--on-duplicate muss skip, replace, keep-both oder merge sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Imports the vCard or CSV files into the contacts, prints a summary and ends: 0 when nothing failed, 1 otherwise.</source>
        <translation>Importiert die vCard- oder CSV-Dateien in die Kontakte, gibt eine Zusammenfassung aus und beendet sich: 0, wenn nichts fehlschlug, sonst 1.</translation>
    </message>
    <message>
        <source>With --import: what a contact whose name is taken does: skip (the default), replace, keep-both or merge.</source>
        <translation>Mit --import: was mit einem Kontakt geschieht, dessen Name schon vergeben ist: skip (Standard), replace, keep-both oder merge.</translation>
    </message>
    <message>
        <source>Exports all contacts to FILE, prints a summary and ends.</source>
        <translation>Exportiert alle Kontakte nach FILE, gibt eine Zusammenfassung aus und beendet sich.</translation>
    </message>
    <message>
        <source>With --export: vcard4, vcard3, csv (this program&apos;s columns), google-csv, google-old-csv, outlook-csv, or ics for a calendar of the birthdays; by default from FILE&apos;s extension (.vcf, .vcard: vcard4; .ics: the calendar).</source>
        <translation>Mit --export: vcard4, vcard3, csv (die Spalten dieses Programms), google-csv, google-old-csv, outlook-csv oder ics für einen Kalender der Geburtstage; standardmäßig nach der Endung von FILE (.vcf, .vcard: vcard4; .ics: der Kalender).</translation>
    </message>
    <message>
        <source>Opens the program as usual and, once logged in, the Import/Export window with the files chosen, to import them with the choice made there.</source>
        <translation>Öffnet das Programm wie gewohnt und nach der Anmeldung das Fenster Import/Export mit den gewählten Dateien, um sie mit der dort getroffenen Wahl zu importieren.</translation>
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
    <name>GroupChange</name>
    <message>
        <source>it is gone</source>
        <translation>er ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>GuardedSave</name>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>inzwischen wurde ein Kontakt dieses Namens angelegt</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Kontakt entfernt</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Please highlight a name to see its earlier versions.</source>
        <translation>Bitte markieren Sie einen Namen, um seine früheren Fassungen zu sehen.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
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
    <name>ListGroups</name>
    <message>
        <source> Rename Group</source>
        <translation> Gruppe umbenennen</translation>
    </message>
    <message>
        <source> Remove Group</source>
        <translation> Gruppe entfernen</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 Kontakt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contacts</source>
        <translation>
            <numerusform>%Ln Kontakt</numerusform>
            <numerusform>%Ln Kontakte</numerusform>
        </translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Alle Kontakte</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>Gruppe &amp;umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move Group...</source>
        <translation>Gruppe &amp;entfernen...</translation>
    </message>
    <message>
        <source>New name of the group</source>
        <translation>Neuer Name der Gruppe</translation>
    </message>
    <message>
        <source>Rename the group &quot;%1&quot; to &quot;%2&quot; in %3?</source>
        <translation>Die Gruppe „%1“ in %3 in „%2“ umbenennen?</translation>
    </message>
    <message>
        <source>Remove the group &quot;%1&quot; from %2? The contacts stay.</source>
        <translation>Die Gruppe „%1“ aus %2 entfernen? Die Kontakte bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1: changed by another program meanwhile; left as it is</source>
        <translation>%1: inzwischen von einem anderen Programm geändert; unverändert gelassen</translation>
    </message>
    <message>
        <source>%1 of %2 could not be changed:</source>
        <translation>%1 von %2 konnten nicht geändert werden:</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Einstellungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Dalvor Merge</source>
        <translation>Dalvor – Zusammenführen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Choose the value to keep of each field:</source>
        <translation>Wählen Sie für jedes Feld den Wert, der bleiben soll:</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Make these contacts one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Diese Kontakte zu einem zusammenführen</translation>
    </message>
    <message>
        <source>These contacts cannot be merged: %1</source>
        <translation>Diese Kontakte können nicht zusammengeführt werden: %1</translation>
    </message>
    <message>
        <source> Merge</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s caption before its values: &quot;Name:&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 aus %2: %3</translation>
    </message>
    <message>
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of both is kept, the notes are joined, and the others go to the trash.</source>
        <translation>Der Kontakt mit dem gewählten Namen bleibt samt Foto. Alle weiteren Telefonnummern, E-Mail-Adressen, Adressen, Webadressen und Gruppen beider bleiben, die Notizen werden vereint, der andere Kontakt kommt in den Papierkorb.</translation>
    </message>
    <message numerus="yes">
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of all %n is kept, the notes are joined, and the others go to the trash.</source>
        <translation>
            <numerusform>Der Kontakt mit dem gewählten Namen bleibt samt Foto. Alle weiteren Telefonnummern, E-Mail-Adressen, Adressen, Webadressen und Gruppen aller %n bleiben, die Notizen werden vereint, die anderen kommen in den Papierkorb.</numerusform>
            <numerusform>Der Kontakt mit dem gewählten Namen bleibt samt Foto. Alle weiteren Telefonnummern, E-Mail-Adressen, Adressen, Webadressen und Gruppen aller %n bleiben, die Notizen werden vereint, die anderen kommen in den Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Nothing was merged; the window now shows the contacts as they are.</source>
        <translation>%1 Es wurde nichts zusammengeführt; das Fenster zeigt die Kontakte jetzt so, wie sie sind.</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1</source>
        <translation>Die Kontakte konnten nicht zusammengeführt werden: %1</translation>
    </message>
    <message>
        <source>Merged into %1, but these stayed where they were:
%2</source>
        <translation>In %1 zusammengeführt, doch diese blieben, wo sie waren:
%2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Einstellungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>NotesCommand</name>
    <message>
        <source>Please highlight name to view notes! </source>
        <translation>Bitte markieren Sie einen Namen, um die Notizen zu sehen. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
    </message>
    <message>
        <source>No notes for this contact! </source>
        <translation>Für diesen Kontakt gibt es keine Notizen. </translation>
    </message>
    <message>
        <source> No Notes</source>
        <translation> Keine Notizen</translation>
    </message>
    <message>
        <source>The notes of %1 hold %2 characters, more than this window shows (%3): they are shown cut and cannot be edited here. </source>
        <translation>Die Notizen von %1 enthalten %2 Zeichen, mehr als dieses Fenster zeigt (%3): Sie werden gekürzt angezeigt und können hier nicht bearbeitet werden. </translation>
    </message>
    <message>
        <source> Notes Too Long</source>
        <translation> Notizen zu lang</translation>
    </message>
</context>
<context>
    <name>OpenWindowCommands</name>
    <message>
        <source>Please highlight name to visit site! </source>
        <translation>Bitte markieren Sie einen Namen, um die Website zu besuchen. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
    </message>
    <message>
        <source>No web site address for this contact! </source>
        <translation>Für diesen Kontakt gibt es keine Website-Adresse. </translation>
    </message>
    <message>
        <source> No Web Site Addr.</source>
        <translation> Keine Website-Adr.</translation>
    </message>
    <message>
        <source>The web site address %1 is not opened: only http:// and https:// addresses are. </source>
        <translation>Die Website-Adresse %1 wird nicht geöffnet: Nur http://- und https://-Adressen werden geöffnet. </translation>
    </message>
    <message>
        <source> Web Site Not Opened</source>
        <translation> Website nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <source>The password command &quot;%1&quot; crashed.</source>
        <translation>Der Passwortbefehl „%1“ ist abgestürzt.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed with exit code %2%3</source>
        <translation>Der Passwortbefehl „%1“ ist mit Exit-Code %2 fehlgeschlagen%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; printed no password.</source>
        <translation>Der Passwortbefehl „%1“ hat kein Passwort ausgegeben.</translation>
    </message>
    <message>
        <source>The password command is empty.</source>
        <translation>Der Passwortbefehl ist leer.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: %2</source>
        <translation>Der Passwortbefehl „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no answer within %2 seconds and was stopped.</source>
        <translation>Der Passwortbefehl „%1“ hat innerhalb von %2 Sekunden nicht geantwortet und wurde beendet.</translation>
    </message>
</context>
<context>
    <name>PhoneCall</name>
    <message>
        <source>No mobile number for this contact! </source>
        <translation>Für diesen Kontakt gibt es keine Mobilnummer. </translation>
    </message>
    <message>
        <source> No Mobile Nr.</source>
        <translation> Keine Mobilnr.</translation>
    </message>
    <message>
        <source>No phone number for this contact! </source>
        <translation>Für diesen Kontakt gibt es keine Telefonnummer. </translation>
    </message>
    <message>
        <source> No Phone Nr.</source>
        <translation> Keine Telefonnr.</translation>
    </message>
    <message>
        <source>Please highlight name to Phone! </source>
        <translation>Bitte markieren Sie einen Namen, um anzurufen. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Namen markieren</translation>
    </message>
    <message>
        <source>Call %1 with the modem, or hand the number to the desktop&apos;s program for calls?</source>
        <translation>%1 mit dem Modem anrufen oder die Nummer an das Anrufprogramm des Desktops übergeben?</translation>
    </message>
    <message>
        <source> Call</source>
        <translation> Anrufen</translation>
    </message>
    <message>
        <source>The desktop has no program for calls. Install one (GNOME Calls, KDE Connect or a softphone), or connect a modem.</source>
        <translation>Der Desktop hat kein Programm für Anrufe. Installieren Sie eines (GNOME Calls, KDE Connect oder ein Softphone) oder schließen Sie ein Modem an.</translation>
    </message>
    <message>
        <source> No Phone Program</source>
        <translation> Kein Telefonprogramm</translation>
    </message>
</context>
<context>
    <name>PhotoBox</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source> Drop a JPEG or PNG image here, or click to load one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Ziehen Sie ein JPEG- oder PNG-Bild hierher oder klicken Sie, um eines zu laden</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Please highlight name to print out the details! </source>
        <translation>Bitte markieren Sie einen Namen, um die Angaben zu drucken. </translation>
    </message>
    <message>
        <source> Print Out Contact Details</source>
        <translation> Kontaktdaten drucken</translation>
    </message>
    <message>
        <source> Print All Contacts</source>
        <translation> Alle Kontakte drucken</translation>
    </message>
    <message>
        <source>Printing contact %1 of %2...</source>
        <translation>Kontakt %1 von %2 wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Keeps Settings.ini and the contacts in DIR (created when missing) instead of the folder chosen by default.</source>
        <translation>Legt Settings.ini und die Kontakte in DIR ab (wird bei Bedarf angelegt) statt im standardmäßig gewählten Ordner.</translation>
    </message>
    <message>
        <source>Syncs the contacts with the CardDAV address book set up in Settings.ini, prints the summary and ends.</source>
        <translation>Synchronisiert die Kontakte mit dem in Settings.ini eingerichteten CardDAV-Adressbuch, gibt die Zusammenfassung aus und beendet sich.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager cannot keep its data in
%1
(%2).

Nothing could be saved there, so the program ends.</source>
        <translation>Dalvor Contact Manager kann seine Daten nicht ablegen in
%1
(%2).

Dort ließe sich nichts speichern, daher wird das Programm beendet.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager, a desktop address book.</source>
        <translation>Dalvor Kontaktverwaltung, ein Adressbuch für den Desktop.</translation>
    </message>
    <message>
        <source> Data Folder</source>
        <translation> Datenordner</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>ShownText</name>
    <message>
        <source> … [shown cut: %1 characters in all]</source>
        <translation> … [gekürzt: insgesamt %1 Zeichen]</translation>
    </message>
</context>
<context>
    <name>SyncAccount</name>
    <message>
        <source>Please enter the server&apos;s address (URL).</source>
        <translation>Bitte geben Sie die Adresse (URL) des Servers ein.</translation>
    </message>
    <message>
        <source>Please enter your user name on the server.</source>
        <translation>Bitte geben Sie Ihren Benutzernamen auf dem Server ein.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync failed: no CardDAV address book is set up ([CardDAV] AddressBook in %1)</source>
        <extracomment>[CardDAV] and AddressBook name the section and key in the settings file; kept as they are.</extracomment>
        <translation>Synchronisierung fehlgeschlagen: Es ist kein CardDAV-Adressbuch eingerichtet ([CardDAV] AddressBook in %1)</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>SyncCommands</name>
    <message>
        <source>d MMM</source>
        <extracomment>The day and short month of a sync before today, as a QDate format: &quot;d. MMM&quot; in German.</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>Contacts sync stopped working</source>
        <translation>Die Kontaktsynchronisierung funktioniert nicht mehr</translation>
    </message>
    <message>
        <source>
Dalvor keeps trying; the Sync window shows the last error.</source>
        <translation>
Dalvor versucht es weiter; das Synchronisierungsfenster zeigt den letzten Fehler.</translation>
    </message>
    <message>
        <source>Contacts sync works again</source>
        <translation>Die Kontaktsynchronisierung funktioniert wieder</translation>
    </message>
    <message>
        <source>The contacts are in step with the server again.</source>
        <translation>Die Kontakte stimmen wieder mit dem Server überein.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisiert...</translation>
    </message>
    <message>
        <source>Syncing now</source>
        <translation>Wird gerade synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert %1</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Last synced at %1</source>
        <translation>Zuletzt synchronisiert: %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>der Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3; trying again at %4</source>
        <extracomment>%1 is &quot;Last synced at ...&quot; or &quot;Not synced yet&quot;.</extracomment>
        <translation>%1; die letzte Synchronisierung (%2) ist fehlgeschlagen: %3; neuer Versuch: %4</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3</source>
        <translation>%1; die letzte Synchronisierung (%2) ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Synchronisierungsstatus</translation>
    </message>
</context>
<context>
    <name>SyncLocal</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>die Datei wurde seit dem Lesen von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 cannot be read</source>
        <translation>Der Kontaktordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 is not there</source>
        <translation>Der Kontaktordner %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SyncPassword</name>
    <message>
        <source>the secret store gave no answer within %1 seconds</source>
        <translation>der Geheimnisspeicher hat innerhalb von %1 Sekunden nicht geantwortet</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>No password is stored for %1 in the desktop&apos;s secret store. Enter it in the sync setup.</source>
        <translation>Für %1 ist im Geheimnisspeicher der Arbeitsumgebung kein Passwort gespeichert. Geben Sie es in der Synchronisierungseinrichtung ein.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop&apos;s secret store: %1. Without a secret store, set a password command in the sync setup.</source>
        <translation>Das Passwort konnte nicht aus dem Geheimnisspeicher der Arbeitsumgebung gelesen werden: %1. Ohne Geheimnisspeicher legen Sie in der Synchronisierungseinrichtung einen Passwortbefehl fest.</translation>
    </message>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store: %1. Without a secret store, set a password command instead; the password is never kept in a file.</source>
        <translation>Das Passwort konnte nicht im Geheimnisspeicher der Arbeitsumgebung gespeichert werden: %1. Ohne Geheimnisspeicher legen Sie stattdessen einen Passwortbefehl fest; das Passwort wird nie in einer Datei abgelegt.</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>No address book is chosen; set up the sync first</source>
        <translation>Es ist kein Adressbuch gewählt; richten Sie zuerst die Synchronisierung ein</translation>
    </message>
    <message>
        <source>The sync state %1 cannot be read (%2)</source>
        <translation>Der Synchronisierungsstand %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Asking the server for changes</source>
        <translation>Änderungen werden beim Server abgefragt</translation>
    </message>
    <message>
        <source>%1 did not answer as a CardDAV address book</source>
        <translation>%1 hat nicht wie ein CardDAV-Adressbuch geantwortet</translation>
    </message>
    <message>
        <source>The server&apos;s list of changes stayed incomplete: it cut the list short without a way to ask for the rest</source>
        <translation>Die Änderungsliste des Servers blieb unvollständig: Er hat sie gekürzt, ohne dass sich der Rest abfragen ließ</translation>
    </message>
    <message>
        <source>%1: named by the server, but not in the address book %2; left alone</source>
        <translation>%1: vom Server genannt, aber nicht im Adressbuch %2; unverändert gelassen</translation>
    </message>
    <message>
        <source>%1; nothing was synced</source>
        <translation>%1; es wurde nichts synchronisiert</translation>
    </message>
    <message>
        <source>%1: deleted on the server, but the file here cannot be read (%2); the file is kept</source>
        <translation>%1: auf dem Server gelöscht, doch die Datei hier kann nicht gelesen werden (%2); die Datei bleibt erhalten</translation>
    </message>
    <message>
        <source>%1: the file here cannot be read (%2); its card on the server is left as it is</source>
        <translation>%1: die Datei hier kann nicht gelesen werden (%2); ihre Karte auf dem Server bleibt unverändert</translation>
    </message>
    <message>
        <source>%1: deleted on the server but changed here; yours is kept and sent again</source>
        <translation>%1: auf dem Server gelöscht, aber hier geändert; Ihre Fassung bleibt erhalten und wird erneut gesendet</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2); not sent</source>
        <translation>%1: die Datei kann nicht gelesen werden (%2); nicht gesendet</translation>
    </message>
    <message>
        <source>%1: open for editing here; left for the next sync</source>
        <translation>%1: hier zur Bearbeitung geöffnet; bleibt für die nächste Synchronisierung</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Die Synchronisierung wurde angehalten.</translation>
    </message>
    <message>
        <source>Fetching cards</source>
        <translation>Karten werden abgerufen</translation>
    </message>
    <message>
        <source>%1: changed by another program while the sync ran; left for the next sync</source>
        <translation>%1: während der Synchronisierung von einem anderen Programm geändert; bleibt für die nächste Synchronisierung</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be read (%2)</source>
        <translation>%1: die Karte des Servers konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>changed here and on the server</source>
        <translation>hier und auf dem Server geändert</translation>
    </message>
    <message>
        <source>differs from the server&apos;s card of the same UID</source>
        <translation>weicht von der Karte des Servers mit derselben UID ab</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be written here (%2); it stays on the server</source>
        <translation>%1: die Karte des Servers konnte hier nicht geschrieben werden (%2); sie bleibt auf dem Server</translation>
    </message>
    <message>
        <source>%1: renamed on the server to &quot;%2&quot; but changed here meanwhile; yours is kept and sent again</source>
        <translation>%1: auf dem Server in „%2“ umbenannt, aber hier inzwischen geändert; Ihre Fassung bleibt erhalten und wird erneut gesendet</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1: the file here gives no contact (it is empty, or not a contact file); the server&apos;s version is kept, the file as it was is saved as &quot;%2&quot;</source>
        <translation>%1: die Datei hier ergibt keinen Kontakt (sie ist leer oder keine Kontaktdatei); die Fassung des Servers bleibt, die bisherige Datei wird als „%2“ gesichert</translation>
    </message>
    <message>
        <source>%1: %2; the server&apos;s version is kept, yours is saved as &quot;%3&quot;</source>
        <translation>%1: %2; die Fassung des Servers bleibt, Ihre wird als „%3“ gesichert</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Änderungen werden gesendet</translation>
    </message>
    <message>
        <source>%1: the file gives no contact (it is empty, or not a contact file); not sent</source>
        <translation>%1: die Datei ergibt keinen Kontakt (sie ist leer oder keine Kontaktdatei); nicht gesendet</translation>
    </message>
    <message>
        <source>%1: the server refused to delete it (error %2)</source>
        <translation>%1: der Server hat das Löschen abgelehnt (Fehler %2)</translation>
    </message>
    <message>
        <source>%1: refused by the server (error %2%3)</source>
        <translation>%1: vom Server abgelehnt (Fehler %2%3)</translation>
    </message>
    <message>
        <source>
The sync stopped partway; what it completed is kept, and the next sync goes on from there.</source>
        <translation>
Die Synchronisierung wurde unterwegs angehalten; Erledigtes bleibt erhalten, und die nächste Synchronisierung macht dort weiter.</translation>
    </message>
    <message>
        <source> (The sync state could not be saved: %1.)</source>
        <translation> (Der Synchronisierungsstand konnte nicht gespeichert werden: %1.)</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The sync state %1 could not be saved: %2</source>
        <translation>Der Synchronisierungsstand %1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source> Sync Setup</source>
        <extracomment>The title of this window&apos;s message boxes; the leading blank is the Windows program&apos;s.</extracomment>
        <translation>Synchronisierung einrichten</translation>
    </message>
    <message>
        <source>Dalvor Sync Setup</source>
        <translation>Dalvor – Synchronisierung einrichten</translation>
    </message>
    <message>
        <source>Sync Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Server or address book URL</source>
        <translation>URL des Servers oder Adressbuchs</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Or a command that prints the password (optional)</source>
        <translation>Oder ein Befehl, der das Passwort ausgibt (optional)</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Adressbücher suchen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(kept in the secret store)</source>
        <translation>(im Geheimnisspeicher abgelegt)</translation>
    </message>
    <message>
        <source>Address book: %1</source>
        <translation>Adressbuch: %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Adressbücher werden gesucht …</translation>
    </message>
    <message>
        <source>The server has no address book for this user.</source>
        <translation>Der Server hat kein Adressbuch für diesen Benutzer.</translation>
    </message>
    <message>
        <source>Found one address book. Press Save to keep it in step.</source>
        <translation>Ein Adressbuch gefunden. Klicken Sie auf Speichern, um es abzugleichen.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Pick one and press Save.</source>
        <translation>
            <numerusform>%n Adressbuch gefunden. Wählen Sie eines und klicken Sie auf Speichern.</numerusform>
            <numerusform>%n Adressbücher gefunden. Wählen Sie eines und klicken Sie auf Speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Find Address Books first, then pick the address book to keep in step.</source>
        <translation>Klicken Sie zuerst auf Adressbücher suchen und wählen Sie dann das abzugleichende Adressbuch.</translation>
    </message>
    <message>
        <source>Please pick the address book to keep in step.</source>
        <translation>Bitte wählen Sie das abzugleichende Adressbuch.</translation>
    </message>
    <message>
        <source>Please enter the password. %1</source>
        <translation>Bitte geben Sie das Passwort ein. %1</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Dalvor Sync</source>
        <translation>Dalvor – Synchronisierung</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Einrichten …</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Merge Conflict...</source>
        <translation>Konflikt &amp;zusammenführen …</translation>
    </message>
    <message>
        <source> Both versions of a conflict side by side, to make them one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Beide Fassungen eines Konflikts nebeneinander, um sie zusammenzuführen</translation>
    </message>
    <message>
        <source>Sync automatically:</source>
        <translation>Automatisch:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Alle %n Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Alle 4 Stunden</translation>
    </message>
    <message>
        <source>Sync automatically</source>
        <translation>Automatisch synchronisieren</translation>
    </message>
    <message>
        <source>Also at start and a few seconds after a change here; Off syncs only when you press Sync Now</source>
        <translation>Auch beim Start und einige Sekunden nach einer Änderung hier; bei „Aus“ nur, wenn Sie auf „Jetzt abgleichen“ klicken</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisierung läuft …</translation>
    </message>
    <message>
        <source>The server could not be reached at %1:</source>
        <translation>Der Server war am %1 nicht erreichbar:</translation>
    </message>
    <message>
        <source>The last sync, at %1, failed:</source>
        <translation>Die letzte Synchronisierung am %1 ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>
Trying again at %1.</source>
        <translation>
Neuer Versuch um %1.</translation>
    </message>
    <message>
        <source>No account is set up yet: press Setup...</source>
        <translation>Noch kein Konto eingerichtet: Klicken Sie auf „Einrichten …“</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Reading the password...</source>
        <translation>Passwort wird gelesen …</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
</context>
<context>
    <name>TrashCommands</name>
    <message>
        <source>Undo or Ctrl+Z brings the contact back</source>
        <translation>Rückgängig oder Strg+Z holt den Kontakt zurück</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <extracomment>The note&apos;s name for screen readers: the note, then its button.</extracomment>
        <translation>%1 Rückgängig</translation>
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
    <name>UnsavedEdits</name>
    <message>
        <source>the new contact</source>
        <translation>den neuen Kontakt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source> Unsaved Changes</source>
        <translation> Ungespeicherte Änderungen</translation>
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
    <name>frmAbout</name>
    <message>
        <source>About Contacts Manager</source>
        <translation>Über die Kontaktverwaltung</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Contact Manager</source>
        <translation>Kontaktverwaltung</translation>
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
        <translation>Die Entwickler von Dalvor</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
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
    <message>
        <source>Further phones</source>
        <translation>Weitere Telefonnummern</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Further e-mails</source>
        <translation>Weitere E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Further addresses</source>
        <translation>Weitere Adressen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Further web addresses</source>
        <translation>Weitere Webadressen</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>home</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>privat</translation>
    </message>
    <message>
        <source>work</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>geschäftlich</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>A mobile phone&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>mobil</translation>
    </message>
    <message>
        <source>fax</source>
        <extracomment>A fax number&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>andere</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Details</source>
        <translation>Dalvor Contact Manager – Details</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>Details of the new contact</source>
        <translation>Details des neuen Kontakts</translation>
    </message>
    <message>
        <source>Load Photo</source>
        <translation>Foto laden</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source> Photo Not Loaded</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Foto nicht geladen</translation>
    </message>
    <message>
        <source>The photo could not be loaded! (%1)</source>
        <translation>Das Foto konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The photo would make the contact too large to keep! (%1)</source>
        <translation>Mit dem Foto würde der Kontakt zu groß zum Speichern (%1).</translation>
    </message>
    <message>
        <source>The details could not be saved! (%1)</source>
        <translation>Die Details konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source> Details Not Saved</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Details nicht gespeichert</translation>
    </message>
    <message>
        <source>The details of %1 were changed by another program since they were opened here. Save your details over them, discard yours and show the details as they are now, or cancel and go on editing?</source>
        <translation>Die Details von %1 wurden von einem anderen Programm geändert, seit sie hier geöffnet wurden. Möchten Sie Ihre Details darüber speichern, Ihre verwerfen und die aktuellen Details anzeigen oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source> Details Changed</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Details geändert</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its details were opened here. Save it again, with everything it held and your details, discard your details, or cancel and go on editing?</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt, seit seine Details hier geöffnet wurden. Möchten Sie ihn mit allem, was er enthielt, und Ihren Details erneut speichern, Ihre Details verwerfen oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source>the new contact</source>
        <translation>den neuen Kontakt</translation>
    </message>
    <message>
        <source>Save changes to the details of %1?</source>
        <translation>Änderungen an den Details für %1 speichern?</translation>
    </message>
    <message>
        <source> Unsaved Details</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Ungespeicherte Details</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Telefon hinzufügen</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Adresse hinzufügen</translation>
    </message>
    <message>
        <source>Add web address</source>
        <translation>Webadresse hinzufügen</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden …</translation>
    </message>
    <message>
        <source>Load photo</source>
        <translation>Foto laden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Foto entfernen</translation>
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
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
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
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Group to add</source>
        <translation>Hinzuzufügende Gruppe</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Other details (read-only)</source>
        <translation>Weitere Details (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Remove group %1</source>
        <translation>Gruppe %1 entfernen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>(unreadable line)</source>
        <translation>(unlesbare Zeile)</translation>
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
    <name>frmMAPIOutXpress</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dalvor Zediro Mailer</source>
        <translation>Dalvor Zediro Mailer</translation>
    </message>
    <message>
        <source>The message has been handed to your mail program to send...</source>
        <translation>Die Nachricht wurde Ihrem E-Mail-Programm zum Senden übergeben...</translation>
    </message>
    <message>
        <source>The message is too long to hand to your mail program, please shorten it...</source>
        <translation>Die Nachricht ist zu lang für die Übergabe an Ihr E-Mail-Programm, bitte kürzen Sie sie...</translation>
    </message>
    <message>
        <source>Dalvor  Zediro Mailer</source>
        <extracomment>The two blanks are the Windows program&apos;s own.</extracomment>
        <translation>Dalvor  Zediro Mailer</translation>
    </message>
    <message>
        <source> Close - Exit </source>
        <translation> Schließen - Beenden </translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Send Email </source>
        <translation> E-Mail senden </translation>
    </message>
    <message>
        <source> New Email </source>
        <translation> Neue E-Mail </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Anhang:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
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
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Notes</source>
        <translation>Dalvor Kontaktverwaltung - Notizen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>Use spase bar to go to next line!</source>
        <extracomment>&quot;spase&quot; is the Windows program&apos;s own spelling of &quot;space&quot;.</extracomment>
        <translation>Verwenden Sie die Leertaste, um in die nächste Zeile zu gelangen.</translation>
    </message>
    <message>
        <source>they hold %1 characters; notes may hold at most %2</source>
        <translation>sie enthalten %1 Zeichen; Notizen dürfen höchstens %2 enthalten</translation>
    </message>
    <message>
        <source>The notes could not be saved! (%1)</source>
        <translation>Die Notizen konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source> Notes Not Saved</source>
        <translation> Notizen nicht gespeichert</translation>
    </message>
    <message>
        <source>The notes of %1 were changed by another program since they were opened here. Save your notes over them, discard yours and show the notes as they are now, or cancel and go on editing?</source>
        <translation>Die Notizen von %1 wurden von einem anderen Programm geändert, seit sie hier geöffnet wurden. Ihre Notizen darüber speichern, Ihre verwerfen und die Notizen im jetzigen Stand zeigen, oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source> Notes Changed</source>
        <translation> Notizen geändert</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its notes were opened here. Save it again, with everything it held and your notes, discard your notes, or cancel and go on editing?</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt, seit die Notizen hier geöffnet wurden. Erneut speichern, mit allem, was er enthielt, und Ihren Notizen, Ihre Notizen verwerfen, oder abbrechen und weiter bearbeiten?</translation>
    </message>
    <message>
        <source>the contact</source>
        <translation>den Kontakt</translation>
    </message>
    <message>
        <source>Save changes to the notes of %1?</source>
        <translation>Änderungen an den Notizen von %1 speichern?</translation>
    </message>
    <message>
        <source> Unsaved Notes</source>
        <translation> Ungespeicherte Notizen</translation>
    </message>
</context>
<context>
    <name>frmPhoneMsg</name>
    <message>
        <source>Dalvor Contact Manager Login</source>
        <translation>Dalvor Kontaktverwaltung – Anmeldung</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Telefonhinweis</translation>
    </message>
    <message>
        <source>Note:  Phone dialer will only work if a data-fax modem is installed on your PC and a microphone and speakers.</source>
        <translation>Hinweis: Die Telefonwahl funktioniert nur mit einem Daten-/Faxmodem im PC sowie Mikrofon und Lautsprechern.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmPhone_Dialer</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source> Status: Please Wait Loading....</source>
        <translation> Status: Bitte warten, wird geladen....</translation>
    </message>
    <message>
        <source> Status:</source>
        <translation> Status:</translation>
    </message>
    <message>
        <source> Status: No Dial Tone...</source>
        <translation> Status: Kein Wählton...</translation>
    </message>
    <message>
        <source> Status: Dialing %1....</source>
        <translation> Status: Wähle %1....</translation>
    </message>
    <message>
        <source>No modem detected!</source>
        <translation>Kein Modem gefunden.</translation>
    </message>
    <message>
        <source>COM2: not available. Change the CommPort property to another port.</source>
        <translation>COM2: nicht verfügbar. Stellen Sie die Eigenschaft CommPort auf einen anderen Anschluss um.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Dalvor Phone Dialer</source>
        <translation>Dalvor Telefonwahl</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwahl</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Dalvor  Contact Manager Login</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Dalvor Contact Manager – Anmeldung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show password  login on start-up of program</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Anmeldung mit Passwort beim Programmstart</translation>
    </message>
    <message>
        <source>Print notes when printing a contact</source>
        <translation>Notizen beim Drucken eines Kontakts drucken</translation>
    </message>
    <message>
        <source>Print notes when printing all contacts</source>
        <translation>Notizen beim Drucken aller Kontakte drucken</translation>
    </message>
    <message>
        <source>List contacts by surname</source>
        <translation>Kontakte nach Nachnamen auflisten</translation>
    </message>
    <message>
        <source>Show birthdays of today and tomorrow at start</source>
        <translation>Heutige und morgige Geburtstage beim Start zeigen</translation>
    </message>
    <message>
        <source>Print all contacts as a compact list</source>
        <translation>Alle Kontakte als kompakte Liste drucken</translation>
    </message>
    <message>
        <source>Keep deleted contacts in the trash (days):</source>
        <translation>Gelöschte Kontakte im Papierkorb behalten (Tage):</translation>
    </message>
    <message>
        <source>Days deleted contacts stay in the trash</source>
        <translation>Tage, die gelöschte Kontakte im Papierkorb bleiben</translation>
    </message>
    <message>
        <source>Call phone numbers with:</source>
        <translation>Telefonnummern anrufen mit:</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message>
        <source>Call phone numbers with</source>
        <translation>Telefonnummern anrufen mit</translation>
    </message>
    <message>
        <source>Modem: the modem, or the desktop&apos;s program for calls when no modem is found. Desktop: the desktop&apos;s program for calls (a tel: link).</source>
        <translation>Modem: das Modem oder, wenn keines gefunden wird, das Telefonieprogramm der Arbeitsumgebung. Arbeitsumgebung: das Telefonieprogramm der Arbeitsumgebung (ein tel:-Link).</translation>
    </message>
    <message>
        <source>Keep earlier versions:</source>
        <translation>Frühere Versionen behalten:</translation>
    </message>
    <message>
        <source>Earlier versions kept of a contact</source>
        <translation>Behaltene frühere Versionen eines Kontakts</translation>
    </message>
    <message>
        <source>for days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Days earlier versions are kept</source>
        <translation>Tage, die frühere Versionen behalten werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>msgBoxNotInstalled</name>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Dalvor Kontaktverwaltung</translation>
    </message>
    <message>
        <source>No email account found on this computer.</source>
        <translation>Kein E-Mail-Konto gefunden.</translation>
    </message>
    <message>
        <source>If you think that this is a program error, please contact your vendor&apos;s technical suport.</source>
        <extracomment>&quot;suport&quot; is the Windows program&apos;s own spelling of &quot;support&quot;.</extracomment>
        <translation>Falls Sie einen Programmfehler vermuten, wenden Sie sich an den Support Ihres Anbieters.</translation>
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
