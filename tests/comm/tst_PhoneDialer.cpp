/*
 * Tests the dialer window frmPhone_Dialer against FakeModem. It covers the window's laid-out
 * controls, the probe that writes the found port number into Text3 and its progress into Text2,
 * dialing, leaving, the keypad and the number box's typing limit. init maps port 1 to a fresh
 * FakeModem and installs a MessageBoxRecorder. openDialer shows a new dialer tracked by a
 * QPointer, so tests can see the dialer delete itself, and cleanup deletes whatever is left before
 * tearing down the recorder, modem and folder. A dialer that is never shown runs no probe. Probes
 * can wait out silent ports for a long time, so waits on them use kProbeTimeout.
 */
#include "comm/SerialModemLink.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/FakeModem.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Long enough for a probe that waits out a silent port first (7000 rounds of about 1 ms).
constexpr int kProbeTimeout = 60000;

// Expected after a failed probe: the box that reports no modem and then closes the dialer.
const MsgBox::Box kNoModemBox{QStringLiteral("No modem detected!"), MsgBox::kApplicationTitle};
// Expected when Dial is pressed with a port that maps to nothing usable. The text is the same
// whether port 2 or port 0 was typed.
const MsgBox::Box kNotAvailableBox{
    QStringLiteral("COM2: not available. Change the CommPort property to another port."),
    MsgBox::kApplicationTitle};

} // namespace

class tst_PhoneDialer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designState_data();
    void designState();
    void probeFindsTheModemOnPort1();
    void probePassesASilentPortAndDialsWhereItFound();
    void noModemWhenThePortCannotBeUsed();
    void dialSendsTheDialCommandAt9600N81();
    void dialWhileTheProbeRunsSendsNothing();
    void dialWithoutAUsablePort_data();
    void dialWithoutAUsablePort();
    void leaving_data();
    void leaving();
    void closingStopsAProbeAtOnce();
    void keypadAppendsAndClearEmpties();
    void typingIsLimitedButAStoredNumberShowsWhole();
    void tabNeverReachesThePortBox();

private:
    // Creates and shows a dialer, which starts its probe, and keeps it in m_dialer so it can be
    // watched and cleaned up.
    frmPhone_Dialer *openDialer();

    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<FakeModem> m_modem;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    QPointer<frmPhone_Dialer> m_dialer;
};

void tst_PhoneDialer::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_modem = std::make_unique<FakeModem>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    QVERIFY(m_folder->isValid() && m_modem->isValid());
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, m_modem->devicePath()));
}

void tst_PhoneDialer::cleanup()
{
    // The QPointer is null if the dialer already deleted itself, and deleting null does nothing.
    delete m_dialer;
    // Lets pending deferred deletions run before the modem and folder are removed.
    QTest::qWait(0);
    m_boxes.reset();
    m_modem.reset();
    m_folder.reset();
}

frmPhone_Dialer *tst_PhoneDialer::openDialer()
{
    // Created without a parent, so the only owners are the dialer itself, when it closes, and
    // cleanup.
    m_dialer = new frmPhone_Dialer;
    m_dialer->show();
    return m_dialer;
}

