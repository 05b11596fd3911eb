#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class SyncSetup;
class SyncWindow;

// The main window's Sync button: the sync window, or the setup first while no account is set up.
// The list is read again after every sync.
class SyncCommands : public QObject {
    Q_OBJECT

public:
    explicit SyncCommands(Address_Contact_Manager *window);
    // The two windows work on the main window's data folder: they go with it.
    ~SyncCommands() override;

    // What the Sync button opens.
    QWidget *Sync();
    SyncWindow *SyncWindowOpen();
    SyncSetup *SyncSetupOpen();

private:
    Address_Contact_Manager *m_window;
    QPointer<SyncWindow> m_syncWindow;
    QPointer<SyncSetup> m_setup;
};
