<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</TS>
