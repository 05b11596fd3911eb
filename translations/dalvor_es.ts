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
    <name>Address_Contact_Manager</name>
    <message>
        <source>Contact Manager</source>
        <translation>Gestor de contactos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the data folder %1 are left out of the list: their names are not valid UTF-8. Rename them to see them listed. </source>
        <translation>
            <numerusform>%n archivo de la carpeta de datos %1 no aparece en la lista: su nombre no es UTF-8 válido. Cámbiele el nombre para que aparezca. </numerusform>
            <numerusform>%n archivos de la carpeta de datos %1 no aparecen en la lista: sus nombres no son UTF-8 válido. Cámbieles el nombre para que aparezcan. </numerusform>
        </translation>
    </message>
    <message>
        <source> Contacts Left Out</source>
        <translation> Contactos omitidos</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Gestor de contactos Dalvor</translation>
    </message>
    <message>
        <source> About Ombrel Contact Manager </source>
        <translation> Acerca de Ombrel Contact Manager </translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Print All Contacts</source>
        <translation>Imprimir todos</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Copia/Restaurar</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importar/Exportar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source> Find a contact by any word of any field </source>
        <translation> Buscar un contacto por cualquier palabra de cualquier campo </translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source> List all contacts or the contacts of one group </source>
        <translation> Mostrar todos los contactos o los de un grupo </translation>
    </message>
    <message>
        <source>Group...</source>
        <translation>Grupo...</translation>
    </message>
    <message>
        <source> Rename or remove the chosen group </source>
        <translation> Cambiar el nombre del grupo elegido o quitarlo </translation>
    </message>
    <message>
        <source>By surname</source>
        <translation>Por apellido</translation>
    </message>
    <message>
        <source> List the contacts as &quot;Surname, Name&quot; </source>
        <translation> Mostrar los contactos como «Apellido, Nombre» </translation>
    </message>
    <message>
        <source>names only: reading the other fields</source>
        <translation>solo nombres: leyendo el resto</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source> Deleted contacts: restore them (Ctrl+T) </source>
        <translation> Contactos eliminados: restaurarlos (Ctrl+T) </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source> Earlier versions of the selected contact: restore one (Ctrl+H) </source>
        <translation> Versiones anteriores del contacto seleccionado: restaurar una (Ctrl+H) </translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source> Find contacts that are one person and merge them (Ctrl+Shift+D) </source>
        <translation> Buscar contactos de una misma persona y combinarlos (Ctrl+Mayús+D) </translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source> Bring the deleted contact back (Ctrl+Z) </source>
        <translation> Recuperar el contacto eliminado (Ctrl+Z) </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Mantener la mía</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation> Seguir editando: Guardar escribe su versión sobre la otra </translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantener am&amp;bas</translation>
    </message>
    <message>
        <source> Save your version now as a contact of its own, beside the other one </source>
        <translation> Guardar ahora su versión como un contacto propio, junto al otro </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>AppFolder</name>
    <message>
        <source>Access is denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>the default settings could not be written</source>
        <translation>no se pudo escribir la configuración predeterminada</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, al crear el archivo temporal</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, al establecer los permisos del archivo</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, al escribir el archivo</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, al volcar el archivo al disco</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, al cerrar el archivo</translation>
    </message>
    <message>
        <source>%1, while flushing the folder to the disk</source>
        <translation>%1, al volcar la carpeta al disco</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, al reemplazar el archivo</translation>
    </message>
    <message>
        <source>%1, while creating the file</source>
        <translation>%1, al crear el archivo</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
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
        <translation>Leyendo la contraseña...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Backup Error: Backup already exist, delete old backup first! or wrong drive letter! or no flopy in drive! or floppy full! </source>
        <extracomment>&quot;already exist&quot;, &quot;flopy&quot; and the blank at the end: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Error de copia de seguridad: ya existe una copia (elimine antes la anterior), la unidad es incorrecta, no hay ningún disco o está lleno.</translation>
    </message>
    <message>
        <source> Choose From Backup or Restore Option to Enter Path</source>
        <extracomment>Stands in both path boxes until Backup or Restore is chosen; the leading blank is kept.</extracomment>
        <translation> Elija Copia o Restaurar para escribir una ruta</translation>
    </message>
    <message>
        <source> Backup - Restore</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Copia - Restauración</translation>
    </message>
    <message>
        <source>Dalvor Bacup Restore</source>
        <extracomment>&quot;Bacup&quot;: kept as the Windows program shows it; translate the meaning.</extracomment>
        <translation>Dalvor Copia y restauración</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Backup - Restore</source>
        <translation>Copia - Restauración</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Source - Browse to where you saved the &apos;DalvorData&apos; folder</source>
        <translation>Origen - Busque la carpeta «DalvorData» guardada</translation>
    </message>
    <message>
        <source>No floppy disk in drive, please insert floppy disk!</source>
        <translation>No se encontró ningún disco extraíble. Inserte uno.</translation>
    </message>
    <message>
        <source>Please choose an option:  Backup or Restore! </source>
        <extracomment>The two blanks after the colon and the one at the end are kept as the Windows program shows them.</extracomment>
        <translation>Elija una opción: Copia o Restaurar.</translation>
    </message>
    <message>
        <source>Backing Up.....</source>
        <translation>Copiando…</translation>
    </message>
    <message>
        <source>Restoring.....</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Please choose the source folder first! </source>
        <translation>Elija primero la carpeta de origen.</translation>
    </message>
    <message>
        <source>Please choose the destination folder first! </source>
        <translation>Elija primero la carpeta de destino.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A file a restore left out, and what it is: &quot;notes (a FIFO)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error: %1 (%2)</source>
        <translation>Error de copia de seguridad: %1 (%2)</translation>
    </message>
    <message>
        <source>Backup Error!</source>
        <translation>Error de copia</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Copia realizada</translation>
    </message>
    <message>
        <source>Only contact files are restored. Left out, as they are no regular files:</source>
        <translation>Solo se restauran los archivos de contactos. Omitidos por no ser archivos normales:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Error!</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Restauración realizada</translation>
    </message>
    <message>
        <source>Restore finished</source>
        <translation>Restauración terminada</translation>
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
    <name>BirthdayCommands</name>
    <message>
        <source>Birthday today: %1</source>
        <translation>Cumpleaños hoy: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays today</source>
        <translation>
            <numerusform>%n cumpleaños hoy</numerusform>
            <numerusform>%n cumpleaños hoy</numerusform>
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
    <name>BirthdayOptions</name>
    <message numerus="yes">
        <source>--birthdays takes one number of days, not %n words.</source>
        <translation>
            <numerusform>--birthdays admite un número de días, no %n palabra.</numerusform>
            <numerusform>--birthdays admite un número de días, no %n palabras.</numerusform>
        </translation>
    </message>
    <message>
        <source>DAYS must be a whole number from 0 to %1, not &apos;%2&apos;.</source>
        <translation>DAYS debe ser un número entero de 0 a %1, no «%2».</translation>
    </message>
    <message>
        <source>Prints the birthdays of the next DAYS days (30 unless given), today first: the day, the name, the age turned and how far away, one contact a line, and ends.</source>
        <translation>Muestra los cumpleaños de los próximos DAYS días (30 si no se indica), empezando por hoy: el día, el nombre, la edad que se cumple y cuánto falta, un contacto por línea, y termina.</translation>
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
    <name>BorderlessWindow</name>
    <message>
        <source> Move </source>
        <translation> Mover </translation>
    </message>
    <message>
        <source> Minimize </source>
        <translation> Minimizar </translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Cerrar </translation>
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
    <name>CommandLine</name>
    <message>
        <source>Shows these options.</source>
        <translation>Muestra estas opciones.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>The arguments of %1.</source>
        <translation>Los argumentos de %1.</translation>
    </message>
    <message>
        <source>--%1 needs a value, not an empty one.</source>
        <translation>--%1 necesita un valor que no esté vacío.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2 only.</source>
        <translation>--%1 solo se puede usar con --%2.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 y --%2 no se pueden indicar juntos.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Use «%1 --help» para ver las opciones.</translation>
    </message>
