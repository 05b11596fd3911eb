/*
 * Drives the sync window through its account, password, sync, Escape, summary and interval paths,
 * each test in its own temporary app folder or sync fixture, with message boxes recorded instead
 * of shown. Sync settings are written before the window is built, since the window reads the
 * account when constructed; the one test that saves an account afterwards calls showAccount to
 * make the window read it again. Signals are watched with QSignalSpy, and every spy is made before
 * the call that should emit. Tests that really sync use the fixture's CardDAV server and wait up
 * to two minutes for syncFinished.
 */
#include "SyncFixture.h"
#include "controls/XPButton.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"
#include "sync/SyncSetup.h"
#include "sync/SyncWindow.h"

#include "sync/AutoSync.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class tst_SyncWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutAccountAsksForTheSetup();
    void passwordFailureIsShownAndNothingStarts();
    void syncShowsItsProgressAndSummary_data();
    void syncShowsItsProgressAndSummary();
    void escapeLeaves_data();
    void escapeLeaves();
    void longSummaryCanBeReadWhole();
    void everyMinutesIsChosenHere();

private:
    static void saveAccount(const QString &passwordCommand);
};

void tst_SyncWindow::initTestCase()
{
    // Points the D-Bus session address at a socket path that does not exist, so any session-bus
    // connection made during these tests fails instead of reaching a running desktop session.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void tst_SyncWindow::saveAccount(const QString &passwordCommand)
{
    // A failing QVERIFY here returns only from this helper: the test is marked failed, but the
    // caller goes on running.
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
    // With no account saved, syncNow asks for the setup by emitting setupRequested once, and no
    // sync is left running.
    w.syncNow();
    QCOMPARE(setup.count(), 1);
    QVERIFY(!w.running());
    // The Setup button emits the same signal, so the count reaches 2.
    QTest::mouseClick(w.XPButton_Setup, Qt::LeftButton);
    QCOMPARE(setup.count(), 2);

    saveAccount("echo pw");
    // The window read the settings when it was built, before saveAccount ran, so showAccount is
    // needed to make the label and the Sync Now button reflect the saved account.
    w.showAccount();
    QCOMPARE(w.Label_Account->text(), "ann at http://127.0.0.1:1/ann/book/");
    QVERIFY(w.XPButton_Sync_Now->isEnabled());
}

void tst_SyncWindow::passwordFailureIsShownAndNothingStarts()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    // The password command writes to stderr and exits with code 4. The summary must carry both the
    // exit code and that text, no sync starts, so syncFinished never fires, and the button stays
    // usable for another try.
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

void tst_SyncWindow::syncShowsItsProgressAndSummary_data()
{
    QTest::addColumn<QString>("passwordCommand");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");
    // The server holds two cards and the local folder holds one contact, so a working sync fetches
    // 2 and sends 1. The wrong password is expected to end with ok false and a "Sync failed: "
    // summary.
    QTest::newRow("both ways") << "echo secret" << true
                               << QStringList{"Fetched: 2", "Sent: 1", "Conflicts: 0"};
    QTest::newRow("wrong password") << "echo wrong" << false << QStringList{"Sync failed: "};
}

void tst_SyncWindow::syncShowsItsProgressAndSummary()
{
    QFETCH(QString, passwordCommand);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    QCOMPARE(fx.putCard("eva", "Eva", "Berg", "eva@example.org"), 201);
    QCOMPARE(fx.putCard("tom", "Tom", "Hale", "tom@example.org"), 201);
    fx.addContact("Ann", "Lee", "ann@example.org");
    MessageBoxRecorder boxes;
    QVERIFY(writeSyncSettings({.url = fx.server.root().toString(),
                               .user = RadicaleServer::user(),
                               .addressBook = fx.book.toString(),
                               .passwordCommand = passwordCommand}));
    SyncWindow w(fx.app.dataFolder());
    QSignalSpy finished(&w, &SyncWindow::syncFinished);
    QSignalSpy changed(&w, &SyncWindow::contactsChanged);
    QTest::mouseClick(w.XPButton_Sync_Now, Qt::LeftButton);
    // running() is non-null while a sync is in progress, and it is the object whose progress
    // signal is spied on next. That spy only counts emissions that come after the click has
    // returned.
    QVERIFY(w.running());
    QSignalSpy progress(w.running(), &CardDavSync::progress);
    // Both buttons are disabled while the sync runs, so a second sync or a setup cannot be started
    // over it.
    QVERIFY(!w.XPButton_Sync_Now->isEnabled());
    QVERIFY(!w.XPButton_Setup->isEnabled());
    QVERIFY(finished.wait(120000));
    // The first argument of the first syncFinished emission is the SyncSummary; the label must
    // show exactly its text().
    const auto summary = finished.first().first().value<SyncSummary>();
    QCOMPARE(summary.ok, ok);
    QCOMPARE(w.Label_Summary->text(), summary.text());
    for (const QString &line : lines)
        QVERIFY2(w.Label_Summary->text().contains(line), qPrintable(w.Label_Summary->text()));
    // Success is drawn in navy (0, 0, 128), failure in red (192, 0, 0).
    QCOMPARE(w.Label_Summary->palette().color(QPalette::WindowText),
             ok ? QColor(0, 0, 128) : QColor(192, 0, 0));
    QCOMPARE(w.Label_Step->text(), ok ? "Done." : "Stopped.");
    // The bar ends full whether the sync succeeded or stopped.
    QCOMPARE(w.Progress->value(), w.Progress->maximum());
    // contactsChanged is expected even when the sync fails.
    QVERIFY(changed.count() >= 1);
    QVERIFY(!w.running());
    QVERIFY(w.XPButton_Sync_Now->isEnabled());
    QVERIFY(w.XPButton_Setup->isEnabled());
    if (ok) {
        QVERIFY(progress.count() >= 1);
        // After a two-way sync the local folder holds the one local address and the two fetched
        // ones, in this order.
        QCOMPARE(fx.localEmails(),
                 (QStringList{"ann@example.org", "eva@example.org", "tom@example.org"}));
    }
    // Neither outcome raises a message box; everything is reported in the window itself.
    QCOMPARE(boxes.count(), 0);
}

void tst_SyncWindow::escapeLeaves_data()
{
    QTest::addColumn<bool>("setup"); // else the sync window
    QTest::newRow("sync window") << false;
    QTest::newRow("setup window") << true;
}

void tst_SyncWindow::escapeLeaves()
{
    QFETCH(bool, setup);
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    // The windows delete themselves when closed.
    QPointer<SyncFrame> w;
    if (setup)
        w = new SyncSetup();
    else
        w = new SyncWindow(folder.dataFolder());
    w->show();
    w->activateWindow();
    // The Escape key is only delivered to an active window, so the test waits for activation
    // before sending it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    // The QPointer turns null once the window deletes itself; a window that only hid also passes.
    QTRY_VERIFY(!w || !w->isVisible());
    // Deleting a null QPointer does nothing; a window that only hid is freed here.
    delete w;
    QCOMPARE(boxes.count(), 0);
}

void tst_SyncWindow::longSummaryCanBeReadWhole()
{
    SyncFixture fx;
    QVERIFY2(fx.setUp(), qPrintable(fx.server.error()));
    // Each empty file is named in the summary as not sent: more lines than the panel holds.
    for (int i = 0; i < 12; ++i)
        fx.app.writeContact(QStringLiteral("Empty %1").arg(i), {});
    MessageBoxRecorder boxes;
    QVERIFY(writeSyncSettings({.url = fx.server.root().toString(),
                               .user = RadicaleServer::user(),
                               .addressBook = fx.book.toString(),
                               .passwordCommand = "echo secret"}));
    SyncWindow w(fx.app.dataFolder());
    w.show();
    QSignalSpy finished(&w, &SyncWindow::syncFinished);
    w.syncNow();
    QVERIFY(finished.wait(120000));
    // Twelve empty contact files give twelve "not synced" entries.
    QVERIFY2(w.Label_Summary->text().contains("Not synced: 12"),
             qPrintable(w.Label_Summary->text()));
    // Nothing of it is cut off: what the panel cannot show scrolls.
    QTRY_VERIFY(w.Label_Summary->height() >=
                w.Label_Summary->heightForWidth(w.Label_Summary->width()));
    // A scroll range above zero shows the label is taller than the visible area of the scroll
    // panel.
    QVERIFY(w.Scroll_Summary->verticalScrollBar()->maximum() > 0);
}

void tst_SyncWindow::everyMinutesIsChosenHere()
{
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    saveAccount("echo pw");
    // A number of its own in Settings.ini is offered as it stands.
    QVERIFY(writeSyncEveryMinutes(7));
    SyncWindow w(folder.dataFolder());
    // A value of 7 is shown as its own entry and is not rounded to a listed choice.
    QCOMPARE(w.Combo_Every->currentText(), "Every 7 minutes");
    QCOMPARE(w.Combo_Every->accessibleName(), "Sync automatically");
    QSignalSpy chosen(&w, &SyncWindow::everyMinutesChanged);
    w.Combo_Every->setFocus();
    // Home: the first choice, Off.
    QTest::keyClick(w.Combo_Every, Qt::Key_Home);
    // One key press makes one change: everyMinutesChanged fires once, 0 is written to the
    // settings, and automatic sync is turned off.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(readSyncEveryMinutes(), 0);
    QVERIFY(!AutoSync::enabled());
    // The choice after Off is 5 minutes, and picking it turns automatic sync back on.
    QTest::keyClick(w.Combo_Every, Qt::Key_Down);
    QCOMPARE(readSyncEveryMinutes(), 5);
    QVERIFY(AutoSync::enabled());
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(tst_SyncWindow)
#include "tst_SyncWindow.moc"
