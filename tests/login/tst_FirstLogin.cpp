/*
 * Tests frmFirstLogin, which the gate shows when no name or password is stored. Each way out (OK,
 * Cancel or the close image) stores the user name and then the password, the password hashed or
 * left empty. Only OK opens the main window; the other two end the program. A fresh installation
 * with default settings reaches first login, and the next start-up asks for the stored pair in
 * frmLogin2. When the settings file lacks its owner's write bit, OK and Cancel each report it, the
 * file stays byte for byte and the main window never opens.
 */
#include "GateFixture.h"

#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"
#include "storage/PasswordHash.h"
#include "storage/Settings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

// The first-login window, from a fresh installation to the next start-up.
class tst_FirstLogin : public QObject {
    Q_OBJECT

private slots:
    // Each test function and each data row gets a new fixture, so counters, recorded boxes and the
    // temporary folder start empty.
    void init() { m_gate = std::make_unique<GateFixture>(); }
    void cleanup() { m_gate.reset(); }

    void firstLoginStoresTheBoxesOnEveryWayOut_data();
    void firstLoginStoresTheBoxesOnEveryWayOut();
    void freshInstallationGoesThroughFirstLogin();
    void unwritableSettingsAreReportedAndNoPasswordIsSet();

private:
    std::unique_ptr<GateFixture> m_gate;
};

void tst_FirstLogin::firstLoginStoresTheBoxesOnEveryWayOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    // An empty user name is accepted; Cancel and Close store the boxes just as OK does.
    QTest::newRow("OK, both") << "XPButton_Ok"
                              << "Alice"
                              << "Secret";
    QTest::newRow("OK, password only") << "XPButton_Ok"
                                       << ""
                                       << "Secret";
    QTest::newRow("Cancel, both") << "XPButton_Cancel"
                                  << "Alice"
                                  << "Secret";
    QTest::newRow("Cancel, name only") << "XPButton_Cancel"
                                       << "Alice"
                                       << "";
    QTest::newRow("Close image, password only") << "Image3"
                                                << ""
                                                << "Secret";
    QTest::newRow("Close image, nothing") << "Image3"
                                          << ""
                                          << "";
}

