<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AddressBookDiscovery</name>
    <message>
        <source>No address book was found at %1</source>
        <translation>Nie znaleziono książki adresowej pod adresem %1</translation>
    </message>
    <message>
        <source>%1 is not a CardDAV server or address book</source>
        <translation>%1 nie jest serwerem CardDAV ani książką adresową</translation>
    </message>
    <message>
        <source>The server has no address book for this user</source>
        <translation>Serwer nie ma książki adresowej dla tego użytkownika</translation>
    </message>
</context>
<context>
    <name>Address_Contact_Manager</name>
    <message>
        <source>Contact Manager</source>
        <translation>Menedżer kontaktów</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the data folder %1 are left out of the list: their names are not valid UTF-8. Rename them to see them listed. </source>
        <translation>
            <numerusform>%n plik w katalogu danych %1 pominięto na liście: jego nazwa nie jest poprawnym UTF-8. Aby był widoczny, należy zmienić jego nazwę. </numerusform>
            <numerusform>%n pliki w katalogu danych %1 pominięto na liście: ich nazwy nie są poprawnym UTF-8. Aby były widoczne, należy zmienić ich nazwy. </numerusform>
            <numerusform>%n plików w katalogu danych %1 pominięto na liście: ich nazwy nie są poprawnym UTF-8. Aby były widoczne, należy zmienić ich nazwy. </numerusform>
        </translation>
    </message>
    <message>
        <source> Contacts Left Out</source>
        <translation> Pominięte kontakty</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Menedżer kontaktów Dalvor</translation>
    </message>
    <message>
        <source> About Ombrel Contact Manager </source>
        <translation> O programie Ombrel Contact Manager </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Komórka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Print All Contacts</source>
        <translation>Drukuj wszystkie</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Eksport</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source> Find a contact by any word of any field </source>
        <translation> Znajdź kontakt według dowolnego słowa z dowolnego pola </translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source> List all contacts or the contacts of one group </source>
        <translation> Pokaż wszystkie kontakty lub kontakty jednej grupy </translation>
    </message>
    <message>
        <source>Group...</source>
        <translation>Grupa...</translation>
    </message>
    <message>
        <source> Rename or remove the chosen group </source>
        <translation> Zmień nazwę wybranej grupy lub ją usuń </translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Wg nazwiska</translation>
    </message>
    <message>
        <source> List the contacts as &quot;Surname, Name&quot; </source>
        <translation> Pokaż kontakty jako „Nazwisko, Imię” </translation>
    </message>
    <message>
        <source>names only: reading the other fields</source>
        <translation>tylko nazwy: wczytywanie reszty</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source> Deleted contacts: restore them (Ctrl+T) </source>
        <translation> Usunięte kontakty: przywracanie (Ctrl+T) </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source> Earlier versions of the selected contact: restore one (Ctrl+H) </source>
        <translation> Wcześniejsze wersje zaznaczonego kontaktu: przywracanie (Ctrl+H) </translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikaty</translation>
    </message>
    <message>
        <source> Find contacts that are one person and merge them (Ctrl+Shift+D) </source>
        <translation> Znajdź kontakty tej samej osoby i scal je (Ctrl+Shift+D) </translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source> Bring the deleted contact back (Ctrl+Z) </source>
        <translation> Przywróć usunięty kontakt (Ctrl+Z) </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zachowaj &amp;moją</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation> Kontynuuj edycję: Zapisz nadpisze tamtą wersję Twoją </translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj o&amp;bie</translation>
    </message>
    <message>
        <source> Save your version now as a contact of its own, beside the other one </source>
        <translation> Zapisz teraz swoją wersję jako osobny kontakt obok tamtego </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
</context>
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
    <name>AutoSync</name>
    <message>
        <source>Reading the password...</source>
        <translation>Odczytywanie hasła...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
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
    <name>BirthdayCalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Urodziny: %1</translation>
    </message>
    <message>
        <source>Year of birth not known: the year %1 only stands in for it.</source>
        <translation>Rok urodzenia nieznany: rok %1 jest tylko zastępczy.</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <extracomment>The calendar&apos;s name, as calendar programs show it.</extracomment>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 to %2, a nie zwykły plik; nic tam nie zapisano</translation>
    </message>
    <message numerus="yes">
        <source>%n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>%n plik kontaktu, którego nazwa nie jest poprawnym UTF-8</numerusform>
            <numerusform>%n pliki kontaktów, których nazwy nie są poprawnym UTF-8</numerusform>
            <numerusform>%n plików kontaktów, których nazwy nie są poprawnym UTF-8</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays exported: %1</source>
        <translation>Wyeksportowane urodziny: %1</translation>
    </message>
    <message>
        <source>The calendar was not written: %1</source>
        <translation>Kalendarz nie został zapisany: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nie odczytano: %1</translation>
    </message>
