#include "addressbook/frmAbout.h"
#include "backup/BackupRestore.h"
#include "comm/frmMAPIOutXpress.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "exchange/ImportExport.h"
#include "login/frmSettings.h"
#include "notes/frmNotes.h"
#include "support/FakeModem.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

// A user without a mouse: every step below is a key pressed in whatever has the focus. Only the
// window manager's part (giving the focus back to the main window when another one closes) is
// done by the test.
class tst_KeyboardOnly : public QObject {
    Q_OBJECT

private slots:
    void aWholeSessionWithTheKeyboard();
    void escapeLeavesEverySecondaryWindow_data();
    void escapeLeavesEverySecondaryWindow();
    void escapeCancelsThePhoneNotice();
};

// A helper's failure ends the test there, instead of every later step failing after it.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

QWidget *focus()
{
    return QApplication::focusWidget();
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(focus());
    QTest::keyClick(focus(), k, modifiers);
}

void type(const QString &text)
{
    QVERIFY(focus());
    QTest::keyClicks(focus(), text);
}

// Tab until the control has the focus; fails when Tab goes round the window without finding it.
void tabTo(QWidget *control)
{
    QVERIFY(control);
    for (int i = 0; i < 60 && focus() != control; ++i)
        key(Qt::Key_Tab);
    QVERIFY2(focus() == control, qPrintable(QStringLiteral("Tab never reaches ") +
                                            control->objectName() + QStringLiteral(", stuck on ") +
                                            (focus() ? focus()->objectName() : QString())));
}

// Tab to the button and press Space on it.
void pressWithKeys(QWidget *button)
{
    STEP(tabTo(button));
    key(Qt::Key_Space);
}

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

template <class Window> Window *opened()
{
    Window *window = nullptr;
    [&] {
        QTRY_VERIFY((window = openWindow<Window>()) != nullptr);
    }();
    if (window)
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(window));
        }();
    return window;
}

// Escape in the window leaves it.
#define QVERIFY_CLOSED_BY_ESCAPE(Window)                                                           \
    do {                                                                                           \
        key(Qt::Key_Escape);                                                                       \
        QTRY_VERIFY(openWindow<Window>() == nullptr);                                              \
    } while (false)

const QString kAlice = QStringLiteral("Alice Jones");

void writeAlice(MainWindowFixture &main, FakeModem &modem)
{
    // The phone notice switched off: Phone opens the dialer alone.
    main.folder.writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=1\r\n");
    QVERIFY(mapModemPort(main.folder.settingsFile(), 1, modem.devicePath()));
    main.writeContact(kAlice, QStringLiteral("Alice"), QStringLiteral("Jones"),
                      "[Phone]\r\nPhone=020 7946 0000\r\n[Email]\r\nEmail=alice@example.org\r\n");
    main.open();
    activate(main.window);
}

// Selects Alice in the list, from the keyboard.
void selectAlice(Address_Contact_Manager *window)
{
    STEP(tabTo(control<QListView>(window, "List1")));
    STEP(key(Qt::Key_Home));
    STEP(key(Qt::Key_Space)); // selects the entry the list stands on
    QCOMPARE(control<QListView>(window, "List1")->currentIndex().data().toString(), kAlice);
    QTRY_VERIFY(control<XPButton>(window, "XPButton_Edit")->isEnabled());
}

// Back from viewing or editing to the list.
void backToList(Address_Contact_Manager *window)
{
    if (control<QListView>(window, "List1")->isVisible())
        return;
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Contacts")));
    QTRY_VERIFY(control<QListView>(window, "List1")->isVisible());
}

} // namespace

