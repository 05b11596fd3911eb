/*
 * Tests start-up through frmLogin2 and the login window itself. startUpRoad runs Form_Load over
 * combinations of the logon value and the stored name and password. It checks that exactly one
 * window is shown and, when the gate closes unseen, which logon it writes. The other tests cover
 * the password box opening on a user-name change, exact-case matching against plain and hashed
 * stored passwords, and the selection left after a failed attempt. They also cover the replacement
 * of a plain stored password by its hash, the storing of the Show login dialog tick on every exit,
 * and a refused settings write that is reported without stopping either exit.
 */
#include "GateFixture.h"

#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"
#include "storage/PasswordHash.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

// Start-up through the login gate, and the login window.
class tst_LoginGate : public QObject {
    Q_OBJECT

private slots:
    // A new fixture for each test function and each data row, so counters, boxes and the temporary
    // folder start empty.
    void init() { m_gate = std::make_unique<GateFixture>(); }
    void cleanup() { m_gate.reset(); }

    void startUpRoad_data();
    void startUpRoad();
    void userNameChangeOpensThePasswordBox_data();
    void userNameChangeOpensThePasswordBox();
    void login_data();
    void login();
    void failureSelectsTheFocusWidgetsText_data();
    void failureSelectsTheFocusWidgetsText();
    void plainPasswordIsReplacedByItsHash();
    void loginWindowStoresShowLoginDialog_data();
    void loginWindowStoresShowLoginDialog();
    void aRefusedLogonWriteIsToldAndTheGateStillGoes_data();
    void aRefusedLogonWriteIsToldAndTheGateStillGoes();

private:
    std::unique_ptr<GateFixture> m_gate;
};

void tst_LoginGate::startUpRoad_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("shown");
    const QString first = QStringLiteral("frmFirstLogin");
    const QString login = QStringLiteral("frmLogin2");
    const QString name = QStringLiteral("UNdata=Alice");
    const QString password = QStringLiteral("PWdata=") + GateFixture::hashed(QStringLiteral("pw"));
    // A null logon leaves the logon line out entirely, while an empty string writes logon= with no
    // value; isNull, not isEmpty, tells the two apart.
    const auto row = [&](const char *tag, const QString &logon, const QStringList &values,
                         const QString &shown) {
        QStringList settings = values;
        if (!logon.isNull())
            settings.prepend(QStringLiteral("logon=") + logon);
        QTest::newRow(tag) << settings << shown;
    };
    // Five stored states for one logon value. With no non-empty name or password, the parameter
    // nothing names the expected window. A name or password alone is enough for the login window,
    // except with logon 2, which opens the main window in every row. For example, logon 3 with
    // only a password expects frmLogin2, and logon 2 with nothing stored expects the main window.
    const auto rowsFor = [&](const char *flag, const QString &logon, const QString &nothing) {
        const QByteArray tag(flag);
        row(tag + ", nothing stored", logon, {}, nothing);
        // Keys present with empty values count as nothing stored.
        row(tag + ", stored empty", logon, {"UNdata=", "PWdata="}, nothing);
        row(tag + ", name only", logon, {name}, logon == "2" ? kMainWindow : login);
        row(tag + ", password only", logon, {password}, logon == "2" ? kMainWindow : login);
        row(tag + ", both", logon, {name, password}, logon == "2" ? kMainWindow : login);
    };
    rowsFor("logon 1", QStringLiteral("1"), first);
    rowsFor("logon 2", QStringLiteral("2"), kMainWindow);
    rowsFor("logon 3", QStringLiteral("3"), first);
    rowsFor("logon missing", QString(), first);
    // Values other than 2 behave as 1: 0, an empty value and a non-number all choose by what is
    // stored.
    row("logon 0", QStringLiteral("0"), {name}, login);
    row("logon empty", QStringLiteral(""), {}, first);
    row("logon not a number", QStringLiteral("never"), {name, password}, login);
    // 2.0 is read as 2 and skips to the main window even with nothing stored.
    row("logon 2.0", QStringLiteral("2.0"), {}, kMainWindow);
}