void tst_PhoneDialer::designState_data()
{
    QTest::addColumn<QString>("name");
    // Places are given in twips and converted with TwipsRect::toPixels before they are compared
    // with the geometry.
    QTest::addColumn<QRect>("place"); // in twips
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("foreColor");
    QTest::addColumn<QColor>("foreHover");
    const QColor black(0, 0, 0);
    const QColor navy(0, 0, 128);
    QTest::newRow("1") << "XPButton_1" << QRect(480, 2040, 495, 495) << "1" << black << navy;
    // The 5 key has its colours reversed from the other keys: navy normally and black on hover.
    QTest::newRow("5") << "XPButton_5" << QRect(1320, 2760, 495, 495) << "5" << navy << black;
    QTest::newRow("9") << "XPButton_9" << QRect(2160, 3480, 495, 495) << "9" << black << navy;
    QTest::newRow("*") << "XPButton_Star" << QRect(480, 4200, 495, 495) << "*" << black << navy;
    QTest::newRow("0") << "XPButton_0" << QRect(1320, 4200, 495, 495) << "0" << black << navy;
    QTest::newRow("#") << "XPButton_Square" << QRect(2160, 4200, 495, 495) << "#" << black << navy;
    QTest::newRow("Dial") << "XPButton_Dial" << QRect(3120, 2040, 855, 495) << "Dial" << black
                          << navy;
    QTest::newRow("End") << "XPButton_End" << QRect(3120, 2760, 855, 495) << "End" << black << navy;
    QTest::newRow("Clear") << "XPButton_Clear" << QRect(3120, 3480, 855, 495) << "Clear" << black
                           << navy;
    // Exit is the only button with red text and a green hover.
    QTest::newRow("Exit") << "XPButton_Exit" << QRect(3120, 4200, 855, 495) << "Exit"
                          << QColor(255, 0, 0) << QColor(0, 128, 0);
    QTest::newRow("number box") << "Text1" << QRect(480, 1440, 3495, 405) << "" << black << black;
    QTest::newRow("status box") << "Text2" << QRect(-10, 5160, 5055, 315) << "Status:" << black
                                << black;
    QTest::newRow("port box") << "Text3" << QRect(5760, 1320, 975, 285) << "" << black << black;
    // For labels only foreColor is checked, against the palette's WindowText colour; foreHover is
    // unused there.
    QTest::newRow("heading") << "Label1" << QRect(1080, 300, 1695, 375) << "Phone Dialer"
                             << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("picture") << "Image3" << QRect(240, 150, 735, 735) << "" << black << black;
    QTest::newRow("move") << "Image4" << QRect(2880, 290, 375, 375) << "" << black << black;
    QTest::newRow("minimize") << "Image2" << QRect(3360, 290, 375, 375) << "" << black << black;
    QTest::newRow("close") << "Image1" << QRect(3840, 290, 375, 375) << "" << black << black;
}

void tst_PhoneDialer::designState()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, foreColor);
    QFETCH(QColor, foreHover);
    frmPhone_Dialer dialer; // never shown: no probe
    // The window's size and title are checked in every row, whatever control the row names.
    QCOMPARE(dialer.size(), QSize(297, 364));
    QCOMPARE(dialer.windowTitle(), QStringLiteral("Dalvor Phone Dialer"));
    QWidget *control = dialer.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(),
             (TwipsRect{place.x(), place.y(), place.width(), place.height()}).toPixels());
    if (auto *button = qobject_cast<XPButton *>(control)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->foreColor(), foreColor);
        QCOMPARE(button->foreHover(), foreHover);
        // Every button uses a bold 9.75-point font.
        QCOMPARE(button->font().pointSizeF(), 9.75);
        QVERIFY(button->font().bold());
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(box->text(), caption);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->palette().color(QPalette::WindowText), foreColor);
    }
    // The title strip lies in the picture box along the top.
    if (name.startsWith(u"Image") || name == u"Label1")
        QCOMPARE(control->parentWidget(), dialer.Picture1);
}

void tst_PhoneDialer::probeFindsTheModemOnPort1()
{
    frmPhone_Dialer *dialer = openDialer();
    // Right after show the status still has its design text, so the probe has not yet changed it.
    QCOMPARE(dialer->Text2->text(), QStringLiteral("Status:"));
    // The spy is attached after show, so the first change it records is the probe's starting
    // status.
    QSignalSpy status(dialer->Text2, &QLineEdit::textChanged);
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    QCOMPARE(dialer->Text2->text(), frmPhone_Dialer::statusReady());
    // Once the modem is found, the probe timer stops.
    QVERIFY(!dialer->Timer2->isActive());
    QCOMPARE(status.first().first().toString(), frmPhone_Dialer::statusProbing());
    QCOMPARE(m_modem->commands(), QStringList{QStringLiteral("AT")});
    QCOMPARE(m_boxes->count(), 0);
}

