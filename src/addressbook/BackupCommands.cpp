/*
 * Wires the main window's Backup/Restore button to BackRest, which opens the backup and restore
 * window or returns the one already open.
 */
#include "addressbook/BackupCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "backup/BackupRestore.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"

// The window is the parent, so these commands are deleted with it.
BackupCommands::BackupCommands(Address_Contact_Manager *window) : QObject(window)
{
    connect(window->XPButton_Back_Rest, &XPButton::Click, this, &BackupCommands::BackRest);
}

BackupRestore *BackupCommands::BackRest()
{
    // m_backupRestore is a QPointer, so it turns null once the window is destroyed.
    return showOnce(m_backupRestore, [] { return new BackupRestore(addressBookEmblem(64)); });
}
