/*
 * Drives the SyncSetup account window the way a user would. Text is typed into the URL, user,
 * password command and password boxes, Find Address Books starts a discovery, and Save writes the
 * account to the CardDAV group of a temporary app folder's settings file. Most tests emit the
 * discovery's found or failed signal by hand, so no server is involved. The last two tests run a
 * real Radicale server instead. MessageBoxRecorder captures each message box, so a refused save
 * can be checked by its text and icon, and this process has no secret store, so only a password
 * command can provide a password.
 */
#include "RadicaleServer.h"
#include "controls/XPButton.h"
#include "storage/clsIniFile.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"
#include "sync/SyncSetup.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

class tst_SyncSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesAnIncompleteAccount_data();
    void refusesAnIncompleteAccount();
    void savesTheAccountWithoutThePassword();
    void typedPasswordNeedsTheSecretStore();
    void showsTheBooksFoundAndKeepsThePicked();
    void showsWhyNoBookWasFound();
    void editingTheUrlForgetsTheBooksFound();
    void findsTheBooksOnARealServer();
    void realServerRefusalIsShown();

private:
    // The window with the account typed in.
    static void type(SyncSetup &w, const QString &url, const QString &user,
                     const QString &command = {}, const QString &password = {});
    // Reads a key of the CardDAV group straight from the folder's settings file. The tests treat
    // an empty result as "not saved".
    static QString cardDav(const TempAppFolder &folder, const char *key);
    QString m_command; // a password command that prints "pw"
};

void tst_SyncSetup::initTestCase()
{
    // No secret store in this process: only the password command may give a password.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Prints "pw" without needing a secret store, so a save with this command does not touch the
    // store.
    m_command = QStringLiteral("echo pw");
}

// Each call sets all four boxes. A box's old text is selected and then typed over, and an empty
// value is entered as Delete on the selection. Key events are used instead of setText so that the
// window's handlers for edited text run.
void tst_SyncSetup::type(SyncSetup &w, const QString &url, const QString &user,
                         const QString &command, const QString &password)
{
    for (auto [box, text] :
         {std::pair{w.Text_URL, url}, std::pair{w.Text_User, user},
          std::pair{w.Text_Password_Command, command}, std::pair{w.Text_Password, password}}) {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
}

QString tst_SyncSetup::cardDav(const TempAppFolder &folder, const char *key)
{
    clsIniFile ini;
    ini.setFile(folder.settingsFile());
    return ini.GetValue(QStringLiteral("CardDAV"), QString::fromLatin1(key));
}

void tst_SyncSetup::refusesAnIncompleteAccount_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    QTest::newRow("no URL") << "  "
                            << "ann"
                            << "Please enter the server's address (URL).";
    QTest::newRow("no user") << "https://dav.example.org/"
                             << " "
                             << "Please enter your user name on the server.";
    QTest::newRow("not a URL") << "dav.example.org"
                               << "ann"
                               << "is not a server address";
    QTest::newRow("other scheme") << "ftp://dav.example.org/"
                                  << "ann"
                                  << "is not an http:// or https:// address";
    QTest::newRow("plain http to another host") << "http://dav.example.org/"
                                                << "ann"
                                                << "uses http://, which would send the password";
    QTest::newRow("no book found yet") << "http://127.0.0.1:5232/"
                                       << "ann"
                                       << "Press Find Address Books first";
}

void tst_SyncSetup::refusesAnIncompleteAccount()
{
    QFETCH(QString, url);
    QFETCH(QString, user);
    QFETCH(QString, message);
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    QSignalSpy saved(&w, &SyncSetup::saved);
    type(w, url, user, m_command);
    // A refused save shows exactly one critical box, emits no saved signal and writes no URL.
    QVERIFY(!w.save());
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(message), qPrintable(boxes.last().text));
    QCOMPARE(boxes.last().icon, MsgBox::Icon::Critical);
    QCOMPARE(saved.count(), 0);
    QVERIFY(cardDav(folder, "URL").isEmpty());
}