void tst_PhoneDialer::probePassesASilentPortAndDialsWhereItFound()
{
    FakeModem silent(FakeModem::Mode::Silent);
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, silent.devicePath()));
    QVERIFY(mapModemPort(m_folder->settingsFile(), 2, m_modem->devicePath()));
    // The wait is counted in rounds, and a round ends once the events that woke it are handled:
    // with an event always due, the silent port's 7000 rounds pass without the 1 ms pauses.
    QTimer busy;
    // A 0 ms timer keeps an event always due, so the silent port's rounds pass quickly, as the
    // comment above explains.
    busy.start(0);
    frmPhone_Dialer *dialer = openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("2"), kProbeTimeout);
    busy.stop();
    // Sent at the start and again at rounds 1000 to 6000, then the probe moved on.
    QCOMPARE(silent.received(), QByteArray("AT\r").repeated(7));
    QCOMPARE(m_modem->commands(), QStringList{QStringLiteral("AT")});

    dialer->Text1->setText(QStringLiteral("0123"));
    // Dial is enabled only while the number box has text, and QTRY lets that change arrive through
    // the event loop.
    QTRY_VERIFY(dialer->XPButton_Dial->isEnabled());
    QTest::mouseClick(dialer->XPButton_Dial, Qt::LeftButton);
    QTRY_COMPARE(m_modem->commands().last(), QStringLiteral("ATDT0123;"));
    // The dial went only to port 2; the silent port received nothing after the probe.
    QCOMPARE(silent.received(), QByteArray("AT\r").repeated(7));
}

void tst_PhoneDialer::noModemWhenThePortCannotBeUsed()
{
    // Port 1 points at a missing path, so the probe finds no modem, shows one box and closes the
    // dialer.
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, m_folder->path() + "/no-such-port"));
    openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->count(), 1, kProbeTimeout);
    QCOMPARE(m_boxes->last(), kNoModemBox);
    QTRY_VERIFY(m_dialer.isNull());
}

void tst_PhoneDialer::dialSendsTheDialCommandAt9600N81()
{
    frmPhone_Dialer *dialer = openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    m_modem->clearReceived();
    dialer->Text1->setText(QStringLiteral("0123"));
    QTRY_VERIFY(dialer->XPButton_Dial->isEnabled());
    QTest::mouseClick(dialer->XPButton_Dial, Qt::LeftButton);
    // The dialing status is set at once by the click, before the command reaches the modem.
    QCOMPARE(dialer->Text2->text(), QStringLiteral(" Status: Dialing 0123...."));
    QTRY_COMPARE(m_modem->received(), QByteArray("ATDT0123;\r"));
    // The port stays open with the dialer's line settings.
    QCOMPARE(m_modem->line(), (FakeModem::Line{9600, 'N', 8, 1}));
    SerialModemLink other;
    // The dialer keeps port 1 open after dialing, so a second link cannot open it.
    QVERIFY(!other.open(1, kDialerLine));
    QCOMPARE(m_boxes->count(), 0);
}

