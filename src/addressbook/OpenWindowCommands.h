#pragma once

#include "comm/EmailCommand.h"
#include "notes/NotesCommand.h"

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class BackupRestore;
class frmAbout;
class frmSettings;

// The main window's commands that open another window (notes, mail, dialer, settings, backup and
// restore, About) or hand the contact's web address to the browser. Each window is opened once;
// a second command brings it to the front.
class OpenWindowCommands : public QObject {
    Q_OBJECT

public:
    explicit OpenWindowCommands(Address_Contact_Manager *window);

    void Notes();
    void Email();
    void Phone();
    void Mobile();
    void WebSite();
    void About();
    frmSettings *Settings();
    BackupRestore *BackRest();

private:
    Address_Contact_Manager *m_window;
    NotesCommand m_notes;
    EmailCommand m_email;
    QPointer<frmAbout> m_about;
    QPointer<frmSettings> m_settings;
    QPointer<BackupRestore> m_backupRestore;
};