</context>
<context>
    <name>ContactBatch</name>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>otro programa modificó el archivo después de leerlo</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>el nombre no es un nombre de archivo válido</translation>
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
    <name>ContactExport</name>
    <message>
        <source>the file was removed while the export ran</source>
        <translation>el archivo se eliminó durante la exportación</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: error, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written there</source>
        <translation>%1 es %2, no un archivo normal; no se escribió nada allí</translation>
    </message>
    <message>
        <source>1 contact was left out: its file name in %1 is not valid UTF-8; rename it to export it</source>
        <translation>Se omitió 1 contacto: su nombre de archivo en %1 no es UTF-8 válido; cámbiele el nombre para exportarlo</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts were left out: their file names in %2 are not valid UTF-8; rename them to export them</source>
        <translation>
            <numerusform>Se omitió %n contacto: su nombre de archivo en %2 no es UTF-8 válido; cámbiele el nombre para exportarlo</numerusform>
            <numerusform>Se omitieron %n contactos: sus nombres de archivo en %2 no son UTF-8 válido; cámbieles el nombre para exportarlos</numerusform>
        </translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Error en la exportación: %1</translation>
    </message>
    <message>
        <source>Export stopped: no file was written</source>
        <translation>Exportación detenida: no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportados: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Con errores: %1</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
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
        <source>Address line 1</source>
        <translation>Línea de dirección 1</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Línea de dirección 2</translation>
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
        <source>Post Code</source>
        <translation>Cód. postal</translation>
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
        <translation>Teléfono móvil</translation>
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
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>ContactFileGuard</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is a folder, not a contact file</source>
        <translation>es una carpeta, no un archivo de contacto</translation>
    </message>
    <message>
        <source>the contact file is a symbolic link</source>
        <translation>el archivo del contacto es un enlace simbólico</translation>
    </message>
</context>
<context>
    <name>ContactForm</name>
    <message numerus="yes">
        <source> This field holds %Ln characters, more than a box shows: it is shown cut, cannot be edited here and is kept whole. </source>
        <translation>
            <numerusform> Este campo contiene %Ln carácter, más de lo que muestra un cuadro: se muestra recortado, no se puede editar aquí y se conserva entero. </numerusform>
            <numerusform> Este campo contiene %Ln caracteres, más de lo que muestra un cuadro: se muestra recortado, no se puede editar aquí y se conserva entero. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContactHistory</name>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Groups changed</source>
        <translation>Grupos cambiados</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Restore of a backup</source>
        <translation>Restauración de una copia</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Earlier version restored</source>
        <translation>Versión anterior restaurada</translation>
    </message>
    <message>
        <source>the earlier version cannot be read: %1</source>
        <translation>no se puede leer la versión anterior: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ya no existe</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>Imported: %1</source>
        <translation>Importados: %1</translation>
    </message>
    <message>
        <source>Updated: %1</source>
        <translation>Actualizados: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidos: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Con errores: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n contacts were not imported</source>
        <extracomment>&quot;1 contacts&quot; in English as the summary has always shown it.</extracomment>
        <translation>
            <numerusform>Detenido: %n contacto no se importó</numerusform>
            <numerusform>Detenido: %n contactos no se importaron</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: error, %2</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta de datos %1</translation>
    </message>
    <message>
        <source>A card with no name, organisation or e-mail: skipped</source>
        <translation>Una tarjeta sin nombre, organización ni correo: omitida</translation>
    </message>
    <message>
        <source>%1: named %2, as a name cannot hold %3</source>
        <translation>%1: se llama %2, ya que un nombre no puede contener %3</translation>
    </message>
    <message>
        <source>%1: failed, the name is too long for a file name (%2 bytes; a file name may take at most %3)</source>
        <translation>%1: error, el nombre es demasiado largo para un nombre de archivo (%2 bytes; un nombre de archivo admite como máximo %3)</translation>
    </message>
    <message>
        <source>%1: failed, the contact %2 that it updates cannot be read: %3</source>
        <translation>%1: error, no se puede leer el contacto %2 que actualiza: %3</translation>
    </message>
    <message>
        <source>%1: failed, it would rename %2 to the name of another contact</source>
        <translation>%1: error, cambiaría el nombre de %2 al de otro contacto</translation>
    </message>
    <message>
        <source>%1: skipped, a contact of that name is already there</source>
        <translation>%1: omitido, ya existe un contacto con ese nombre</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be read: %2</source>
        <translation>%1: error, no se puede leer el contacto con ese nombre: %2</translation>
    </message>
    <message>
        <source>%1: failed, the contact of that name cannot be merged</source>
        <translation>%1: error, no se puede combinar el contacto con ese nombre</translation>
    </message>
    <message>
        <source>%1: merged into the contact of that name</source>
        <translation>%1: combinado con el contacto con ese nombre</translation>
    </message>
    <message>
        <source>%1: %2 was changed by another program meanwhile and is kept as it is</source>
        <translation>%1: otro programa modificó %2 mientras tanto y se conserva tal cual</translation>
    </message>
    <message>
        <source>%1: failed, a contact of that name was made by another program meanwhile</source>
        <translation>%1: error, otro programa creó mientras tanto un contacto con ese nombre</translation>
    </message>