void tst_KeyboardOnly::aWholeSessionWithTheKeyboard()
{
    MainWindowFixture main;
    FakeModem modem;
    STEP(writeAlice(main, modem));
    Address_Contact_Manager *window = main.window;

    // View the contact, then edit and save it.
    STEP(selectAlice(window));
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_View")));
    QTRY_COMPARE(control<QLineEdit>(window, "Text_Name")->text(), QStringLiteral("Alice"));
    STEP(backToList(window));
    STEP(selectAlice(window));
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Edit")));
    STEP(tabTo(control<QLineEdit>(window, "Text_Company")));
    STEP(type(QStringLiteral("Acme Tea")));
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Save")));
    QTRY_VERIFY(TempAppFolder::readFile(main.folder.contactPath(kAlice)).contains("Acme Tea"));
    STEP(backToList(window));
    STEP(selectAlice(window));

    // Write a note: the box lets Tab go on to Save.
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Notes")));
    frmNotes *notes = opened<frmNotes>();
    QVERIFY(notes);
    STEP(pressWithKeys(notes->XPButton_Edit));
    QCOMPARE(focus(), notes->Text_Notes);
    STEP(type(QStringLiteral("Likes green tea")));
    STEP(pressWithKeys(notes->XPButton_Save));
    QTRY_VERIFY(
        TempAppFolder::readFile(main.folder.contactPath(kAlice)).contains("Likes green tea"));
    QVERIFY_CLOSED_BY_ESCAPE(frmNotes);
    STEP(activate(window));

    // About, through its picture.
    STEP(pressWithKeys(control<ImageControl>(window, "Image8")));
    QVERIFY(opened<frmAbout>());
    QVERIFY_CLOSED_BY_ESCAPE(frmAbout);
    STEP(activate(window));

    // Settings: Escape is Cancel, so the box ticked here is not stored.
    const QByteArray settings = TempAppFolder::readFile(main.folder.settingsFile());
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Settings")));
    frmSettings *settingsWindow = opened<frmSettings>();
    QVERIFY(settingsWindow);
    QVERIFY(settingsWindow->Check2->hasFocus() || settingsWindow->Check1->hasFocus());
    STEP(key(Qt::Key_Space));
    QVERIFY_CLOSED_BY_ESCAPE(frmSettings);
    QCOMPARE(TempAppFolder::readFile(main.folder.settingsFile()), settings);
    STEP(activate(window));

    // Mail: Tab leaves the message for the picture buttons.
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Email")));
    frmMAPIOutXpress *mail = opened<frmMAPIOutXpress>();
    QVERIFY(mail);
    STEP(tabTo(mail->txtMessage));
    STEP(type(QStringLiteral("Hello")));
    STEP(key(Qt::Key_Tab, Qt::ControlModifier));
    STEP(key(Qt::Key_Tab));
    QCOMPARE(mail->txtMessage->toPlainText(), QStringLiteral("Hello\t"));
    QCOMPARE(focus(), mail->Image_Send_1);
    QVERIFY_CLOSED_BY_ESCAPE(frmMAPIOutXpress);
    STEP(activate(window));

    // The dialer, for the stored phone number.
    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Phone")));
    frmPhone_Dialer *dialer = opened<frmPhone_Dialer>();
    QVERIFY(dialer);
    QCOMPARE(dialer->Text1->text(), QStringLiteral("020 7946 0000"));
    QVERIFY_CLOSED_BY_ESCAPE(frmPhone_Dialer);
    STEP(activate(window));

    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Back_Rest")));
    QVERIFY(opened<BackupRestore>());
    QVERIFY_CLOSED_BY_ESCAPE(BackupRestore);
    STEP(activate(window));

    STEP(pressWithKeys(control<XPButton>(window, "XPButton_Import_Export")));
    QVERIFY(opened<ImportExport>());
    QVERIFY_CLOSED_BY_ESCAPE(ImportExport);
    QVERIFY(openWindow<Address_Contact_Manager>());
}

void tst_KeyboardOnly::escapeLeavesEverySecondaryWindow_data()
{
    // Escape from the control each window opens on, and from its last one (the strip's Close).
    QTest::addColumn<bool>("fromStrip");
    QTest::newRow("from the first control") << false;
    QTest::newRow("from the title strip") << true;
}

void tst_KeyboardOnly::escapeLeavesEverySecondaryWindow()
{
    QFETCH(bool, fromStrip);
    MainWindowFixture main;
    FakeModem modem;
    STEP(writeAlice(main, modem));
    STEP(selectAlice(main.window));
    const QList<XPButton *> commands{control<XPButton>(main.window, "XPButton_Notes"),
                                     control<XPButton>(main.window, "XPButton_Settings"),
                                     control<XPButton>(main.window, "XPButton_Email"),
                                     control<XPButton>(main.window, "XPButton_Phone"),
                                     control<XPButton>(main.window, "XPButton_Back_Rest"),
                                     control<XPButton>(main.window, "XPButton_Import_Export")};
    for (XPButton *command : commands) {
        STEP(pressWithKeys(command));
        QTRY_VERIFY(QApplication::activeWindow() != main.window);
        QWidget *secondary = QApplication::activeWindow();
        QVERIFY(secondary);
        if (fromStrip) {
            auto *close = secondary->findChildren<ImageControl *>().last();
            for (ImageControl *picture : secondary->findChildren<ImageControl *>())
                if (picture->pressable() && picture->toolTip().contains(QStringLiteral("Close")))
                    close = picture;
            STEP(tabTo(close));
        }
        const QPointer<QWidget> watched = secondary;
        STEP(key(Qt::Key_Escape));
        QTRY_VERIFY2(!watched || !watched->isVisible(), qPrintable(command->objectName()));
        STEP(activate(main.window));
    }
}

void tst_KeyboardOnly::escapeCancelsThePhoneNotice()
{
    MainWindowFixture main;
    FakeModem modem;
    STEP(writeAlice(main, modem));
    main.folder.writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    const QByteArray settings = TempAppFolder::readFile(main.folder.settingsFile());
    STEP(selectAlice(main.window));
    STEP(pressWithKeys(control<XPButton>(main.window, "XPButton_Phone")));
    QVERIFY(opened<frmPhoneMsg>());
    STEP(key(Qt::Key_Space)); // ticks "do not show again", which Cancel does not keep
    QVERIFY_CLOSED_BY_ESCAPE(frmPhoneMsg);
    QCOMPARE(TempAppFolder::readFile(main.folder.settingsFile()), settings);
}

QTEST_MAIN(tst_KeyboardOnly)
#include "tst_KeyboardOnly.moc"
