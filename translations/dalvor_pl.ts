<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppFolder</name>
    <message>
        <source>Access is denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>nie udało się go utworzyć</translation>
    </message>
    <message>
        <source>the default settings could not be written</source>
        <translation>nie udało się zapisać ustawień domyślnych</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, podczas tworzenia pliku tymczasowego</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, podczas ustawiania uprawnień pliku</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, podczas zapisywania pliku</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, podczas zrzucania pliku na dysk</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, podczas zamykania pliku</translation>
    </message>
    <message>
        <source>%1, while flushing the folder to the disk</source>
        <translation>%1, podczas zrzucania folderu na dysk</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, podczas zastępowania pliku</translation>
    </message>
    <message>
        <source>%1, while creating the file</source>
        <translation>%1, podczas tworzenia pliku</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folderem</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzeniem</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 jest %2, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejką FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Backup Error: Backup already exist, delete old backup first! or wrong drive letter! or no flopy in drive! or floppy full! </source>
        <extracomment>&quot;already exist&quot;, &quot;flopy&quot; and the blank at the end: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Błąd kopii zapasowej: kopia już istnieje (najpierw usuń starą), wybrano zły napęd, brak nośnika lub nośnik jest pełny.</translation>
    </message>
    <message>
        <source> Choose From Backup or Restore Option to Enter Path</source>
        <extracomment>Stands in both path boxes until Backup or Restore is chosen; the leading blank is kept.</extracomment>
        <translation> Wybierz Kopia lub Przywróć, aby podać ścieżkę</translation>
    </message>
    <message>
        <source> Backup - Restore</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Kopia - Przywracanie</translation>
    </message>
    <message>
        <source>Dalvor Bacup Restore</source>
        <extracomment>&quot;Bacup&quot;: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Dalvor Kopia i przywracanie</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Backup - Restore</source>
        <translation>Kopia - Przywracanie</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Source - Browse to where you saved the &apos;DalvorData&apos; folder</source>
        <translation>Źródło - wskaż zapisany folder „DalvorData”</translation>
    </message>
    <message>
        <source>No floppy disk in drive, please insert floppy disk!</source>
        <translation>Nie znaleziono nośnika wymiennego. Włóż nośnik.</translation>
    </message>
    <message>
        <source>Please choose an option:  Backup or Restore! </source>
        <extracomment>The two blanks after the colon and the one at the end are kept as the Windows program shows them.</extracomment>
        <translation>Wybierz opcję: Kopia lub Przywróć.</translation>
    </message>
    <message>
        <source>Backing Up.....</source>
        <translation>Tworzenie kopii…</translation>
    </message>
    <message>
        <source>Restoring.....</source>
        <translation>Przywracanie…</translation>
    </message>
    <message>
        <source>Please choose the source folder first! </source>
        <translation>Najpierw wybierz folder źródłowy.</translation>
    </message>
    <message>
        <source>Please choose the destination folder first! </source>
        <translation>Najpierw wybierz folder docelowy.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A file a restore left out, and what it is: &quot;notes (a FIFO)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error: %1 (%2)</source>
        <translation>Błąd kopii zapasowej: %1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error!</source>
        <translation>Błąd kopii</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Kopia gotowa</translation>
    </message>
    <message>
        <source>Only contact files are restored. Left out, as they are no regular files:</source>
        <translation>Przywracane są tylko pliki kontaktów. Pominięto, bo nie są zwykłymi plikami:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Error!</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Przywrócono</translation>
    </message>
    <message>
        <source>Restore finished</source>
        <translation>Przywracanie zakończone</translation>
    </message>
</context>
<context>
    <name>ContactBatch</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>od odczytu plik został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>nazwa nie jest prawidłową nazwą pliku</translation>
    </message>