void tst_PhoneDialer::dialWhileTheProbeRunsSendsNothing()
{
    frmPhone_Dialer *dialer = openDialer();
    dialer->Text1->setText(QStringLiteral("0123"));
    QString statusAfterDial;
    // Presses Dial at the moment the status turns to probing, then records the status that press
    // leaves behind.
    connect(dialer->Text2, &QLineEdit::textChanged, this, [&](const QString &text) {
        if (text == frmPhone_Dialer::statusProbing()) {
            QTest::mouseClick(dialer->XPButton_Dial, Qt::LeftButton);
            statusAfterDial = dialer->Text2->text();
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    // A dial during the probe only sets the no-dial-tone status, and the probe carries on to find
    // port 1.
    QCOMPARE(statusAfterDial, frmPhone_Dialer::statusNoDialTone());
    // No dial command was sent, only the probe's AT.
    QCOMPARE(m_modem->commands(), QStringList{QStringLiteral("AT")});
    QCOMPARE(m_boxes->count(), 0);
}

void tst_PhoneDialer::dialWithoutAUsablePort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("reported");
    const QString dialing = QStringLiteral(" Status: Dialing 0123....");
    // The first three rows give no usable port number at all, so the status says there is no dial
    // tone and no box appears.
    QTest::newRow("empty") << "" << frmPhone_Dialer::statusNoDialTone() << false;
    QTest::newRow("not a number") << "one" << frmPhone_Dialer::statusNoDialTone() << false;
    // 40000 is above 32767, the largest signed 16-bit value.
    QTest::newRow("beyond 16 bits") << "40000" << frmPhone_Dialer::statusNoDialTone() << false;
    // Port 2 is a number but maps to a missing path, so dialing starts and the not-available box
    // follows.
    QTest::newRow("port 2 missing") << "2" << dialing << true;
    // Port 0 has no mapping, and it is reported the same way with the same text.
    QTest::newRow("port 0") << "0" << dialing << true;
}

void tst_PhoneDialer::dialWithoutAUsablePort()
{
    QFETCH(QString, port);
    QFETCH(QString, status);
    QFETCH(bool, reported);
    // Port 2 is mapped to a path that does not exist.
    QVERIFY(mapModemPort(m_folder->settingsFile(), 2, m_folder->path() + "/no-such-port"));
    frmPhone_Dialer *dialer = openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    m_modem->clearReceived();
    // The port box is overwritten after the probe has finished, so the dial uses the typed value.
    dialer->Text3->setText(port);
    dialer->Text1->setText(QStringLiteral("0123"));
    QTRY_VERIFY(dialer->XPButton_Dial->isEnabled());
    QTest::mouseClick(dialer->XPButton_Dial, Qt::LeftButton);
    // The status is read right after the click.
    QCOMPARE(dialer->Text2->text(), status);
    QCOMPARE(m_boxes->count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(m_boxes->last(), kNotAvailableBox);
    // In no row does anything reach the modem on port 1.
    QCOMPARE(m_modem->received(), QByteArray());
}

void tst_PhoneDialer::leaving_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("sent");
    // Exit hangs up with ATH before closing.
    QTest::newRow("Exit") << "XPButton_Exit" << QByteArray("ATH\r");
    // End and the close image close the window without sending anything.
    QTest::newRow("End") << "XPButton_End" << QByteArray();
    QTest::newRow("Close image") << "Image1" << QByteArray();
}

void tst_PhoneDialer::leaving()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, sent);
    frmPhone_Dialer *dialer = openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    m_modem->clearReceived();
    // Each of these closes the window, which then deletes itself.
    QTest::mouseClick(dialer->findChild<QWidget *>(control), Qt::LeftButton);
    QTRY_VERIFY(m_dialer.isNull());
    QCOMPARE(m_modem->received(), sent);
    // The port was let go with the window.
    SerialModemLink other;
    // The port can be opened again, so the window released it.
    QVERIFY(other.open(1, kDialerLine));
}

void tst_PhoneDialer::closingStopsAProbeAtOnce()
{
    FakeModem silent(FakeModem::Mode::Silent);
    QVERIFY(mapModemPort(m_folder->settingsFile(), 1, silent.devicePath()));
    frmPhone_Dialer *dialer = openDialer();
    // Closed as soon as the probe has sent, from within the probe's rounds.
    connect(&silent, &FakeModem::bytesReceived, dialer, [dialer] {
        // The visibility check makes only the first received byte lead to a click.
        if (dialer->isVisible())
            QTest::mouseClick(dialer->Image1, Qt::LeftButton);
    });
    // Inside a running event loop, as in the program, where a window closed by a click is
    // deleted as soon as events are handled again.
    QSignalSpy destroyed(dialer, &QObject::destroyed);
    // The spy's wait runs an event loop until the window is destroyed or the probe limit passes.
    QVERIFY(destroyed.wait(kProbeTimeout));
    // Only the first AT was sent, so the probe stopped well before its first resend.
    QCOMPARE(silent.received(), QByteArray("AT\r"));
    // Closing the window during the probe must not report a missing modem.
    QCOMPARE(m_boxes->count(), 0);
    SerialModemLink other;
    // The port was released even though the probe was still waiting on it.
    QVERIFY(other.open(1, kDialerLine));
}

