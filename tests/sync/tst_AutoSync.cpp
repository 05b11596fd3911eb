#include "SyncFixture.h"
#include "support/StoredContact.h"
#include "sync/AutoSync.h"
#include "sync/SyncSettings.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The scheduler of the syncs that run by themselves, and what the engine does for it: a server
// out of reach told apart from a broken one, the growing wait while offline, one sync at a time,
// and contacts open for editing left for the next sync.
class tst_AutoSync : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void offlineIsToldApartFromBroken();
    void offlineRetriesWaitLongerEachTime();
    void aSyncAskedForDuringOneFollowsItOnce();
    void contactOpenForEditingWaitsForTheNextSync();
    void offAtZeroMinutes();
    void aBrokenAccountIsToldAtOnceAndOnce();

private:
    // The account of the fixture's address book in its Settings.ini, the password printed by a
    // command.
    static void setUpAccount(const SyncFixture &fx, int everyMinutes = 15);
};

void tst_AutoSync::initTestCase()
{
    // No secret store here: the password comes from a command.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void tst_AutoSync::setUpAccount(const SyncFixture &fx, int everyMinutes)
{
    QVERIFY(writeSyncSettings({.url = fx.book.toString(),
                               .user = RadicaleServer::user(),
                               .addressBook = fx.book.toString(),
                               .passwordCommand = "echo " + RadicaleServer::password()}));
    QVERIFY(writeSyncEveryMinutes(everyMinutes));
}

void tst_AutoSync::offlineIsToldApartFromBroken()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    // A wrong password: the server answers, so this is no outage.
    SyncSummary refused = fx.sync(QStringLiteral("wrong"));
    QVERIFY(!refused.ok);
    QVERIFY(!refused.offline);
    // Nobody listening on the port any more: out of reach.
    fx.server.kill();
    SyncSummary down = fx.sync();
    QVERIFY(!down.ok);
    QVERIFY2(down.offline, qPrintable(down.failure));
}

void tst_AutoSync::offlineRetriesWaitLongerEachTime()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    setUpAccount(fx);
    fx.server.kill();
    AutoSync sync(fx.app.dataFolder());
    // Short waits; an outage is worth telling only after an hour, as by default.
    sync.setTiming({.atStart = 0ms, .firstRetry = 100ms, .mostRetry = 400ms});
    QSignalSpy stopped(&sync, &AutoSync::stoppedWorking);
    QList<qint64> waits;
    connect(&sync, &AutoSync::finished, this, [&](const SyncSummary &summary) {
        QVERIFY(summary.offline);
        waits.append(sync.status().lastAttempt.msecsTo(sync.status().nextRetry));
    });
    sync.begin();
    QTRY_VERIFY_WITH_TIMEOUT(waits.size() >= 5, 60000);
    QCOMPARE(waits.mid(0, 5), (QList<qint64>{100, 200, 400, 400, 400}));
    QVERIFY(sync.status().lastFailed);
    QVERIFY(sync.status().offline);
    QVERIFY(!sync.status().lastSynced.isValid());
    QCOMPARE(stopped.count(), 0);
}

void tst_AutoSync::aSyncAskedForDuringOneFollowsItOnce()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    setUpAccount(fx);
    fx.addContact("Bo", "Ek", "bo@example.org");
    AutoSync sync(fx.app.dataFolder());
    QSignalSpy started(&sync, &AutoSync::started);
    QSignalSpy finished(&sync, &AutoSync::finished);
    int overlaps = 0;
    connect(&sync, &AutoSync::started, this, [&] { overlaps += sync.running() ? 1 : 0; });
    sync.syncNow();
    QVERIFY(sync.busy());
    // Three more while it runs: one more sync, after it.
    sync.syncNow();
    sync.localChange();
    sync.syncNow();
    QCOMPARE(started.count(), 1);
    QVERIFY(finished.wait(120000));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 120000);
    QCOMPARE(started.count(), 2);
    QCOMPARE(overlaps, 0);
    QVERIFY(finished.at(0).at(0).value<SyncSummary>().ok);
    QVERIFY(finished.at(1).at(0).value<SyncSummary>().ok);
    QCOMPARE(fx.serverEmails(), QStringList{"bo@example.org"});
    // Nothing more comes on its own: the quiet time of the change went with the sync it joined.
    QVERIFY(!finished.wait(500));
}