</context>
<context>
    <name>ContactExport</name>
    <message>
        <source>the file was removed while the export ran</source>
        <translation>plik usunięto w trakcie eksportu</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: niepowodzenie, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 jest %2, a nie zwykłym plikiem; nic tam nie zapisano</translation>
    </message>
    <message>
        <source>1 contact was left out: its file name in %1 is not valid UTF-8; rename it to export it</source>
        <translation>Pominięto 1 kontakt: jego nazwa pliku w %1 nie jest poprawnym UTF-8; zmień nazwę, aby go wyeksportować</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts were left out: their file names in %2 are not valid UTF-8; rename them to export them</source>
        <translation>
            <numerusform>Pominięto %n kontakt: jego nazwa pliku w %2 nie jest poprawnym UTF-8; zmień nazwę, aby go wyeksportować</numerusform>
            <numerusform>Pominięto %n kontakty: ich nazwy plików w %2 nie są poprawnym UTF-8; zmień nazwy, aby je wyeksportować</numerusform>
            <numerusform>Pominięto %n kontaktów: ich nazwy plików w %2 nie są poprawnym UTF-8; zmień nazwy, aby je wyeksportować</numerusform>
        </translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Eksport nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Export stopped: no file was written</source>
        <translation>Eksport przerwany: nie zapisano żadnego pliku</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Wyeksportowano: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenia: %1</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address line 1</source>
        <translation>Wiersz adresu 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Wiersz adresu 2</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Kod poczt.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Komórka</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>ContactFileGuard</name>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is a folder, not a contact file</source>
        <translation>to folder, a nie plik kontaktu</translation>
    </message>
    <message>
        <source>the contact file is a symbolic link</source>
        <translation>plik kontaktu jest dowiązaniem symbolicznym</translation>
    </message>
</context>
<context>
    <name>ContactHistory</name>
    <message>
        <source>Edited</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Groups changed</source>
        <translation>Zmiana grup</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Restore of a backup</source>
        <translation>Przywrócenie kopii</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scalenie</translation>
    </message>
    <message>
        <source>Earlier version restored</source>
        <translation>Przywrócono wcześniejszą wersję</translation>
    </message>
    <message>
        <source>the earlier version cannot be read: %1</source>
        <translation>nie można odczytać wcześniejszej wersji: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>Imported: %1</source>
        <translation>Zaimportowano: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Zaktualizowano: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenia: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n contacts were not imported</source>
        <extracomment>&quot;1 contacts&quot; in English as the summary has always shown it.</extracomment>
        <translation>
            <numerusform>Przerwano: %n kontakt nie został zaimportowany</numerusform>
            <numerusform>Przerwano: %n kontakty nie zostały zaimportowane</numerusform>
            <numerusform>Przerwano: %n kontaktów nie zostało zaimportowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: niepowodzenie, %2</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made</source>
        <translation>Nie można utworzyć folderu danych %1</translation>
    </message>
    <message>
        <source>A card with no name, organisation or e-mail: skipped</source>
        <translation>Wizytówka bez nazwy, organizacji i e-maila: pominięto</translation>
    </message>
    <message>
        <source>%1: named %2, as a name cannot hold %3</source>
        <translation>%1: nazwano %2, bo nazwa nie może zawierać %3</translation>
    </message>
    <message>
        <source>%1: failed, the name is too long for a file name (%2 bytes; a file name may take at most %3)</source>
        <translation>%1: niepowodzenie, nazwa jest za długa na nazwę pliku (%2 bajtów; nazwa pliku może mieć najwyżej %3)</translation>
    </message>
    <message>
        <source>%1: failed, the contact %2 that it updates cannot be read: %3</source>
        <translation>%1: niepowodzenie, nie można odczytać aktualizowanego kontaktu %2: %3</translation>
    </message>
    <message>
        <source>%1: failed, it would rename %2 to the name of another contact</source>
        <translation>%1: niepowodzenie, zmieniłoby to nazwę %2 na nazwę innego kontaktu</translation>
    </message>
    <message>
        <source>%1: skipped, a contact of that name is already there</source>
        <translation>%1: pominięto, kontakt o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be read: %2</source>
        <translation>%1: niepowodzenie, nie można odczytać kontaktu o tej nazwie: %2</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be merged</source>
        <translation>%1: niepowodzenie, nie można scalić kontaktu o tej nazwie</translation>
    </message>
    <message>
        <source>%1: merged into the contact of that name</source>
        <translation>%1: scalono z kontaktem o tej nazwie</translation>
    </message>
    <message>
        <source>%1: %2 was changed by another program meanwhile and is kept as it is</source>
        <translation>%1: %2 został w międzyczasie zmieniony przez inny program i pozostaje bez zmian</translation>
    </message>
    <message>
        <source>%1: failed, a contact of that name was made by another program meanwhile</source>
        <translation>%1: niepowodzenie, inny program utworzył w międzyczasie kontakt o tej nazwie</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
    <message>
        <source>%1 was changed since the merge.</source>
        <translation>%1 zmieniono od czasu scalenia.</translation>
    </message>
    <message>
        <source>The version of %1 from before the merge is no longer in the history.</source>
        <translation>Wersji %1 sprzed scalenia nie ma już w historii.</translation>
    </message>
    <message>
        <source>A contact merged away is no longer in the trash.</source>
        <translation>Kontaktu usuniętego przy scalaniu nie ma już w koszu.</translation>
    </message>
    <message>
        <source>The name %1 is taken since the merge.</source>
        <translation>Nazwa %1 jest zajęta od czasu scalenia.</translation>
    </message>
    <message>
        <source>its name is taken</source>
        <translation>jego nazwa jest zajęta</translation>
    </message>
    <message>
        <source>These stayed in the trash:
