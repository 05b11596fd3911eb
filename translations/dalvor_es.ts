<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressBookDiscovery</name>
    <message>
        <source>No address book was found at %1</source>
        <translation>No se encontró ninguna libreta de direcciones en %1</translation>
    </message>
    <message>
        <source>%1 is not a CardDAV server or address book</source>
        <translation>%1 no es un servidor CardDAV ni una libreta de direcciones</translation>
    </message>
    <message>
        <source>The server has no address book for this user</source>
        <translation>El servidor no tiene ninguna libreta de direcciones para este usuario</translation>
    </message>
</context>
<context>
    <name>AutoSync</name>
    <message>
        <source>Reading the password...</source>
        <translation>Leyendo la contraseña...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>BirthdayCalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Cumpleaños: %1</translation>
    </message>
    <message>
        <source>Year of birth not known: the year %1 only stands in for it.</source>
        <translation>Año de nacimiento desconocido: el año %1 solo lo sustituye.</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <extracomment>The calendar&apos;s name, as calendar programs show it.</extracomment>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 es %2, no un archivo normal; no se escribió nada en él</translation>
    </message>
    <message numerus="yes">
        <source>%n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>%n archivo de contacto cuyo nombre no es UTF-8 válido</numerusform>
            <numerusform>%n archivos de contacto cuyos nombres no son UTF-8 válido</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays exported: %1</source>
        <translation>Cumpleaños exportados: %1</translation>
    </message>
    <message>
        <source>The calendar was not written: %1</source>
        <translation>No se escribió el calendario: %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