void tst_LoginGate::startUpRoad()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, shown);
    m_gate->folder.writeSettings(GateFixture::dataSource(settings));
    // Read before start-up, to show that an unseen close leaves the name and password untouched.
    const QString nameBefore = m_gate->stored("UNdata");
    const QString passwordBefore = m_gate->stored("PWdata");

    QPointer<frmLogin2> gate = m_gate->startGate();
    // Nothing but the chosen window is ever displayed.
    QCOMPARE(m_gate->shown, QStringList{shown});
    // The main-window callback runs only on the rows that expect it.
    QCOMPARE(m_gate->mainOpened, shown == kMainWindow ? 1 : 0);
    if (shown == QLatin1String("frmLogin2")) {
        // The Show login dialog box starts ticked whenever the login window appears.
        QVERIFY(gate->Check1->isChecked());
        QCOMPARE(gate->Check1->text(), QStringLiteral("Show login dialog"));
        QVERIFY(gate->isVisible());
    } else {
        // The login window closed unseen and stored the road it took.
        QTRY_VERIFY(gate.isNull());
        // The road taken is written back: 2 after the main window, 1 after first login. For
        // example, logon 3 with nothing stored writes 1, and logon 2.0 writes 2.
        QCOMPARE(m_gate->stored("logon"),
                 shown == kMainWindow ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(m_gate->stored("UNdata"), nameBefore);
        QCOMPARE(m_gate->stored("PWdata"), passwordBefore);
    }
    // Lets any queued end of the program arrive before checking that none did, since the chosen
    // window is still open.
    QCoreApplication::processEvents();
    QCOMPARE(m_gate->ended, 0);
}

void tst_LoginGate::userNameChangeOpensThePasswordBox_data()
{
    // The disabled password box has a different colour in each window: Menu in the login window,
    // InactiveCaptionText in first login.
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QColor>("closedColour");
    QTest::newRow("login") << false << sysColor(SysColor::Menu);
    QTest::newRow("first login") << true << sysColor(SysColor::InactiveCaptionText);
}

void tst_LoginGate::userNameChangeOpensThePasswordBox()
{
    QFETCH(bool, firstLogin);
    QFETCH(QColor, closedColour);
    // Both window classes are used through their common GateWindow base, which gives access to the
    // two boxes.
    GateWindow *window = nullptr;
    if (firstLogin)
        window = new frmFirstLogin({});
    else
        window = m_gate->loginWindow({QStringLiteral("logon=1"), QStringLiteral("UNdata=Alice")});
    QVERIFY(window);
    window->show();
    QLineEdit *password = window->txtPassword;
    // Before any user-name change the password box is closed and coloured as the row gives.
    QVERIFY(!password->isEnabled());
    QCOMPARE(password->palette().color(QPalette::Base), closedColour);
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // Typing a character and deleting it again leaves the box open.
    GateFixture::typeInto(window->txtUserName, QStringLiteral("a"));
    QTest::keyClick(window->txtUserName, Qt::Key_Backspace);
    // The name ends empty, yet the change alone has opened the password box, now white.
    QVERIFY(window->txtUserName->text().isEmpty());
    QVERIFY(password->isEnabled());
    QCOMPARE(password->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(window->txtUserName->isEnabled());
}

void tst_LoginGate::login_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("succeeds");
    // The same pair is stored as plain text and as a hash, so each matching rule is tried on both
    // forms.
    const QStringList plain{"logon=1", "UNdata=Alice", "PWdata=Secret"};
    const QStringList hash{"logon=1", "UNdata=Alice", "PWdata=" + GateFixture::hashed("Secret")};
    QTest::newRow("plain, exact") << plain << "Alice"
                                  << "Secret" << true;
    QTest::newRow("hashed, exact") << hash << "Alice"
                                   << "Secret" << true;
    // Matching is exact in letter case, for the name and for both password forms.
    QTest::newRow("name in other case") << hash << "alice"
                                        << "Secret" << false;
    QTest::newRow("plain password in other case") << plain << "Alice"
                                                  << "secret" << false;
    QTest::newRow("hashed password in other case") << hash << "Alice"
                                                   << "SECRET" << false;
    QTest::newRow("wrong password") << hash << "Alice"
                                    << "Secret!" << false;
    QTest::newRow("empty password box") << plain << "Alice"
                                        << "" << false;
    // An empty stored password refuses every typed one, even a non-empty one.
    QTest::newRow("nothing stored for the password")
        << QStringList{"logon=1", "UNdata=Alice", "PWdata="} << "Alice"
        << "x" << false;
    // An empty stored name matches an empty name box; the password still has to match.
    QTest::newRow("empty stored name, empty name box")
        << QStringList{"logon=1", "UNdata=", "PWdata=" + GateFixture::hashed("Secret")} << ""
        << "Secret" << true;
    // A stored value shaped like a hash but not readable as one is not compared as plain text:
    // typing it verbatim still fails.
    QTest::newRow("malformed hash")
        << QStringList{"logon=1", "UNdata=Alice", "PWdata=pbkdf2-sha256$1000$zz$zz"} << "Alice"
        << "pbkdf2-sha256$1000$zz$zz" << false;
    // Blanks around a stored value do not read back, so the name matches only without them.
    const QStringList blanks{"logon=1", "UNdata= Bob ", "PWdata=" + GateFixture::hashed("Secret")};
    QTest::newRow("stored name with blanks, typed without") << blanks << "Bob"
                                                            << "Secret" << true;
    QTest::newRow("stored name with blanks, typed with") << blanks << " Bob "
                                                         << "Secret" << false;
}