%1</source>
        <translation>Te pozostały w koszu:
%1</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>od odczytu plik został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>the contact has neither a name nor a surname</source>
        <translation>kontakt nie ma ani imienia, ani nazwiska</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>nazwa nie jest prawidłową nazwą pliku</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>nie wskazano kontaktu</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>kontakt o nazwie %1 już istnieje</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>od odczytu plik został usunięty lub przemianowany przez inny program</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
</context>
<context>
    <name>ContactTrash</name>
    <message>
        <source>Deleted</source>
        <translation>Usunięty</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Usunięty na serwerze</translation>
    </message>
    <message>
        <source>Replaced by a restore</source>
        <translation>Zastąpiony przy przywracaniu</translation>
    </message>
    <message>
        <source>Replaced from the trash</source>
        <translation>Zastąpiony z kosza</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Scalony</translation>
    </message>
    <message>
        <source>it could not be moved to the trash: %1</source>
        <translation>nie udało się przenieść go do kosza: %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu kosza %1</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>nie wskazano kontaktu</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>od odczytu plik został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>it could not be kept in the trash: %1</source>
        <translation>nie udało się zachować go w koszu: %1</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>nie ma go już w koszu</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>kontakt o nazwie %1 już istnieje</translation>
    </message>
    <message>
        <source>no free name was found for it</source>
        <translation>nie znaleziono dla niego wolnej nazwy</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu danych %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>the row is longer than %1</source>
        <translation>wiersz jest dłuższy niż %1</translation>
    </message>
    <message>
        <source>a quote in the row is never closed</source>
        <translation>cudzysłów w wierszu nie jest nigdy zamknięty</translation>
    </message>
    <message>
        <source>a quote in the row is not closed where a field ends</source>
        <translation>cudzysłów w wierszu nie jest zamknięty na końcu pola</translation>
    </message>
    <message>
        <source>a quote in the row takes in the lines after it</source>
        <translation>cudzysłów w wierszu obejmuje kolejne wiersze</translation>
    </message>
</context>
<context>
    <name>CsvMapping</name>
    <message>
        <source>the file holds no header row</source>
        <translation>plik nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>no column names a contact field; the columns found are: %1</source>
        <translation>żadna kolumna nie odpowiada polu kontaktu; znalezione kolumny: %1</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Removed by another program.</source>
        <translation>Usunięty przez inny program.</translation>
    </message>
    <message>
        <source>Changed by another program.</source>
        <translation>Zmieniony przez inny program.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program.</source>
        <translation>%1 został usunięty lub przemianowany przez inny program.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 został zmieniony przez inny program.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source> Drop your changes and close the window </source>
        <translation>Odrzuć zmiany i zamknij okno</translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation>Pokaż kontakt w obecnej postaci, odrzucając zmiany</translation>
    </message>
    <message>
        <source> Go on editing: Save makes the contact again </source>
        <translation>Kontynuuj edycję: Zapisz utworzy kontakt ponownie</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation>Kontynuuj edycję: Zapisz nadpisze tamtą wersję</translation>
    </message>
</context>
<context>
    <name>DriveListBox</name>
    <message>
        <source>%1 [Home]</source>
        <extracomment>The home folder&apos;s entry among the drives: &quot;/home/ann [Home]&quot;.</extracomment>
        <translation>%1 [Katalog domowy]</translation>
    </message>
