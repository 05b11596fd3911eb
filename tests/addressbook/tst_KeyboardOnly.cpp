#include "backup/BackupRestore.h"
#include "comm/frmMAPIOutXpress.h"
#include "comm/frmPhone_Dialer.h"
#include "addressbook/frmAbout.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "exchange/ImportExport.h"
#include "login/frmSettings.h"
#include "notes/frmNotes.h"
#include "support/FakeModem.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QLineEdit>
#include <QListWidget>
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
};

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

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

template <class Window> Window *opened()
{
    Window *window = nullptr;
    [&] { QTRY_VERIFY((window = openWindow<Window>()) != nullptr); }();
    if (window)
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    return window;
}

template <class Window> bool closedByEscape()
{
    key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(openWindow<Window>() == nullptr, 5000);
    return true;
}

const QString kAlice = QStringLiteral("Alice Jones");

void writeAlice(MainWindowFixture &main, FakeModem &modem)
{
    main.folder.writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    QVERIFY(mapModemPort(main.folder.settingsFile(), 1, modem.devicePath()));
    main.writeContact(kAlice, QStringLiteral("Alice"), QStringLiteral("Jones"),
                      "[Phone]\r\nPhone=020 7946 0000\r\n[Email]\r\nEmail=alice@example.org\r\n");
    main.open();
    activate(main.window);
}

// Selects Alice in the list and views her, from the keyboard.
void viewAlice(Address_Contact_Manager *window)
{
    tabTo(window->List1);
    key(Qt::Key_Home);
    QCOMPARE(window->List1->currentItem()->text(), kAlice);
    tabTo(window->XPButton_View);
    key(Qt::Key_Space);
    QTRY_COMPARE(window->Text_Name->text(), QStringLiteral("Alice"));
}

} // namespace

void tst_KeyboardOnly::aWholeSessionWithTheKeyboard()
{
    MainWindowFixture main;
    FakeModem modem;
    writeAlice(main, modem);
    Address_Contact_Manager *window = main.window;
    viewAlice(window);

    // Edit and save the contact.
    tabTo(window->XPButton_Edit);
    key(Qt::Key_Space);
    tabTo(window->Text_Company);
    type(QStringLiteral("Acme Tea"));
    tabTo(window->XPButton_Save);
    key(Qt::Key_Space);
    QTRY_VERIFY(TempAppFolder::readFile(main.folder.contactPath(kAlice)).contains("Acme Tea"));

    // Write a note: the box lets Tab go on to Save.
    tabTo(window->XPButton_Notes);
    key(Qt::Key_Space);
    frmNotes *notes = opened<frmNotes>();
    QVERIFY(notes);
    tabTo(notes->XPButton_Edit);
    key(Qt::Key_Space);
    QCOMPARE(focus(), notes->Text_Notes);
    type(QStringLiteral("Likes green tea"));
    tabTo(notes->XPButton_Save);
    key(Qt::Key_Space);
    QTRY_VERIFY(
        TempAppFolder::readFile(main.folder.contactPath(kAlice)).contains("Likes green tea"));
    QVERIFY(closedByEscape<frmNotes>());
    activate(window);

    // About, through its picture.
    tabTo(window->Image8);
    key(Qt::Key_Space);
    QVERIFY(opened<frmAbout>());
    QVERIFY(closedByEscape<frmAbout>());
    activate(window);

    // Settings: Escape is Cancel, so the box ticked here is not stored.
    const QByteArray settings = TempAppFolder::readFile(main.folder.settingsFile());
    tabTo(window->XPButton_Settings);
    key(Qt::Key_Space);
    frmSettings *settingsWindow = opened<frmSettings>();
    QVERIFY(settingsWindow);
    QVERIFY(settingsWindow->Check2->hasFocus() || settingsWindow->Check1->hasFocus());
    key(Qt::Key_Space);
    QVERIFY(closedByEscape<frmSettings>());
    QCOMPARE(TempAppFolder::readFile(main.folder.settingsFile()), settings);
    activate(window);

    // Mail: Tab leaves the message for the picture buttons.
    tabTo(window->XPButton_Email);
    key(Qt::Key_Space);
    frmMAPIOutXpress *mail = opened<frmMAPIOutXpress>();
    QVERIFY(mail);
    tabTo(mail->txtMessage);
    type(QStringLiteral("Hello"));
    key(Qt::Key_Tab, Qt::ControlModifier);
    key(Qt::Key_Tab);
    QCOMPARE(mail->txtMessage->toPlainText(), QStringLiteral("Hello\t"));
    QCOMPARE(focus(), mail->Image_Send_1);
    QVERIFY(closedByEscape<frmMAPIOutXpress>());
    activate(window);

    // The dialer, for the stored phone number.
    tabTo(window->XPButton_Phone);
    key(Qt::Key_Space);
    frmPhone_Dialer *dialer = opened<frmPhone_Dialer>();
    QVERIFY(dialer);
    QCOMPARE(dialer->Text1->text(), QStringLiteral("020 7946 0000"));
    QVERIFY(closedByEscape<frmPhone_Dialer>());
    activate(window);

    tabTo(window->XPButton_Back_Rest);
    key(Qt::Key_Space);
    QVERIFY(opened<BackupRestore>());
    QVERIFY(closedByEscape<BackupRestore>());
    activate(window);

    tabTo(window->XPButton_Import_Export);
    key(Qt::Key_Space);
    QVERIFY(opened<ImportExport>());
    QVERIFY(closedByEscape<ImportExport>());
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
    writeAlice(main, modem);
    viewAlice(main.window);
    const QList<XPButton *> commands{main.window->XPButton_Notes,  main.window->XPButton_Settings,
                                     main.window->XPButton_Email,  main.window->XPButton_Phone,
                                     main.window->XPButton_Back_Rest,
                                     main.window->XPButton_Import_Export};
    for (XPButton *command : commands) {
        tabTo(command);
        key(Qt::Key_Space);
        QTRY_VERIFY(QApplication::activeWindow() != main.window);
        QWidget *secondary = QApplication::activeWindow();
        QVERIFY(secondary);
        if (fromStrip) {
            auto *close = secondary->findChildren<ImageControl *>().last();
            for (ImageControl *picture : secondary->findChildren<ImageControl *>())
                if (picture->pressable() && picture->toolTip().contains(QStringLiteral("Close")))
                    close = picture;
            tabTo(close);
        }
        const QPointer<QWidget> watched = secondary;
        key(Qt::Key_Escape);
        QTRY_VERIFY2(!watched || !watched->isVisible(), qPrintable(command->objectName()));
        activate(main.window);
    }
}

QTEST_MAIN(tst_KeyboardOnly)
#include "tst_KeyboardOnly.moc"
