/*
 * Drives the main window's Sync button. In list mode it must sit below Import/Export, spaced like
 * the buttons above it, and must not overlap the Settings button or the pictures; in view mode it
 * is hidden. With no account set up, the first press opens the setup window, and saving there
 * leads straight to the sync window. Once an account is set up, the button opens the sync window,
 * whose Setup button opens the setup again. After a real sync against a local Radicale server, the
 * contact list is read again with the server's card in it.
 */
#include "SyncFixture.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"
#include "sync/SyncSetup.h"
#include "sync/SyncWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class tst_SyncCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonSitsBelowImportExportInListMode();
    void firstSyncOpensTheSetupThenTheSyncWindow();
    void listIsReadAgainAfterASync();
};

void tst_SyncCommands::initTestCase()
{
    // Points D-Bus at a socket path that does not exist, so no session bus on the test machine is
    // reached while these tests run.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void tst_SyncCommands::buttonSitsBelowImportExportInListMode()
{
    MainWindowFixture fx({"Bo Ek"});
    XPButton *above = control<XPButton>(fx.window, "XPButton_Import_Export");
    XPButton *button = control<XPButton>(fx.window, "XPButton_Sync");
    QVERIFY(button->isVisible());
    QCOMPARE(button->caption(), "Sync");
    QCOMPARE(button->size(), above->size());
    QCOMPARE(button->x(), above->x());
    // The gap from Import/Export to Sync must equal the gap from Back/Rest to Import/Export, so
    // the three are evenly spaced; at y 100, 130 and 160, both differences are 30.
    QCOMPARE(button->y() - above->y(),
             above->y() - control<XPButton>(fx.window, "XPButton_Back_Rest")->y());
    // It covers nothing of the side column, and the pictures moved for it cover no other.
    QVERIFY(!button->geometry().intersects(
        control<XPButton>(fx.window, "XPButton_Settings")->geometry()));
    const QList<QWidget *> pictures{control<ImageControl>(fx.window, "Image5"),
                                    control<ImageControl>(fx.window, "Image6"),
                                    control<ImageControl>(fx.window, "Image8")};
    for (QWidget *picture : pictures) {
        QVERIFY(picture->isVisible());
        QVERIFY2(!button->geometry().intersects(picture->geometry()),
                 qPrintable(picture->objectName()));
        // Every pair of pictures is checked in both orders; the other == picture case skips
        // comparing a picture with itself, which always intersects.
        for (QWidget *other : pictures)
            QVERIFY2(other == picture || !other->geometry().intersects(picture->geometry()),
                     qPrintable(picture->objectName() + " " + other->objectName()));
    }
    fx.select("Bo Ek");
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_View"));
    QVERIFY(!button->isVisible());
}

void tst_SyncCommands::firstSyncOpensTheSetupThenTheSyncWindow()
{
    MainWindowFixture fx;
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_Sync"));
    SyncSetup *setup = openWindow<SyncSetup>();
    QVERIFY(setup);
    QVERIFY(!openWindow<SyncWindow>());
    QTest::keyClicks(setup->Text_URL, "http://127.0.0.1:1/ann/book/");
    QTest::keyClicks(setup->Text_User, "ann");
    QTest::keyClicks(setup->Text_Password_Command, "echo pw");
    setup->findAddressBooks();
    QVERIFY(setup->discovery());
    // Emits the discovery result directly, with one address book at the typed URL, so Save has a
    // book to store without any network reply.
    emit setup->discovery()->found({{QUrl("http://127.0.0.1:1/ann/book/"), {}}});
    MainWindowFixture::click(setup->XPButton_Save);
    // No message box: saving with a found address book raises neither an error nor a question.
    QCOMPARE(fx.boxes.count(), 0);
    QVERIFY(!openWindow<SyncSetup>());
    SyncWindow *sync = openWindow<SyncWindow>();
    QVERIFY(sync);
    // The account label joins the user and the address book URL with " at ".
    QCOMPARE(sync->Label_Account->text(), "ann at http://127.0.0.1:1/ann/book/");

    // Set up: the button opens the sync window, whose Setup... opens the setup again.
    sync->close();
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_Sync"));
    sync = openWindow<SyncWindow>();
    QVERIFY(sync);
    QVERIFY(!openWindow<SyncSetup>());
    MainWindowFixture::click(sync->XPButton_Setup);
    QVERIFY(openWindow<SyncSetup>());
}

void tst_SyncCommands::listIsReadAgainAfterASync()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    const QUrl book = server.makeAddressBook();
    QCOMPARE(server
                 .request("PUT", book.resolved(QUrl("eva.vcf")),
                          cardText("eva", "Eva", "Berg", "eva@example.org"))
                 .status,
             201);
    MainWindowFixture fx({"Bo Ek"});
    // Writing the account settings first means the Sync button skips the setup window and opens
    // the sync window directly.
    QVERIFY(writeSyncSettings({.url = server.root().toString(),
                               .user = RadicaleServer::user(),
                               .addressBook = book.toString(),
                               .passwordCommand = "echo " + RadicaleServer::password()}));
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_Sync"));
    SyncWindow *sync = openWindow<SyncWindow>();
    QVERIFY(sync);
    QSignalSpy finished(sync, &SyncWindow::syncFinished);
    MainWindowFixture::click(sync->XPButton_Sync_Now);
    // Waits up to 120000 ms because the sync talks to a real server process; wait returns false on
    // timeout, which fails the test.
    QVERIFY(finished.wait(120000));
    // The first argument of the first syncFinished emission is a SyncSummary; if it is not ok, the
    // summary label's text is printed as the failure message.
    QVERIFY2(finished.first().first().value<SyncSummary>().ok,
             qPrintable(sync->Label_Summary->text()));
    // Eva Berg exists only on the server and Bo Ek only locally; both are listed, sorted, without
    // reopening the main window.
    QCOMPARE(fx.entries(), (QStringList{"Bo Ek", "Eva Berg"}));
}

QTEST_MAIN(tst_SyncCommands)
#include "tst_SyncCommands.moc"
