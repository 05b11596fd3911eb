#include "addressbook/SyncCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/WindowLifetime.h"
#include "sync/SyncSetup.h"
#include "sync/SyncWindow.h"

SyncCommands::SyncCommands(Address_Contact_Manager *window) : QObject(window), m_window(window) {}

SyncCommands::~SyncCommands()
{
    delete m_setup;
    delete m_syncWindow;
}

QWidget *SyncCommands::Sync()
{
    if (readSyncSettings().addressBook.isEmpty())
        return SyncSetupOpen();
    return SyncWindowOpen();
}

SyncWindow *SyncCommands::SyncWindowOpen()
{
    return showOnce(m_syncWindow, [this] {
        auto *w = new SyncWindow(m_window->store().dataFolder(), addressBookEmblem(64));
        connect(w, &SyncWindow::contactsChanged, m_window, &Address_Contact_Manager::reloadList);
        connect(w, &SyncWindow::setupRequested, this, &SyncCommands::SyncSetupOpen);
        return w;
    });
}

SyncSetup *SyncCommands::SyncSetupOpen()
{
    return showOnce(m_setup, [this] {
        auto *w = new SyncSetup(addressBookEmblem(64));
        // A kept account is what the sync window shows, and opens it when it was not open.
        connect(w, &SyncSetup::saved, this, [this] { SyncWindowOpen()->showAccount(); });
        return w;
    });
}