</context>
<context>
    <name>ContactMerge</name>
    <message>
        <source>%1 was changed since the merge.</source>
        <translation>%1 se ha modificado desde la combinación.</translation>
    </message>
    <message>
        <source>The version of %1 from before the merge is no longer in the history.</source>
        <translation>La versión de %1 anterior a la combinación ya no está en el historial.</translation>
    </message>
    <message>
        <source>A contact merged away is no longer in the trash.</source>
        <translation>Un contacto eliminado al combinar ya no está en la papelera.</translation>
    </message>
    <message>
        <source>The name %1 is taken since the merge.</source>
        <translation>El nombre %1 está ocupado desde la combinación.</translation>
    </message>
    <message>
        <source>its name is taken</source>
        <translation>su nombre está ocupado</translation>
    </message>
    <message>
        <source>These stayed in the trash:
%1</source>
        <translation>Estos se quedaron en la papelera:
%1</translation>
    </message>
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
    <name>ContactMessages</name>
    <message>
        <source>&quot;%1&quot; could not be found: there is no contact file of that name. </source>
        <translation>No se encuentra «%1»: no hay ningún archivo de contacto con ese nombre. </translation>
    </message>
    <message>
        <source> Contact Not Found</source>
        <translation> Contacto no encontrado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2. </source>
        <translation>No se puede leer «%1»: %2. </translation>
    </message>
    <message>
        <source> Contact Not Read</source>
        <translation> Contacto no leído</translation>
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
    <name>ContactPrintout</name>
    <message>
        <source>mobile</source>
        <translation>móvil</translation>
    </message>
    <message>
        <source>fax</source>
        <translation>fax</translation>
    </message>
    <message>
        <source>pager</source>
        <translation>buscapersonas</translation>
    </message>
    <message>
        <source>work</source>
        <translation>trabajo</translation>
    </message>
    <message>
        <source>home</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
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
        <source>Job Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phones</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>ContactStore</name>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>otro programa modificó el archivo después de leerlo</translation>
    </message>
    <message>
        <source>the contact has neither a name nor a surname</source>
        <translation>el contacto no tiene nombre ni apellido</translation>
    </message>
    <message>
        <source>the name is not a valid file name</source>
        <translation>el nombre no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>no se indicó ningún contacto</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>ya existe un contacto llamado %1</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>otro programa eliminó o cambió el nombre del archivo después de leerlo</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ya no existe</translation>
    </message>
</context>
<context>
    <name>ContactTrash</name>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Eliminado en el servidor</translation>
    </message>
    <message>
        <source>Replaced by a restore</source>
        <translation>Reemplazado por una restauración</translation>
    </message>
    <message>
        <source>Replaced from the trash</source>
        <translation>Reemplazado desde la papelera</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>it could not be moved to the trash: %1</source>
        <translation>no se pudo mover a la papelera: %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de la papelera %1</translation>
    </message>
    <message>
        <source>no contact is named</source>
        <translation>no se indicó ningún contacto</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>otro programa modificó el archivo después de leerlo</translation>
    </message>
    <message>
        <source>it could not be kept in the trash: %1</source>
        <translation>no se pudo conservar en la papelera: %1</translation>
    </message>
    <message>
        <source>it is no longer in the trash</source>
        <translation>ya no está en la papelera</translation>
    </message>
    <message>
        <source>a contact named %1 is there already</source>
        <translation>ya existe un contacto llamado %1</translation>
    </message>
    <message>
        <source>no free name was found for it</source>
        <translation>no se encontró ningún nombre libre para él</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de datos %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>the row is longer than %1</source>
        <translation>la fila supera %1</translation>
    </message>
    <message>
        <source>a quote in the row is never closed</source>
        <translation>unas comillas de la fila nunca se cierran</translation>
    </message>
    <message>
        <source>a quote in the row is not closed where a field ends</source>
        <translation>unas comillas de la fila no se cierran donde termina un campo</translation>
    </message>
    <message>
        <source>a quote in the row takes in the lines after it</source>
        <translation>unas comillas de la fila abarcan las líneas siguientes</translation>
    </message>
</context>
<context>
    <name>CsvMapping</name>
    <message>
        <source>the file holds no header row</source>
        <translation>el archivo no tiene fila de encabezado</translation>
    </message>
    <message>
        <source>no column names a contact field; the columns found are: %1</source>
        <translation>ninguna columna nombra un campo de contacto; columnas encontradas: %1</translation>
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
    <name>DetailsCommands</name>
    <message>
        <source>Photo of the contact</source>
        <translation>Foto del contacto</translation>
    </message>
    <message>
        <source> Details </source>
        <translation> Detalles </translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Removed by another program.</source>
        <translation>Eliminado por otro programa.</translation>
    </message>
    <message>
        <source>Changed by another program.</source>
        <translation>Modificado por otro programa.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program.</source>
        <translation>Otro programa ha eliminado o renombrado %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>Otro programa ha modificado %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source> Drop your changes and close the window </source>
        <translation>Descartar sus cambios y cerrar la ventana</translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation>Mostrar el contacto tal como está ahora, descartando sus cambios</translation>
    </message>
    <message>
        <source> Go on editing: Save makes the contact again </source>
        <translation>Seguir editando: Guardar vuelve a crear el contacto</translation>
    </message>
    <message>
        <source> Go on editing: Save writes your version over the other one </source>
        <translation>Seguir editando: Guardar escribe su versión encima de la otra</translation>
    </message>
</context>
<context>
    <name>DiskChangeCommands</name>
    <message>
        <source>Removed by another program.</source>
        <translation>Eliminado por otro programa.</translation>
    </message>
    <message>
        <source>Changed by another program.</source>
        <translation>Modificado por otro programa.</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program.</source>
        <translation>Otro programa ha eliminado o cambiado de nombre %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>Otro programa ha modificado %1.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source> Drop your changes and go back to the list </source>
        <translation> Descartar los cambios y volver a la lista </translation>
    </message>
    <message>
        <source> Show the contact as it is now, dropping your changes </source>
        <translation> Mostrar el contacto como está ahora, descartando los cambios </translation>
    </message>
