#include "SyncFixture.h"
#include "addressbook/SyncCommands.h"
#include "support/MainWindowFixture.h"
#include "support/NotificationStandIn.h"
#include "support/OpenWindow.h"
#include "support/StoredContact.h"
#include "sync/AutoSync.h"
#include "sync/SyncSettings.h"
#include "sync/SyncWindow.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// The main window with syncs that run by themselves against a real server: what comes and goes
// without a click, the status beside the Sync button, the notices when syncing stops working and
// works again, and a contact open in Edit that no sync writes over.
class tst_AutoSyncWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cardFromTheServerArrivesByItself();
    void localSaveReachesTheServerByItself();
    void serverStoppedAndStartedAgain();
    void contactOpenInEditIsNotWrittenOver();
    void statusTimeFollowsTheLocale_data();
    void statusTimeFollowsTheLocale();

private:
    // The main window on its folder, the account of the server's address book set up, and the
    // scheduler begun again with the given waits.
    struct Session {
        RadicaleServer server;
        QUrl book;
        std::unique_ptr<MainWindowFixture> fx;
        AutoSync *sync = nullptr;
        // Returns false at the first step that fails, and the callers print server.error().
        // Everything is ready before begin() is called: server, book, window, settings, and the
        // timing.
        bool begin(const QStringList &contacts, const AutoSync::Timing &timing,
                   int everyMinutes = 15);
        QStringList serverEmails()
        {
            static const QRegularExpression email(QStringLiteral("EMAIL[^:]*:([^\r\n]*)"));
            QStringList out;
            for (const QByteArray &card : server.cards(book))
                out.append(email.match(QString::fromUtf8(card)).captured(1));
            out.sort();
            return out;
        }
        // PUTs the card as uid.vcf within the book and returns the HTTP status: 201 when the card
        // is new.
        int putCard(const QString &uid, const QString &name, const QString &surname,
                    const QString &email)
        {
            return server
                .request("PUT", book.resolved(QUrl(uid + ".vcf")),
                         cardText(uid, name, surname, email))
                .status;
        }
    };
    QStringList noticesSaying(const QString &text) const;

    // Lives for the whole test case, so its notices build up across tests.
    std::unique_ptr<NotificationStandIn> m_desktop;
};

bool tst_AutoSyncWindow::Session::begin(const QStringList &contacts, const AutoSync::Timing &timing,
                                        int everyMinutes)
{
    if (!server.start())
        return false;
    book = server.makeAddressBook();
    fx = std::make_unique<MainWindowFixture>(contacts);
    // The password comes as the output of a command, here an echo of the server's password.
    if (!writeSyncSettings({.url = book.toString(),
                            .user = RadicaleServer::user(),
                            .addressBook = book.toString(),
                            .passwordCommand = "echo " + RadicaleServer::password()}) ||
        !writeSyncEveryMinutes(everyMinutes))
        return false;
    // The scheduler is the one the window owns through SyncCommands, so its results reach that
    // window's status and list.
    auto *commands = fx->window->findChild<SyncCommands *>();
    if (!commands)
        return false;
    sync = commands->autoSync();
    sync->setTiming(timing);
    sync->begin();
    return true;
}

void tst_AutoSyncWindow::initTestCase()
{
    // Before anything uses the session bus: the notices go to the stand-in.
    m_desktop = std::make_unique<NotificationStandIn>();
    QVERIFY(m_desktop->ready());
}

QStringList tst_AutoSyncWindow::noticesSaying(const QString &text) const
{
    QStringList out;
    for (const NotificationStandIn::Notice &n : m_desktop->notices())
        if (n.summary.contains(text))
            out.append(n.summary + ": " + n.body);
    return out;
}

