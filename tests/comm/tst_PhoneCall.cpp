/*
 * Tests PhoneCall::start, which takes a number kind (Phone or Mobile) and a contact entry name.
 * Depending on the settings, it reports a problem in a message box, opens the modem dialer along
 * with a notice, or hands a tel: link to the desktop. init gives each test function and data row a
 * fresh folder. That folder holds a settings value under which the notice is shown, port 1 mapped
 * to a FakeModem, and two contacts: Alice with both numbers and Bob with neither.
 * MessageBoxRecorder captures boxes instead of showing them and can answer the next one.
 * PhoneCall::dialer() and notice() return the open windows, and cleanup deletes them before the
 * recorder, modem and folder go.
 */
#include "comm/DesktopCall.h"
#include "comm/PhoneCall.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/XPButton.h"
#include "support/FakeModem.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(PhoneCall::Number)

namespace {

// Alice's phone number has 20 digits, more than the dialer lets a user type. Her mobile number has
// a space that tel links drop.
const QByteArray kAlice =
    crlfLines({"[Name]", "Name=Alice", "[SurName]", "SurName=Jones", "[Phone]",
               "Phone=00441234567890123456", "[MobilePhone]", "MobilePhone=07700 900123"});
// Bob's Phone value is empty and his MobilePhone section has no key; both count as no number
// stored.
const QByteArray kBob = crlfLines({"[Name]", "Name=Bob", "[Phone]", "Phone=", "[MobilePhone]"});

// Stands in for the desktop's program for calls: keeps the links it is handed.
class CallHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> calls;
public slots:
    // QDesktopServices calls this slot by name with each tel: URL, so it must be declared as a
    // slot.
    void call(const QUrl &url) { calls.append(url); }
};

} // namespace

class tst_PhoneCall : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stopsWithAMessage_data();
    void stopsWithAMessage();
    void opensTheDialerAndTheNotice();
    void noticeSwitchedOffStaysAway();
    void cancelledNoticeComesBack();
    void telLinks_data();
    void telLinks();
    void desktopTakesTheCallWhenChosen();
    void desktopTakesTheCallWhenNoModemIsFound();
    void askedEachTime();

private:
    // Held by unique_ptr so init and cleanup can build and drop a new set for every test function
    // and data row.
    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<FakeModem> m_modem;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

void tst_PhoneCall::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_modem = std::make_unique<FakeModem>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    // Sets the notice flag to the value under which the notice is shown.
    m_folder->writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, m_modem->devicePath()));
    m_folder->writeContact(QStringLiteral("Alice Jones"), kAlice);
    m_folder->writeContact(QStringLiteral("Bob"), kBob);
}

void tst_PhoneCall::cleanup()
{
    // Either window may already be gone, and deleting a null pointer does nothing.
    delete PhoneCall::notice();
    delete PhoneCall::dialer();
    // Lets deferred deletions run before the objects they may use are torn down.
    QTest::qWait(0);
    // Torn down in the reverse order of creation.
    m_boxes.reset();
    m_modem.reset();
    m_folder.reset();
}

void tst_PhoneCall::stopsWithAMessage_data()
{
    QTest::addColumn<PhoneCall::Number>("which");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The texts and titles must match exactly, including the trailing and leading spaces.
    const QString highlight = QStringLiteral("Please highlight name to Phone! ");
    QTest::newRow("Phone, nothing selected")
        << PhoneCall::Number::Phone << "" << highlight << " Highlight Name";
    QTest::newRow("Mobile, nothing selected")
        << PhoneCall::Number::Mobile << "" << highlight << " Highlight Name";
    // Bob's file exists but holds no number of either kind, so each kind gets its own message.
    QTest::newRow("Phone, none stored") << PhoneCall::Number::Phone << "Bob"
                                        << "No phone number for this contact! "
                                        << " No Phone Nr.";
    QTest::newRow("Mobile, none stored") << PhoneCall::Number::Mobile << "Bob"
                                         << "No mobile number for this contact! "
                                         << " No Mobile Nr.";
    // Issue 12, item 5: an entry without a file says so.
    QTest::newRow("no such file")
        << PhoneCall::Number::Phone << "Carol"
        << "\"Carol\" could not be found: there is no contact file of that name. "
        << " Contact Not Found";
}

