/*
 * Drives the login gate the way the program starts: startProgram builds a frmLogin2 whose callback
 * opens a real Address_Contact_Manager, then runs its Form_Load. Each test writes a logon value
 * into Settings.ini in a fresh TempAppFolder that holds one contact, then follows which windows
 * open. init and cleanup bracket every test. Message boxes are recorded, and cleanup fails the
 * test if any appeared. The end-of-program hook only counts into m_ended, so the test process
 * keeps running after the last window closes.
 */
#include "addressbook/Address_Contact_Manager.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"
#include "login/frmSettings.h"
#include "search/ContactListModel.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <memory>

namespace {

// Start-up as the program does it: the gate first, the real main window behind it.
void startProgram()
{
    (new frmLogin2([] { (new Address_Contact_Manager)->show(); }))->Form_Load();
}

void click(XPButton *button)
{
    MainWindowFixture::click(button);
}

} // namespace

// The gate in front of the real main window.
class tst_StartUp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void logonTwoOpensTheListedMainWindow();
    void firstLoginOpensTheMainWindow();
    void settingsSwitchTheLoginOffForTheNextStart();

private:
    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    // Counts runs of the hook: the tests expect 0 while a window stays open and 1 after Exit.
    int m_ended = 0;
};

void tst_StartUp::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_folder->writeContact(QStringLiteral("Alice Jones"), "[Name]\r\nName=Alice\r\n");
    m_boxes = std::make_unique<MessageBoxRecorder>();
    m_ended = 0;
    // The hook is set again in each test so that it counts into this object's m_ended, reset just
    // above.
    endProgramWhenNoWindowOpen([this] { ++m_ended; });
}

void tst_StartUp::cleanup()
{
    closeAllWindows();
    // Delivers the deferred deletes, so windows closed here are gone before the next test's
    // openWindow looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_boxes->count(), 0);
    m_boxes.reset();
    m_folder.reset();
}

void tst_StartUp::logonTwoOpensTheListedMainWindow()
{
    // With logon=2 the gate lets the user straight in, and the main window lists the single
    // contact.
    m_folder->writeSettings("[DataSource]\r\nlogon=2\r\n");
    startProgram();
    Address_Contact_Manager *main = openWindow<Address_Contact_Manager>();
    QVERIFY(main);
    QCOMPARE(main->entryCount(), 1);
    QCOMPARE(main->listModel()->fileNameAt(0), QStringLiteral("Alice Jones"));
    // QTRY polls because the gate may close only after queued events are processed.
    QTRY_VERIFY(!openWindow<frmLogin2>());
    QCOMPARE(m_ended, 0);
}

void tst_StartUp::firstLoginOpensTheMainWindow()
{
    // With logon=1 and no stored user name, the gate hands over to frmFirstLogin instead of the
    // main window.
    m_folder->writeSettings("[DataSource]\r\nlogon=1\r\n");
    startProgram();
    QVERIFY(!openWindow<Address_Contact_Manager>());
    frmFirstLogin *first = openWindow<frmFirstLogin>();
    QVERIFY(first);
    QTest::keyClicks(first->txtUserName, QStringLiteral("Alice"));
    QTest::keyClicks(first->txtPassword, QStringLiteral("Secret"));
    click(first->XPButton_Ok);
    QVERIFY(openWindow<Address_Contact_Manager>());
    QTRY_VERIFY(!openWindow<frmFirstLogin>());
    QCOMPARE(m_ended, 0);
}

void tst_StartUp::settingsSwitchTheLoginOffForTheNextStart()
{
    // With stored credentials the gate asks for them; the typed values match UNdata and PWdata.
    m_folder->writeSettings("[DataSource]\r\nlogon=1\r\nUNdata=Alice\r\nPWdata=Secret\r\n");
    startProgram();
    frmLogin2 *gate = openWindow<frmLogin2>();
    QVERIFY(gate);
    QTest::keyClicks(gate->txtUserName, QStringLiteral("Alice"));
    QTest::keyClicks(gate->txtPassword, QStringLiteral("Secret"));
    click(gate->XPButton_Ok);
    Address_Contact_Manager *main = openWindow<Address_Contact_Manager>();
    QVERIFY(main);

    click(control<XPButton>(main, "XPButton_Settings"));
    frmSettings *settings = openWindow<frmSettings>();
    QVERIFY(settings);
    // Check1 starts checked because logon=1 is stored; unchecking it and pressing OK saves the
    // change.
    QVERIFY(settings->Check1->isChecked());
    settings->Check1->setChecked(false);
    click(settings->XPButton_Ok);
    click(control<XPButton>(main, "XPButton_Exit"));
    // Exit closes the last window, so the hook runs once; QTRY waits for that.
    QTRY_COMPARE(m_ended, 1);

    // The next start-up goes straight to the main window.
    startProgram();
    QVERIFY(openWindow<Address_Contact_Manager>());
    QTRY_VERIFY(!openWindow<frmLogin2>());
}

QTEST_MAIN(tst_StartUp)
#include "tst_StartUp.moc"