void tst_AutoSyncWindow::cardFromTheServerArrivesByItself()
{
    Session s;
    // At start, then every "minute" of 300 ms.
    QVERIFY2(s.begin({"Bo Ek"}, {.atStart = 0ms, .minute = 300ms}, 1),
             qPrintable(s.server.error()));
    QCOMPARE(s.putCard("eva", "Eva", "Berg", "eva@example.org"), 201);
    // A card put on the server appears in the list with nothing clicked.
    QTRY_COMPARE_WITH_TIMEOUT(s.fx->entries(), (QStringList{"Bo Ek", "Eva Berg"}), 60000);
    QCOMPARE(s.putCard("ola", "Ola", "Lind", "ola@example.org"), 201);
    QTRY_COMPARE_WITH_TIMEOUT(s.fx->entries(), (QStringList{"Bo Ek", "Eva Berg", "Ola Lind"}),
                              60000);
    // Three cards on the server: the local Bo Ek went up as well.
    QCOMPARE(s.serverEmails().size(), 3);

    // The status beside the Sync button: the time of the last sync, no mark.
    auto *status = s.fx->window->findChild<QWidget *>("Sync_Status");
    auto *text = s.fx->window->findChild<QLabel *>("Sync_Status_Text");
    QVERIFY(status && text);
    // QTRY, because the status is set after a sync ends.
    QTRY_VERIFY(text->text().startsWith("Synced "));
    QVERIFY(status->isVisible());
    // The mark is for a failed sync; after a good one it stays hidden.
    QVERIFY(!s.fx->window->findChild<QLabel *>("Sync_Status_Mark")->isVisible());
    QVERIFY(status->accessibleDescription().startsWith("Last synced at "));
    QCOMPARE(s.fx->boxes.count(), 0);
}

void tst_AutoSyncWindow::localSaveReachesTheServerByItself()
{
    Session s;
    // No clock within the test: only the start and the change move anything.
    QVERIFY2(s.begin({"Bo Ek"}, {.atStart = 0ms, .afterChange = 200ms}),
             qPrintable(s.server.error()));
    // Waits for the sync at start to end, so the save below is what sends the new address.
    QTRY_COMPARE_WITH_TIMEOUT(s.serverEmails().size(), 1, 60000);
    QTRY_VERIFY(!s.sync->busy());
    s.fx->select("Bo Ek");
    MainWindowFixture::click(control<XPButton>(s.fx->window, "XPButton_Edit"));
    QLineEdit *email = fieldBoxes(*s.fx->window)[int(ContactField::Email)];
    email->setText("bo@new.example.org");
    MainWindowFixture::click(control<XPButton>(s.fx->window, "XPButton_Save"));
    // Only the new address is on the server: the card was changed, not added.
    QTRY_COMPARE_WITH_TIMEOUT(s.serverEmails(), QStringList{"bo@new.example.org"}, 60000);
    QCOMPARE(s.fx->boxes.count(), 0);
}

void tst_AutoSyncWindow::serverStoppedAndStartedAgain()
{
    Session s;
    const qsizetype stoppedBefore = noticesSaying("stopped working").size();
    const qsizetype againBefore = noticesSaying("works again").size();
    // An outage is told once it lasted 600 ms; tries again after 100 ms, then 200, then 300.
    QVERIFY2(s.begin({"Bo Ek"}, {.atStart = 0ms,
                                 .afterChange = 0ms,
                                 .firstRetry = 100ms,
                                 .mostRetry = 300ms,
                                 .outageTold = 600ms}),
             qPrintable(s.server.error()));
    QSignalSpy finished(s.sync, &AutoSync::finished);
    // The sync at start must succeed before the server goes.
    QVERIFY(finished.wait(60000));
    QVERIFY(finished.last().first().value<SyncSummary>().ok);

    s.server.kill();
    // A local change starts a try against a server that is gone.
    s.sync->localChange();
    auto *mark = s.fx->window->findChild<QLabel *>("Sync_Status_Mark");
    auto *status = s.fx->window->findChild<QWidget *>("Sync_Status");
    QTRY_VERIFY_WITH_TIMEOUT(s.sync->status().lastFailed, 60000);
    QVERIFY(mark->isVisible());
    QVERIFY(status->accessibleDescription().contains("failed: the server could not be reached"));
    // The Sync window shows the last error.
    MainWindowFixture::click(control<XPButton>(s.fx->window, "XPButton_Sync"));
    SyncWindow *window = openWindow<SyncWindow>();
    QVERIFY(window);
    // With the server gone, the Sync window's summary says why.
    QTRY_VERIFY(window->Label_Summary->text().contains("refused the connection"));
    // Told once, however many tries fail after.
    QTRY_COMPARE_WITH_TIMEOUT(noticesSaying("stopped working").size(), stoppedBefore + 1, 60000);
    const qsizetype failures = finished.size();
    // With retries of 100, 200 and 300 ms, three more failures come well within the wait, and
    // still there is no second notice.
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= failures + 3, 60000);
    QCOMPARE(noticesSaying("stopped working").size(), stoppedBefore + 1);
    QCOMPARE(noticesSaying("works again").size(), againBefore);

    // Once the server is back, the next retry succeeds: the failure and the mark clear, and
    // exactly one works-again notice follows.
    QVERIFY2(s.server.start(), qPrintable(s.server.error()));
    QTRY_VERIFY_WITH_TIMEOUT(!s.sync->status().lastFailed, 60000);
    QVERIFY(!mark->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(noticesSaying("works again").size(), againBefore + 1, 60000);
    QCOMPARE(noticesSaying("stopped working").size(), stoppedBefore + 1);
    QCOMPARE(s.fx->boxes.count(), 0);
}

