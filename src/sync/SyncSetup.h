#pragma once

#include "sync/AddressBookDiscovery.h"
#include "sync/SyncFrame.h"
#include "sync/SyncSettings.h"

#include <QPixmap>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class XPButton;

// The sync setup: the server's URL, the user name and the password (or a command that prints
// it), and the address book on the server, found from the URL and picked from a list. Save keeps
// the account in Settings.ini and the password in the desktop's secret store, never in a file.
class SyncSetup : public SyncFrame {
    Q_OBJECT

public:
    explicit SyncSetup(const QPixmap &logo = {}, QWidget *parent = nullptr);

    // The account as typed, with the address book picked in the list (or the saved one while the
    // URL and user are the ones saved).
    SyncSettings typedAccount() const;

    // Looks for the address books the URL leads to; the list shows them when found.
    void findAddressBooks();
    // The search running now, null when none: its signals fill the list.
    AddressBookDiscovery *discovery() const { return m_discovery; }

    // Checks the account and keeps it; false (with a message box saying why) when it cannot.
    bool save();

    QLabel *Label_URL = nullptr;
    QLineEdit *Text_URL = nullptr;
    QLabel *Label_User = nullptr;
    QLineEdit *Text_User = nullptr;
    QLabel *Label_Password = nullptr;
    QLineEdit *Text_Password = nullptr;
    QLabel *Label_Password_Command = nullptr;
    QLineEdit *Text_Password_Command = nullptr;
    XPButton *XPButton_Find = nullptr;
    QListWidget *List_Books = nullptr;
    QLabel *Label_Status = nullptr;
    XPButton *XPButton_Save = nullptr;
    XPButton *XPButton_Cancel = nullptr;

signals:
    // The account was kept: a sync can start.
    void saved(const SyncSettings &account);

private:
    void buildControls(const QPixmap &logo);
    void showSaved();
    void accountEdited();
    void searchEnded();
    void booksFound(const QList<AddressBookInfo> &books);
    void discoveryFailed(const QString &message);
    void showStatus(const QString &text, bool failure);
    void refuse(const QString &text);

    SyncSettings m_saved;
    QPointer<AddressBookDiscovery> m_discovery;
};