void tst_LoginGate::login()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, succeeds);
    // Returns null if Form_Load showed another window, which the QVERIFY then catches.
    QPointer<frmLogin2> gate = m_gate->loginWindow(settings);
    QVERIFY(gate);
    // A character typed and deleted opens the password box for an empty user name.
    GateFixture::typeInto(gate->txtUserName, userName + QLatin1Char('x'));
    QTest::keyClick(gate->txtUserName, Qt::Key_Backspace);
    GateFixture::typeInto(gate->txtPassword, password);

    QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    if (succeeds) {
        QCOMPARE(m_gate->boxes.count(), 0);
        QCOMPARE(m_gate->mainOpened, 1);
        // Right after OK the gate still exists and reports success; it is deleted later, which the
        // QTRY waits for.
        QVERIFY(gate);
        QVERIFY(gate->LoginSucceeded);
        QTRY_VERIFY(gate.isNull());
        // A successful login keeps the program running.
        QCOMPARE(m_gate->ended, 0);
    } else {
        const MsgBox::Box expected{QStringLiteral("Invalid User Name or Password, try again!"),
                                   QStringLiteral("Dalvor Contact Manager Login"),
                                   MsgBox::Icon::None, MsgBox::Buttons::Ok, MsgBox::Answer::Ok};
        // Exactly one box, matching in text, title, icon, buttons and answer.
        QCOMPARE(m_gate->boxes.count(), 1);
        QCOMPARE(m_gate->boxes.last(), expected);
        QCOMPARE(m_gate->mainOpened, 0);
        QVERIFY(gate->isVisible());
        QVERIFY(!gate->LoginSucceeded);
        // A failure leaves both boxes as typed, ready to be corrected.
        QCOMPARE(gate->txtUserName->text(), userName);
        QCOMPARE(gate->txtPassword->text(), password);
    }
}

void tst_LoginGate::failureSelectsTheFocusWidgetsText_data()
{
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("message");
    // The login window compares against the stored pair; first login, given no password, asks for
    // both instead.
    const QString invalid = QStringLiteral("Invalid User Name or Password, try again!");
    const QString enter = QStringLiteral("Please enter User Name and Password, try again!");
    QTest::newRow("login, Enter in the password box") << false << "txtPassword" << invalid;
    QTest::newRow("login, Enter in the user-name box") << false << "txtUserName" << invalid;
    QTest::newRow("login, click on OK") << false << "XPButton_Ok" << invalid;
    QTest::newRow("first login, Enter in the user-name box") << true << "txtUserName" << enter;
    QTest::newRow("first login, click on OK") << true << "XPButton_Ok" << enter;
}