void tst_AutoSync::contactOpenForEditingWaitsForTheNextSync()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    QCOMPARE(fx.putCard("eva", "Eva", "Berg", "eva@example.org"), 201);
    QCOMPARE(fx.putCard("ola", "Ola", "Lind", "ola@example.org"), 201);
    QVERIFY(fx.sync().ok);
    const QByteArray eva = TempAppFolder::readFile(fx.app.contactPath("Eva Berg"));
    // Changed and deleted on the server while both are open here; a new one here, open too.
    QCOMPARE(fx.putCard("eva", "Eva", "Berg", "eva@new.example.org") / 100, 2);
    QCOMPARE(fx.server.request("DELETE", fx.book.resolved(QUrl("ola.vcf"))).status / 100, 2);
    fx.addContact("Bo", "Ek", "bo@example.org");
    QStringList open{"Eva Berg", "Ola Lind", "Bo Ek"};
    CardDavSync engine(fx.app.dataFolder());
    engine.setBusyCheck([&open](const QString &file) { return open.contains(file); });
    const SyncSummary first = fx.sync(engine);
    QVERIFY2(first.ok, qPrintable(first.failure));
    QCOMPARE(TempAppFolder::readFile(fx.app.contactPath("Eva Berg")), eva);
    QVERIFY(fx.store().exists("Ola Lind"));
    QCOMPARE(fx.serverEmails(), QStringList{"eva@new.example.org"});
    QCOMPARE(first.leftAlone.filter("open for editing here").size(), 3);

    // Closed: the next sync takes in what waited, on both sides.
    open.clear();
    const SyncSummary second = fx.sync(engine);
    QVERIFY2(second.ok, qPrintable(second.failure));
    QCOMPARE(storedField(fx.store(), "Eva Berg", ContactField::Email), "eva@new.example.org");
    QVERIFY(!fx.store().exists("Ola Lind"));
    QCOMPARE(fx.serverEmails(), (QStringList{"bo@example.org", "eva@new.example.org"}));
}

void tst_AutoSync::offAtZeroMinutes()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    setUpAccount(fx, 0);
    AutoSync sync(fx.app.dataFolder());
    sync.setTiming({.atStart = 0ms, .afterChange = 0ms, .minute = 10ms});
    QSignalSpy started(&sync, &AutoSync::started);
    sync.begin();
    sync.localChange();
    QVERIFY(!started.wait(300));
    // Sync Now still works.
    QSignalSpy finished(&sync, &AutoSync::finished);
    sync.syncNow();
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.first().first().value<SyncSummary>().ok);
}

void tst_AutoSync::aBrokenAccountIsToldAtOnceAndOnce()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    setUpAccount(fx);
    SyncSettings account = readSyncSettings();
    account.passwordCommand = QStringLiteral("sh -c \"echo locked >&2; exit 3\"");
    QVERIFY(writeSyncSettings(account));
    AutoSync sync(fx.app.dataFolder());
    sync.setTiming({.atStart = 0ms, .afterChange = 0ms, .firstRetry = 10ms});
    QSignalSpy stopped(&sync, &AutoSync::stoppedWorking);
    QSignalSpy again(&sync, &AutoSync::worksAgain);
    QSignalSpy finished(&sync, &AutoSync::finished);
    sync.begin();
    QVERIFY(finished.wait(30000));
    const QString failure = finished.first().first().value<SyncSummary>().failure;
    QVERIFY2(failure.contains("failed with exit code 3: locked"), qPrintable(failure));
    QVERIFY(sync.status().lastFailed);
    QVERIFY(!sync.status().offline);
    // No outage to wait out: no retry on its own, and told at once.
    QVERIFY(!sync.status().nextRetry.isValid());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.first().first().toString(), failure);
    sync.localChange();
    QVERIFY(finished.wait(30000));
    QCOMPARE(stopped.count(), 1);

    // Mended: told once that it works again.
    setUpAccount(fx);
    sync.localChange();
    QVERIFY(finished.wait(120000));
    QVERIFY(finished.last().first().value<SyncSummary>().ok);
    QCOMPARE(again.count(), 1);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!sync.status().lastFailed);
    QVERIFY(sync.status().lastSynced.isValid());
}

QTEST_GUILESS_MAIN(tst_AutoSync)
#include "tst_AutoSync.moc"