void tst_PhoneCall::stopsWithAMessage()
{
    QFETCH(PhoneCall::Number, which);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // Each row must give exactly one information box and open no window.
    PhoneCall::start(which, entry);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last(), (MsgBox::Box{text, title, MsgBox::Icon::Information}));
    QVERIFY(!PhoneCall::dialer());
    QVERIFY(!PhoneCall::notice());
}

void tst_PhoneCall::opensTheDialerAndTheNotice()
{
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    // Held by QPointer because the dialer deletes itself when closed, which the last part of this
    // test checks.
    QPointer<frmPhone_Dialer> dialer = PhoneCall::dialer();
    QVERIFY(dialer && dialer->isVisible());
    // Stored numbers are shown whole, past the typing limit.
    QCOMPARE(dialer->Text1->text(), QStringLiteral("00441234567890123456"));
    frmPhoneMsg *notice = PhoneCall::notice();
    QVERIFY(notice && notice->isVisible());
    QVERIFY(!notice->Check1->isChecked());
    // Text3 gets the port number once the probe finds the modem. The probe runs from the event
    // loop, hence QTRY.
    QTRY_COMPARE(dialer->Text3->text(), QStringLiteral("1"));

    // Once more while both are open: the same dialer, no new probe, the number replaced.
    m_modem->clearReceived();
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QCOMPARE(PhoneCall::dialer(), dialer.data());
    QCOMPARE(PhoneCall::notice(), notice);
    QCOMPARE(dialer->Text1->text(), QStringLiteral("07700 900123"));
    QCOMPARE(dialer->Text3->text(), QStringLiteral("1"));
    QVERIFY(!dialer->Timer2->isActive()); // nothing left to start another probe
    // Gives any queued work a turn before checking that the modem still received nothing.
    QTest::qWait(0);
    QCOMPARE(m_modem->received(), QByteArray());
    QCOMPARE(m_boxes->count(), 0);

    // Closed and opened again: a new dialer from its design state, with a new probe.
    dialer->close();
    // Closing deletes the dialer later, from the event loop, so the pointer is awaited rather than
    // checked at once.
    QTRY_VERIFY(dialer.isNull());
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    QVERIFY(PhoneCall::dialer());
    // The new dialer has an empty port box until its own probe finds the modem.
    QCOMPARE(PhoneCall::dialer()->Text3->text(), QString());
    QTRY_COMPARE(PhoneCall::dialer()->Text3->text(), QStringLiteral("1"));
    // Since the clear above, the only command seen is the new probe's AT.
    QCOMPARE(m_modem->commands(), QStringList{QStringLiteral("AT")});
}

void tst_PhoneCall::noticeSwitchedOffStaysAway()
{
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    QPointer<frmPhoneMsg> notice = PhoneCall::notice();
    QVERIFY(notice);
    // Checking the box and pressing OK stores the choice, and the settings file then starts with
    // CheckedYN=1.
    QTest::mouseClick(notice->Check1, Qt::LeftButton);
    QTest::mouseClick(notice->XPButton_Ok, Qt::LeftButton);
    QTRY_VERIFY(notice.isNull());
    QVERIFY(TempAppFolder::readFile(m_folder->settingsFile())
                .startsWith("[CheckedPhoneMsg]\r\nCheckedYN=1\r\n"));

    // The dialer still opens, but the switched-off notice does not.
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QVERIFY(PhoneCall::dialer());
    QVERIFY(!PhoneCall::notice());
}

void tst_PhoneCall::cancelledNoticeComesBack()
{
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    QPointer<frmPhoneMsg> notice = PhoneCall::notice();
    QVERIFY(notice);
    // Cancel closes the notice without changing the setting, so the next start shows it again.
    QTest::mouseClick(notice->XPButton_Cancel, Qt::LeftButton);
    QTRY_VERIFY(notice.isNull());
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    QVERIFY(PhoneCall::notice() && PhoneCall::notice()->isVisible());
}

void tst_PhoneCall::telLinks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("link"); // empty: refused
    // The "(0)" after a country code is dropped along with spaces, brackets and dashes.
    QTest::newRow("international, with the (0)") << "+44 (0)20 7946-0000"
                                                 << "tel:+442079460000";
    QTest::newRow("national") << "(0113) 496 0000"
                              << "tel:01134960000";
    // The # becomes %23 when the URL is encoded.
    QTest::newRow("service code") << "*31#0800 123"
                                  << "tel:*31%230800123";
    // Refused rows produce an empty URL, which encodes to the empty string expected here.
    QTest::newRow("letters") << "0800 FLOWERS"
                             << "";
    QTest::newRow("a second plus") << "+44+20"
                                   << "";
    QTest::newRow("a line break and more") << "0800\n--help"
                                           << "";
    QTest::newRow("no digits") << "+ - ()"
                               << "";
}

