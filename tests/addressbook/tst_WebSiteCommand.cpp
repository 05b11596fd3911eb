/*
 * Checks runWebSiteCommand, which reads the WebSite key of a contact's file and hands the address
 * to the desktop's http handler. init replaces that handler with a BrowserCatcher, so addresses
 * are collected instead of a browser opening, and cleanup removes it again; each test starts with
 * an empty list. Each test writes a contact file with CRLF lines into its own TempAppFolder and
 * records every message box the command shows.
 */
#include "addressbook/WebSiteCommand.h"

#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace MsgBox;
// Lets Box be used as a column type in the data functions.
Q_DECLARE_METATYPE(MsgBox::Box)

// Stands in for the browser: takes every web address handed over.
class BrowserCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> addresses;

public slots:
    // Called by name ("take") through QDesktopServices::setUrlHandler, so it must stay a slot
    // taking a QUrl.
    void take(const QUrl &address) { addresses.append(address); }
};

class tst_WebSiteCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addressHandedOver_data();
    void addressHandedOver();
    void refusedWithoutAnAddress_data();
    void refusedWithoutAnAddress();

private:
    BrowserCatcher m_browser;
};

void tst_WebSiteCommand::init()
{
    m_browser.addresses.clear();
    // Only the http scheme is caught, which is why every expected address starts with http.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "take");
}

void tst_WebSiteCommand::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void tst_WebSiteCommand::addressHandedOver_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    QTest::newRow("plain") << "www.example.org"
                           << "http://www.example.org";
    QTest::newRow("with a path") << "example.org/shop?id=7"
                                 << "http://example.org/shop?id=7";
    // Trailing blanks of the stored value do not reach the address.
    QTest::newRow("trailing blanks") << "www.example.org   "
                                     << "http://www.example.org";
    // The scheme goes in front whatever the stored text holds, so it names no file or program.
    QTest::newRow("scheme twice") << "http://www.example.org"
                                  << "http://http//www.example.org";
    QTest::newRow("file address") << "file:///etc/passwd"
                                  << "http://file///etc/passwd";
}

void tst_WebSiteCommand::addressHandedOver()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    folder.writeContact(QStringLiteral("Alice Jones"),
                        crlfLines({"[WebSite]", QStringLiteral("WebSite=") + stored}));
    // The command is given the contact's name as the selected entry.
    runWebSiteCommand(QStringLiteral("Alice Jones"));
    QCOMPARE(boxes.count(), 0);
    // Exactly one address is handed over and no box is shown on success.
    QCOMPARE(m_browser.addresses.size(), 1);
    QCOMPARE(m_browser.addresses.first().scheme(), QStringLiteral("http"));
    QCOMPARE(m_browser.addresses.first().toString(), opened);
}

void tst_WebSiteCommand::refusedWithoutAnAddress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Box>("box");
    // An empty entry means nothing is highlighted; an empty WebSite value and a missing contact
    // file both give the same box.
    QTest::newRow("nothing selected")
        << QString()
        << Box{"Please highlight name to visit site! ", " Highlight Name", Icon::Information};
    QTest::newRow("empty address")
        << "Alice Jones"
        << Box{"No web site address for this contact! ", " No Web Site Addr.", Icon::Information};
    // No file is written for "Dave", only for Alice Jones.
    QTest::newRow("no contact file")
        << "Dave"
        << Box{"No web site address for this contact! ", " No Web Site Addr.", Icon::Information};
}

void tst_WebSiteCommand::refusedWithoutAnAddress()
{
    QFETCH(QString, entry);
    QFETCH(Box, box);
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    folder.writeContact(QStringLiteral("Alice Jones"), crlfLines({"[WebSite]", "WebSite="}));
    runWebSiteCommand(entry);
    // Exactly the one box, and nothing handed to the browser.
    QCOMPARE(boxes.boxes(), QList<Box>{box});
    QVERIFY(m_browser.addresses.isEmpty());
}

QTEST_MAIN(tst_WebSiteCommand)
#include "tst_WebSiteCommand.moc"