void tst_FirstLogin::firstLoginStoresTheBoxesOnEveryWayOut()
{
    QFETCH(QString, way);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    // logon=1 with nothing stored sends the gate to first login, as the startUpRoad rows of the
    // login tests show.
    m_gate->folder.writeSettings(GateFixture::dataSource({QStringLiteral("logon=1")}));
    m_gate->startGate();
    // The QPointer goes null once the window is deleted, which is how the close is awaited below.
    QPointer<frmFirstLogin> window = GateFixture::openWindow<frmFirstLogin>();
    QVERIFY(window);
    // Typing one character more and deleting it fires a user-name change even for an empty name:
    // for an empty name the box holds x, then nothing, and the password box opens.
    GateFixture::typeInto(window->txtUserName, userName + QLatin1Char('x'));
    QTest::keyClick(window->txtUserName, Qt::Key_Backspace);
    GateFixture::typeInto(window->txtPassword, password);

    // findChild by objectName picks the button or image the row names.
    QTest::mouseClick(window->findChild<QWidget *>(way), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    // No box in any row: the OK rows always carry a password, and Cancel and Close store empty
    // boxes as they are.
    QCOMPARE(m_gate->boxes.count(), 0);
    const bool ok = way == QLatin1String("XPButton_Ok");
    QCOMPARE(m_gate->mainOpened, ok ? 1 : 0);
    // QTRY gives the end, counted once no window is left open, time to arrive.
    QTRY_COMPARE(m_gate->ended, ok ? 0 : 1);

    // The user name first, then the password: hashed, or empty for an empty box.
    QCOMPARE(m_gate->stored("UNdata"), userName);
    const QByteArray file = TempAppFolder::readFile(m_gate->folder.settingsFile());
    QVERIFY(file.indexOf("UNdata=") < file.indexOf("PWdata="));
    const QString storedPassword = m_gate->stored("PWdata");
    if (password.isEmpty()) {
        QVERIFY(storedPassword.isEmpty());
    } else {
        QVERIFY(PasswordHash::isHashedForm(storedPassword));
        QVERIFY(PasswordHash::matches(storedPassword, password));
        // The plain text appears nowhere in the file, not only outside PWdata.
        QVERIFY(!file.contains(password.toUtf8()));
    }
}

void tst_FirstLogin::freshInstallationGoesThroughFirstLogin()
{
    // The run starts with no settings file; writeDefaultsIfMissing creates the default one that
    // start-up writes.
    QVERIFY(!QFile::exists(m_gate->folder.settingsFile()));
    QVERIFY(Settings::writeDefaultsIfMissing());
    m_gate->startGate();
    // Only the first-login window was shown; the gate built by startGate never became visible.
    QCOMPARE(m_gate->shown, QStringList{QStringLiteral("frmFirstLogin")});
    frmFirstLogin *first = GateFixture::openWindow<frmFirstLogin>();
    QVERIFY(first);
    QCOMPARE(first->Label1->text(), QStringLiteral("This is your first login in Dalvor Contact "
                                                   "Manager, you have to enter a User Name and "
                                                   "Password. "));

    // OK without a password keeps the window open; with one it stores both and opens the main
    // window.
    GateFixture::typeInto(first->txtUserName, QStringLiteral("Alice"));
    QTest::mouseClick(first->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(m_gate->boxes.count(), 1);
    QVERIFY(first->isVisible());
    GateFixture::typeInto(first->txtPassword, QStringLiteral("Secret"));
    QTest::mouseClick(first->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(m_gate->mainOpened, 1);
    // Closing every window leaves none open, which is when the program's end is counted.
    closeAllWindows();
    QTRY_COMPARE(m_gate->ended, 1);

    // The next start-up asks for that user name and password.
    m_gate->shown.clear();
    frmLogin2 *gate = m_gate->startGate();
    QCOMPARE(m_gate->shown, QStringList{QStringLiteral("frmLogin2")});
    GateFixture::typeInto(gate->txtUserName, QStringLiteral("Alice"));
    GateFixture::typeInto(gate->txtPassword, QStringLiteral("Secret"));
    QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    // Still only the one box from the empty password: this login raised none.
    QCOMPARE(m_gate->boxes.count(), 1);
    QCOMPARE(m_gate->mainOpened, 2);
}

void tst_FirstLogin::unwritableSettingsAreReportedAndNoPasswordIsSet()
{
    const QByteArray before = GateFixture::dataSource({QStringLiteral("logon=1")});
    m_gate->folder.writeSettings(before);
    // Without its owner's write bit the program refuses the file, as root too.
    QVERIFY(QFile::setPermissions(m_gate->folder.settingsFile(), QFile::ReadOwner));
    m_gate->startGate();
    QPointer<frmFirstLogin> window = GateFixture::openWindow<frmFirstLogin>();
    QVERIFY(window);
    GateFixture::typeInto(window->txtUserName, QStringLiteral("Alice"));
    GateFixture::typeInto(window->txtPassword, QStringLiteral("Secret"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);

    // Told why; the window stays and the main window does not open as if the password were set.
    QCOMPARE(m_gate->boxes.count(), 1);
    const QString text = m_gate->boxes.last().text;
    QVERIFY2(text.startsWith(QStringLiteral("The user name and password could not be saved! (")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("read-only")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("No password is set")), qPrintable(text));
    // Delivers pending deletions first, so a window queued for deletion on close would read as
    // null here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.isNull() && window->isVisible());
    QCOMPARE(m_gate->mainOpened, 0);
    // The file is unchanged byte for byte, so nothing was written.
    QCOMPARE(TempAppFolder::readFile(m_gate->folder.settingsFile()), before);

    // Cancel tries once more, reports again, and ends the program.
    QTest::mouseClick(window->XPButton_Cancel, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    // A second box, from Cancel's own attempt to store the boxes.
    QCOMPARE(m_gate->boxes.count(), 2);
    QVERIFY(m_gate->boxes.last().text.contains(QStringLiteral("could not be saved")));
    QTRY_COMPARE(m_gate->ended, 1);
    QCOMPARE(m_gate->mainOpened, 0);
    QCOMPARE(TempAppFolder::readFile(m_gate->folder.settingsFile()), before);
}

QTEST_MAIN(tst_FirstLogin)
#include "tst_FirstLogin.moc"
