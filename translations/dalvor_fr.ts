<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
