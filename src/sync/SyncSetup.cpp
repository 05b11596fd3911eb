/*
 * Builds the sync setup window and takes the user from typing an account, through finding its
 * address books, to saving it. The constructor fills the fields from the saved settings (m_saved)
 * and wires the buttons. Editing the URL or user drops the list and any running search. Find
 * checks the typed account, resolves a password and starts an AddressBookDiscovery; its found or
 * failed signal fills the list or the status line, and either one ends the search through
 * searchEnded. Save checks the account again, stores the password only when no command is given,
 * writes the settings, updates m_saved and emits saved.
 */
#include "sync/SyncSetup.h"

#include "controls/CaptionRoom.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/XPButton.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Applied to every edit box that the box helper in buildControls makes.
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
QString title()
{
    //: The title of this window's message boxes; the leading blank is the Windows program's.
    return QCoreApplication::translate("SyncSetup", " Sync Setup");
}

} // namespace

SyncSetup::SyncSetup(const QPixmap &logo, QWidget *parent)
    : SyncFrame("SyncSetup", tr("Dalvor Sync Setup"), 6600, parent), m_saved(readSyncSettings())
{
    buildControls(logo);
    showSaved();
    // textEdited fires only on the user's typing and not on setText, so showSaved filling the
    // fields does not clear anything. Edits to the password or command fields leave the list
    // alone.
    connect(Text_URL, &QLineEdit::textEdited, this, &SyncSetup::accountEdited);
    connect(Text_User, &QLineEdit::textEdited, this, &SyncSetup::accountEdited);
    connect(XPButton_Find, &XPButton::Click, this, &SyncSetup::findAddressBooks);
    // The window closes only on success. A failed save has already shown its reason in a message
    // box, and the window stays open.
    connect(XPButton_Save, &XPButton::Click, this, [this] {
        if (save())
            close();
    });
    connect(XPButton_Cancel, &XPButton::Click, this, &QWidget::close);
    // Escape is sent through the Cancel button rather than closing the window directly.
    onEscape(this, [this] { XPButton_Cancel->press(); });
}

void SyncSetup::buildControls(const QPixmap &logo)
{
    buildFrame(logo, tr("Sync Setup"), 6360);
    const auto label = [this](const char *name, const TwipsRect &place, const QString &text) {
        QLabel *label = addNavyLabel(name, place, text);
        label->setWordWrap(false);
        return label;
    };
    const auto box = [this](const char *name, const TwipsRect &place) {
        auto *edit = addWidget<QLineEdit>(name, place);
        edit->setFont(kLargeFont.toFont());
        return edit;
    };
    Label_URL = label("Label_URL", {480, 1200, 6495, 255}, tr("Server or address book URL"));
    Text_URL = box("Text_URL", {480, 1440, 6495, 375});
    Text_URL->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    Label_User = label("Label_User", {480, 1920, 3135, 255}, tr("User name"));
    Text_User = box("Text_User", {480, 2160, 3135, 375});
    Label_Password = label("Label_Password", {3840, 1920, 3135, 255}, tr("Password"));
    Text_Password = box("Text_Password", {3840, 2160, 3135, 375});
    Text_Password->setEchoMode(QLineEdit::Password);
    Label_Password_Command = label("Label_Password_Command", {480, 2640, 6495, 255},
                                   tr("Or a command that prints the password (optional)"));
    Text_Password_Command = box("Text_Password_Command", {480, 2880, 6495, 375});
    Text_Password_Command->setPlaceholderText(QStringLiteral("pass show carddav"));

    XPButton_Find = addButton("XPButton_Find", {480, 3480, 2535, 375}, tr("Find Address Books"));
    List_Books = addWidget<QListWidget>("List_Books", {480, 3960, 6495, 1215});
    // Single selection means typedAccount can pick at most one book.
    List_Books->setSelectionMode(QAbstractItemView::SingleSelection);
    Label_Status = addNavyLabel("Label_Status", {480, 5280, 6495, 495});
    XPButton_Save = addButton("XPButton_Save", {3480, 5880, 1575, 375}, tr("Save"));
    XPButton_Cancel = addButton("XPButton_Cancel", {5400, 5880, 1575, 375}, tr("Cancel"), true);
    // The fields' right edge is 480 + 6495 = 6975 twips. Divided by 15 that gives 465, which is
    // the bound passed for both button rows.
    CaptionRoom::makeRoom({XPButton_Find}, (480 + 6495) / 15);
    CaptionRoom::makeRoom({XPButton_Save, XPButton_Cancel}, (480 + 6495) / 15);
}

void SyncSetup::showSaved()
{
    Text_URL->setText(m_saved.url);
    Text_User->setText(m_saved.user);
    Text_Password_Command->setText(m_saved.passwordCommand);
    // A saved user with no command means an earlier save put the password in the store, so the
    // empty field hints that it need not be typed again.
    if (!m_saved.user.isEmpty() && m_saved.passwordCommand.isEmpty())
        Text_Password->setPlaceholderText(tr("(kept in the secret store)"));
    if (!m_saved.addressBook.isEmpty())
        showStatus(tr("Address book: %1").arg(m_saved.addressBook), false);
}

void SyncSetup::accountEdited()
{
    // Books found for another URL or user are not this account's.
    List_Books->clear();
    // Deleting the running search drops any answer it still owes. The QPointer then reads null, so
    // discovery() reports no search.
    delete m_discovery;
    // The search that disabled the button is gone, so it is enabled again here.
    XPButton_Find->setEnabled(true);
    showStatus({}, false);
}