void tst_PhoneCall::telLinks()
{
    QFETCH(QString, number);
    QFETCH(QString, link);
    // Compares the encoded form, so percent-encoding is part of what is checked.
    QCOMPARE(QString::fromLatin1(DesktopCall::telUrl(number).toEncoded()), link);
}

void tst_PhoneCall::desktopTakesTheCallWhenChosen()
{
    CallHandler desktop;
    // Routes tel: links to the local handler instead of a real desktop program.
    QDesktopServices::setUrlHandler("tel", &desktop, "call");
    // CallWith=Desktop sends the call straight to the desktop.
    m_folder->writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n[Phone]\r\nCallWith=Desktop\r\n");
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    // The space in the stored mobile number is gone from the link.
    QCOMPARE(desktop.calls, QList<QUrl>{QUrl("tel:07700900123")});
    // No modem is looked for.
    QVERIFY(!PhoneCall::dialer());
    QCOMPARE(m_boxes->count(), 0);

    // With nothing on the desktop to take it, the user is told.
    QDesktopServices::unsetUrlHandler("tel");
    // With no handler the link cannot be opened, and one box titled " No Phone Program" reports
    // it.
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().title, QString(" No Phone Program"));
}

void tst_PhoneCall::desktopTakesTheCallWhenNoModemIsFound()
{
    CallHandler desktop;
    QDesktopServices::setUrlHandler("tel", &desktop, "call");
    // Port 1 now points at a path that does not exist, so the probe finds no modem.
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, m_folder->path() + "/no-such-port"));
    PhoneCall::start(PhoneCall::Number::Phone, QStringLiteral("Alice Jones"));
    QPointer<frmPhone_Dialer> dialer = PhoneCall::dialer();
    QVERIFY(dialer);
    // The probe must run out before the dialer closes itself, so this wait uses the same long
    // limit the dialer tests use.
    QTRY_VERIFY_WITH_TIMEOUT(dialer.isNull(), 60000);
    // Unset before the comparisons, so the handler for this local object is not left registered
    // even if a comparison fails.
    QDesktopServices::unsetUrlHandler("tel");
    QCOMPARE(desktop.calls, QList<QUrl>{QUrl("tel:00441234567890123456")});
    // "No modem detected!" only when the desktop cannot take it either.
    QCOMPARE(m_boxes->count(), 0);
}

void tst_PhoneCall::askedEachTime()
{
    CallHandler desktop;
    QDesktopServices::setUrlHandler("tel", &desktop, "call");
    // CallWith=Ask asks with a box before every call.
    m_folder->writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n[Phone]\r\nCallWith=Ask\r\n");
    // Port 1 is mapped again after the new settings, so a Modem answer finds the fake modem.
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, m_modem->devicePath()));

    // Cancel: the box offered Modem, Desktop and Cancel and showed the number as stored, and
    // nothing happens.
    m_boxes->answerNext(MsgBox::Answer::Cancel);
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().buttons, MsgBox::Buttons::ModemDesktopCancel);
    QVERIFY(m_boxes->last().text.contains("07700 900123"));
    QVERIFY(desktop.calls.isEmpty());
    QVERIFY(!PhoneCall::dialer());

    // Desktop: the link goes to the handler and no dialer opens.
    m_boxes->answerNext(MsgBox::Answer::Desktop);
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QCOMPARE(desktop.calls, QList<QUrl>{QUrl("tel:07700900123")});
    QVERIFY(!PhoneCall::dialer());

    // Modem: the dialer opens and its probe finds port 1.
    m_boxes->answerNext(MsgBox::Answer::Modem);
    PhoneCall::start(PhoneCall::Number::Mobile, QStringLiteral("Alice Jones"));
    QVERIFY(PhoneCall::dialer());
    QTRY_COMPARE(PhoneCall::dialer()->Text3->text(), QStringLiteral("1"));
    // The earlier desktop call is still the only one.
    QCOMPARE(desktop.calls.size(), 1);
    QDesktopServices::unsetUrlHandler("tel");
}

QTEST_MAIN(tst_PhoneCall)
#include "tst_PhoneCall.moc"
