/*
 * Opens each window of the program through the steps a user would take, on a fixture main window
 * with one contact and a fake modem. It then walks the child widgets of every visible top-level
 * window and lists each control a user can act on that has no accessible interface, no role or no
 * name, and each button that has no Press action. Each data row pairs its steps with the
 * objectName of the window they must leave shown, and says whether the phone notice stays on.
 * Buttons are pressed through their accessible action, so a button with no action interface
 * already fails in the steps. cleanup deletes every top-level window, so no row sees another row's
 * windows.
 */
#include "backup/BackupRestore.h"
#include "comm/msgBoxNotInstalled.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"
#include "notes/frmNotes.h"
#include "storage/Settings.h"
#include "support/FakeModem.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// Every window of the program, in each of its modes, as a screen reader sees it: each control a
// user can act on has a role and a name, and each button a Press action.
class tst_AccessibleWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyControlIsDescribed_data();
    void everyControlIsDescribed();
};

namespace {

using Steps = std::function<void(MainWindowFixture &)>;

// Clicks the way a screen reader does: through the button's Press action.
void press(QWidget *control)
{
    // A QVERIFY here only returns from press; the test itself goes on, which is why
    // everyControlIsDescribed checks currentTestFailed after the steps.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Presses a named control inside a window that an earlier step opened.
template <class Window> void pressIn(const char *name)
{
    Window *window = openWindow<Window>();
    QVERIFY2(window, "window not open");
    // The template keyword is needed because findChild is called on a dependent type.
    press(window->template findChild<QWidget *>(QString::fromLatin1(name)));
}

// Selects the entry in the main list, then runs the given steps, if any, so a row can act on that
// contact.
Steps select(const QString &entry, const std::function<void(MainWindowFixture &)> &then = {})
{
    return [entry, then](MainWindowFixture &main) {
        main.select(entry);
        if (then)
            then(main);
    };
}

// What a user can act on: shown, enabled, and reached by Tab or a click.
bool actsOn(const QWidget *widget)
{
    // A screen reader neither reaches nor uses hidden or disabled widgets.
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    // An ImageControl counts only when it can be pressed, whatever its focus policy; a picture
    // that only shows something is no control.
    if (const auto *picture = qobject_cast<const ImageControl *>(widget))
        return picture->pressable();
    return widget->focusPolicy() != Qt::NoFocus;
}

QString describeProblems(QWidget *window)
{
    QStringList problems;
    // findChildren recurses, so controls inside nested containers are checked too.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!actsOn(widget))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        // Names the control in the report, as in "frmNotes.XPButton_Edit XPButton".
        const QString who = window->objectName() + QLatin1Char('.') + widget->objectName() +
                            QLatin1Char(' ') +
                            QString::fromLatin1(widget->metaObject()->className());
        if (!iface) {
            problems << who + QStringLiteral(": not described");
            continue;
        }
        const QAccessible::Role role = iface->role();
        // Client is the role a plain widget gets when nothing gives it a role of its own.
        if (role == QAccessible::NoRole || role == QAccessible::Client)
            problems << who + QStringLiteral(": no role");
        // A name made only of spaces counts as no name.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            problems << who + QStringLiteral(": no name");
        if (role == QAccessible::Button) {
            QAccessibleActionInterface *actions = iface->actionInterface();
            if (!actions ||
                !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
                problems << who + QStringLiteral(": no Press action");
        }
    }
    // An empty string means no problems; the caller keeps only non-empty reports.
    return problems.join(QLatin1Char('\n'));
}

} // namespace

// Steps must be a known metatype to serve as a QFETCH column.
Q_DECLARE_METATYPE(Steps)

void tst_AccessibleWindows::initTestCase()
{
    // Accessibility is on for the whole run, as when a screen reader is attached.
    QAccessible::setActive(true);
}

void tst_AccessibleWindows::cleanup()
{
    // Deleting one window may delete others it owns; QPointer turns null for those, and deleting
    // null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows)
        delete window.get();
}

void tst_AccessibleWindows::everyControlIsDescribed_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("phoneNotice");
    QTest::addColumn<QString>("window"); // that the steps open
    const QString alice = QStringLiteral("Alice Jones");
    using Window = Address_Contact_Manager;
    // Steps that press a named XPButton on the main window.
    const auto mainPress = [](const char *button) {
        return Steps(
            [button](MainWindowFixture &main) { press(control<XPButton>(main.window, button)); });
    };
    // Adds one data row; phoneNotice stays false unless given.
    const auto row = [](const char *name, const Steps &steps, const char *window,
                        bool phoneNotice = false) {
        QTest::newRow(name) << steps << phoneNotice << QString::fromLatin1(window);
    };
    const char *const kMain = "Address_Contact_Manager";

