/*
 * Checks the main window's commands that open other windows or hand an address to the browser:
 * notes, e-mail, web site, about and exit. writeContacts() stores two contacts and opens the
 * window. openWindows() finds the visible top-level windows of a given class, which is how each
 * test finds the notes, mail and about windows. The web site tests route http and https through
 * QDesktopServices to a BrowserCatcher member, so addresses are recorded instead of opened.
 * cleanup() removes those handlers and closes every window so the next test starts bare.
 */
#include "addressbook/frmAbout.h"
#include "comm/frmMAPIOutXpress.h"
#include "notes/frmNotes.h"

#include "controls/ImageControl.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "storage/ContactStore.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

using MsgBox::Box;
using MsgBox::Icon;

// Registers MsgBox::Box with the meta-type system so it can be a QTest data column and be fetched
// in refused().
Q_DECLARE_METATYPE(MsgBox::Box)

namespace {

// The windows of one kind that are open.
template <class Window> QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found.append(window);
    return found;
}

// Alice has everything; Bob has an e-mail address and a note, but no web site.
void writeContacts(MainWindowFixture &f, const QString &aliceWebSite = "www.example.org")
{
    // Both contacts are written before f.open(), so a caller must write any further contact before
    // calling this.
    f.writeContact(
        "Alice Jones", "Alice", "Jones",
        "[Email]\r\nEmail=alice@example.org\r\n[WebSite]\r\nWebSite=" + aliceWebSite.toLatin1() +
            "\r\n[Notes]\r\nNotes=Call\xAC"
            "back\r\n");
    f.writeContact("Bob Smith", "Bob", "Smith",
                   "[Email]\r\nEmail=bob@example.org\r\n[Notes]\r\nNotes=Owes us lunch\r\n");
    f.open();
}

} // namespace

// Stands in for the browser: takes every web address handed over.
class BrowserCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> addresses;

public slots:
    // QDesktopServices calls this for each address of a scheme it has been registered for.
    void take(const QUrl &address) { addresses.append(address); }
};

class tst_OpenWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void refused_data();
    void refused();
    void notesSavedToTheContactTheyWereOpenedFor();
    void emailAddressesTheSelectedContact();
    void webSiteHandsOverTheAddress_data();
    void webSiteHandsOverTheAddress();
    void aboutOpensOnceAndStaysOnTop();
    void exitClosesNotesAndMail();

private:
    // Outlives each test; its addresses are cleared in cleanup().
    BrowserCatcher m_browser;
};

void tst_OpenWindowCommands::initTestCase()
{
    // Without this, the application would quit when a test closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_OpenWindowCommands::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_browser.addresses.clear();
    closeAllWindows();
    QTest::qWait(0); // closed windows are deleted
}

void tst_OpenWindowCommands::refused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Box>("box");
    const QString highlight(" Highlight Name");
    // Each row gives the button to press, the contact to select first (empty means none) and the
    // one message box expected.
    QTest::newRow("Notes, nothing selected")
        << "XPButton_Notes" << QString()
        << Box{"Please highlight name to view notes! ", highlight, Icon::Information};
    QTest::newRow("Email, nothing selected")
        << "XPButton_Email" << QString()
        << Box{"Please highlight name to email! ", highlight, Icon::Information};
    QTest::newRow("Web Site, nothing selected")
        << "XPButton_Web_Site" << QString()
        << Box{"Please highlight name to visit site! ", highlight, Icon::Information};
    QTest::newRow("Web Site, no address")
        << "XPButton_Web_Site"
        << "Bob Smith"
        << Box{"No web site address for this contact! ", " No Web Site Addr.", Icon::Information};
    // Only the web's own schemes are opened: a stored text never names a file or a program.
    QTest::newRow("Web Site, a file address")
        << "XPButton_Web_Site"
        << "Carol Reed"
        << Box{"The web site address file:///etc/passwd is not opened: only http:// and https:// "
               "addresses are. ",
               " Web Site Not Opened", Icon::Information};
}

void tst_OpenWindowCommands::refused()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(Box, box);
    MainWindowFixture f;
    // Carol is written before writeContacts() opens the window, so she is in the list.
    f.writeContact("Carol Reed", "Carol", "Reed", "[WebSite]\r\nWebSite=file:///etc/passwd\r\n");
    writeContacts(f);
    // The handlers catch any address, so the test can show that a refusal opens nothing.
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_browser, "take");
    if (!entry.isEmpty())
        f.select(entry);
    f.click(f.window->findChild<XPButton *>(button));
    // Exactly this one box is expected, and no window or address may open.
    QCOMPARE(f.boxes.boxes(), QList<Box>{box});
    QVERIFY(openWindows<frmNotes>().isEmpty());
    QVERIFY(openWindows<frmMAPIOutXpress>().isEmpty());
    QVERIFY(m_browser.addresses.isEmpty());
}