void tst_LoginGate::failureSelectsTheFocusWidgetsText()
{
    QFETCH(bool, firstLogin);
    QFETCH(QString, focus);
    QFETCH(QString, message);
    GateWindow *window = nullptr;
    if (firstLogin) {
        window = new frmFirstLogin({});
        window->show();
        QApplication::setActiveWindow(window);
    } else {
        // No logon line: with a name stored, the gate shows the login window, as in startUpRoad.
        window =
            m_gate->loginWindow({QStringLiteral("UNdata=Alice"), QStringLiteral("PWdata=Secret")});
    }
    QVERIFY(window);
    // setFocus and the focus checks below need this to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    GateFixture::typeInto(window->txtUserName, QStringLiteral("Alice"));
    // First login gets no password, so its failure is the missing-password message.
    if (!firstLogin)
        GateFixture::typeInto(window->txtPassword, QStringLiteral("wrong"));

    // A real box takes the activation away while it is up; the window system gives it back late.
    m_gate->boxes.whileShown([](const MsgBox::Box &) { QApplication::setActiveWindow(nullptr); });

    // A row naming a line edit presses Return inside it; the OK row is not a QLineEdit, so the
    // cast gives null and the button is clicked instead.
    if (auto *box = qobject_cast<QLineEdit *>(window->findChild<QWidget *>(focus))) {
        box->setFocus();
        // The cursor sits inside the text, so a full selection afterwards can only come from the
        // failure handling.
        box->setCursorPosition(2);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(m_gate->boxes.count(), 1);
        QCOMPARE(m_gate->boxes.last().text, message);
        // Home, then Shift+End: the whole text is selected, ready to be typed over.
        QTRY_COMPARE(box->selectedText(), box->text());
    } else {
        QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
        QCOMPARE(m_gate->boxes.count(), 1);
        QCOMPARE(m_gate->boxes.last().text, message);
        // After a click, the button holds the focus.
        QCOMPARE(QApplication::focusWidget(), window->XPButton_Ok);
        // The keystrokes went to the button, which does nothing with them.
        QTest::qWait(0);
        QCOMPARE(m_gate->boxes.count(), 1);
        QVERIFY(!window->txtUserName->hasSelectedText());
        QVERIFY(!window->txtPassword->hasSelectedText());
    }
    // A failure never closes the window or opens the main window.
    QVERIFY(window->isVisible());
    QCOMPARE(m_gate->mainOpened, 0);
}

void tst_LoginGate::plainPasswordIsReplacedByItsHash()
{
    // A password with a space and capitals, so a letter-case slip shows.
    const QString password = QStringLiteral("Open Sesame");
    QPointer<frmLogin2> gate = m_gate->loginWindow(
        {QStringLiteral("logon=1"), QStringLiteral("UNdata=Alice"), "PWdata=" + password});
    QVERIFY(gate);
    GateFixture::typeInto(gate->txtUserName, QStringLiteral("Alice"));
    GateFixture::typeInto(gate->txtPassword, password);
    QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(m_gate->mainOpened, 1);
    // The successful login rewrote PWdata as a hash of the typed text.
    const QString upgraded = m_gate->stored("PWdata");
    QVERIFY(PasswordHash::isHashedForm(upgraded));
    QVERIFY(PasswordHash::matches(upgraded, password));
    QVERIFY(!TempAppFolder::readFile(m_gate->folder.settingsFile()).contains(password.toUtf8()));
    QTRY_VERIFY(gate.isNull());
    // Closes the windows left open, so the next start-up begins with none.
    closeAllWindows();

    // The next start-up: the other letter case is refused, the same text logs in against the hash.
    gate = m_gate->startGate();
    QVERIFY(gate->isVisible());
    GateFixture::typeInto(gate->txtUserName, QStringLiteral("Alice"));
    // The lower-case form is refused against the hash, which records one box.
    GateFixture::typeInto(gate->txtPassword, password.toLower());
    QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(m_gate->boxes.count(), 1);
    // setText fills the box directly, without the typed-key path used above.
    gate->txtPassword->setText(password);
    QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    // No new box: the exact text matched the hash.
    QCOMPARE(m_gate->boxes.count(), 1);
    QCOMPARE(m_gate->mainOpened, 2);
    QCOMPARE(m_gate->stored("PWdata"), upgraded); // a hash is not written again
}