void tst_SyncSetup::savesTheAccountWithoutThePassword()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    w.show();
    QSignalSpy saved(&w, &SyncSetup::saved);
    // A password typed beside a command goes nowhere: the command gives it.
    type(w, " http://127.0.0.1:5232/ann/ ", "ann", "echo \"my dav\"", "typed-secret");
    // Confirms the typed password really is in its box, so its absence from the files below means
    // something.
    QVERIFY(!w.Text_Password->text().isEmpty());
    w.findAddressBooks();
    QVERIFY(w.discovery());
    emit w.discovery()->found({{QUrl("http://127.0.0.1:5232/ann/book/"), "Book"}});
    QCOMPARE(w.List_Books->count(), 1);
    // With exactly one book found, Save takes it without a pick.
    QTest::mouseClick(w.XPButton_Save, Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(saved.count(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(cardDav(folder, "URL"), "http://127.0.0.1:5232/ann/");
    QCOMPARE(cardDav(folder, "User"), "ann");
    QCOMPARE(cardDav(folder, "AddressBook"), "http://127.0.0.1:5232/ann/book/");
    QCOMPARE(cardDav(folder, "PasswordCommand"), "echo \"my dav\"");
    // Searches every file in the app folder, hidden ones included, for the typed password.
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        QVERIFY(!TempAppFolder::readFile(files.next()).contains("typed-secret"));

    // Opened again, it shows the account kept, and saves it again as it is.
    SyncSetup again;
    // A new window reads back the saved account. The typed password is not restored.
    QCOMPARE(again.Text_URL->text(), "http://127.0.0.1:5232/ann/");
    QCOMPARE(again.Text_User->text(), "ann");
    QCOMPARE(again.Text_Password_Command->text(), "echo \"my dav\"");
    QVERIFY(again.Text_Password->text().isEmpty());
    QCOMPARE(again.typedAccount().addressBook, "http://127.0.0.1:5232/ann/book/");
}

void tst_SyncSetup::typedPasswordNeedsTheSecretStore()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    // A typed password with no command has to go to the store. Here that fails, so save writes no
    // URL and no password.
    type(w, "http://127.0.0.1:5232/ann/", "ann", {}, "typed-secret");
    w.findAddressBooks();
    QVERIFY(w.discovery());
    emit w.discovery()->found({{QUrl("http://127.0.0.1:5232/ann/book/"), "Book"}});
    // This process has no secret store: the password has nowhere to go, and nothing is kept.
    QVERIFY(!w.save());
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.startsWith("The password could not be stored in the desktop's "
                                          "secret store: "),
             qPrintable(boxes.last().text));
    QVERIFY(cardDav(folder, "URL").isEmpty());
    QVERIFY(!TempAppFolder::readFile(folder.settingsFile()).contains("typed-secret"));
}

void tst_SyncSetup::showsTheBooksFoundAndKeepsThePicked()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    type(w, "http://127.0.0.1:5232/", "ann", m_command);
    w.findAddressBooks();
    QVERIFY(w.discovery());
    // Find stays disabled while a search is running and is enabled again once the discovery
    // reports.
    QVERIFY(!w.XPButton_Find->isEnabled());
    emit w.discovery()->found({{QUrl("http://127.0.0.1:5232/ann/work/"), "Work"},
                               {QUrl("http://127.0.0.1:5232/ann/home/"), ""}});
    QVERIFY(w.XPButton_Find->isEnabled());
    QCOMPARE(w.List_Books->count(), 2);
    // A named book is shown as its name, three spaces and its URL in brackets. A book with an
    // empty name is shown by its URL alone.
    QCOMPARE(w.List_Books->item(0)->text(), "Work   (http://127.0.0.1:5232/ann/work/)");
    QCOMPARE(w.List_Books->item(1)->text(), "http://127.0.0.1:5232/ann/home/");
    QCOMPARE(w.Label_Status->text(), "Found 2 address books. Pick one and press Save.");
    // Two books and none picked: Save asks for one.
    QVERIFY(!w.save());
    QCOMPARE(boxes.last().text, "Please pick the address book to keep in step.");
    // Clicks the centre of the second row to pick that book. Save then keeps the URL as typed
    // together with the picked book's URL.
    QTest::mouseClick(w.List_Books->viewport(), Qt::LeftButton, {},
                      w.List_Books->visualItemRect(w.List_Books->item(1)).center());
    QVERIFY(w.save());
    QCOMPARE(cardDav(folder, "URL"), "http://127.0.0.1:5232/");
    QCOMPARE(cardDav(folder, "AddressBook"), "http://127.0.0.1:5232/ann/home/");
}