void tst_OpenWindowCommands::notesSavedToTheContactTheyWereOpenedFor()
{
    MainWindowFixture f;
    writeContacts(f);
    const QByteArray bob = TempAppFolder::readFile(f.folder.contactPath("Bob Smith"));
    f.select("Alice Jones");
    f.click(control<XPButton>(f.window, "XPButton_Notes"));
    QCOMPARE(openWindows<frmNotes>().size(), 1);
    frmNotes *notes = openWindows<frmNotes>().first();
    QCOMPARE(notes->Text_Notes->toPlainText(), QStringLiteral("Call back"));

    // Another contact selected in the list meanwhile: the window still holds Alice's note.
    f.select("Bob Smith");
    // The edit happens after Bob is selected, yet Save must write to Alice and leave Bob's file
    // the same byte for byte.
    f.click(notes->XPButton_Edit);
    notes->Text_Notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes->Text_Notes, " after six");
    f.click(notes->XPButton_Save);

    QCOMPARE(storedField(ContactStore(), "Alice Jones", ContactField::Notes),
             QStringLiteral("Call back after six"));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Bob Smith")), bob);
    QCOMPARE(f.boxes.count(), 0);
}

void tst_OpenWindowCommands::emailAddressesTheSelectedContact()
{
    MainWindowFixture f;
    writeContacts(f);
    f.select("Alice Jones");
    f.click(control<XPButton>(f.window, "XPButton_Email"));
    QCOMPARE(openWindows<frmMAPIOutXpress>().size(), 1);
    frmMAPIOutXpress *mail = openWindows<frmMAPIOutXpress>().first();
    QCOMPARE(mail->txtSendTo->text(), QStringLiteral("alice@example.org"));
    mail->txtSubject->setText("Lunch");

    f.select("Bob Smith");
    // A second Email reuses the open mail window, replacing the recipient but keeping the subject.
    f.click(control<XPButton>(f.window, "XPButton_Email"));
    QCOMPARE(openWindows<frmMAPIOutXpress>(), QList<frmMAPIOutXpress *>{mail});
    QCOMPARE(mail->txtSendTo->text(), QStringLiteral("bob@example.org"));
    QCOMPARE(mail->txtSubject->text(), QStringLiteral("Lunch"));
}

void tst_OpenWindowCommands::webSiteHandsOverTheAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    QTest::newRow("plain") << "www.example.org"
                           << "http://www.example.org";
    QTest::newRow("with a path and query") << "example.org/shop?id=7"
                                           << "http://example.org/shop?id=7";
    QTest::newRow("trailing blanks") << "www.example.org   "
                                     << "http://www.example.org";
    QTest::newRow("a port, no scheme") << "www.example.ch:8080/x"
                                       << "http://www.example.ch:8080/x";
    // An address that names its own scheme is opened as it stands.
    QTest::newRow("http named") << "http://www.example.org"
                                << "http://www.example.org";
    QTest::newRow("https named") << "https://www.example.ch/~0"
                                 << "https://www.example.ch/~0";
    QTest::newRow("scheme in capitals") << " HTTPS://www.example.ch"
                                        << "https://www.example.ch";
}

void tst_OpenWindowCommands::webSiteHandsOverTheAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    MainWindowFixture f;
    writeContacts(f, stored);
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_browser, "take");
    f.select("Alice Jones");
    f.click(control<XPButton>(f.window, "XPButton_Web_Site"));
    f.click(control<XPButton>(f.window, "XPButton_Web_Site")); // the browser opens each time

    QCOMPARE(f.boxes.count(), 0);
    QCOMPARE(m_browser.addresses.size(), 2);
    // Only the first address is compared in full; the second click just has to hand over one more.
    QCOMPARE(m_browser.addresses.first().scheme(), QUrl(opened).scheme());
    QCOMPARE(m_browser.addresses.first().toString(), opened);
}

void tst_OpenWindowCommands::aboutOpensOnceAndStaysOnTop()
{
    MainWindowFixture f;
    QTest::mouseClick(control<ImageControl>(f.window, "Image8"), Qt::LeftButton);
    QCOMPARE(openWindows<frmAbout>().size(), 1);
    // The QPointer turns null when the window is deleted, which the QTRY below waits for.
    QPointer<frmAbout> about = openWindows<frmAbout>().first();
    QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);

    about->showMinimized();
    // Clicking again while the window is minimized restores the same window rather than opening a
    // second.
    QTest::mouseClick(control<ImageControl>(f.window, "Image8"), Qt::LeftButton);
    QCOMPARE(openWindows<frmAbout>(), QList<frmAbout *>{about});
    QVERIFY(!about->isMinimized());

    f.click(about->XPButton_Ok);
    QTRY_VERIFY(about.isNull());
    QTest::mouseClick(control<ImageControl>(f.window, "Image8"), Qt::LeftButton);
    QCOMPARE(openWindows<frmAbout>().size(), 1);
}

void tst_OpenWindowCommands::exitClosesNotesAndMail()
{
    MainWindowFixture f;
    writeContacts(f);
    f.select("Alice Jones");
    f.click(control<XPButton>(f.window, "XPButton_Notes"));
    f.click(control<XPButton>(f.window, "XPButton_Email"));
    // value(0) gives null when no such window is open, and the check below catches that.
    QPointer<frmNotes> notes = openWindows<frmNotes>().value(0);
    QPointer<frmMAPIOutXpress> mail = openWindows<frmMAPIOutXpress>().value(0);
    QVERIFY(notes && mail);

    f.click(control<XPButton>(f.window, "XPButton_Exit"));
    QTRY_VERIFY(notes.isNull() && mail.isNull());
}

QTEST_MAIN(tst_OpenWindowCommands)
#include "tst_OpenWindowCommands.moc"
