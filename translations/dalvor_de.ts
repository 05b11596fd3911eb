<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
