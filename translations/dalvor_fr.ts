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
    <name>CardDavClient</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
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
    <name>ContactDetails</name>
    <message>
        <source>(%1 bytes of data)</source>
        <translation>(%1 octets de données)</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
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
    <message>
        <source>%1; nothing was synced</source>
        <translation>%1 ; rien n'a été synchronisé</translation>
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
    <name>frmDetails</name>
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
</TS>
