#include "controls/XPButton.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"
#include "sync/SyncWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

class tst_SyncWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutAccountAsksForTheSetup();
    void passwordFailureIsShownAndNothingStarts();
    void syncShowsItsSummaryAndRereadsTheList();

private:
    static void saveAccount(const QString &passwordCommand);
};

void tst_SyncWindow::initTestCase()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void tst_SyncWindow::saveAccount(const QString &passwordCommand)
{
    QVERIFY(writeSyncSettings({.url = "http://127.0.0.1:1/",
                               .user = "ann",
                               .addressBook = "http://127.0.0.1:1/ann/book/",
                               .passwordCommand = passwordCommand}));
}

void tst_SyncWindow::withoutAccountAsksForTheSetup()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    SyncWindow w(folder.dataFolder());
    QSignalSpy setup(&w, &SyncWindow::setupRequested);
    QCOMPARE(w.Label_Account->text(), "No account is set up yet: press Setup...");
    QVERIFY(!w.XPButton_Sync_Now->isEnabled());
    w.syncNow();
    QCOMPARE(setup.count(), 1);
    QVERIFY(!w.running());
    QTest::mouseClick(w.XPButton_Setup, Qt::LeftButton);
    QCOMPARE(setup.count(), 2);

    saveAccount("echo pw");
    w.showAccount();
    QCOMPARE(w.Label_Account->text(), "ann at http://127.0.0.1:1/ann/book/");
    QVERIFY(w.XPButton_Sync_Now->isEnabled());
}

void tst_SyncWindow::passwordFailureIsShownAndNothingStarts()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    saveAccount("sh -c \"echo vault locked >&2; exit 4\"");
    SyncWindow w(folder.dataFolder());
    QSignalSpy finished(&w, &SyncWindow::syncFinished);
    w.syncNow();
    QVERIFY(!w.running());
    QVERIFY2(w.Label_Summary->text().contains("failed with exit code 4: vault locked"),
             qPrintable(w.Label_Summary->text()));
    QCOMPARE(finished.count(), 0);
    QVERIFY(w.XPButton_Sync_Now->isEnabled());
}

void tst_SyncWindow::syncShowsItsSummaryAndRereadsTheList()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    saveAccount("echo pw");
    SyncWindow w(folder.dataFolder());
    QSignalSpy finished(&w, &SyncWindow::syncFinished);
    QSignalSpy changed(&w, &SyncWindow::contactsChanged);
    QTest::mouseClick(w.XPButton_Sync_Now, Qt::LeftButton);
    QVERIFY(w.running());
    QVERIFY(!w.XPButton_Sync_Now->isEnabled());
    QVERIFY(!w.XPButton_Setup->isEnabled());
    QVERIFY(finished.wait(60000));
    const auto summary = finished.first().first().value<SyncSummary>();
    QCOMPARE(w.Label_Summary->text(), summary.text());
    QVERIFY(!w.Label_Summary->text().isEmpty());
    QVERIFY(changed.count() >= 1);
    QVERIFY(!w.running());
    QVERIFY(w.XPButton_Sync_Now->isEnabled());
    QVERIFY(w.XPButton_Setup->isEnabled());
    QCOMPARE(w.Progress->value(), w.Progress->maximum());
}

QTEST_MAIN(tst_SyncWindow)
#include "tst_SyncWindow.moc"
