/*
 * Tests the main window's Phone and Mobile buttons, one data row per case. Each row makes a fresh
 * window whose settings send modem port 1 to a fake modem, stores one contact with both numbers
 * and one with none, selects an entry if the row names one, and clicks the button. If the row
 * expects no number, exactly one information box with the row's text and title must appear and no
 * dialer or notice may exist. Otherwise no box appears, the dialer shows the number, the notice is
 * visible, and the modem has received only "AT". cleanup deletes both windows so each row starts
 * without them.
 */
#include "comm/PhoneCall.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/XPButton.h"
#include "support/FakeModem.h"
#include "support/MainWindowFixture.h"

#include <QLineEdit>
#include <QTest>

class tst_PhoneCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void phoneAndMobile_data();
    void phoneAndMobile();
};

void tst_PhoneCommands::cleanup()
{
    // The notice and dialer held by PhoneCall are deleted after every row, so the checks at 87–88
    // and 92–95 never see a window left over from an earlier row. qWait(0) then lets queued events
    // run before the next row.
    delete PhoneCall::notice();
    delete PhoneCall::dialer();
    QTest::qWait(0);
}

void tst_PhoneCommands::phoneAndMobile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry"); // empty: nothing selected
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text"); // of the message, when the command stops with one
    QTest::addColumn<QString>("title");
    // Both rows with nothing selected expect this same text, the Mobile row included.
    const QString highlight = QStringLiteral("Please highlight name to Phone! ");
    QTest::newRow("Phone, nothing selected") << "XPButton_Phone"
                                             << ""
                                             << "" << highlight << " Highlight Name";
    QTest::newRow("Mobile, nothing selected") << "XPButton_Mobile"
                                              << ""
                                              << "" << highlight << " Highlight Name";
    // "Bob Smith" is stored without phone sections, so each button stops with a message naming the
    // kind of number it lacks.
    QTest::newRow("Phone, none stored") << "XPButton_Phone"
                                        << "Bob Smith"
                                        << ""
                                        << "No phone number for this contact! "
                                        << " No Phone Nr.";
    QTest::newRow("Mobile, none stored") << "XPButton_Mobile"
                                         << "Bob Smith"
                                         << ""
                                         << "No mobile number for this contact! "
                                         << " No Mobile Nr.";
    // Rows that reach the dialer leave text and title empty, because no box is shown.
    QTest::newRow("Phone") << "XPButton_Phone"
                           << "Alice Jones"
                           << "020 7946 0000"
                           << ""
                           << "";
    QTest::newRow("Mobile") << "XPButton_Mobile"
                            << "Alice Jones"
                            << "07700 900123"
                            << ""
                            << "";
}

void tst_PhoneCommands::phoneAndMobile()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MainWindowFixture main;
    FakeModem modem;
    // The settings are written first; mapModemPort then points port 1 at the fake modem's device
    // in the same file. The row fails if that mapping cannot be made.
    main.folder.writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    QVERIFY(mapModemPort(main.folder.settingsFile(), 1, modem.devicePath()));
    main.writeContact(
        QStringLiteral("Alice Jones"), QStringLiteral("Alice"), QStringLiteral("Jones"),
        "[Phone]\r\nPhone=020 7946 0000\r\n[MobilePhone]\r\nMobilePhone=07700 900123\r\n");
    main.writeContact(QStringLiteral("Bob Smith"), QStringLiteral("Bob"), QStringLiteral("Smith"));
    main.open();
    // An empty entry leaves nothing selected, which is the case tested by the first two rows.
    if (!entry.isEmpty())
        main.select(entry);

    MainWindowFixture::click(main.window->findChild<XPButton *>(button));
    if (number.isEmpty()) {
        QCOMPARE(main.boxes.count(), 1);
        QCOMPARE(main.boxes.last(), (MsgBox::Box{text, title, MsgBox::Icon::Information}));
        QVERIFY(!PhoneCall::dialer());
        QVERIFY(!PhoneCall::notice());
        return;
    }
    QCOMPARE(main.boxes.count(), 0);
    frmPhone_Dialer *dialer = PhoneCall::dialer();
    QVERIFY(dialer && dialer->isVisible());
    QCOMPARE(dialer->Text1->text(), number);
    QVERIFY(PhoneCall::notice() && PhoneCall::notice()->isVisible());
    // Text3 may only read "1" after the click has returned, so this check retries until it does.
    // Only then is the modem's log checked to hold the single "AT".
    QTRY_COMPARE(dialer->Text3->text(), QStringLiteral("1"));
    QCOMPARE(modem.commands(), QStringList{QStringLiteral("AT")});
}

QTEST_MAIN(tst_PhoneCommands)
#include "tst_PhoneCommands.moc"