</context>
<context>
    <name>BirthdayCommand</name>
    <message>
        <source>No birthdays today.</source>
        <translation>Dziś nie ma urodzin.</translation>
    </message>
    <message numerus="yes">
        <source>No birthdays in the next %n days.</source>
        <translation>
            <numerusform>Brak urodzin w ciągu %n dnia.</numerusform>
            <numerusform>Brak urodzin w ciągu najbliższych %n dni.</numerusform>
            <numerusform>Brak urodzin w ciągu najbliższych %n dni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nie odczytano: %1</translation>
    </message>
    <message numerus="yes">
        <source>Not read: %n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>Nie odczytano: %n pliku kontaktu, którego nazwa nie jest poprawnym UTF-8</numerusform>
            <numerusform>Nie odczytano: %n plików kontaktów, których nazwy nie są poprawnym UTF-8</numerusform>
            <numerusform>Nie odczytano: %n plików kontaktów, których nazwy nie są poprawnym UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayCommands</name>
    <message>
        <source>Birthday today: %1</source>
        <translation>Dziś urodziny: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays today</source>
        <translation>
            <numerusform>%n urodziny dziś</numerusform>
            <numerusform>%n urodziny dziś</numerusform>
            <numerusform>%n urodzin dziś</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>today</source>
        <translation>dziś</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>jutro</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>za %n dzień</numerusform>
            <numerusform>za %n dni</numerusform>
            <numerusform>za %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>turns %n</source>
        <translation>
            <numerusform>kończy %n rok</numerusform>
            <numerusform>kończy %n lata</numerusform>
            <numerusform>kończy %n lat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayOptions</name>
    <message numerus="yes">
        <source>--birthdays takes one number of days, not %n words.</source>
        <translation>
            <numerusform>--birthdays przyjmuje jedną liczbę dni, a nie %n słowo.</numerusform>
            <numerusform>--birthdays przyjmuje jedną liczbę dni, a nie %n słowa.</numerusform>
            <numerusform>--birthdays przyjmuje jedną liczbę dni, a nie %n słów.</numerusform>
        </translation>
    </message>
    <message>
        <source>DAYS must be a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>DAYS musi być liczbą całkowitą od 0 do %1, a nie „%2”.</translation>
    </message>
    <message>
        <source>Prints the birthdays of the next DAYS days (30 unless given), today first: the day, the name, the age turned and how far away, one contact a line, and ends.</source>
        <translation>Wypisuje urodziny z najbliższych DAYS dni (domyślnie 30), zaczynając od dziś: dzień, nazwisko, kończony wiek i za ile dni, jeden kontakt w wierszu, po czym kończy działanie.</translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>ddd d MMM</source>
        <extracomment>The list&apos;s date format (Qt&apos;s date format letters): a short weekday, the day and a short month name, as the language writes them, e.g. &quot;ddd, d. MMM&quot; for German.</extracomment>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>A screen reader&apos;s date format (Qt&apos;s date format letters): the weekday, the day and the month written out, as the language writes them, e.g. &quot;dddd, d. MMMM&quot; for German.</extracomment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message>
        <source>Dalvor Upcoming Birthdays</source>
        <translation>Dalvor – Nadchodzące urodziny</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Nadchodzące urodziny</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Odczytywanie kontaktów...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
            <numerusform>Brak urodzin w ciągu %n dnia.</numerusform>
            <numerusform>Brak urodzin w ciągu najbliższych %n dni.</numerusform>
            <numerusform>Brak urodzin w ciągu najbliższych %n dni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Birthdays in the next %n days:</source>
        <translation>
            <numerusform>Urodziny w ciągu %n dnia:</numerusform>
            <numerusform>Urodziny w ciągu najbliższych %n dni:</numerusform>
            <numerusform>Urodziny w ciągu najbliższych %n dni:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  (%n contact(s) could not be read)</source>
        <extracomment>The list&apos;s heading, then how many contacts could not be read; the two blanks are kept.</extracomment>
        <translation>
            <numerusform>%1  (nie udało się odczytać %n kontaktu)</numerusform>
            <numerusform>%1  (nie udało się odczytać %n kontaktów)</numerusform>
            <numerusform>%1  (nie udało się odczytać %n kontaktów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BorderlessWindow</name>
    <message>
        <source> Move </source>
        <translation> Przenieś </translation>
    </message>
    <message>
        <source> Minimize </source>
        <translation> Minimalizuj </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Zamknij </translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>1 second</source>
        <translation>1 sekundę</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A number of seconds with a fraction, such as 2.5.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The answer of the server %1 was larger than %2, the most one answer may hold, and was not read</source>
        <translation>Odpowiedź serwera %1 była większa niż %2, czyli największy dopuszczalny rozmiar odpowiedzi, i nie została odczytana</translation>
    </message>
    <message>
        <source>The server %1 did not finish its answer within %2, the longest one request may take</source>
        <translation>Serwer %1 nie dokończył odpowiedzi w ciągu %2, czyli najdłuższego dopuszczalnego czasu żądania</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 and was given up</source>
        <translation>Serwer %1 nic nie wysłał przez %2; połączenie przerwano</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified (%2); nothing was sent to it</source>
        <translation>Nie udało się zweryfikować certyfikatu %1 (%2); nic do niego nie wysłano</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: is it running?</source>
        <translation>Serwer %1 odrzucił połączenie: czy jest uruchomiony?</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Nie znaleziono serwera %1</translation>
    </message>
    <message>
        <source>A secure connection to %1 could not be made: %2</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1: %2</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>Połączenie z %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>%1 is another server than %2, the one set up: the password is not sent there. If that is the right address, set up the sync with it</source>
        <translation>%1 to inny serwer niż skonfigurowany %2: hasło nie zostanie tam wysłane. Jeśli to właściwy adres, należy skonfigurować z nim synchronizację</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>„%1” nie jest adresem serwera</translation>
    </message>
    <message>
        <source>%1 uses http://, which would send the password and the contacts unencrypted; use https://</source>
        <translation>%1 używa http://, co wysłałoby hasło i kontakty bez szyfrowania; należy użyć https://</translation>
    </message>
    <message>
        <source>%1 is not an http:// or https:// address</source>
        <translation>%1 nie jest adresem http:// ani https://</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not followed: %2</source>
        <translation>Serwer przekierował żądanie do %1, za czym program nie podąża: %2</translation>
    </message>
    <message>
        <source>it sent it on too many times</source>
        <translation>przekierował je zbyt wiele razy</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password</source>
        <translation>Serwer %1 odrzucił nazwę użytkownika lub hasło</translation>
    </message>
    <message>
        <source>The server %1 does not allow this user to reach %2</source>
        <translation>Serwer %1 nie pozwala temu użytkownikowi na dostęp do %2</translation>
    </message>
    <message>
        <source>There is no address book at %1</source>
        <translation>Pod adresem %1 nie ma książki adresowej</translation>
    </message>
    <message>
        <source>The server %1 answered with error %2</source>
        <translation>Serwer %1 odpowiedział błędem %2</translation>
    </message>
</context>
<context>
    <name>CardDavSync</name>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronizacja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Fetched: %1</source>
        <translation>Pobrano: %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Wysłano: %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Usunięto tutaj: %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Usunięto na serwerze: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikty: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odrzucono: %1</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Niezsynchronizowane: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows these options.</source>
        <translation>Wyświetla te opcje.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>The arguments of %1.</source>
        <translation>Argumenty opcji %1.</translation>
    </message>
    <message>
        <source>--%1 needs a value, not an empty one.</source>
        <translation>--%1 wymaga niepustej wartości.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 only.</source>
        <translation>--%1 można podać tylko razem z --%2.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>Nie można podać jednocześnie --%1 i --%2.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Opcje można wyświetlić poleceniem „%1 --help”.</translation>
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
    <name>ContactDetails</name>
    <message>
        <source>(%1 bytes of data)</source>
        <translation>(%1 bajtów danych)</translation>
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
    <name>ContactForm</name>
    <message numerus="yes">
        <source> This field holds %Ln characters, more than a box shows: it is shown cut, cannot be edited here and is kept whole. </source>
        <translation>
            <numerusform> To pole zawiera %Ln znak, więcej niż mieści pole: jest pokazane w skrócie, nie można go tu edytować i zostaje zachowane w całości. </numerusform>
            <numerusform> To pole zawiera %Ln znaki, więcej niż mieści pole: jest pokazane w skrócie, nie można go tu edytować i zostaje zachowane w całości. </numerusform>
            <numerusform> To pole zawiera %Ln znaków, więcej niż mieści pole: jest pokazane w skrócie, nie można go tu edytować i zostaje zachowane w całości. </numerusform>
        </translation>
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
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 już nie istnieje.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since it was read.</source>
        <translation>%1 zmieniono gdzie indziej od czasu odczytu.</translation>
    </message>
</context>
<context>
    <name>ContactMessages</name>
    <message>
        <source>&quot;%1&quot; could not be found: there is no contact file of that name. </source>
        <translation>Nie znaleziono „%1”: brak pliku kontaktu o tej nazwie. </translation>
    </message>
    <message>
        <source> Contact Not Found</source>
        <translation> Nie znaleziono kontaktu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2. </source>
        <translation>Nie można odczytać „%1”: %2. </translation>
    </message>
    <message>
        <source> Contact Not Read</source>
        <translation> Nie odczytano kontaktu</translation>
    </message>
</context>
<context>
    <name>ContactPhoto</name>
    <message>
        <source>the file holds no image</source>
        <translation>plik nie zawiera obrazu</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or PNG image</source>
        <translation>%1 nie jest obrazem JPEG ani PNG</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>ContactPrintout</name>
    <message>
        <source>mobile</source>
        <translation>komórkowy</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>faks</translation>
    </message>
    <message>
        <source>pager</source>
        <translation>pager</translation>
    </message>
    <message>
        <source>work</source>
        <translation>służbowy</translation>
    </message>
    <message>
        <source>home</source>
        <translation>domowy</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudonim</translation>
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
        <source>Job Title</source>
        <translation>Stanowisko</translation>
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
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Telefony</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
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
    <name>DateBox</name>
    <message>
        <source>%1 day</source>
        <extracomment>A date box&apos;s day, for screen readers: &quot;Birthday day&quot;.</extracomment>
        <translation>%1, dzień</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1, miesiąc</translation>
    </message>
    <message>
        <source>%1 year, optional</source>
        <translation>%1, rok, opcjonalnie</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>bez roku</translation>
    </message>
</context>
<context>
    <name>DetailsCommand</name>
    <message>
        <source>Please highlight name to view details! </source>
        <extracomment>The odd trailing blank and the title&apos;s leading one are the Windows program&apos;s.</extracomment>
        <translation>Zaznacz nazwę, aby wyświetlić szczegóły.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Zaznacz nazwę</translation>
    </message>
</context>
<context>
    <name>DetailsCommands</name>
    <message>
        <source>Photo of the contact</source>
        <translation>Zdjęcie kontaktu</translation>
    </message>
    <message>
        <source> Details </source>
        <translation> Szczegóły </translation>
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
    <name>DiskChangeCommands</name>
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
        <translation>Inny program usunął lub zmienił nazwę kontaktu %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>Inny program zmienił kontakt %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source> Drop your changes and go back to the list </source>
        <translation> Odrzuć zmiany i wróć do listy </translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation> Pokaż kontakt w obecnej postaci, odrzucając zmiany </translation>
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
    <name>DuplicateFinder</name>
    <message>
        <source>Similar names at the same company</source>
        <translation>Podobne nazwy w tej samej firmie</translation>
    </message>
    <message>
        <source>Name and surname swapped, same company</source>
        <translation>Zamienione imię i nazwisko, ta sama firma</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Ta sama nazwa</translation>
    </message>
    <message>
        <source>Same e-mail address: %1</source>
        <translation>Ten sam adres e-mail: %1</translation>
    </message>
    <message>
        <source>Same phone number: %1</source>
        <translation>Ten sam numer telefonu: %1</translation>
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
    <name>DuplicatesWindow</name>
    <message>
        <source>Dalvor Duplicates</source>
        <translation>Dalvor – Duplikaty</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikaty</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Prawdopodobne duplikaty</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Scal...</translation>
    </message>
    <message>
        <source>&amp;Find Again</source>
        <translation>Szukaj &amp;ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source> Make the contacts of the group one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Scal kontakty grupy w jeden</translation>
    </message>
    <message>
        <source> Look for duplicates again </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Szukaj duplikatów ponownie</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>No likely duplicates found.</source>
        <translation>Nie znaleziono prawdopodobnych duplikatów.</translation>
    </message>
    <message>
        <source>1 group of likely duplicates:</source>
        <translation>1 grupa prawdopodobnych duplikatów:</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of likely duplicates:</source>
        <translation>
            <numerusform>%n grupa prawdopodobnych duplikatów:</numerusform>
            <numerusform>%n grupy prawdopodobnych duplikatów:</numerusform>
            <numerusform>%n grup prawdopodobnych duplikatów:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditingCommands</name>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. </source>
        <translation>Nie udało się zapisać %1: %2. </translation>
    </message>
    <message>
        <source>Adding %1 failed: %2. </source>
        <translation>Nie udało się dodać %1: %2. </translation>
    </message>
    <message>
        <source>Deleting %1 failed: %2. </source>
        <translation>Nie udało się usunąć %1: %2. </translation>
    </message>
    <message>
        <source>Please highlight name to view! </source>
        <translation>Zaznacz nazwę, aby ją wyświetlić. </translation>
    </message>
    <message>
        <source>Please highlight name to edit! </source>
        <translation>Zaznacz nazwę, aby ją edytować. </translation>
    </message>
    <message>
        <source>Some fields of %1 hold more than %2 characters: they are shown cut and cannot be edited here. Save keeps them as they are stored. </source>
        <translation>Niektóre pola kontaktu %1 zawierają ponad %2 znaków: są pokazane w skrócie i nie można ich tu edytować. Zapisz zachowuje je w postaci zapisanej. </translation>
    </message>
    <message>
        <source> Fields Shown Cut</source>
        <translation> Pola pokazane w skrócie</translation>
    </message>
    <message>
        <source> Keep Both: %1</source>
        <translation> Zachowaj oba: %1</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Wpisz imię</translation>
    </message>
    <message>
        <source> Enter Name</source>
        <translation> Wpisz imię</translation>
    </message>
    <message>
        <source>Please enter surname</source>
        <translation>Wpisz nazwisko</translation>
    </message>
    <message>
        <source> Enter Surname</source>
        <translation> Wpisz nazwisko</translation>
    </message>
    <message>
        <source>A name or surname cannot hold any of these characters: %1 </source>
        <translation>Imię ani nazwisko nie może zawierać żadnego z tych znaków: %1 </translation>
    </message>
    <message>
        <source>A name or surname cannot begin and end with a quotation mark. </source>
        <translation>Imię ani nazwisko nie może zaczynać się i kończyć cudzysłowem. </translation>
    </message>
    <message>
        <source> Name %1 already in the contact manager !</source>
        <extracomment>The blank before &quot;!&quot; is the Windows program&apos;s own.</extracomment>
        <translation> Nazwa %1 już istnieje w menedżerze kontaktów.</translation>
    </message>
    <message>
        <source> Add Name: %1</source>
        <translation> Dodaj nazwę: %1</translation>
    </message>
    <message>
        <source> Save Contact</source>
        <translation> Zapisz kontakt</translation>
    </message>
    <message>
        <source> Rename Contact: %1</source>
        <translation> Zmień nazwę kontaktu: %1</translation>
    </message>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>w międzyczasie utworzono kontakt o tej nazwie</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you began to edit it. Save the fields you changed into it as it is now, discard your changes and show the contact as it is now, or cancel and go on editing?</source>
        <translation>Inny program zmienił kontakt %1 od rozpoczęcia jego edycji. Zapisać zmienione pola w obecnej postaci kontaktu, odrzucić zmiany i pokazać kontakt w obecnej postaci, czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source> Contact Changed</source>
        <translation> Kontakt zmieniony</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since you began to edit it. Save it again, with everything it held and your changes, discard your changes, or cancel and go on editing?</source>
        <translation>Inny program usunął lub zmienił nazwę kontaktu %1 od rozpoczęcia jego edycji. Zapisać go ponownie, ze wszystkim, co zawierał, i ze zmianami, odrzucić zmiany, czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Kontakt usunięty</translation>
    </message>
    <message>
        <source>Please highlight name to delete! </source>
        <translation>Zaznacz nazwę, aby ją usunąć. </translation>
    </message>
    <message>
        <source>Delete %1 from your address  book? </source>
        <extracomment>&quot;address book&quot; with two blanks is the Windows program&apos;s own spelling.</extracomment>
        <translation>Usunąć %1 z książki adresowej? </translation>
    </message>
    <message>
        <source> Comfirm Delete: %1</source>
        <extracomment>&quot;Comfirm&quot; is the Windows program&apos;s own spelling of &quot;Confirm&quot;.</extracomment>
        <translation> Potwierdź usunięcie: %1</translation>
    </message>
    <message>
        <source>It is taken off the list. </source>
        <translation>Zostaje usunięty z listy. </translation>
    </message>
</context>
<context>
    <name>EmailCommand</name>
    <message>
        <source>Please highlight name to email! </source>
        <translation>Zaznacz nazwę, aby wysłać e-mail. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
    </message>
    <message>
        <source>No email address for this contact! </source>
        <translation>Ten kontakt nie ma adresu e-mail. </translation>
    </message>
    <message>
        <source> No Email Addr.</source>
        <translation> Brak adresu e-mail</translation>
    </message>
</context>
<context>
    <name>EntryRow</name>
    <message>
        <source>%1 label</source>
        <extracomment>A phone&apos;s, e-mail&apos;s, address&apos;s or web address&apos;s label box, for screen readers.</extracomment>
        <translation>%1, etykieta</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>For screen readers: &quot;Remove phone&quot;, &quot;Remove e-mail&quot;...</extracomment>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Województwo</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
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
    <name>ExchangeOptions</name>
    <message>
        <source>--import needs at least one file.</source>
        <translation>--import wymaga co najmniej jednego pliku.</translation>
    </message>
    <message>
        <source>--on-duplicate must be skip, replace, keep-both or merge, not &apos;%1&apos;.</source>
        <translation>--on-duplicate musi mieć wartość skip, replace, keep-both lub merge, a nie „%1”.</translation>
    </message>
    <message>
        <source>Imports the vCard or CSV files into the contacts, prints a summary and ends: 0 when nothing failed, 1 otherwise.</source>
        <translation>Importuje pliki vCard lub CSV do kontaktów, wypisuje podsumowanie i kończy działanie: 0, gdy nic nie zawiodło, 1 w przeciwnym razie.</translation>
    </message>
    <message>
        <source>With --import: what a contact whose name is taken does: skip (the default), replace, keep-both or merge.</source>
        <translation>Z --import: co zrobić z kontaktem, którego nazwa jest zajęta: skip (domyślnie), replace, keep-both lub merge.</translation>
    </message>
    <message>
        <source>Exports all contacts to FILE, prints a summary and ends.</source>
        <translation>Eksportuje wszystkie kontakty do pliku FILE, wypisuje podsumowanie i kończy działanie.</translation>
    </message>
    <message>
        <source>With --export: vcard4, vcard3, csv (this program&apos;s columns), google-csv, google-old-csv, outlook-csv, or ics for a calendar of the birthdays; by default from FILE&apos;s extension (.vcf, .vcard: vcard4; .ics: the calendar).</source>
        <translation>Z --export: vcard4, vcard3, csv (kolumny tego programu), google-csv, google-old-csv, outlook-csv lub ics dla kalendarza urodzin; domyślnie według rozszerzenia pliku FILE (.vcf, .vcard: vcard4; .ics: kalendarz).</translation>
    </message>
    <message>
        <source>Opens the program as usual and, once logged in, the Import/Export window with the files chosen, to import them with the choice made there.</source>
        <translation>Otwiera program jak zwykle, a po zalogowaniu okno Import/Eksport z wybranymi plikami, aby zaimportować je zgodnie z wyborem dokonanym w tym oknie.</translation>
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
    <name>GroupChange</name>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
</context>
<context>
    <name>GuardedSave</name>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>w międzyczasie utworzono kontakt o tej nazwie</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Kontakt usunięty</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Please highlight a name to see its earlier versions.</source>
        <translation>Zaznacz nazwę, aby zobaczyć jej wcześniejsze wersje.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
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
    <name>ListGroups</name>
    <message>
        <source> Rename Group</source>
        <translation> Zmień nazwę grupy</translation>
    </message>
    <message>
        <source> Remove Group</source>
        <translation> Usuń grupę</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 kontakt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contacts</source>
        <translation>
            <numerusform>%Ln kontakt</numerusform>
            <numerusform>%Ln kontakty</numerusform>
            <numerusform>%Ln kontaktów</numerusform>
        </translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Wszystkie kontakty</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>&amp;Zmień nazwę grupy...</translation>
    </message>
    <message>
        <source>Re&amp;move Group...</source>
        <translation>&amp;Usuń grupę...</translation>
    </message>
    <message>
        <source>New name of the group</source>
        <translation>Nowa nazwa grupy</translation>
    </message>
    <message>
        <source>Rename the group &quot;%1&quot; to &quot;%2&quot; in %3?</source>
        <translation>Zmienić nazwę grupy „%1” na „%2” w %3?</translation>
    </message>
    <message>
        <source>Remove the group &quot;%1&quot; from %2? The contacts stay.</source>
        <translation>Usunąć grupę „%1” z %2? Kontakty pozostaną.</translation>
    </message>
    <message>
        <source>%1: changed by another program meanwhile; left as it is</source>
        <translation>%1: w międzyczasie zmieniony przez inny program; pozostawiony bez zmian</translation>
    </message>
    <message>
        <source>%1 of %2 could not be changed:</source>
        <translation>Nie udało się zmienić %1 z %2:</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Nie udało się zapisać ustawień (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Nie zapisano ustawień</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>Dalvor Merge</source>
        <translation>Dalvor – Scalanie</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>Choose the value to keep of each field:</source>
        <translation>Wybierz wartość do zachowania dla każdego pola:</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Scal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source> Make these contacts one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Scal te kontakty w jeden</translation>
    </message>
    <message>
        <source>These contacts cannot be merged: %1</source>
        <translation>Tych kontaktów nie można scalić: %1</translation>
    </message>
    <message>
        <source> Merge</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s caption before its values: &quot;Name:&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 z %2: %3</translation>
    </message>
    <message>
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of both is kept, the notes are joined, and the others go to the trash.</source>
        <translation>Zostaje kontakt o wybranej nazwie, wraz ze zdjęciem. Wszystkie pozostałe telefony, adresy e-mail, adresy, adresy WWW i grupy obu kontaktów zostają zachowane, notatki zostają połączone, a drugi kontakt trafia do kosza.</translation>
    </message>
    <message numerus="yes">
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of all %n is kept, the notes are joined, and the others go to the trash.</source>
        <translation>
            <numerusform>Zostaje kontakt o wybranej nazwie, wraz ze zdjęciem. Wszystkie pozostałe telefony, adresy e-mail, adresy, adresy WWW i grupy wszystkich %n kontaktów zostają zachowane, notatki zostają połączone, a pozostałe kontakty trafiają do kosza.</numerusform>
            <numerusform>Zostaje kontakt o wybranej nazwie, wraz ze zdjęciem. Wszystkie pozostałe telefony, adresy e-mail, adresy, adresy WWW i grupy wszystkich %n kontaktów zostają zachowane, notatki zostają połączone, a pozostałe kontakty trafiają do kosza.</numerusform>
            <numerusform>Zostaje kontakt o wybranej nazwie, wraz ze zdjęciem. Wszystkie pozostałe telefony, adresy e-mail, adresy, adresy WWW i grupy wszystkich %n kontaktów zostają zachowane, notatki zostają połączone, a pozostałe kontakty trafiają do kosza.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Nothing was merged; the window now shows the contacts as they are.</source>
        <translation>%1 Niczego nie scalono; okno pokazuje teraz kontakty w obecnej postaci.</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1</source>
        <translation>Nie udało się scalić kontaktów: %1</translation>
    </message>
    <message>
        <source>Merged into %1, but these stayed where they were:
%2</source>
        <translation>Scalono w %1, ale te pozostały na miejscu:
%2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>Zachowaj o&amp;ba</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Modem</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Pulpit</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>Nie udało się zapisać ustawień (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Nie zapisano ustawień</translation>
    </message>
</context>
<context>
    <name>NotesCommand</name>
    <message>
        <source>Please highlight name to view notes! </source>
        <translation>Zaznacz nazwę, aby zobaczyć notatki. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
    </message>
    <message>
        <source>No notes for this contact! </source>
        <translation>Ten kontakt nie ma notatek. </translation>
    </message>
    <message>
        <source> No Notes</source>
        <translation> Brak notatek</translation>
    </message>
    <message>
        <source>The notes of %1 hold %2 characters, more than this window shows (%3): they are shown cut and cannot be edited here. </source>
        <translation>Notatki kontaktu %1 zawierają %2 znaków, więcej niż mieści to okno (%3): są pokazane w skrócie i nie można ich tu edytować. </translation>
    </message>
    <message>
        <source> Notes Too Long</source>
        <translation> Notatki zbyt długie</translation>
    </message>
</context>
<context>
    <name>OpenWindowCommands</name>
    <message>
        <source>Please highlight name to visit site! </source>
        <translation>Zaznacz nazwę, aby otworzyć stronę. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
    </message>
    <message>
        <source>No web site address for this contact! </source>
        <translation>Ten kontakt nie ma adresu strony WWW. </translation>
    </message>
    <message>
        <source> No Web Site Addr.</source>
        <translation> Brak adresu strony</translation>
    </message>
    <message>
        <source>The web site address %1 is not opened: only http:// and https:// addresses are. </source>
        <translation>Adres %1 nie zostanie otwarty: otwierane są tylko adresy http:// i https://. </translation>
    </message>
    <message>
        <source> Web Site Not Opened</source>
        <translation> Nie otwarto strony</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <source>The password command &quot;%1&quot; crashed.</source>
        <translation>Polecenie hasła „%1” uległo awarii.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed with exit code %2%3</source>
        <translation>Polecenie hasła „%1” zakończyło się błędem, kod wyjścia %2%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; printed no password.</source>
        <translation>Polecenie hasła „%1” nie wypisało hasła.</translation>
    </message>
    <message>
        <source>The password command is empty.</source>
        <translation>Polecenie hasła jest puste.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: %2</source>
        <translation>Nie udało się uruchomić polecenia hasła „%1”: %2</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no answer within %2 seconds and was stopped.</source>
        <translation>Polecenie hasła „%1” nie odpowiedziało w ciągu %2 s i zostało zatrzymane.</translation>
    </message>
</context>
<context>
    <name>PhoneCall</name>
    <message>
        <source>No mobile number for this contact! </source>
        <translation>Ten kontakt nie ma numeru komórkowego. </translation>
    </message>
    <message>
        <source> No Mobile Nr.</source>
        <translation> Brak nr. komórki</translation>
    </message>
    <message>
        <source>No phone number for this contact! </source>
        <translation>Ten kontakt nie ma numeru telefonu. </translation>
    </message>
    <message>
        <source> No Phone Nr.</source>
        <translation> Brak nr. telefonu</translation>
    </message>
    <message>
        <source>Please highlight name to Phone! </source>
        <translation>Zaznacz nazwę, aby zadzwonić. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Zaznacz nazwę</translation>
    </message>
    <message>
        <source>Call %1 with the modem, or hand the number to the desktop&apos;s program for calls?</source>
        <translation>Zadzwonić pod %1 przez modem czy przekazać numer do programu do połączeń w środowisku pulpitu?</translation>
    </message>
    <message>
        <source> Call</source>
        <translation> Połączenie</translation>
    </message>
    <message>
        <source>The desktop has no program for calls. Install one (GNOME Calls, KDE Connect or a softphone), or connect a modem.</source>
        <translation>Środowisko pulpitu nie ma programu do połączeń. Należy zainstalować taki program (GNOME Calls, KDE Connect lub softphone) albo podłączyć modem.</translation>
    </message>
    <message>
        <source> No Phone Program</source>
        <translation> Brak programu do połączeń</translation>
    </message>
</context>
<context>
    <name>PhotoBox</name>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source> Drop a JPEG or PNG image here, or click to load one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Upuść tutaj obraz JPEG lub PNG albo kliknij, aby go wczytać</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Brak zdjęcia</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Please highlight name to print out the details! </source>
        <translation>Zaznacz nazwę, aby wydrukować dane. </translation>
    </message>
    <message>
        <source> Print Out Contact Details</source>
        <translation> Drukuj dane kontaktu</translation>
    </message>
    <message>
        <source> Print All Contacts</source>
        <translation> Drukuj wszystkie kontakty</translation>
    </message>
    <message>
        <source>Printing contact %1 of %2...</source>
        <translation>Drukowanie kontaktu %1 z %2...</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Keeps Settings.ini and the contacts in DIR (created when missing) instead of the folder chosen by default.</source>
        <translation>Przechowuje Settings.ini i kontakty w katalogu DIR (tworzonym, gdy go brak) zamiast w katalogu domyślnym.</translation>
    </message>
    <message>
        <source>Syncs the contacts with the CardDAV address book set up in Settings.ini, prints the summary and ends.</source>
        <translation>Synchronizuje kontakty z książką adresową CardDAV ustawioną w Settings.ini, wypisuje podsumowanie i kończy działanie.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager cannot keep its data in
%1
(%2).

Nothing could be saved there, so the program ends.</source>
        <translation>Dalvor Contact Manager nie może przechowywać danych w
%1
(%2).

Nie dałoby się tam niczego zapisać, dlatego program zostanie zamknięty.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager, a desktop address book.</source>
        <translation>Menedżer kontaktów Dalvor, książka adresowa na komputer.</translation>
    </message>
    <message>
        <source> Data Folder</source>
        <translation> Katalog danych</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
    <name>ShownText</name>
    <message>
        <source> … [shown cut: %1 characters in all]</source>
        <translation> … [w skrócie: łącznie znaków: %1]</translation>
    </message>
</context>
<context>
    <name>SyncAccount</name>
    <message>
        <source>Please enter the server&apos;s address (URL).</source>
        <translation>Podaj adres (URL) serwera.</translation>
    </message>
    <message>
        <source>Please enter your user name on the server.</source>
        <translation>Podaj nazwę użytkownika na serwerze.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync failed: no CardDAV address book is set up ([CardDAV] AddressBook in %1)</source>
        <extracomment>[CardDAV] and AddressBook name the section and key in the settings file; kept as they are.</extracomment>
        <translation>Synchronizacja nie powiodła się: nie skonfigurowano książki adresowej CardDAV ([CardDAV] AddressBook w %1)</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronizacja nie powiodła się: %1</translation>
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
        <translation>Synchronizacja kontaktów przestała działać</translation>
    </message>
    <message>
        <source>
Dalvor keeps trying; the Sync window shows the last error.</source>
        <translation>
Dalvor ponawia próby; okno synchronizacji pokazuje ostatni błąd.</translation>
    </message>
    <message>
        <source>Contacts sync works again</source>
        <translation>Synchronizacja kontaktów znów działa</translation>
    </message>
    <message>
        <source>The contacts are in step with the server again.</source>
        <translation>Kontakty są znów zgodne z serwerem.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronizowanie...</translation>
    </message>
    <message>
        <source>Syncing now</source>
        <translation>Trwa synchronizacja</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano %1</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Nie zsynchronizowano</translation>
    </message>
    <message>
        <source>Last synced at %1</source>
        <translation>Ostatnia synchronizacja: %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Jeszcze nie zsynchronizowano</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3; trying again at %4</source>
        <extracomment>%1 is &quot;Last synced at ...&quot; or &quot;Not synced yet&quot;.</extracomment>
        <translation>%1; ostatnia synchronizacja (%2) nie powiodła się: %3; ponowna próba: %4</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3</source>
        <translation>%1; ostatnia synchronizacja (%2) nie powiodła się: %3</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Stan synchronizacji</translation>
    </message>
</context>
<context>
    <name>SyncLocal</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>plik został zmieniony przez inny program od czasu odczytu</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 cannot be read</source>
        <translation>Nie można odczytać folderu kontaktów %1</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 is not there</source>
        <translation>Folder kontaktów %1 nie istnieje</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>SyncPassword</name>
    <message>
        <source>the secret store gave no answer within %1 seconds</source>
        <translation>magazyn haseł nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>No password is stored for %1 in the desktop&apos;s secret store. Enter it in the sync setup.</source>
        <translation>W magazynie haseł pulpitu nie ma hasła dla %1. Należy je podać w konfiguracji synchronizacji.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop&apos;s secret store: %1. Without a secret store, set a password command in the sync setup.</source>
        <translation>Nie udało się odczytać hasła z magazynu haseł pulpitu: %1. Bez magazynu haseł należy ustawić polecenie hasła w konfiguracji synchronizacji.</translation>
    </message>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store: %1. Without a secret store, set a password command instead; the password is never kept in a file.</source>
        <translation>Nie udało się zapisać hasła w magazynie haseł pulpitu: %1. Bez magazynu haseł należy zamiast tego ustawić polecenie hasła; hasło nigdy nie jest przechowywane w pliku.</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>No address book is chosen; set up the sync first</source>
        <translation>Nie wybrano książki adresowej; najpierw należy skonfigurować synchronizację</translation>
    </message>
    <message>
        <source>The sync state %1 cannot be read (%2)</source>
        <translation>Nie można odczytać stanu synchronizacji %1 (%2)</translation>
    </message>
    <message>
        <source>Asking the server for changes</source>
        <translation>Pobieranie listy zmian z serwera</translation>
    </message>
    <message>
        <source>%1 did not answer as a CardDAV address book</source>
        <translation>%1 nie odpowiedział jak książka adresowa CardDAV</translation>
    </message>
    <message>
        <source>The server&apos;s list of changes stayed incomplete: it cut the list short without a way to ask for the rest</source>
        <translation>Lista zmian z serwera pozostała niepełna: serwer ją skrócił bez możliwości pobrania reszty</translation>
    </message>
    <message>
        <source>%1: named by the server, but not in the address book %2; left alone</source>
        <translation>%1: wskazany przez serwer, ale nie ma go w książce adresowej %2; pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>%1; nothing was synced</source>
        <translation>%1; niczego nie zsynchronizowano</translation>
    </message>
    <message>
        <source>%1: deleted on the server, but the file here cannot be read (%2); the file is kept</source>
        <translation>%1: usunięty na serwerze, ale nie można odczytać pliku lokalnego (%2); plik zostaje zachowany</translation>
    </message>
    <message>
        <source>%1: the file here cannot be read (%2); its card on the server is left as it is</source>
        <translation>%1: nie można odczytać pliku lokalnego (%2); jego wizytówka na serwerze pozostaje bez zmian</translation>
    </message>
    <message>
        <source>%1: deleted on the server but changed here; yours is kept and sent again</source>
        <translation>%1: usunięty na serwerze, ale zmieniony tutaj; lokalna wersja zostaje zachowana i wysłana ponownie</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>Nie udało się usunąć %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2); not sent</source>
        <translation>%1: nie można odczytać pliku (%2); nie wysłano</translation>
    </message>
    <message>
        <source>%1: open for editing here; left for the next sync</source>
        <translation>%1: otwarty do edycji tutaj; pozostawiono do następnej synchronizacji</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Synchronizacja została zatrzymana.</translation>
    </message>
    <message>
        <source>Fetching cards</source>
        <translation>Pobieranie wizytówek</translation>
    </message>
    <message>
        <source>%1: changed by another program while the sync ran; left for the next sync</source>
        <translation>%1: zmieniony przez inny program w trakcie synchronizacji; pozostawiono do następnej synchronizacji</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be read (%2)</source>
        <translation>%1: nie udało się odczytać wizytówki z serwera (%2)</translation>
    </message>
    <message>
        <source>changed here and on the server</source>
        <translation>zmieniony tutaj i na serwerze</translation>
    </message>
    <message>
        <source>differs from the server&apos;s card of the same UID</source>
        <translation>różni się od wizytówki na serwerze o tym samym UID</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be written here (%2); it stays on the server</source>
        <translation>%1: nie udało się zapisać tutaj wizytówki z serwera (%2); pozostaje na serwerze</translation>
    </message>
    <message>
        <source>%1: renamed on the server to &quot;%2&quot; but changed here meanwhile; yours is kept and sent again</source>
        <translation>%1: zmieniono nazwę na serwerze na „%2”, ale w międzyczasie zmieniono go tutaj; lokalna wersja zostaje zachowana i wysłana ponownie</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1: the file here gives no contact (it is empty, or not a contact file); the server&apos;s version is kept, the file as it was is saved as &quot;%2&quot;</source>
        <translation>%1: plik lokalny nie zawiera kontaktu (jest pusty lub nie jest plikiem kontaktu); zostaje wersja z serwera, a dotychczasowy plik zapisano jako „%2”</translation>
    </message>
    <message>
        <source>%1: %2; the server&apos;s version is kept, yours is saved as &quot;%3&quot;</source>
        <translation>%1: %2; zostaje wersja z serwera, lokalną zapisano jako „%3”</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Wysyłanie zmian</translation>
    </message>
    <message>
        <source>%1: the file gives no contact (it is empty, or not a contact file); not sent</source>
        <translation>%1: plik nie zawiera kontaktu (jest pusty lub nie jest plikiem kontaktu); nie wysłano</translation>
    </message>
    <message>
        <source>%1: the server refused to delete it (error %2)</source>
        <translation>%1: serwer odmówił usunięcia (błąd %2)</translation>
    </message>
    <message>
        <source>%1: refused by the server (error %2%3)</source>
        <translation>%1: odrzucony przez serwer (błąd %2%3)</translation>
    </message>
    <message>
        <source>
The sync stopped partway; what it completed is kept, and the next sync goes on from there.</source>
        <translation>
Synchronizacja zatrzymała się w trakcie; to, co zostało wykonane, zostaje zachowane, a następna synchronizacja będzie kontynuowana od tego miejsca.</translation>
    </message>
    <message>
        <source> (The sync state could not be saved: %1.)</source>
        <translation> (Nie udało się zapisać stanu synchronizacji: %1.)</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The sync state %1 could not be saved: %2</source>
        <translation>Nie udało się zapisać stanu synchronizacji %1: %2</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source> Sync Setup</source>
        <extracomment>The title of this window&apos;s message boxes; the leading blank is the Windows program&apos;s.</extracomment>
        <translation>Konfiguracja synchronizacji</translation>
    </message>
    <message>
        <source>Dalvor Sync Setup</source>
        <translation>Dalvor – Konfiguracja synchronizacji</translation>
    </message>
    <message>
        <source>Sync Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Server or address book URL</source>
        <translation>URL serwera lub książki adresowej</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Or a command that prints the password (optional)</source>
        <translation>Lub polecenie wypisujące hasło (opcjonalnie)</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Znajdź książki adresowe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>(kept in the secret store)</source>
        <translation>(przechowywane w magazynie haseł)</translation>
    </message>
    <message>
        <source>Address book: %1</source>
        <translation>Książka adresowa: %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Wyszukiwanie książek adresowych...</translation>
    </message>
    <message>
        <source>The server has no address book for this user.</source>
        <translation>Serwer nie ma książki adresowej dla tego użytkownika.</translation>
    </message>
    <message>
        <source>Found one address book. Press Save to keep it in step.</source>
        <translation>Znaleziono jedną książkę adresową. Kliknij Zapisz, aby ją synchronizować.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Pick one and press Save.</source>
        <translation>
            <numerusform>Znaleziono %n książkę adresową. Wybierz jedną i kliknij Zapisz.</numerusform>
            <numerusform>Znaleziono %n książki adresowe. Wybierz jedną i kliknij Zapisz.</numerusform>
            <numerusform>Znaleziono %n książek adresowych. Wybierz jedną i kliknij Zapisz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Find Address Books first, then pick the address book to keep in step.</source>
        <translation>Najpierw kliknij Znajdź książki adresowe, a potem wybierz książkę adresową do synchronizacji.</translation>
    </message>
    <message>
        <source>Please pick the address book to keep in step.</source>
        <translation>Wybierz książkę adresową do synchronizacji.</translation>
    </message>
    <message>
        <source>Please enter the password. %1</source>
        <translation>Podaj hasło. %1</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Nie udało się zapisać ustawień: %1</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Dalvor Sync</source>
        <translation>Dalvor – Synchronizacja</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Konfiguruj...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Merge Conflict...</source>
        <translation>&amp;Scal konflikt...</translation>
    </message>
    <message>
        <source> Both versions of a conflict side by side, to make them one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Obie wersje konfliktu obok siebie, aby je scalić</translation>
    </message>
    <message>
        <source>Sync automatically:</source>
        <translation>Automatycznie:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączona</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Co %n minutę</numerusform>
            <numerusform>Co %n minuty</numerusform>
            <numerusform>Co %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Co 4 godziny</translation>
    </message>
    <message>
        <source>Sync automatically</source>
        <translation>Synchronizuj automatycznie</translation>
    </message>
    <message>
        <source>Also at start and a few seconds after a change here; Off syncs only when you press Sync Now</source>
        <translation>Także przy starcie i kilka sekund po zmianie tutaj; Wyłączona synchronizuje tylko po kliknięciu Synchronizuj</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronizowanie...</translation>
    </message>
    <message>
        <source>The server could not be reached at %1:</source>
        <translation>Nie udało się połączyć z serwerem (%1):</translation>
    </message>
    <message>
        <source>The last sync, at %1, failed:</source>
        <translation>Ostatnia synchronizacja (%1) nie powiodła się:</translation>
    </message>
    <message>
        <source>
Trying again at %1.</source>
        <translation>
Ponowna próba o %1.</translation>
    </message>
    <message>
        <source>No account is set up yet: press Setup...</source>
        <translation>Nie skonfigurowano jeszcze konta: kliknij Konfiguruj...</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Reading the password...</source>
        <translation>Odczytywanie hasła...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
</context>
<context>
    <name>TrashCommands</name>
    <message>
        <source>Undo or Ctrl+Z brings the contact back</source>
        <translation>Cofnij lub Ctrl+Z przywraca kontakt</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <extracomment>The note&apos;s name for screen readers: the note, then its button.</extracomment>
        <translation>%1 Cofnij</translation>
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
    <name>UnsavedEdits</name>
    <message>
        <source>the new contact</source>
        <translation>nowy kontakt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source> Unsaved Changes</source>
        <translation> Niezapisane zmiany</translation>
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
    <name>frmAbout</name>
    <message>
        <source>About Contacts Manager</source>
        <translation>O menedżerze kontaktów</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Contact Manager</source>
        <translation>Menedżer kontaktów</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>The Dalvor Contact Manager developers</source>
        <translation>Twórcy programu Dalvor</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Wszelkie prawa zastrzeżone.</translation>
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
    <message>
        <source>Further phones</source>
        <translation>Inne telefony</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Further e-mails</source>
        <translation>Inne adresy e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Further addresses</source>
        <translation>Inne adresy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Further web addresses</source>
        <translation>Inne adresy WWW</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>home</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>domowy</translation>
    </message>
    <message>
        <source>work</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>służbowy</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>A mobile phone&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>komórkowy</translation>
    </message>
    <message>
        <source>fax</source>
        <extracomment>A fax number&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>faks</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>inny</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Details</source>
        <translation>Dalvor Contact Manager – Szczegóły</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Szczegóły: %1</translation>
    </message>
    <message>
        <source>Details of the new contact</source>
        <translation>Szczegóły nowego kontaktu</translation>
    </message>
    <message>
        <source>Load Photo</source>
        <translation>Wczytaj zdjęcie</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source> Photo Not Loaded</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Nie wczytano zdjęcia</translation>
    </message>
    <message>
        <source>The photo could not be loaded! (%1)</source>
        <translation>Nie udało się wczytać zdjęcia (%1).</translation>
    </message>
    <message>
        <source>The photo would make the contact too large to keep! (%1)</source>
        <translation>Ze zdjęciem kontakt byłby zbyt duży, aby go zapisać (%1).</translation>
    </message>
    <message>
        <source>The details could not be saved! (%1)</source>
        <translation>Nie udało się zapisać szczegółów (%1).</translation>
    </message>
    <message>
        <source> Details Not Saved</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Nie zapisano szczegółów</translation>
    </message>
    <message>
        <source>The details of %1 were changed by another program since they were opened here. Save your details over them, discard yours and show the details as they are now, or cancel and go on editing?</source>
        <translation>Szczegóły kontaktu %1 zostały zmienione przez inny program od czasu ich otwarcia tutaj. Zapisać swoje szczegóły zamiast nich, odrzucić swoje i pokazać obecne szczegóły czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source> Details Changed</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Szczegóły zmienione</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its details were opened here. Save it again, with everything it held and your details, discard your details, or cancel and go on editing?</source>
        <translation>Kontakt %1 został usunięty lub przemianowany przez inny program od czasu otwarcia tutaj jego szczegółów. Zapisać go ponownie, ze wszystkim, co zawierał, i ze swoimi szczegółami, odrzucić swoje szczegóły czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source>the new contact</source>
        <translation>nowego kontaktu</translation>
    </message>
    <message>
        <source>Save changes to the details of %1?</source>
        <translation>Zapisać zmiany w szczegółach: %1?</translation>
    </message>
    <message>
        <source> Unsaved Details</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Niezapisane szczegóły</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Dodaj telefon</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>Dodaj e-mail</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Dodaj adres</translation>
    </message>
    <message>
        <source>Add web address</source>
        <translation>Dodaj adres WWW</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Load photo</source>
        <translation>Wczytaj zdjęcie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Usuń zdjęcie</translation>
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
        <source>Department</source>
        <translation>Dział</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rola</translation>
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
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Group to add</source>
        <translation>Grupa do dodania</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Other details (read-only)</source>
        <translation>Inne szczegóły (tylko do odczytu)</translation>
    </message>
    <message>
        <source>Remove group %1</source>
        <translation>Usuń grupę %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>(unreadable line)</source>
        <translation>(nieczytelny wiersz)</translation>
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
    <name>frmMAPIOutXpress</name>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Dalvor Zediro Mailer</source>
        <translation>Poczta Dalvor Zediro</translation>
    </message>
    <message>
        <source>The message has been handed to your mail program to send...</source>
        <translation>Wiadomość przekazano do programu pocztowego w celu wysłania...</translation>
    </message>
    <message>
        <source>The message is too long to hand to your mail program, please shorten it...</source>
        <translation>Wiadomość jest zbyt długa, by przekazać ją do programu pocztowego; należy ją skrócić...</translation>
    </message>
    <message>
        <source>Dalvor  Zediro Mailer</source>
        <extracomment>The two blanks are the Windows program&apos;s own.</extracomment>
        <translation>Poczta Dalvor Zediro</translation>
    </message>
    <message>
        <source> Close - Exit </source>
        <translation> Zamknij - Zakończ </translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Send Email </source>
        <translation> Wyślij e-mail </translation>
    </message>
    <message>
        <source> New Email </source>
        <translation> Nowy e-mail </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Załącznik:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Treść:</translation>
    </message>
</context>
<context>
    <name>frmNotes</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Zachowaj &amp;moją</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj o&amp;bie</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Zapisz teraz swoje notatki w osobnym kontakcie, obok tamtego</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Notes</source>
        <translation>Menedżer kontaktów Dalvor - Notatki</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notatki: %1</translation>
    </message>
    <message>
        <source>Use spase bar to go to next line!</source>
        <extracomment>&quot;spase&quot; is the Windows program&apos;s own spelling of &quot;space&quot;.</extracomment>
        <translation>Aby przejść do następnego wiersza, należy użyć spacji.</translation>
    </message>
    <message>
        <source>they hold %1 characters; notes may hold at most %2</source>
        <translation>zawierają znaków: %1; notatki mogą zawierać najwyżej %2</translation>
    </message>
    <message>
        <source>The notes could not be saved! (%1)</source>
        <translation>Nie udało się zapisać notatek (%1).</translation>
    </message>
    <message>
        <source> Notes Not Saved</source>
        <translation> Nie zapisano notatek</translation>
    </message>
    <message>
        <source>The notes of %1 were changed by another program since they were opened here. Save your notes over them, discard yours and show the notes as they are now, or cancel and go on editing?</source>
        <translation>Inny program zmienił notatki kontaktu %1 od ich otwarcia tutaj. Zapisać swoje notatki w ich miejsce, odrzucić swoje i pokazać notatki w obecnej postaci, czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source> Notes Changed</source>
        <translation> Notatki zmienione</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its notes were opened here. Save it again, with everything it held and your notes, discard your notes, or cancel and go on editing?</source>
        <translation>Inny program usunął lub zmienił nazwę kontaktu %1 od otwarcia tutaj jego notatek. Zapisać go ponownie, ze wszystkim, co zawierał, i z notatkami, odrzucić notatki, czy anulować i kontynuować edycję?</translation>
    </message>
    <message>
        <source>the contact</source>
        <translation>kontaktu</translation>
    </message>
    <message>
        <source>Save changes to the notes of %1?</source>
        <translation>Zapisać zmiany w notatkach kontaktu %1?</translation>
    </message>
    <message>
        <source> Unsaved Notes</source>
        <translation> Niezapisane notatki</translation>
    </message>
</context>
<context>
    <name>frmPhoneMsg</name>
    <message>
        <source>Dalvor Contact Manager Login</source>
        <translation>Menedżer kontaktów Dalvor – logowanie</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Komunikat telefonu</translation>
    </message>
    <message>
        <source>Note:  Phone dialer will only work if a data-fax modem is installed on your PC and a microphone and speakers.</source>
        <translation>Uwaga: wybieranie numerów działa tylko wtedy, gdy w komputerze jest modem danych/faksu oraz mikrofon i głośniki.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Nie pokazuj więcej.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>frmPhone_Dialer</name>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source> Status: Please Wait Loading....</source>
        <translation> Stan: Proszę czekać, wczytywanie....</translation>
    </message>
    <message>
        <source> Status:</source>
        <translation> Stan:</translation>
    </message>
    <message>
        <source> Status: No Dial Tone...</source>
        <translation> Stan: Brak sygnału wybierania...</translation>
    </message>
    <message>
        <source> Status: Dialing %1....</source>
        <translation> Stan: Wybieranie %1....</translation>
    </message>
    <message>
        <source>No modem detected!</source>
        <translation>Nie wykryto modemu.</translation>
    </message>
    <message>
        <source>COM2: not available. Change the CommPort property to another port.</source>
        <translation>COM2: niedostępny. Należy ustawić we właściwości CommPort inny port.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dzwoń</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kasuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Dalvor Phone Dialer</source>
        <translation>Wybieranie numerów Dalvor</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Wybieranie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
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
        <translation>Dalvor Contact Manager – Logowanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Show password  login on start-up of program</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Logowanie hasłem przy starcie programu</translation>
    </message>
    <message>
        <source>Print notes when printing a contact</source>
        <translation>Drukuj notatki przy drukowaniu kontaktu</translation>
    </message>
    <message>
        <source>Print notes when printing all contacts</source>
        <translation>Drukuj notatki przy drukowaniu wszystkich</translation>
    </message>
    <message>
        <source>List contacts by surname</source>
        <translation>Sortuj kontakty według nazwiska</translation>
    </message>
    <message>
        <source>Show birthdays of today and tomorrow at start</source>
        <translation>Pokazuj przy starcie dzisiejsze i jutrzejsze urodziny</translation>
    </message>
    <message>
        <source>Print all contacts as a compact list</source>
        <translation>Drukuj wszystkie kontakty jako zwartą listę</translation>
    </message>
    <message>
        <source>Keep deleted contacts in the trash (days):</source>
        <translation>Przechowuj usunięte kontakty w koszu (dni):</translation>
    </message>
    <message>
        <source>Days deleted contacts stay in the trash</source>
        <translation>Liczba dni przechowywania usuniętych kontaktów w koszu</translation>
    </message>
    <message>
        <source>Call phone numbers with:</source>
        <translation>Dzwoń na numery przez:</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>Pytaj za każdym razem</translation>
    </message>
    <message>
        <source>Call phone numbers with</source>
        <translation>Dzwoń na numery przez</translation>
    </message>
    <message>
        <source>Modem: the modem, or the desktop&apos;s program for calls when no modem is found. Desktop: the desktop&apos;s program for calls (a tel: link).</source>
        <translation>Modem: modem lub, gdy nie znaleziono modemu, program pulpitu do połączeń. Pulpit: program pulpitu do połączeń (odnośnik tel:).</translation>
    </message>
    <message>
        <source>Keep earlier versions:</source>
        <translation>Zachowuj wersje:</translation>
    </message>
    <message>
        <source>Earlier versions kept of a contact</source>
        <translation>Liczba zachowywanych wcześniejszych wersji kontaktu</translation>
    </message>
    <message>
        <source>for days:</source>
        <translation>dni:</translation>
    </message>
    <message>
        <source>Days earlier versions are kept</source>
        <translation>Liczba dni przechowywania wcześniejszych wersji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>msgBoxNotInstalled</name>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Menedżer kontaktów Dalvor</translation>
    </message>
    <message>
        <source>No email account found on this computer.</source>
        <translation>Nie znaleziono konta e-mail.</translation>
    </message>
    <message>
        <source>If you think that this is a program error, please contact your vendor&apos;s technical suport.</source>
        <extracomment>&quot;suport&quot; is the Windows program&apos;s own spelling of &quot;support&quot;.</extracomment>
        <translation>Jeśli to błąd programu, należy skontaktować się z pomocą techniczną dostawcy.</translation>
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