void tst_AutoSyncWindow::contactOpenInEditIsNotWrittenOver()
{
    Session s;
    // No local contacts: Eva comes only from the server.
    QVERIFY2(s.begin({}, {.atStart = 0ms, .afterChange = 100ms}), qPrintable(s.server.error()));
    QCOMPARE(s.putCard("eva", "Eva", "Berg", "eva@example.org"), 201);
    QSignalSpy finished(s.sync, &AutoSync::finished);
    s.sync->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(s.fx->entries(), QStringList{"Eva Berg"}, 60000);
    QTRY_VERIFY(!s.sync->busy());

    s.fx->select("Eva Berg");
    MainWindowFixture::click(control<XPButton>(s.fx->window, "XPButton_Edit"));
    // The card exists now, so the server may answer with another 2xx code than 201.
    QCOMPARE(s.putCard("eva", "Eva", "Berg", "eva@server.example.org") / 100, 2);
    // The file's bytes before the sync, to show that the sync left the file as it was.
    const QByteArray before = TempAppFolder::readFile(s.fx->folder.contactPath("Eva Berg"));
    finished.clear();
    s.sync->syncNow();
    QVERIFY(finished.wait(60000));
    // finished was cleared before syncNow, so its first entry is this sync.
    const SyncSummary summary = finished.first().first().value<SyncSummary>();
    QVERIFY2(summary.ok, qPrintable(summary.failure));
    QCOMPARE(TempAppFolder::readFile(s.fx->folder.contactPath("Eva Berg")), before);
    // The contact open in Edit is reported as left alone, with its reason.
    QVERIFY(summary.leftAlone.join('\n').contains("Eva Berg: open for editing here"));

    // Save goes through without a question: nothing changed the file under the edit.
    fieldBoxes(*s.fx->window)[int(ContactField::Phone)]->setText("555 0101");
    MainWindowFixture::click(control<XPButton>(s.fx->window, "XPButton_Save"));
    QCOMPARE(s.fx->boxes.count(), 0);
    // Read back from the store on disk, not from the window.
    const ContactStore store(s.fx->folder.dataFolder());
    QCOMPARE(storedField(store, "Eva Berg", ContactField::Phone), "555 0101");
}

void tst_AutoSyncWindow::statusTimeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("shown");
    const QDateTime before(QDate(2024, 12, 17), QTime(14, 5, 30));
    // A past day is shown with day and month, in the locale's own short month name.
    QTest::newRow("English, a day before") << "en_GB" << before << "17 Dec 14:05";
    QTest::newRow("German, a day before") << "de_DE" << before << "17 Dez. 14:05";
    // A time from today is shown without the date.
    QTest::newRow("English, today")
        << "en_GB" << QDateTime(QDate::currentDate(), QTime(14, 5)) << "14:05";
    QTest::newRow("German, today")
        << "de_DE" << QDateTime(QDate::currentDate(), QTime(14, 5)) << "14:05";
}

void tst_AutoSyncWindow::statusTimeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, shown);
    // The default locale is restored before the compare, so a failing row does not leave its
    // locale to the rows after it.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString made = SyncCommands::whenShown(when);
    QLocale::setDefault(before);
    QCOMPARE(made, shown);
}

QTEST_MAIN(tst_AutoSyncWindow)
#include "tst_AutoSyncWindow.moc"