    row(
        "main window: list", [](MainWindowFixture &) {}, kMain);
    row("main window: view", select(alice, mainPress("XPButton_View")), kMain);
    row("main window: edit", select(alice, mainPress("XPButton_Edit")), kMain);
    row("main window: new", mainPress("XPButton_New"), kMain);
    row("notes", select(alice, mainPress("XPButton_Notes")), "frmNotes");
    row("notes: edit",
        select(alice,
               [](MainWindowFixture &main) {
                   press(control<XPButton>(main.window, "XPButton_Notes"));
                   pressIn<frmNotes>("XPButton_Edit");
               }),
        "frmNotes");
    row(
        "about",
        [](MainWindowFixture &main) { press(control<ImageControl>(main.window, "Image8")); },
        "frmAbout");
    row("settings", mainPress("XPButton_Settings"), "frmSettings");
    row("mail", select(alice, mainPress("XPButton_Email")), "frmMAPIOutXpress");
    row(
        "no mail program", [](MainWindowFixture &) { (new msgBoxNotInstalled)->show(); },
        "msgBoxNotInstalled");
    // Only this row leaves the settings empty, so the Phone button brings up the notice; the row
    // after it, with the notice turned off, expects the dialer.
    row("phone notice", select(alice, mainPress("XPButton_Phone")), "frmPhoneMsg", true);
    row("dialer", select(alice, mainPress("XPButton_Phone")), "frmPhone_Dialer");
    row("backup/restore", mainPress("XPButton_Back_Rest"), "BackupRestore");
    // One row for each radio button, so the controls each option shows are checked; the rows are
    // named "backup/restore: Option_Backup" and "backup/restore: Option_Restore".
    for (const char *option : {"Option_Backup", "Option_Restore"}) {
        const Steps steps = [option](MainWindowFixture &main) {
            press(control<XPButton>(main.window, "XPButton_Back_Rest"));
            BackupRestore *window = openWindow<BackupRestore>();
            QVERIFY(window);
            window->findChild<QRadioButton *>(QString::fromLatin1(option))->click();
        };
        QTest::addRow("backup/restore: %s", option)
            << steps << false << QStringLiteral("BackupRestore");
    }
    row("import/export", mainPress("XPButton_Import_Export"), "ImportExport");
    // The main window closes, so it is hidden and left out of the check; a login is written before
    // the gate loads.
    row(
        "login gate",
        [](MainWindowFixture &main) {
            main.window->close();
            QVERIFY(Settings::writeLogin(QStringLiteral("me"), QStringLiteral("secret")));
            (new frmLogin2({}))->Form_Load();
        },
        "frmLogin2");
    row(
        "first login",
        [](MainWindowFixture &main) {
            main.window->close();
            (new frmFirstLogin({}))->show();
        },
        "frmFirstLogin");
}

void tst_AccessibleWindows::everyControlIsDescribed()
{
    QFETCH(Steps, steps);
    QFETCH(bool, phoneNotice);
    QFETCH(QString, window);
    // Settings, modem port and contact are all written before open(), so the window starts with
    // them.
    MainWindowFixture main;
    FakeModem modem;
    main.folder.writeSettings(phoneNotice ? "" : "[CheckedPhoneMsg]\r\nCheckedYN=1\r\n");
    // Ties port 1 in the settings file to the fake modem's device path.
    QVERIFY(mapModemPort(main.folder.settingsFile(), 1, modem.devicePath()));
    main.writeContact(QStringLiteral("Alice Jones"), QStringLiteral("Alice"),
                      QStringLiteral("Jones"),
                      "[Phone]\r\nPhone=020 7946 0000\r\n[Email]\r\nEmail=alice@example.org\r\n");
    main.open();
    steps(main);
    // A failed check inside the steps only left the lambda; stop here rather than look at windows
    // the steps never opened.
    if (QTest::currentTestFailed())
        return;

    QStringList shown;
    QStringList problems;
    // Hidden windows, such as a closed main window, are skipped; shown collects names for the
    // failure message.
    for (QWidget *open : QApplication::topLevelWidgets()) {
        if (!open->isVisible())
            continue;
        shown << open->objectName();
        const QString found = describeProblems(open);
        if (!found.isEmpty())
            problems << found;
    }
    // The message lists the windows that were shown, so a wrong or missing one is plain.
    QVERIFY2(shown.contains(window), qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_AccessibleWindows)
#include "tst_AccessibleWindows.moc"
