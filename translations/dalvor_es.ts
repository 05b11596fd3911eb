<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