</context>
<context>
    <name>DriveListBox</name>
    <message>
        <source>%1 [Home]</source>
        <extracomment>The home folder&apos;s entry among the drives: &quot;/home/ann [Home]&quot;.</extracomment>
        <translation>%1 [Carpeta personal]</translation>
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
    <name>DuplicatesCommands</name>
    <message>
        <source>Merged into %1.</source>
        <translation>Combinado en %1.</translation>
    </message>
    <message>
        <source>Undo or Ctrl+Z takes the merge back</source>
        <translation>Deshacer o Ctrl+Z revierte la combinación</translation>
    </message>
    <message>
        <source>The merge cannot be undone: %1 Nothing was changed.</source>
        <translation>No se puede deshacer la combinación: %1 No se cambió nada.</translation>
    </message>
    <message>
        <source>The merge was undone only in part: %1</source>
        <translation>La combinación solo se deshizo en parte: %1</translation>
    </message>
    <message>
        <source> Undo Merge</source>
        <translation>Deshacer la combinación</translation>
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
    <name>EditingCommands</name>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
    <message>
        <source>Saving %1 failed: %2. </source>
        <translation>No se ha podido guardar %1: %2. </translation>
    </message>
    <message>
        <source>Adding %1 failed: %2. </source>
        <translation>No se ha podido añadir %1: %2. </translation>
    </message>
    <message>
        <source>Deleting %1 failed: %2. </source>
        <translation>No se ha podido eliminar %1: %2. </translation>
    </message>
    <message>
        <source>Please highlight name to view! </source>
        <translation>Seleccione un nombre para verlo. </translation>
    </message>
    <message>
        <source>Please highlight name to edit! </source>
        <translation>Seleccione un nombre para editarlo. </translation>
    </message>
    <message>
        <source>Some fields of %1 hold more than %2 characters: they are shown cut and cannot be edited here. Save keeps them as they are stored. </source>
        <translation>Algunos campos de %1 contienen más de %2 caracteres: se muestran recortados y no se pueden editar aquí. Guardar los conserva tal como están almacenados. </translation>
    </message>
    <message>
        <source> Fields Shown Cut</source>
        <translation> Campos recortados</translation>
    </message>
    <message>
        <source> Keep Both: %1</source>
        <translation> Mantener ambos: %1</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <source> Enter Name</source>
        <translation> Introducir nombre</translation>
    </message>
    <message>
        <source>Please enter surname</source>
        <translation>Introduzca el apellido</translation>
    </message>
    <message>
        <source> Enter Surname</source>
        <translation> Introducir apellido</translation>
    </message>
    <message>
        <source>A name or surname cannot hold any of these characters: %1 </source>
        <translation>Un nombre o apellido no puede contener ninguno de estos caracteres: %1 </translation>
    </message>
    <message>
        <source>A name or surname cannot begin and end with a quotation mark. </source>
        <translation>Un nombre o apellido no puede empezar y terminar con comillas. </translation>
    </message>
    <message>
        <source> Name %1 already in the contact manager !</source>
        <extracomment>The blank before &quot;!&quot; is the Windows program&apos;s own.</extracomment>
        <translation> El nombre %1 ya está en el gestor de contactos.</translation>
    </message>
    <message>
        <source> Add Name: %1</source>
        <translation> Añadir nombre: %1</translation>
    </message>
    <message>
        <source> Save Contact</source>
        <translation> Guardar contacto</translation>
    </message>
    <message>
        <source> Rename Contact: %1</source>
        <translation> Cambiar nombre del contacto: %1</translation>
    </message>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>mientras tanto se ha creado un contacto con ese nombre</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you began to edit it. Save the fields you changed into it as it is now, discard your changes and show the contact as it is now, or cancel and go on editing?</source>
        <translation>Otro programa ha modificado %1 desde que empezó a editarlo. ¿Guardar los campos que ha cambiado en el contacto tal como está ahora, descartar los cambios y mostrar el contacto como está ahora, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source> Contact Changed</source>
        <translation> Contacto modificado</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since you began to edit it. Save it again, with everything it held and your changes, discard your changes, or cancel and go on editing?</source>
        <translation>Otro programa ha eliminado o cambiado de nombre %1 desde que empezó a editarlo. ¿Guardarlo de nuevo, con todo lo que contenía y sus cambios, descartar los cambios, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Contacto eliminado</translation>
    </message>
    <message>
        <source>Please highlight name to delete! </source>
        <translation>Seleccione un nombre para eliminarlo. </translation>
    </message>
    <message>
        <source>Delete %1 from your address  book? </source>
        <extracomment>&quot;address book&quot; with two blanks is the Windows program&apos;s own spelling.</extracomment>
        <translation>¿Eliminar %1 de su libreta de direcciones? </translation>
    </message>
    <message>
        <source> Comfirm Delete: %1</source>
        <extracomment>&quot;Comfirm&quot; is the Windows program&apos;s own spelling of &quot;Confirm&quot;.</extracomment>
        <translation> Confirmar eliminación: %1</translation>
    </message>
    <message>
        <source>It is taken off the list. </source>
        <translation>Se quita de la lista. </translation>
    </message>