void tst_SyncSetup::showsWhyNoBookWasFound()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    type(w, "http://127.0.0.1:5232/", "ann", m_command);
    w.findAddressBooks();
    QVERIFY(w.discovery());
    const QString message = "The server refused the user name or password (401).";
    // The failure text is shown unchanged in the status label, and Find is enabled again.
    emit w.discovery()->failed(message);
    QCOMPARE(w.Label_Status->text(), message);
    QCOMPARE(w.List_Books->count(), 0);
    QVERIFY(w.XPButton_Find->isEnabled());

    // The password command that fails says why, and no search starts.
    type(w, "http://127.0.0.1:5232/", "ann", "false");
    w.findAddressBooks();
    QVERIFY(!w.discovery());
    QVERIFY2(w.Label_Status->text().contains("failed with exit code 1"),
             qPrintable(w.Label_Status->text()));
}

void tst_SyncSetup::editingTheUrlForgetsTheBooksFound()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    type(w, "http://127.0.0.1:5232/", "ann", m_command);
    w.findAddressBooks();
    emit w.discovery()->found({{QUrl("http://127.0.0.1:5232/ann/book/"), "Book"}});
    QCOMPARE(w.List_Books->count(), 1);
    // Adds text to the end of the URL without selecting first. Editing the URL empties the list,
    // so Save is refused and no book is kept.
    QTest::keyClicks(w.Text_URL, "other/");
    QCOMPARE(w.List_Books->count(), 0);
    QVERIFY(!w.save());
    QVERIFY(cardDav(folder, "AddressBook").isEmpty());
}

void tst_SyncSetup::findsTheBooksOnARealServer()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    const QUrl family = server.makeAddressBook("family");
    const QUrl work = server.makeAddressBook("work");
    QVERIFY(family.isValid() && work.isValid());
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    // From the server's root: both books, none picked.
    type(w, server.root().toString(), RadicaleServer::user(), {}, RadicaleServer::password());
    w.findAddressBooks();
    QVERIFY(!w.XPButton_Find->isEnabled());
    // Find is disabled right after the press, so its return shows the search has ended. The wait
    // allows up to 60 s.
    QTRY_VERIFY_WITH_TIMEOUT(w.XPButton_Find->isEnabled(), 60000);
    QCOMPARE(w.Label_Status->text(), "Found 2 address books. Pick one and press Save.");
    QStringList books;
    // Each book's URL is held in its UserRole data. The list is sorted before comparing because
    // the server may list the books in any order.
    for (int i = 0; i < w.List_Books->count(); ++i)
        books.append(w.List_Books->item(i)->data(Qt::UserRole).toString());
    books.sort();
    QCOMPARE(books, (QStringList{family.toString(), work.toString()}));
    QVERIFY(w.typedAccount().addressBook.isEmpty());

    // An address book's own URL: that book, picked.
    type(w, work.toString(), RadicaleServer::user(), {}, RadicaleServer::password());
    w.findAddressBooks();
    QTRY_VERIFY_WITH_TIMEOUT(w.XPButton_Find->isEnabled(), 60000);
    QCOMPARE(w.List_Books->count(), 1);
    QCOMPARE(w.typedAccount().addressBook, work.toString());
    QCOMPARE(w.typedAccount().url, work.toString());
}

void tst_SyncSetup::realServerRefusalIsShown()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncSetup w;
    type(w, server.root().toString(), RadicaleServer::user(), {}, "not-the-password");
    w.findAddressBooks();
    QVERIFY(w.discovery());
    // The spy is attached to this discovery before its answer can come back, so the wait catches
    // the failure.
    QSignalSpy failed(w.discovery(), &AddressBookDiscovery::failed);
    QVERIFY(failed.wait(60000));
    // The sync's own words, as they came.
    QCOMPARE(w.Label_Status->text(), failed.first().first().toString());
    QVERIFY(!w.Label_Status->text().isEmpty());
    // The failure is shown in dark red in the label, not in a message box.
    QCOMPARE(w.Label_Status->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(w.List_Books->count(), 0);
    QVERIFY(w.XPButton_Find->isEnabled());
    QCOMPARE(boxes.count(), 0);
}

// Uses QTEST_MAIN, not the GUI-less form used for the other tests, because the window's widgets
// need a GUI application.
QTEST_MAIN(tst_SyncSetup)
#include "tst_SyncSetup.moc"