void tst_LoginGate::loginWindowStoresShowLoginDialog_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("ticked");
    // Three exits, each with the tick kept and removed: six rows.
    for (const char *way : {"XPButton_Cancel", "Image3", "login"}) {
        QTest::addRow("%s, ticked", way) << QString::fromLatin1(way) << true;
        QTest::addRow("%s, unticked", way) << QString::fromLatin1(way) << false;
    }
}

void tst_LoginGate::loginWindowStoresShowLoginDialog()
{
    QFETCH(QString, way);
    QFETCH(bool, ticked);
    QPointer<frmLogin2> gate =
        m_gate->loginWindow({QStringLiteral("logon=1"), QStringLiteral("UNdata=Alice"),
                             "PWdata=" + GateFixture::hashed("pw")});
    QVERIFY(gate);
    if (!ticked)
        QTest::mouseClick(gate->Check1, Qt::LeftButton, {}, QPoint(8, gate->Check1->height() / 2));
    QCOMPARE(gate->Check1->isChecked(), ticked);
    const bool login = way == QLatin1String("login");
    if (login) {
        GateFixture::typeInto(gate->txtUserName, QStringLiteral("Alice"));
        GateFixture::typeInto(gate->txtPassword, QStringLiteral("pw"));
        QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    } else {
        QTest::mouseClick(gate->findChild<QWidget *>(way), Qt::LeftButton);
        QVERIFY(!gate->LoginSucceeded);
    }
    // Every exit stores the tick: ticked writes 1, unticked writes 2, the value that startUpRoad
    // shows skips straight to the main window next time.
    QCOMPARE(m_gate->stored("logon"), ticked ? QStringLiteral("1") : QStringLiteral("2"));
    QTRY_VERIFY(gate.isNull());
    // Leaving the gate without logging in ends the program.
    QTRY_COMPARE(m_gate->ended, login ? 0 : 1);
    QCOMPARE(m_gate->mainOpened, login ? 1 : 0);
}

void tst_LoginGate::aRefusedLogonWriteIsToldAndTheGateStillGoes_data()
{
    QTest::addColumn<bool>("login");
    QTest::newRow("Cancel") << false;
    QTest::newRow("login") << true;
}

void tst_LoginGate::aRefusedLogonWriteIsToldAndTheGateStillGoes()
{
    QFETCH(bool, login);
    QPointer<frmLogin2> gate =
        m_gate->loginWindow({QStringLiteral("logon=1"), QStringLiteral("UNdata=Alice"),
                             "PWdata=" + GateFixture::hashed("pw")});
    QVERIFY(gate);
    const QString settings = m_gate->folder.settingsFile();
    const QByteArray before = TempAppFolder::readFile(settings);
    // Makes further writes to the settings file fail; the test is skipped where the file system
    // cannot do that.
    if (!m_gate->folder.refuseWrites(settings))
        QSKIP("the file system cannot make a file refuse writes");
    // Unticking makes the close write logon=2, which the refusing file turns into a failure.
    QTest::mouseClick(gate->Check1, Qt::LeftButton, {}, QPoint(8, gate->Check1->height() / 2));
    QVERIFY(!gate->Check1->isChecked());
    if (login) {
        GateFixture::typeInto(gate->txtUserName, QStringLiteral("Alice"));
        GateFixture::typeInto(gate->txtPassword, QStringLiteral("pw"));
        QTest::mouseClick(gate->XPButton_Ok, Qt::LeftButton);
    } else {
        QTest::mouseClick(gate->XPButton_Cancel, Qt::LeftButton);
    }
    // One box on either exit, telling of the unsaved settings.
    QCOMPARE(m_gate->boxes.count(), 1);
    const MsgBox::Box box = m_gate->boxes.last();
    QVERIFY2(box.text.startsWith("The settings could not be saved! ("), qPrintable(box.text));
    // The title starts with a space.
    QCOMPARE(box.title, QString(" Settings Not Saved"));
    // The file is unchanged byte for byte.
    QCOMPARE(TempAppFolder::readFile(settings), before);
    // The refusal keeps no one in or out.
    QTRY_VERIFY(gate.isNull());
    QCOMPARE(m_gate->mainOpened, login ? 1 : 0);
    QTRY_COMPARE(m_gate->ended, login ? 0 : 1);
    m_gate->boxes.clear();
}

QTEST_MAIN(tst_LoginGate)
#include "tst_LoginGate.moc"