</context>
<context>
    <name>EmailCommand</name>
    <message>
        <source>Please highlight name to email! </source>
        <translation>Seleccione un nombre para enviarle un correo. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
    <message>
        <source>No email address for this contact! </source>
        <translation>Este contacto no tiene dirección de correo. </translation>
    </message>
    <message>
        <source> No Email Addr.</source>
        <translation> Sin correo</translation>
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
    <name>ExchangeCommands</name>
    <message>
        <source>No file to import was given</source>
        <translation>No se indicó ningún archivo para importar</translation>
    </message>
    <message>
        <source>No file to export to was given</source>
        <translation>No se indicó ningún archivo de exportación</translation>
    </message>
    <message>
        <source>The file name must end in .vcf, .vcard or .csv, or a format be given (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</source>
        <translation>El nombre del archivo debe terminar en .vcf, .vcard o .csv, o debe indicarse un formato (vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv)</translation>
    </message>
    <message>
        <source>The format must be vcard4, vcard3, csv, google-csv, google-old-csv or outlook-csv</source>
        <translation>El formato debe ser vcard4, vcard3, csv, google-csv, google-old-csv u outlook-csv</translation>
    </message>
</context>
<context>
    <name>ExchangeOptions</name>
    <message>
        <source>--import needs at least one file.</source>
        <translation>--import necesita al menos un archivo.</translation>
    </message>
    <message>
        <source>--on-duplicate must be skip, replace, keep-both or merge, not &apos;%1&apos;.</source>
        <translation>--on-duplicate debe ser skip, replace, keep-both o merge, no «%1».</translation>
    </message>
    <message>
        <source>Imports the vCard or CSV files into the contacts, prints a summary and ends: 0 when nothing failed, 1 otherwise.</source>
        <translation>Importa los archivos vCard o CSV a los contactos, muestra un resumen y termina: 0 si nada ha fallado, 1 en caso contrario.</translation>
    </message>
    <message>
        <source>With --import: what a contact whose name is taken does: skip (the default), replace, keep-both or merge.</source>
        <translation>Con --import: qué hacer con un contacto cuyo nombre ya existe: skip (predeterminado), replace, keep-both o merge.</translation>
    </message>
    <message>
        <source>Exports all contacts to FILE, prints a summary and ends.</source>
        <translation>Exporta todos los contactos a FILE, muestra un resumen y termina.</translation>
    </message>
    <message>
        <source>With --export: vcard4, vcard3, csv (this program&apos;s columns), google-csv, google-old-csv, outlook-csv, or ics for a calendar of the birthdays; by default from FILE&apos;s extension (.vcf, .vcard: vcard4; .ics: the calendar).</source>
        <translation>Con --export: vcard4, vcard3, csv (las columnas de este programa), google-csv, google-old-csv, outlook-csv o ics para un calendario de los cumpleaños; de forma predeterminada, según la extensión de FILE (.vcf, .vcard: vcard4; .ics: el calendario).</translation>
    </message>
    <message>
        <source>Opens the program as usual and, once logged in, the Import/Export window with the files chosen, to import them with the choice made there.</source>
        <translation>Abre el programa como siempre y, tras iniciar sesión, la ventana Importar/Exportar con los archivos elegidos, para importarlos con la opción elegida allí.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>%1, while making the temporary file</source>
        <translation>%1, al crear el archivo temporal</translation>
    </message>
    <message>
        <source>%1, while setting the file&apos;s permissions</source>
        <translation>%1, al establecer los permisos del archivo</translation>
    </message>
    <message>
        <source>%1, while writing the file</source>
        <translation>%1, al escribir el archivo</translation>
    </message>
    <message>
        <source>%1, while flushing the file to the disk</source>
        <translation>%1, al volcar el archivo al disco</translation>
    </message>
    <message>
        <source>%1, while closing the file</source>
        <translation>%1, al cerrar el archivo</translation>
    </message>
    <message>
        <source>%1, while replacing the file</source>
        <translation>%1, al reemplazar el archivo</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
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
    <name>GroupChange</name>
    <message>
        <source>it is gone</source>
        <translation>ya no existe</translation>
    </message>
</context>
<context>
    <name>GuardedSave</name>
    <message>
        <source>a contact of that name was made meanwhile</source>
        <translation>mientras tanto se ha creado un contacto con ese nombre</translation>
    </message>
    <message>
        <source> Contact Removed</source>
        <translation> Contacto eliminado</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Please highlight a name to see its earlier versions.</source>
        <translation>Seleccione un nombre para ver sus versiones anteriores.</translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
</context>
<context>
    <name>HistoryDiff</name>
    <message>
        <source>%1… [%2 characters in all]</source>
        <translation>%1… [%2 caracteres en total]</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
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
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>%1 (line 2)</source>
        <translation>%1 (línea 2)</translation>
    </message>
</context>
<context>
    <name>HistoryFiles</name>
    <message>
        <source>the history folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta del historial %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Dalvor History</source>
        <translation>Dalvor Historial</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>What wrote it</source>
        <translation>Escrito por</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Changes since the selected version</source>
        <translation>Cambios desde la versión elegida</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Puts the selected version back; the contact as it is now is kept</source>
        <translation>Restaura la versión elegida; se conserva el contacto tal como está ahora</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row as a screen reader says it: when, and what wrote it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>%1 has no earlier versions.</source>
        <translation>%1 no tiene versiones anteriores.</translation>
    </message>
    <message>
        <source>%1: 1 earlier version</source>
        <translation>%1: 1 versión anterior</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n earlier versions</source>
        <translation>
            <numerusform>%1: %n versión anterior</numerusform>
            <numerusform>%1: %n versiones anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>The history takes %1 for this contact, %2 in all.</source>
        <translation>El historial ocupa %1 para este contacto, %2 en total.</translation>
    </message>
    <message>
        <source> History</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Historial</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>No se puede leer esta versión: %1</translation>
    </message>
    <message>
        <source>No field differs from the contact now.</source>
        <translation>Ningún campo difiere del contacto actual.</translation>
    </message>
    <message>
        <source>Changed since then:</source>
        <translation>Cambiado desde entonces:</translation>
    </message>
    <message>
        <source>%1: then %2, now %3</source>
        <translation>%1: antes %2, ahora %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Restore %1 as it was on %2? The contact as it is now is kept as an earlier version.</source>
        <translation>¿Restaurar %1 tal como estaba el %2? El contacto tal como está ahora se conserva como versión anterior.</translation>
    </message>
    <message>
        <source>%1 was changed by another program meanwhile; it is shown as it is now, nothing was restored.</source>
        <translation>Otro programa modificó %1 mientras tanto; se muestra tal como está ahora y no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>No se pudo restaurar %1: %2</translation>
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
        <translation>vCard 3.0, para teléfonos antiguos (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Google Contacts (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV para Google Contactos (*.csv)</translation>
    </message>
    <message>
        <source>CSV for Outlook (*.csv)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>CSV para Outlook (*.csv)</translation>
    </message>
    <message>
        <source>Birthdays, for a calendar: iCalendar (*.ics)</source>
        <extracomment>A file type in the export&apos;s file dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Cumpleaños, para un calendario: iCalendar (*.ics)</translation>
    </message>
    <message>
        <source> Import - Export</source>
        <extracomment>The title of its message boxes, after the blank every title starts with.</extracomment>
        <translation> Importar - Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dalvor Import Export</source>
        <translation>Dalvor Importar y exportar</translation>
    </message>
    <message>
        <source>Import - Export</source>
        <translation>Importar - Exportar</translation>
    </message>
    <message>
        <source>When a contact of the same name is there:</source>
        <translation>Si ya existe un contacto con el mismo nombre:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todos</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>Para importar: %1</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <extracomment>Two file types, apart by &quot;;;&quot;; keep the patterns in brackets as they are.</extracomment>
        <translation>Contactos (*.vcf *.vcard *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Importando contactos…</translation>
    </message>
    <message>
        <source>Import finished</source>
        <translation>Importación terminada</translation>
    </message>
    <message>
        <source>Please highlight a name in the list to export it! </source>
        <translation>Seleccione un nombre en la lista para exportarlo.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Exporting contacts...</source>
        <translation>Exportando contactos…</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>the file is too large (%1; an import file may hold at most %2)</source>
        <translation>el archivo es demasiado grande (%1; un archivo de importación admite como máximo %2)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1, card at line %2: failed, %3</source>
        <translation>%1, tarjeta en la línea %2: error, %3</translation>
    </message>
    <message>
        <source>%1, line %2: left out of its card, not a vCard content line: %3</source>
        <translation>%1, línea %2: omitida de su tarjeta, no es una línea de contenido vCard: %3</translation>
    </message>
    <message>
        <source>%1, line %2: failed, %3</source>
        <translation>%1, línea %2: error, %3</translation>
    </message>
    <message>
        <source>%1: failed, %2</source>
        <translation>%1: error, %2</translation>
    </message>
    <message>
        <source>%1: failed, no vCard in the file</source>
        <translation>%1: error, no hay ninguna vCard en el archivo</translation>
    </message>
    <message>
        <source>%1: these columns could not be kept: %2</source>
        <translation>%1: no se pudieron conservar estas columnas: %2</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>the file is larger than %1</source>
        <translation>el archivo supera %1</translation>
    </message>
</context>
<context>
    <name>ListGroups</name>
    <message>
        <source> Rename Group</source>
        <translation> Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source> Remove Group</source>
        <translation> Quitar grupo</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 contacto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contacts</source>
        <translation>
            <numerusform>%Ln contacto</numerusform>
            <numerusform>%Ln contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Todos los contactos</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>&amp;Cambiar nombre del grupo...</translation>
    </message>
    <message>
        <source>Re&amp;move Group...</source>
        <translation>&amp;Quitar grupo...</translation>
    </message>
    <message>
        <source>New name of the group</source>
        <translation>Nuevo nombre del grupo</translation>
    </message>
    <message>
        <source>Rename the group &quot;%1&quot; to &quot;%2&quot; in %3?</source>
        <translation>¿Cambiar el nombre del grupo «%1» a «%2» en %3?</translation>
    </message>
    <message>
        <source>Remove the group &quot;%1&quot; from %2? The contacts stay.</source>
        <translation>¿Quitar el grupo «%1» de %2? Los contactos se conservan.</translation>
    </message>
    <message>
        <source>%1: changed by another program meanwhile; left as it is</source>
        <translation>%1: modificado mientras tanto por otro programa; se deja como está</translation>
    </message>
    <message>
        <source>%1 of %2 could not be changed:</source>
        <translation>No se han podido cambiar %1 de %2:</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>No se ha podido guardar la configuración (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Configuración no guardada</translation>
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
    <name>MsgBox</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>Mantener am&amp;bos</translation>
    </message>
    <message>
        <source>&amp;Modem</source>
        <translation>&amp;Módem</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Escritorio</translation>
    </message>
    <message>
        <source>The settings could not be saved! (%1)</source>
        <translation>No se ha podido guardar la configuración (%1).</translation>
    </message>
    <message>
        <source> Settings Not Saved</source>
        <translation> Configuración no guardada</translation>
    </message>
</context>
<context>
    <name>NotesCommand</name>
    <message>
        <source>Please highlight name to view notes! </source>
        <translation>Seleccione un nombre para ver sus notas. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
    <message>
        <source>No notes for this contact! </source>
        <translation>Este contacto no tiene notas. </translation>
    </message>
    <message>
        <source> No Notes</source>
        <translation> Sin notas</translation>
    </message>
    <message>
        <source>The notes of %1 hold %2 characters, more than this window shows (%3): they are shown cut and cannot be edited here. </source>
        <translation>Las notas de %1 contienen %2 caracteres, más de lo que muestra esta ventana (%3): se muestran recortadas y no se pueden editar aquí. </translation>
    </message>
    <message>
        <source> Notes Too Long</source>
        <translation> Notas demasiado largas</translation>
    </message>
</context>
<context>
    <name>OpenWindowCommands</name>
    <message>
        <source>Please highlight name to visit site! </source>
        <translation>Seleccione un nombre para visitar su sitio web. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
    <message>
        <source>No web site address for this contact! </source>
        <translation>Este contacto no tiene dirección de sitio web. </translation>
    </message>
    <message>
        <source> No Web Site Addr.</source>
        <translation> Sin sitio web</translation>
    </message>
    <message>
        <source>The web site address %1 is not opened: only http:// and https:// addresses are. </source>
        <translation>La dirección %1 no se abre: solo se abren las direcciones http:// y https://. </translation>
    </message>
    <message>
        <source> Web Site Not Opened</source>
        <translation> Sitio web no abierto</translation>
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
    <name>PhoneCall</name>
    <message>
        <source>No mobile number for this contact! </source>
        <translation>Este contacto no tiene número de móvil. </translation>
    </message>
    <message>
        <source> No Mobile Nr.</source>
        <translation> Sin móvil</translation>
    </message>
    <message>
        <source>No phone number for this contact! </source>
        <translation>Este contacto no tiene número de teléfono. </translation>
    </message>
    <message>
        <source> No Phone Nr.</source>
        <translation> Sin teléfono</translation>
    </message>
    <message>
        <source>Please highlight name to Phone! </source>
        <translation>Seleccione un nombre para llamar. </translation>
    </message>
    <message>
        <source> Highlight Name</source>
        <translation> Seleccionar nombre</translation>
    </message>
    <message>
        <source>Call %1 with the modem, or hand the number to the desktop&apos;s program for calls?</source>
        <translation>¿Llamar a %1 con el módem o pasar el número al programa de llamadas del escritorio?</translation>
    </message>
    <message>
        <source> Call</source>
        <translation> Llamar</translation>
    </message>
    <message>
        <source>The desktop has no program for calls. Install one (GNOME Calls, KDE Connect or a softphone), or connect a modem.</source>
        <translation>El escritorio no tiene ningún programa de llamadas. Instale uno (GNOME Calls, KDE Connect o un softphone) o conecte un módem.</translation>
    </message>
    <message>
        <source> No Phone Program</source>
        <translation> Sin programa de llamadas</translation>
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
    <name>PrintCommands</name>
    <message>
        <source>Please highlight name to print out the details! </source>
        <translation>Seleccione un nombre para imprimir sus datos. </translation>
    </message>
    <message>
        <source> Print Out Contact Details</source>
        <translation> Imprimir datos del contacto</translation>
    </message>
    <message>
        <source> Print All Contacts</source>
        <translation> Imprimir todos los contactos</translation>
    </message>
    <message>
        <source>Printing contact %1 of %2...</source>
        <translation>Imprimiendo contacto %1 de %2...</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Keeps Settings.ini and the contacts in DIR (created when missing) instead of the folder chosen by default.</source>
        <translation>Guarda Settings.ini y los contactos en DIR (se crea si no existe) en lugar de en la carpeta predeterminada.</translation>
    </message>
    <message>
        <source>Syncs the contacts with the CardDAV address book set up in Settings.ini, prints the summary and ends.</source>
        <translation>Sincroniza los contactos con la libreta de direcciones CardDAV configurada en Settings.ini, muestra el resumen y termina.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager cannot keep its data in
%1
(%2).

Nothing could be saved there, so the program ends.</source>
        <translation>Dalvor Contact Manager no puede guardar sus datos en
%1
(%2).

No se podría guardar nada allí, por lo que el programa se cierra.</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager, a desktop address book.</source>
        <translation>Gestor de contactos Dalvor, una libreta de direcciones de escritorio.</translation>
    </message>
    <message>
        <source> Data Folder</source>
        <translation> Carpeta de datos</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>the file is too large (%1; a contact file may hold at most %2)</source>
        <translation>el archivo es demasiado grande (%1; un archivo de contacto admite como máximo %2)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ReplacedVersions</name>
    <message>
        <source>its earlier version could not be kept: %1</source>
        <translation>no se pudo conservar su versión anterior: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no secure random salt could be made for the password</source>
        <translation>no se pudo generar una sal aleatoria segura para la contraseña</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> … [shown cut: %1 characters in all]</source>
        <translation> … [recortado: %1 caracteres en total]</translation>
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
    <name>SyncCommands</name>
    <message>
        <source>d MMM</source>
        <extracomment>The day and short month of a sync before today, as a QDate format: &quot;d. MMM&quot; in German.</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Contacts sync stopped working</source>
        <translation>La sincronización de contactos ha dejado de funcionar</translation>
    </message>
    <message>
        <source>
Dalvor keeps trying; the Sync window shows the last error.</source>
        <translation>
Dalvor sigue intentándolo; la ventana de sincronización muestra el último error.</translation>
    </message>
    <message>
        <source>Contacts sync works again</source>
        <translation>La sincronización de contactos vuelve a funcionar</translation>
    </message>
    <message>
        <source>The contacts are in step with the server again.</source>
        <translation>Los contactos vuelven a coincidir con el servidor.</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Syncing now</source>
        <translation>Sincronizando ahora</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizado %1</translation>
    </message>
    <message>
        <source>Not synced</source>
        <translation>Sin sincronizar</translation>
    </message>
    <message>
        <source>Last synced at %1</source>
        <translation>Última sincronización: %1</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Aún no sincronizado</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>no se ha podido contactar con el servidor</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3; trying again at %4</source>
        <extracomment>%1 is &quot;Last synced at ...&quot; or &quot;Not synced yet&quot;.</extracomment>
        <translation>%1; la última sincronización (%2) ha fallado: %3; nuevo intento: %4</translation>
    </message>
    <message>
        <source>%1; the last sync, at %2, failed: %3</source>
        <translation>%1; la última sincronización (%2) ha fallado: %3</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Estado de la sincronización</translation>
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
        <source>%1; nothing was synced</source>
        <translation>%1; no se sincronizó nada</translation>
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
    <name>TrashCommands</name>
    <message>
        <source>Undo or Ctrl+Z brings the contact back</source>
        <translation>Deshacer o Ctrl+Z recupera el contacto</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <extracomment>The note&apos;s name for screen readers: the note, then its button.</extracomment>
        <translation>%1 Deshacer</translation>
    </message>
</context>
<context>
    <name>TrashQuestions</name>
    <message>
        <source> Restore: %1</source>
        <extracomment>The title of a message box, after the blank every title starts with.</extracomment>
        <translation> Restaurar: %1</translation>
    </message>
    <message>
        <source>A contact named %1 is there already. Replace it (it goes to the trash), keep both (the restored one gets a number after its surname), or cancel?</source>
        <translation>Ya existe un contacto llamado %1. ¿Reemplazarlo (va a la papelera), conservar ambos (el restaurado recibe un número tras su apellido) o cancelar?</translation>
    </message>
    <message>
        <source> Contact Name Taken</source>
        <translation> Nombre de contacto ocupado</translation>
    </message>
    <message>
        <source>%1 could not be restored: %2</source>
        <translation>No se pudo restaurar %1: %2</translation>
    </message>
    <message>
        <source>The contact</source>
        <translation>El contacto</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <translation>%1 eliminado.</translation>
    </message>
</context>
<context>
    <name>TrashWindow</name>
    <message>
        <source>Dalvor Trash</source>
        <translation>Dalvor Papelera</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado el</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Cómo</translation>
    </message>
    <message>
        <source>Deleted contacts</source>
        <translation>Contactos eliminados</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Delete for Good</source>
        <translation>&amp;Eliminar definitivamente</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A row as a screen reader says it: the name, how it went (in lower case), when.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>1 deleted contact:</source>
        <translation>1 contacto eliminado:</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted contacts:</source>
        <translation>
            <numerusform>%n contacto eliminado:</numerusform>
            <numerusform>%n contactos eliminados:</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1 for good? It cannot be brought back.</source>
        <translation>¿Eliminar definitivamente %1? No se podrá recuperar.</translation>
    </message>
    <message>
        <source> Delete for Good: %1</source>
        <translation> Eliminar definitivamente: %1</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Delete the contact in the trash for good? It cannot be brought back.</source>
        <translation>¿Eliminar definitivamente el contacto de la papelera? No se podrá recuperar.</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n contacts in the trash for good? They cannot be brought back.</source>
        <translation>
            <numerusform>¿Eliminar definitivamente %n contacto de la papelera? No se podrá recuperar.</numerusform>
            <numerusform>¿Eliminar definitivamente los %n contactos de la papelera? No se podrán recuperar.</numerusform>
        </translation>
    </message>
    <message>
        <source> Empty Trash</source>
        <translation> Vaciar papelera</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>No se pudieron eliminar estos:
%1</translation>
    </message>
</context>
<context>
    <name>UnsavedEdits</name>
    <message>
        <source>the new contact</source>
        <translation>el contacto nuevo</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source> Unsaved Changes</source>
        <translation> Cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>no END:VCARD before the next BEGIN:VCARD</source>
        <translation>no hay END:VCARD antes del siguiente BEGIN:VCARD</translation>
    </message>
    <message>
        <source>END:VCARD without BEGIN:VCARD</source>
        <translation>END:VCARD sin BEGIN:VCARD</translation>
    </message>
    <message>
        <source>the card is larger than %1, more than a contact file may hold</source>
        <translation>la tarjeta supera %1, más de lo que admite un archivo de contacto</translation>
    </message>
    <message>
        <source>the file ends before END:VCARD</source>
        <translation>el archivo termina antes de END:VCARD</translation>
    </message>
    <message>
        <source>no BEGIN:VCARD</source>
        <translation>no hay BEGIN:VCARD</translation>
    </message>
</context>
<context>
    <name>clsIniFile</name>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una carpeta con ese nombre lo impide</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the file was changed by another program since it was read</source>
        <translation>otro programa modificó el archivo después de leerlo</translation>
    </message>
    <message>
        <source>the file was removed or renamed by another program since it was read</source>
        <translation>otro programa eliminó o cambió el nombre del archivo después de leerlo</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Contacts Manager</source>
        <translation>Acerca del gestor de contactos</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Contact Manager</source>
        <translation>Gestor de contactos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>The Dalvor Contact Manager developers</source>
        <translation>Los desarrolladores de Dalvor</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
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
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>Conservar los &amp;míos</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Conservar &amp;ambos</translation>
    </message>
    <message>
        <source> Save your details now in a contact of its own, beside the other one </source>
        <translation>Guardar ahora sus detalles en un contacto propio, junto al otro</translation>
    </message>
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
    <name>frmMAPIOutXpress</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dalvor Zediro Mailer</source>
        <translation>Correo Dalvor Zediro</translation>
    </message>
    <message>
        <source>The message has been handed to your mail program to send...</source>
        <translation>El mensaje se ha pasado a su programa de correo para enviarlo...</translation>
    </message>
    <message>
        <source>The message is too long to hand to your mail program, please shorten it...</source>
        <translation>El mensaje es demasiado largo para pasarlo a su programa de correo; acórtelo...</translation>
    </message>
    <message>
        <source>Dalvor  Zediro Mailer</source>
        <extracomment>The two blanks are the Windows program&apos;s own.</extracomment>
        <translation>Correo Dalvor Zediro</translation>
    </message>
    <message>
        <source> Close - Exit </source>
        <translation> Cerrar - Salir </translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source> Send Email </source>
        <translation> Enviar correo </translation>
    </message>
    <message>
        <source> New Email </source>
        <translation> Correo nuevo </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Attachment:</source>
        <translation>Adjunto:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
</context>
<context>
    <name>frmNotes</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>&amp;Mantener la mía</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Mantener am&amp;bas</translation>
    </message>
    <message>
        <source> Save your notes now in a contact of its own, beside the other one </source>
        <translation>Guardar ahora sus notas en un contacto propio, junto al otro</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Dalvor Contact Manager - Notes</source>
        <translation>Gestor de contactos Dalvor - Notas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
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
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Use spase bar to go to next line!</source>
        <extracomment>&quot;spase&quot; is the Windows program&apos;s own spelling of &quot;space&quot;.</extracomment>
        <translation>Use la barra espaciadora para pasar a la línea siguiente.</translation>
    </message>
    <message>
        <source>they hold %1 characters; notes may hold at most %2</source>
        <translation>contienen %1 caracteres; las notas pueden contener como máximo %2</translation>
    </message>
    <message>
        <source>The notes could not be saved! (%1)</source>
        <translation>No se han podido guardar las notas (%1).</translation>
    </message>
    <message>
        <source> Notes Not Saved</source>
        <translation> Notas no guardadas</translation>
    </message>
    <message>
        <source>The notes of %1 were changed by another program since they were opened here. Save your notes over them, discard yours and show the notes as they are now, or cancel and go on editing?</source>
        <translation>Otro programa ha modificado las notas de %1 desde que se abrieron aquí. ¿Guardar sus notas sobre ellas, descartar las suyas y mostrar las notas como están ahora, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source> Notes Changed</source>
        <translation> Notas modificadas</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program since its notes were opened here. Save it again, with everything it held and your notes, discard your notes, or cancel and go on editing?</source>
        <translation>Otro programa ha eliminado o cambiado de nombre %1 desde que se abrieron aquí sus notas. ¿Guardarlo de nuevo, con todo lo que contenía y sus notas, descartar las notas, o cancelar y seguir editando?</translation>
    </message>
    <message>
        <source>the contact</source>
        <translation>el contacto</translation>
    </message>
    <message>
        <source>Save changes to the notes of %1?</source>
        <translation>¿Guardar los cambios de las notas de %1?</translation>
    </message>
    <message>
        <source> Unsaved Notes</source>
        <translation> Notas sin guardar</translation>
    </message>
</context>
<context>
    <name>frmPhoneMsg</name>
    <message>
        <source>Dalvor Contact Manager Login</source>
        <translation>Gestor de contactos Dalvor – Inicio de sesión</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Aviso de teléfono</translation>
    </message>
    <message>
        <source>Note:  Phone dialer will only work if a data-fax modem is installed on your PC and a microphone and speakers.</source>
        <translation>Nota: el marcador telefónico solo funciona si el PC tiene instalado un módem de datos/fax, un micrófono y altavoces.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>No volver a mostrar.</translation>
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
<context>
    <name>frmPhone_Dialer</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source> Status: Please Wait Loading....</source>
        <translation> Estado: Espere, cargando....</translation>
    </message>
    <message>
        <source> Status:</source>
        <translation> Estado:</translation>
    </message>
    <message>
        <source> Status: No Dial Tone...</source>
        <translation> Estado: Sin tono de marcado...</translation>
    </message>
    <message>
        <source> Status: Dialing %1....</source>
        <translation> Estado: Marcando %1....</translation>
    </message>
    <message>
        <source>No modem detected!</source>
        <translation>No se ha detectado ningún módem.</translation>
    </message>
    <message>
        <source>COM2: not available. Change the CommPort property to another port.</source>
        <translation>COM2: no disponible. Cambie la propiedad CommPort a otro puerto.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dalvor Phone Dialer</source>
        <translation>Marcador Dalvor</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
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
<context>
    <name>msgBoxNotInstalled</name>
    <message>
        <source>Dalvor Contact Manager</source>
        <translation>Gestor de contactos Dalvor</translation>
    </message>
    <message>
        <source>No email account found on this computer.</source>
        <translation>No hay ninguna cuenta de correo.</translation>
    </message>
    <message>
        <source>If you think that this is a program error, please contact your vendor&apos;s technical suport.</source>
        <extracomment>&quot;suport&quot; is the Windows program&apos;s own spelling of &quot;support&quot;.</extracomment>
        <translation>Si cree que es un error del programa, contacte con el servicio técnico de su proveedor.</translation>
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
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>The destination lies inside the source folder</source>
        <translation>El destino está dentro de la carpeta de origen</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you wish to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>No destination folder given</source>
        <translation>No se indicó ninguna carpeta de destino</translation>
    </message>
</context>
</TS>
