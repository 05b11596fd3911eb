<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
</TS>