</context>
<context>
    <name>DuplicatesCommands</name>
    <message>
        <source>Merged into %1.</source>
        <translation>Scalono w %1.</translation>
    </message>
    <message>
        <source>Undo or Ctrl+Z takes the merge back</source>
        <translation>Cofnij lub Ctrl+Z cofa scalenie</translation>
    </message>
    <message>
        <source>The merge cannot be undone: %1 Nothing was changed.</source>
        <translation>Nie można cofnąć scalenia: %1 Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The merge was undone only in part: %1</source>
        <translation>Scalenie cofnięto tylko częściowo: %1</translation>
    </message>
    <message>
        <source> Undo Merge</source>
        <translation>Cofnij scalenie</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>No file to import was given</source>
        <translation>Nie podano pliku do zaimportowania</translation>
    </message>
    <message>
        <source>No file to export to was given</source>
        <translation>Nie podano pliku do eksportu</translation>
    </message>
    <message>
        <source>The file name must end in .vcf, .vcard or .csv, or a format be given (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</source>
        <translation>Nazwa pliku musi kończyć się na .vcf, .vcard lub .csv albo należy podać format (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</translation>
    </message>
    <message>
        <source>The format must be vcard4, vcard3, csv, google-csv, google-old-csv or outlook-csv</source>
        <translation>Format musi być jednym z: vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 jest %2, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, podczas tworzenia pliku tymczasowego</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, podczas ustawiania uprawnień pliku</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, podczas zapisywania pliku</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, podczas zrzucania pliku na dysk</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, podczas zamykania pliku</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, podczas zastępowania pliku</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folderem</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejką FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzeniem</translation>
    </message>
</context>
<context>
    <name>GateWindow</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Użytkownik:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>HistoryDiff</name>
    <message>
        <source>%1… [%2 characters in all]</source>
        <translation>%1… [łącznie znaków: %2]</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Rocznica</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudonim</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona WWW</translation>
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
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Komunikator</translation>
    </message>
    <message>
        <source>%1 (line 2)</source>
        <translation>%1 (wiersz 2)</translation>
    </message>
</context>
<context>
    <name>HistoryFiles</name>
    <message>
        <source>the history folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu historii %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Dalvor History</source>
        <translation>Dalvor Historia</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>What wrote it</source>
        <translation>Zapisane przez</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Wcześniejsze wersje</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Wtedy</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Changes since the selected version</source>
        <translation>Zmiany od wybranej wersji</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Puts the selected version back; the contact as it is now is kept</source>
        <translation>Przywraca wybraną wersję; obecna postać kontaktu zostaje zachowana</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row as a screen reader says it: when, and what wrote it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>%1 has no earlier versions.</source>
        <translation>%1 nie ma wcześniejszych wersji.</translation>
    </message>
    <message>
        <source>%1: 1 earlier version</source>
        <translation>%1: 1 wcześniejsza wersja</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n earlier versions</source>
        <translation>
            <numerusform>%1: %n wcześniejsza wersja</numerusform>
            <numerusform>%1: %n wcześniejsze wersje</numerusform>
            <numerusform>%1: %n wcześniejszych wersji</numerusform>
        </translation>
    </message>
    <message>
        <source>The history takes %1 for this contact, %2 in all.</source>
        <translation>Historia zajmuje %1 dla tego kontaktu, łącznie %2.</translation>
    </message>
    <message>
        <source> History</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Historia</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Nie można odczytać tej wersji: %1</translation>
    </message>
    <message>
        <source>No field differs from the contact now.</source>
        <translation>Żadne pole nie różni się od obecnego kontaktu.</translation>
    </message>
    <message>
        <source>Changed since then:</source>
        <translation>Zmienione od tamtej pory:</translation>
    </message>
    <message>
        <source>%1: then %2, now %3</source>
        <translation>%1: wtedy %2, teraz %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Restore %1 as it was on %2? The contact as it is now is kept as an earlier version.</source>
        <translation>Przywrócić %1 w postaci z %2? Obecna postać kontaktu zostanie zachowana jako wcześniejsza wersja.</translation>
    </message>
    <message>
        <source>%1 was changed by another program meanwhile; it is shown as it is now, nothing was restored.</source>
        <translation>%1 został w międzyczasie zmieniony przez inny program; pokazano go w obecnej postaci, niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>Nie udało się przywrócić %1: %2</translation>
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
        <translation>vCard 3.0, dla starszych telefonów (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Google Contacts (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV dla Kontaktów Google (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Outlook (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV dla Outlooka (*.csv)</translation>
    </message>
    <message>
        <source>Birthdays, for a calendar: iCalendar (*.ics)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Urodziny do kalendarza: iCalendar (*.ics)</translation>
    </message>
    <message>
        <source> Import - Export</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Import - Eksport</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Dalvor Import Export</source>
        <translation>Dalvor Import i eksport</translation>
    </message>
    <message>
        <source>Import - Export</source>
        <translation>Import - Eksport</translation>
    </message>
    <message>
        <source>When a contact of the same name is there:</source>
        <translation>Gdy kontakt o tej samej nazwie istnieje:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystkie</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Eksportuj wybrany</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>Do importu: %1</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importuj kontakty</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <extracomment>Two file types, apart by &quot;;;&quot;; keep the patterns in brackets as they are.</extracomment>
        <translation>Kontakty (*.vcf *.vcard *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Importowanie kontaktów…</translation>
    </message>
    <message>
        <source>Import finished</source>
        <translation>Import zakończony</translation>
    </message>
    <message>
        <source>Please highlight a name in the list to export it! </source>
        <translation>Zaznacz nazwę na liście, aby ją wyeksportować.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Eksportuj kontakty</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Eksportowanie kontaktów…</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>the file is too large (%1; an import file may hold at most %2)</source>
        <translation>plik jest za duży (%1; plik importu może mieć najwyżej %2)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1, card at line %2: failed, %3</source>
        <translation>%1, wizytówka w wierszu %2: niepowodzenie, %3</translation>
    </message>
    <message>
        <source>%1, line %2: left out of its card, not a vCard content line: %3</source>
        <translation>%1, wiersz %2: pominięty w wizytówce, to nie jest wiersz treści vCard: %3</translation>
    </message>
    <message>
        <source>%1, line %2: failed, %3</source>
        <translation>%1, wiersz %2: niepowodzenie, %3</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: niepowodzenie, %2</translation>
    </message>
    <message>
        <source>%1: failed, no vCard in the file</source>
        <translation>%1: niepowodzenie, brak vCard w pliku</translation>
    </message>
    <message>
        <source>%1: these columns could not be kept: %2</source>
        <translation>%1: nie udało się zachować tych kolumn: %2</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>plik jest większy niż %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file is too large (%1; a contact file may hold at most %2)</source>
        <translation>plik jest za duży (%1; plik kontaktu może mieć najwyżej %2)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>ReplacedVersions</name>
    <message>
        <source>its earlier version could not be kept: %1</source>
        <translation>nie udało się zachować jego wcześniejszej wersji: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no secure random salt could be made for the password</source>
        <translation>nie udało się utworzyć bezpiecznej losowej soli dla hasła</translation>
    </message>
</context>
<context>
    <name>TrashQuestions</name>
    <message>
        <source> Restore: %1</source>
        <extracomment>The title of a message box, after the blank every title starts with.</extracomment>
        <translation> Przywracanie: %1</translation>
    </message>
    <message>
        <source>A contact named %1 is there already. Replace it (it goes to the trash), keep both (the restored one gets a number after its surname), or cancel?</source>
        <translation>Kontakt o nazwie %1 już istnieje. Zastąpić go (trafi do kosza), zachować oba (przywrócony otrzyma numer po nazwisku) czy anulować?</translation>
    </message>
    <message>
        <source> Contact Name Taken</source>
        <translation> Nazwa kontaktu zajęta</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>Nie udało się przywrócić %1: %2</translation>
    </message>
    <message>
        <source>The contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>Usunięto: %1.</translation>
    </message>
</context>
<context>
    <name>TrashWindow</name>
    <message>
        <source>Dalvor Trash</source>
        <translation>Dalvor Kosz</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Jak</translation>
    </message>
    <message>
        <source>Deleted contacts</source>
        <translation>Usunięte kontakty</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Delete for Good</source>
        <translation>&amp;Usuń na zawsze</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Opróżnij kosz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A row as a screen reader says it: the name, how it went (in lower case), when.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Kosz jest pusty.</translation>
    </message>
    <message>
        <source>1 deleted contact:</source>
        <translation>1 usunięty kontakt:</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted contacts:</source>
        <translation>
            <numerusform>%n usunięty kontakt:</numerusform>
            <numerusform>%n usunięte kontakty:</numerusform>
            <numerusform>%n usuniętych kontaktów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1 for good? It cannot be brought back.</source>
        <translation>Usunąć %1 na zawsze? Nie będzie można go przywrócić.</translation>
    </message>
    <message>
        <source> Delete for Good: %1</source>
        <translation> Usuń na zawsze: %1</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>Nie udało się usunąć %1: %2</translation>
    </message>
    <message>
        <source>Delete the contact in the trash for good? It cannot be brought back.</source>
        <translation>Usunąć na zawsze kontakt z kosza? Nie będzie można go przywrócić.</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n contacts in the trash for good? They cannot be brought back.</source>
        <translation>
            <numerusform>Usunąć na zawsze %n kontakt z kosza? Nie będzie można go przywrócić.</numerusform>
            <numerusform>Usunąć na zawsze wszystkie %n kontakty z kosza? Nie będzie można ich przywrócić.</numerusform>
            <numerusform>Usunąć na zawsze wszystkie %n kontaktów z kosza? Nie będzie można ich przywrócić.</numerusform>
        </translation>
    </message>
    <message>
        <source> Empty Trash</source>
        <translation> Opróżnij kosz</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Nie udało się usunąć:
%1</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>no END:VCARD before the next BEGIN:VCARD</source>
        <translation>brak END:VCARD przed kolejnym BEGIN:VCARD</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN:VCARD</source>
        <translation>END:VCARD bez BEGIN:VCARD</translation>
    </message>
    <message>
        <source>the card is larger than %1, more than a contact file may hold</source>
        <translation>wizytówka jest większa niż %1, więcej niż może pomieścić plik kontaktu</translation>
    </message>
    <message>
        <source>the file ends before END:VCARD</source>
        <translation>plik kończy się przed END:VCARD</translation>
    </message>
    <message>
        <source>no BEGIN:VCARD</source>
        <translation>brak BEGIN:VCARD</translation>
    </message>
</context>
<context>
    <name>clsIniFile</name>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>przeszkadza folder o tej nazwie</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>od odczytu plik został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>od odczytu plik został usunięty lub przemianowany przez inny program</translation>
    </message>
</context>
<context>
    <name>frmDetails</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zachowaj &amp;moje</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj &amp;oba</translation>
    </message>
    <message>
        <source> Save your details now in a contact of its own, beside the other one </source>
        <translation>Zapisz teraz swoje szczegóły w osobnym kontakcie, obok tamtego</translation>
    </message>
</context>
<context>
    <name>frmFirstLogin</name>
    <message>
        <source>First Login</source>
        <translation>Pierwsze logowanie</translation>
    </message>
    <message>
        <source>This is your first login in Dalvor Contact Manager, you have to enter a User Name and Password. </source>
        <translation>Pierwsze logowanie do Dalvor Contact Manager. Podaj nazwę użytkownika i hasło. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter User Name and Password, try again!</source>
        <translation>Podaj nazwę użytkownika i hasło, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The user name and password could not be saved! (%1) No password is set.</source>
        <translation>Nie udało się zapisać nazwy użytkownika i hasła (%1). Hasło nie zostało ustawione.</translation>
    </message>
</context>
<context>
    <name>frmLogin2</name>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source> on start-up of program</source>
        <extracomment>Follows the check box &quot;Show login dialog&quot; on the same line; the leading blank is kept.</extracomment>
        <translation> przy starcie</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Spelt &quot;Ok&quot; in English as the Windows program does; not a model to copy.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show login dialog</source>
        <translation>Pokazuj logowanie</translation>
    </message>
    <message>
        <source>Invalid User Name or Password, try again!</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>frmNotes</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zachowaj &amp;moje</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj &amp;oba</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Zapisz teraz swoje notatki w osobnym kontakcie, obok tamtego</translation>
    </message>
</context>
<context>
    <name>vbXCopy</name>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The destination lies inside the source folder</source>
        <translation>Miejsce docelowe leży w folderze źródłowym</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you wish to overwrite it?</source>
        <translation>Plik %1 już istnieje. Czy zastąpić go?</translation>
    </message>
    <message>
        <source>No destination folder given</source>
        <translation>Nie podano folderu docelowego</translation>
    </message>
</context>
</TS>