</context>
<context>
    <name>BirthdayCommand</name>
    <message>
        <source>No birthdays today.</source>
        <translation>Hoy no hay cumpleaños.</translation>
    </message>
    <message numerus="yes">
        <source>No birthdays in the next %n days.</source>
        <translation>
            <numerusform>No hay cumpleaños en %n día.</numerusform>
            <numerusform>No hay cumpleaños en los próximos %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
    <message numerus="yes">
        <source>Not read: %n contact file(s) whose names are not valid UTF-8</source>
        <translation>
            <numerusform>No leído: %n archivo de contacto cuyo nombre no es UTF-8 válido</numerusform>
            <numerusform>No leídos: %n archivos de contacto cuyos nombres no son UTF-8 válido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>turns %n</source>
        <translation>
            <numerusform>cumple %n año</numerusform>
            <numerusform>cumple %n años</numerusform>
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
        <translation>dddd d 'de' MMMM</translation>
    </message>
    <message>
        <source>Dalvor Upcoming Birthdays</source>
        <translation>Dalvor – Próximos cumpleaños</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Próximos cumpleaños</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Leyendo los contactos...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
            <numerusform>No hay cumpleaños en %n día.</numerusform>
            <numerusform>No hay cumpleaños en los próximos %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Birthdays in the next %n days:</source>
        <translation>
            <numerusform>Cumpleaños en %n día:</numerusform>
            <numerusform>Cumpleaños en los próximos %n días:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  (%n contact(s) could not be read)</source>
        <extracomment>The list&apos;s heading, then how many contacts could not be read; the two blanks are kept.</extracomment>
        <translation>
            <numerusform>%1  (no se pudo leer %n contacto)</numerusform>
            <numerusform>%1  (no se pudieron leer %n contactos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A number of seconds with a fraction, such as 2.5.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The answer of the server %1 was larger than %2, the most one answer may hold, and was not read</source>
        <translation>La respuesta del servidor %1 superaba %2, el máximo que puede tener una respuesta, y no se leyó</translation>
    </message>
    <message>
        <source>The server %1 did not finish its answer within %2, the longest one request may take</source>
        <translation>El servidor %1 no terminó su respuesta en %2, lo máximo que puede durar una solicitud</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 and was given up</source>
        <translation>El servidor %1 no envió nada durante %2 y se abandonó</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified (%2); nothing was sent to it</source>
        <translation>No se pudo verificar el certificado de %1 (%2); no se le envió nada</translation>
    </message>
    <message>
        <source>The server %1 refused the connection: is it running?</source>
        <translation>El servidor %1 rechazó la conexión: ¿está en funcionamiento?</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>No se encontró el servidor %1</translation>
    </message>
    <message>
        <source>A secure connection to %1 could not be made: %2</source>
        <translation>No se pudo establecer una conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>La conexión con %1 falló: %2</translation>
    </message>
    <message>
        <source>%1 is another server than %2, the one set up: the password is not sent there. If that is the right address, set up the sync with it</source>
        <translation>%1 es un servidor distinto de %2, el configurado: la contraseña no se envía allí. Si es la dirección correcta, configure la sincronización con ella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address</source>
        <translation>«%1» no es una dirección de servidor</translation>
    </message>
    <message>
        <source>%1 uses http://, which would send the password and the contacts unencrypted; use https://</source>
        <translation>%1 usa http://, que enviaría la contraseña y los contactos sin cifrar; use https://</translation>
    </message>
    <message>
        <source>%1 is not an http:// or https:// address</source>
        <translation>%1 no es una dirección http:// ni https://</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not followed: %2</source>
        <translation>El servidor redirigió la solicitud a %1, lo que no se sigue: %2</translation>
    </message>
    <message>
        <source>it sent it on too many times</source>
        <translation>la redirigió demasiadas veces</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password</source>
        <translation>El servidor %1 rechazó el nombre de usuario o la contraseña</translation>
    </message>
    <message>
        <source>The server %1 does not allow this user to reach %2</source>
        <translation>El servidor %1 no permite a este usuario acceder a %2</translation>
    </message>
    <message>
        <source>There is no address book at %1</source>
        <translation>No hay ninguna libreta de direcciones en %1</translation>
    </message>
    <message>
        <source>The server %1 answered with error %2</source>
        <translation>El servidor %1 respondió con el error %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardDavSync</name>
    <message>
        <source>Sync failed: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
    <message>
        <source>Fetched: %1</source>
        <translation>Recibidos: %1</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Enviados: %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Eliminados aquí: %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Eliminados en el servidor: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflictos: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazados: %1</translation>
    </message>
    <message>
        <source>Not synced: %1</source>
        <translation>Sin sincronizar: %1</translation>
    </message>
</context>
<context>
    <name>ContactDetails</name>
    <message>
        <source>(%1 bytes of data)</source>
        <translation>(%1 bytes de datos)</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ya no existe.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since it was read.</source>
        <translation>%1 se ha modificado en otro lugar desde que se leyó.</translation>
    </message>
</context>
<context>
    <name>ContactPhoto</name>
    <message>
        <source>the file holds no image</source>
        <translation>el archivo no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>%1 is not a JPEG or PNG image</source>
        <translation>%1 no es una imagen JPEG ni PNG</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>%1 day</source>
        <extracomment>A date box&apos;s day, for screen readers: &quot;Birthday day&quot;.</extracomment>
        <translation>%1, día</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1, mes</translation>
    </message>
    <message>
        <source>%1 year, optional</source>
        <translation>%1, año, opcional</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>sin año</translation>
    </message>
</context>
<context>
    <name>DetailsCommand</name>
    <message>
        <source>Please highlight name to view details! </source>
        <extracomment>The odd trailing blank and the title&apos;s leading one are the Windows program&apos;s.</extracomment>
        <translation>Seleccione un nombre para ver los detalles.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Seleccionar un nombre</translation>
    </message>
</context>
<context>
    <name>DuplicateFinder</name>
    <message>
        <source>Similar names at the same company</source>
        <translation>Nombres parecidos en la misma empresa</translation>
    </message>
    <message>
        <source>Name and surname swapped, same company</source>
        <translation>Nombre y apellido intercambiados, misma empresa</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Mismo nombre</translation>
    </message>
    <message>
        <source>Same e-mail address: %1</source>
        <translation>Misma dirección de correo: %1</translation>
    </message>
    <message>
        <source>Same phone number: %1</source>
        <translation>Mismo número de teléfono: %1</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Dalvor Duplicates</source>
        <translation>Dalvor – Duplicados</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Duplicados probables</translation>
    </message>
    <message>
        <source>&amp;Merge...</source>
        <translation>&amp;Combinar...</translation>
    </message>
    <message>
        <source>&amp;Find Again</source>
        <translation>&amp;Buscar de nuevo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> Make the contacts of the group one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Combinar los contactos del grupo en uno</translation>
    </message>
    <message>
        <source> Look for duplicates again </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Buscar duplicados de nuevo</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>No likely duplicates found.</source>
        <translation>No se encontraron duplicados probables.</translation>
    </message>
    <message>
        <source>1 group of likely duplicates:</source>
        <translation>1 grupo de duplicados probables:</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of likely duplicates:</source>
        <translation>
            <numerusform>%n grupo de duplicados probables:</numerusform>
            <numerusform>%n grupos de duplicados probables:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryRow</name>
    <message>
        <source>%1 label</source>
        <extracomment>A phone&apos;s, e-mail&apos;s, address&apos;s or web address&apos;s label box, for screen readers.</extracomment>
        <translation>%1, etiqueta</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>For screen readers: &quot;Remove phone&quot;, &quot;Remove e-mail&quot;...</extracomment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>GateWindow</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>MergeWindow</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Dalvor Merge</source>
        <translation>Dalvor – Combinar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Choose the value to keep of each field:</source>
        <translation>Elija el valor que se conserva de cada campo:</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Combinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Make these contacts one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Combinar estos contactos en uno</translation>
    </message>
    <message>
        <source>These contacts cannot be merged: %1</source>
        <translation>Estos contactos no se pueden combinar: %1</translation>
    </message>
    <message>
        <source> Merge</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A field&apos;s caption before its values: &quot;Name:&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of both is kept, the notes are joined, and the others go to the trash.</source>
        <translation>Se conserva el contacto del nombre elegido, con su foto. Se conservan todos los demás teléfonos, correos, direcciones, direcciones web y grupos de ambos, se unen las notas y el otro contacto va a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>The contact of the name chosen is kept, with its photo. Every further phone, e-mail, address, web address and group of all %n is kept, the notes are joined, and the others go to the trash.</source>
        <translation>
            <numerusform>Se conserva el contacto del nombre elegido, con su foto. Se conservan todos los demás teléfonos, correos, direcciones, direcciones web y grupos de los %n, se unen las notas y los demás van a la papelera.</numerusform>
            <numerusform>Se conserva el contacto del nombre elegido, con su foto. Se conservan todos los demás teléfonos, correos, direcciones, direcciones web y grupos de los %n, se unen las notas y los demás van a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Nothing was merged; the window now shows the contacts as they are.</source>
        <translation>%1 No se combinó nada; la ventana muestra ahora los contactos tal como están.</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1</source>
        <translation>No se pudieron combinar los contactos: %1</translation>
    </message>
    <message>
        <source>Merged into %1, but these stayed where they were:
%2</source>
        <translation>Combinado en %1, pero estos se quedaron donde estaban:
%2</translation>
    </message>
</context>
<context>
    <name>PasswordCommand</name>
    <message>
        <source>The password command &quot;%1&quot; crashed.</source>
        <translation>El comando de contraseña «%1» se bloqueó.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; failed with exit code %2%3</source>
        <translation>El comando de contraseña «%1» falló con el código de salida %2%3</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; printed no password.</source>
        <translation>El comando de contraseña «%1» no mostró ninguna contraseña.</translation>
    </message>
    <message>
        <source>The password command is empty.</source>
        <translation>El comando de contraseña está vacío.</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; could not be started: %2</source>
        <translation>No se pudo iniciar el comando de contraseña «%1»: %2</translation>
    </message>
    <message>
        <source>The password command &quot;%1&quot; gave no answer within %2 seconds and was stopped.</source>
        <translation>El comando de contraseña «%1» no respondió en %2 segundos y se detuvo.</translation>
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
        <translation>Suelte aquí una imagen JPEG o PNG, o haga clic para cargar una</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Sin foto</translation>
    </message>
</context>
<context>
    <name>SyncAccount</name>
    <message>
        <source>Please enter the server&apos;s address (URL).</source>
        <translation>Introduzca la dirección (URL) del servidor.</translation>
    </message>
    <message>
        <source>Please enter your user name on the server.</source>
        <translation>Introduzca su nombre de usuario en el servidor.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync failed: no CardDAV address book is set up ([CardDAV] AddressBook in %1)</source>
        <extracomment>[CardDAV] and AddressBook name the section and key in the settings file; kept as they are.</extracomment>
        <translation>Error de sincronización: no hay ninguna libreta de direcciones CardDAV configurada ([CardDAV] AddressBook en %1)</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
</context>
<context>
    <name>SyncLocal</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>otro programa modificó el archivo desde que se leyó</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 cannot be read</source>
        <translation>No se puede leer la carpeta de contactos %1</translation>
    </message>
    <message>
        <source>The contacts&apos; folder %1 is not there</source>
        <translation>La carpeta de contactos %1 no existe</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SyncPassword</name>
    <message>
        <source>the secret store gave no answer within %1 seconds</source>
        <translation>el almacén de secretos no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>No password is stored for %1 in the desktop&apos;s secret store. Enter it in the sync setup.</source>
        <translation>No hay ninguna contraseña guardada para %1 en el almacén de secretos del escritorio. Introdúzcala en la configuración de la sincronización.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop&apos;s secret store: %1. Without a secret store, set a password command in the sync setup.</source>
        <translation>No se pudo leer la contraseña del almacén de secretos del escritorio: %1. Sin almacén de secretos, establezca un comando de contraseña en la configuración de la sincronización.</translation>
    </message>
    <message>
        <source>The password could not be stored in the desktop&apos;s secret store: %1. Without a secret store, set a password command instead; the password is never kept in a file.</source>
        <translation>No se pudo guardar la contraseña en el almacén de secretos del escritorio: %1. Sin almacén de secretos, establezca en su lugar un comando de contraseña; la contraseña nunca se guarda en un archivo.</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <source>No address book is chosen; set up the sync first</source>
        <translation>No se ha elegido ninguna libreta de direcciones; configure primero la sincronización</translation>
    </message>
    <message>
        <source>The sync state %1 cannot be read (%2)</source>
        <translation>No se puede leer el estado de sincronización %1 (%2)</translation>
    </message>
    <message>
        <source>Asking the server for changes</source>
        <translation>Consultando los cambios en el servidor</translation>
    </message>
    <message>
        <source>%1 did not answer as a CardDAV address book</source>
        <translation>%1 no respondió como una libreta de direcciones CardDAV</translation>
    </message>
    <message>
        <source>The server&apos;s list of changes stayed incomplete: it cut the list short without a way to ask for the rest</source>
        <translation>La lista de cambios del servidor quedó incompleta: la cortó sin ofrecer forma de pedir el resto</translation>
    </message>
    <message>
        <source>%1: named by the server, but not in the address book %2; left alone</source>
        <translation>%1: indicado por el servidor, pero no está en la libreta de direcciones %2; se deja como está</translation>
    </message>
    <message>
        <source>%1: deleted on the server, but the file here cannot be read (%2); the file is kept</source>
        <translation>%1: eliminado en el servidor, pero no se puede leer el archivo local (%2); se conserva el archivo</translation>
    </message>
    <message>
        <source>%1: the file here cannot be read (%2); its card on the server is left as it is</source>
        <translation>%1: no se puede leer el archivo local (%2); su tarjeta en el servidor se deja como está</translation>
    </message>
    <message>
        <source>%1: deleted on the server but changed here; yours is kept and sent again</source>
        <translation>%1: eliminado en el servidor pero modificado aquí; se conserva su versión y se envía de nuevo</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read (%2); not sent</source>
        <translation>%1: no se puede leer el archivo (%2); no se envió</translation>
    </message>
    <message>
        <source>%1: open for editing here; left for the next sync</source>
        <translation>%1: abierto para edición aquí; se deja para la próxima sincronización</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Se detuvo la sincronización.</translation>
    </message>
    <message>
        <source>Fetching cards</source>
        <translation>Recibiendo tarjetas</translation>
    </message>
    <message>
        <source>%1: changed by another program while the sync ran; left for the next sync</source>
        <translation>%1: otro programa lo modificó durante la sincronización; se deja para la próxima</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be read (%2)</source>
        <translation>%1: no se pudo leer la tarjeta del servidor (%2)</translation>
    </message>
    <message>
        <source>changed here and on the server</source>
        <translation>modificado aquí y en el servidor</translation>
    </message>
    <message>
        <source>differs from the server&apos;s card of the same UID</source>
        <translation>difiere de la tarjeta del servidor con el mismo UID</translation>
    </message>
    <message>
        <source>%1: the server&apos;s card could not be written here (%2); it stays on the server</source>
        <translation>%1: no se pudo escribir aquí la tarjeta del servidor (%2); se queda en el servidor</translation>
    </message>
    <message>
        <source>%1: renamed on the server to &quot;%2&quot; but changed here meanwhile; yours is kept and sent again</source>
        <translation>%1: renombrado en el servidor como «%2» pero modificado aquí entretanto; se conserva su versión y se envía de nuevo</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>%1: the file here gives no contact (it is empty, or not a contact file); the server&apos;s version is kept, the file as it was is saved as &quot;%2&quot;</source>
        <translation>%1: el archivo local no contiene ningún contacto (está vacío o no es un archivo de contacto); se conserva la versión del servidor y el archivo anterior se guarda como «%2»</translation>
    </message>
    <message>
        <source>%1: %2; the server&apos;s version is kept, yours is saved as &quot;%3&quot;</source>
        <translation>%1: %2; se conserva la versión del servidor y la suya se guarda como «%3»</translation>
    </message>
    <message>
        <source>Sending changes</source>
        <translation>Enviando cambios</translation>
    </message>
    <message>
        <source>%1: the file gives no contact (it is empty, or not a contact file); not sent</source>
        <translation>%1: el archivo no contiene ningún contacto (está vacío o no es un archivo de contacto); no se envió</translation>
    </message>
    <message>
        <source>%1: the server refused to delete it (error %2)</source>
        <translation>%1: el servidor se negó a eliminarlo (error %2)</translation>
    </message>
    <message>
        <source>%1: refused by the server (error %2%3)</source>
        <translation>%1: rechazado por el servidor (error %2%3)</translation>
    </message>
    <message>
        <source>
The sync stopped partway; what it completed is kept, and the next sync goes on from there.</source>
        <translation>
La sincronización se detuvo a medias; lo completado se conserva y la próxima sincronización continúa desde ahí.</translation>
    </message>
    <message>
        <source> (The sync state could not be saved: %1.)</source>
        <translation> (No se pudo guardar el estado de sincronización: %1.)</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
No se cambió nada.</translation>
    </message>
    <message>
        <source>The sync state %1 could not be saved: %2</source>
        <translation>No se pudo guardar el estado de sincronización %1: %2</translation>
    </message>
    <message>
        <source>%1; nothing was synced</source>
        <translation>%1; no se sincronizó nada</translation>
    </message>
</context>
<context>
    <name>SyncSetup</name>
    <message>
        <source> Sync Setup</source>
        <extracomment>The title of this window&apos;s message boxes; the leading blank is the Windows program&apos;s.</extracomment>
        <translation>Configuración de la sincronización</translation>
    </message>
    <message>
        <source>Dalvor Sync Setup</source>
        <translation>Dalvor – Configuración de la sincronización</translation>
    </message>
    <message>
        <source>Sync Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Server or address book URL</source>
        <translation>URL del servidor o de la libreta de direcciones</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Or a command that prints the password (optional)</source>
        <translation>O un comando que muestre la contraseña (opcional)</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Buscar libretas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(kept in the secret store)</source>
        <translation>(guardada en el almacén de secretos)</translation>
    </message>
    <message>
        <source>Address book: %1</source>
        <translation>Libreta de direcciones: %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Buscando libretas de direcciones...</translation>
    </message>
    <message>
        <source>The server has no address book for this user.</source>
        <translation>El servidor no tiene ninguna libreta de direcciones para este usuario.</translation>
    </message>
    <message>
        <source>Found one address book. Press Save to keep it in step.</source>
        <translation>Se encontró una libreta de direcciones. Pulse Guardar para sincronizarla.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n address books. Pick one and press Save.</source>
        <translation>
            <numerusform>Se encontró %n libreta de direcciones. Elija una y pulse Guardar.</numerusform>
            <numerusform>Se encontraron %n libretas de direcciones. Elija una y pulse Guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Find Address Books first, then pick the address book to keep in step.</source>
        <translation>Pulse primero Buscar libretas y después elija la libreta de direcciones que se sincroniza.</translation>
    </message>
    <message>
        <source>Please pick the address book to keep in step.</source>
        <translation>Elija la libreta de direcciones que se sincroniza.</translation>
    </message>
    <message>
        <source>Please enter the password. %1</source>
        <translation>Introduzca la contraseña. %1</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>SyncWindow</name>
    <message>
        <source>Dalvor Sync</source>
        <translation>Dalvor – Sincronización</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Merge Conflict...</source>
        <translation>&amp;Combinar conflicto...</translation>
    </message>
    <message>
        <source> Both versions of a conflict side by side, to make them one </source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Las dos versiones de un conflicto, una junto a otra, para combinarlas</translation>
    </message>
    <message>
        <source>Sync automatically:</source>
        <translation>Automática:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada %n minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 4 hours</source>
        <translation>Cada 4 horas</translation>
    </message>
    <message>
        <source>Sync automatically</source>
        <translation>Sincronizar automáticamente</translation>
    </message>
    <message>
        <source>Also at start and a few seconds after a change here; Off syncs only when you press Sync Now</source>
        <translation>También al iniciar y unos segundos después de un cambio aquí; Desactivada solo sincroniza al pulsar Sincronizar</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>The server could not be reached at %1:</source>
        <translation>No se pudo contactar con el servidor el %1:</translation>
    </message>
    <message>
        <source>The last sync, at %1, failed:</source>
        <translation>La última sincronización, el %1, falló:</translation>
    </message>
    <message>
        <source>
Trying again at %1.</source>
        <translation>
Se volverá a intentar a las %1.</translation>
    </message>
    <message>
        <source>No account is set up yet: press Setup...</source>
        <translation>Aún no hay ninguna cuenta configurada: pulse Configurar...</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Reading the password...</source>
        <translation>Leyendo la contraseña...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
</context>
<context>
    <name>frmDetails</name>
    <message>
        <source>Further phones</source>
        <translation>Otros teléfonos</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Further e-mails</source>
        <translation>Otros correos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Further addresses</source>
        <translation>Otras direcciones</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Further web addresses</source>
        <translation>Otras direcciones web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>home</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>casa</translation>
    </message>
    <message>
        <source>work</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>trabajo</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>A mobile phone&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>móvil</translation>
    </message>
    <message>
        <source>fax</source>
        <extracomment>A fax number&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>fax</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>A phone&apos;s, e-mail&apos;s or address&apos;s label as shown; the card keeps the English word.</extracomment>
        <translation>otro</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Details</source>
        <translation>Dalvor Contact Manager – Detalles</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Detalles: %1</translation>
    </message>
    <message>
        <source>Details of the new contact</source>
        <translation>Detalles del contacto nuevo</translation>
    </message>
    <message>
        <source>Load Photo</source>
        <translation>Cargar foto</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source> Photo Not Loaded</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Foto no cargada</translation>
    </message>
    <message>
        <source>The photo could not be loaded! (%1)</source>
        <translation>No se pudo cargar la foto (%1).</translation>
    </message>
    <message>
        <source>The photo would make the contact too large to keep! (%1)</source>
        <translation>Con la foto, el contacto sería demasiado grande para guardarlo (%1).</translation>
    </message>
    <message>
        <source>The details could not be saved! (%1)</source>
        <translation>No se pudieron guardar los detalles (%1).</translation>
    </message>
    <message>
        <source> Details Not Saved</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Detalles no guardados</translation>
    </message>
    <message>
        <source>The details of %1 were changed by another program since they were opened here. Save your details over them, discard yours and show the details as they are now, or cancel and go on editing?</source>
        <translation>Otro programa ha modificado los detalles de %1 desde que se abrieron aquí. ¿Guardar sus detalles encima, descartar los suyos y mostrar los detalles actuales, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source> Details Changed</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Detalles modificados</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its details were opened here. Save it again, with everything it held and your details, discard your details, or cancel and go on editing?</source>
        <translation>Otro programa ha eliminado o renombrado %1 desde que se abrieron aquí sus detalles. ¿Guardarlo de nuevo, con todo lo que contenía y sus detalles, descartar sus detalles, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source>the new contact</source>
        <translation>el contacto nuevo</translation>
    </message>
    <message>
        <source>Save changes to the details of %1?</source>
        <translation>¿Guardar los cambios en los detalles de %1?</translation>
    </message>
    <message>
        <source> Unsaved Details</source>
        <extracomment>The blanks around the text are the Windows program&apos;s; a translation needs none.</extracomment>
        <translation>Detalles sin guardar</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Añadir teléfono</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>Añadir correo</translation>
    </message>
    <message>
        <source>Add address</source>
        <translation>Añadir dirección</translation>
    </message>
    <message>
        <source>Add web address</source>
        <translation>Añadir dirección web</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Load photo</source>
        <translation>Cargar foto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Group to add</source>
        <translation>Grupo que añadir</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Other details (read-only)</source>
        <translation>Otros detalles (solo lectura)</translation>
    </message>
    <message>
        <source>Remove group %1</source>
        <translation>Quitar el grupo %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>(unreadable line)</source>
        <translation>(línea ilegible)</translation>
    </message>
</context>
<context>
    <name>frmFirstLogin</name>
    <message>
        <source>First Login</source>
        <translation>Primer inicio de sesión</translation>
    </message>
    <message>
        <source>This is your first login in Dalvor Contact Manager, you have to enter a User Name and Password. </source>
        <translation>Primer inicio de sesión en Dalvor Contact Manager: introduzca un usuario y una contraseña. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter User Name and Password, try again!</source>
        <translation>Introduzca un nombre de usuario y una contraseña e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The user name and password could not be saved! (%1) No password is set.</source>
        <translation>No se han podido guardar el nombre de usuario y la contraseña (%1). No hay ninguna contraseña establecida.</translation>
    </message>
</context>
<context>
    <name>frmLogin2</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source> on start-up of program</source>
        <extracomment>Follows the check box &quot;Show login dialog&quot; on the same line; the leading blank is kept.</extracomment>
        <translation> al iniciar</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Spelt &quot;Ok&quot; in English as the Windows program does; not a model to copy.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show login dialog</source>
        <translation>Pedir contraseña</translation>
    </message>
    <message>
        <source>Invalid User Name or Password, try again!</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Dalvor  Contact Manager Login</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Dalvor Contact Manager – Inicio de sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show password  login on start-up of program</source>
        <extracomment>The double blank is the Windows program&apos;s; not a model to copy.</extracomment>
        <translation>Pedir la contraseña al iniciar el programa</translation>
    </message>
    <message>
        <source>Print notes when printing a contact</source>
        <translation>Imprimir las notas al imprimir un contacto</translation>
    </message>
    <message>
        <source>Print notes when printing all contacts</source>
        <translation>Imprimir las notas al imprimir todos</translation>
    </message>
    <message>
        <source>List contacts by surname</source>
        <translation>Ordenar los contactos por apellido</translation>
    </message>
    <message>
        <source>Show birthdays of today and tomorrow at start</source>
        <translation>Mostrar al iniciar los cumpleaños de hoy y mañana</translation>
    </message>
    <message>
        <source>Print all contacts as a compact list</source>
        <translation>Imprimir todos los contactos como lista compacta</translation>
    </message>
    <message>
        <source>Keep deleted contacts in the trash (days):</source>
        <translation>Tiempo en la papelera (días):</translation>
    </message>
    <message>
        <source>Days deleted contacts stay in the trash</source>
        <translation>Días que los contactos eliminados permanecen en la papelera</translation>
    </message>
    <message>
        <source>Call phone numbers with:</source>
        <translation>Llamar a los números con:</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Ask each time</source>
        <translation>Preguntar cada vez</translation>
    </message>
    <message>
        <source>Call phone numbers with</source>
        <translation>Llamar a los números con</translation>
    </message>
    <message>
        <source>Modem: the modem, or the desktop&apos;s program for calls when no modem is found. Desktop: the desktop&apos;s program for calls (a tel: link).</source>
        <translation>Módem: el módem, o el programa de llamadas del escritorio si no se encuentra ningún módem. Escritorio: el programa de llamadas del escritorio (un enlace tel:).</translation>
    </message>
    <message>
        <source>Keep earlier versions:</source>
        <translation>Conservar versiones:</translation>
    </message>
    <message>
        <source>Earlier versions kept of a contact</source>
        <translation>Versiones anteriores que se conservan de un contacto</translation>
    </message>
    <message>
        <source>for days:</source>
        <translation>días:</translation>
    </message>
    <message>
        <source>Days earlier versions are kept</source>
        <translation>Días que se conservan las versiones anteriores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