void tst_PhoneDialer::keypadAppendsAndClearEmpties()
{
    frmPhone_Dialer *dialer = openDialer();
    dialer->Text1->setText(QStringLiteral("0123"));
    // Keys append at the end of the box, turning "0123" into "01231*#".
    for (const char *key : {"XPButton_1", "XPButton_Star", "XPButton_Square"})
        QTest::mouseClick(dialer->findChild<XPButton *>(key), Qt::LeftButton);
    QCOMPARE(dialer->Text1->text(), QStringLiteral("01231*#"));

    QTest::mouseClick(dialer->XPButton_Clear, Qt::LeftButton);
    QCOMPARE(dialer->Text1->text(), QString());
    // With the box empty, Dial becomes disabled; a single keypad digit enables it again.
    QTRY_VERIFY(!dialer->XPButton_Dial->isEnabled());
    QTest::mouseClick(dialer->XPButton_0, Qt::LeftButton);
    QCOMPARE(dialer->Text1->text(), QStringLiteral("0"));
    QTRY_VERIFY(dialer->XPButton_Dial->isEnabled());
}

void tst_PhoneDialer::typingIsLimitedButAStoredNumberShowsWhole()
{
    frmPhone_Dialer *dialer = openDialer();
    QLineEdit *box = dialer->Text1;
    const QString stored = QStringLiteral("00441234567890123456");
    // Set by the program rather than typed, so all 20 characters are shown.
    box->setText(stored);
    QCOMPARE(box->text(), stored);
    box->setFocus();
    box->end(false);
    // While the text is over the limit, typing adds nothing.
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(box->text(), stored);
    // Backspace still works, but 19 characters is still over the limit, so the next key is refused
    // too.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), stored.chopped(1));
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(box->text(), stored.chopped(1));

    box->clear();
    // Of 14 typed digits, only the first 12 are kept.
    QTest::keyClicks(box, QStringLiteral("12345678901234"));
    QCOMPARE(box->text(), QStringLiteral("123456789012"));
    // A paste goes in as far as it fits.
    box->setText(QStringLiteral("1234567890"));
    box->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("ABCD"));
    QTest::keySequence(box, QKeySequence::Paste);
    // Into 10 characters only 2 of the 4 pasted ones fit, and the letters go in unfiltered; the
    // cursor ends after them, at 4.
    QCOMPARE(box->text(), QStringLiteral("12AB34567890"));
    QCOMPARE(box->cursorPosition(), 4);
    // The keypad is the program's own input: no limit.
    QTest::mouseClick(dialer->XPButton_9, Qt::LeftButton);
    // The keypad adds a 13th character, since the limit applies only to typing.
    QCOMPARE(box->text(), QStringLiteral("12AB345678909"));
}

void tst_PhoneDialer::tabNeverReachesThePortBox()
{
    frmPhone_Dialer *dialer = openDialer();
    QTRY_COMPARE_WITH_TIMEOUT(dialer->Text3->text(), QStringLiteral("1"), kProbeTimeout);
    dialer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialer));
    dialer->Text1->setFocus();

    // Round the whole Tab chain, back to the number box.
    QList<QWidget *> reached;
    // Presses Tab until focus returns to the number box.
    do {
        QTest::keyClick(dialer->focusWidget(), Qt::Key_Tab);
        reached.append(dialer->focusWidget());
    } while (dialer->focusWidget() != dialer->Text1 && reached.size() < 50);
    QCOMPARE(reached.last(), dialer->Text1);
    QVERIFY(reached.contains(dialer->XPButton_Exit));
    // Text3 is never reached by Tab, and its found port stays unchanged.
    QVERIFY(!reached.contains(dialer->Text3));
    QCOMPARE(dialer->Text3->text(), QStringLiteral("1"));
}

QTEST_MAIN(tst_PhoneDialer)
#include "tst_PhoneDialer.moc"