SyncSettings SyncSetup::typedAccount() const
{
    SyncSettings account{.url = Text_URL->text().trimmed(),
                         .user = Text_User->text().trimmed(),
                         .addressBook = {},
                         .passwordCommand = Text_Password_Command->text().trimmed()};
    // An item counts only while it is selected, because currentItem can remain set with nothing
    // selected.
    if (const QListWidgetItem *item = List_Books->currentItem(); item && item->isSelected())
        account.addressBook = item->data(Qt::UserRole).toString();
    else if (List_Books->count() == 0 && account.url == m_saved.url && account.user == m_saved.user)
        account.addressBook = m_saved.addressBook;
    return account;
}

void SyncSetup::findAddressBooks()
{
    const SyncSettings account = typedAccount();
    // refuse shows the problem in a message box, and nothing is started.
    if (const QString problem = SyncAccount::problem(account); !problem.isEmpty()) {
        refuse(problem);
        return;
    }
    const PasswordLookup password = SyncAccount::password(account, Text_Password->text(), m_saved);
    // Password failures go to the status line here, while save shows them in a message box.
    if (!password.found) {
        showStatus(password.error, true);
        return;
    }
    List_Books->clear();
    // The earlier search is deleted first, so only the newest search's signals reach this window.
    delete m_discovery;
    m_discovery = new AddressBookDiscovery(this);
    connect(m_discovery, &AddressBookDiscovery::found, this, &SyncSetup::booksFound);
    connect(m_discovery, &AddressBookDiscovery::failed, this, &SyncSetup::discoveryFailed);
    // The button stays disabled until searchEnded or accountEdited enables it again.
    XPButton_Find->setEnabled(false);
    showStatus(tr("Looking for address books..."), false);
    m_discovery->start(QUrl(account.url), account.user, password.password);
}

void SyncSetup::searchEnded()
{
    // One answer per search: whatever the search says after it is not asked for.
    if (m_discovery) {
        // Disconnecting first keeps anything the search emits before its deletion from reaching
        // the list. deleteLater is used because this runs from inside the search's own signal.
        disconnect(m_discovery, nullptr, this, nullptr);
        m_discovery->deleteLater();
    }
    m_discovery = nullptr;
    XPButton_Find->setEnabled(true);
}

void SyncSetup::booksFound(const QList<AddressBookInfo> &books)
{
    searchEnded();
    List_Books->clear();
    for (const AddressBookInfo &book : books) {
        const QString url = book.url.toString();
        const QString name = book.displayName.trimmed();
        // A book named "Family" shows as "Family   (url)". An empty name, or one equal to the URL,
        // shows the URL alone. The URL goes into UserRole for typedAccount.
        auto *item = new QListWidgetItem(
            name.isEmpty() || name == url ? url : QStringLiteral("%1   (%2)").arg(name, url),
            List_Books);
        item->setData(Qt::UserRole, url);
    }
    if (books.isEmpty()) {
        showStatus(tr("The server has no address book for this user."), true);
        return;
    }
    // A lone book is selected right away, so Save works without a pick.
    if (books.size() == 1)
        List_Books->setCurrentRow(0);
    showStatus(books.size() == 1 ? tr("Found one address book. Press Save to keep it in step.")
                                 : tr("Found %n address books. Pick one and press Save.", nullptr,
                                      int(books.size())),
               false);
}

void SyncSetup::discoveryFailed(const QString &message)
{
    searchEnded();
    // With the list empty, typedAccount falls back to the saved book again as long as the URL and
    // user are unchanged.
    List_Books->clear();
    showStatus(message, true);
}

void SyncSetup::showStatus(const QString &text, bool failure)
{
    showMessage(Label_Status, text, failure);
}

void SyncSetup::refuse(const QString &text)
{
    MsgBox::inform(text, MsgBox::Icon::Critical, title(), this);
}

bool SyncSetup::save()
{
    const SyncSettings account = typedAccount();
    if (const QString problem = SyncAccount::problem(account); !problem.isEmpty()) {
        refuse(problem);
        return false;
    }
    if (account.addressBook.isEmpty()) {
        // The message tells the user to search first when the list is empty, and to pick a book
        // when it has entries.
        refuse(List_Books->count() == 0
                   ? tr("Press Find Address Books first, then pick the address book "
                        "to keep in step.")
                   : tr("Please pick the address book to keep in step."));
        return false;
    }
    // With a command the password is the command's business: nothing goes into the store.
    if (account.passwordCommand.isEmpty()) {
        const PasswordLookup password =
            SyncAccount::password(account, Text_Password->text(), m_saved);
        if (!password.found) {
            // When the field is empty, a request to type the password is put before the lookup's
            // error.
            refuse(Text_Password->text().isEmpty()
                       ? tr("Please enter the password. %1").arg(password.error)
                       : password.error);
            return false;
        }
        QString error;
        // This runs before writeSyncSettings, so if storing the password fails, the settings file
        // is not touched.
        if (!storeSyncPassword(account, password.password, &error)) {
            refuse(error);
            return false;
        }
    }
    QString error;
    if (!writeSyncSettings(account, &error)) {
        refuse(tr("The settings could not be saved: %1").arg(error));
        return false;
    }
    // Updating m_saved makes later fallbacks and placeholders follow the account just kept.
    // Clearing the field keeps the typed password from staying on screen.
    m_saved = account;
    Text_Password->clear();
    emit saved(account);
    return true;
}
