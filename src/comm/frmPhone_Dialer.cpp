/*
 * Builds and runs the phone dialer window. The constructor lays out the keypad, command buttons
 * and status line, then starts two timers. Timer1 keeps Dial enabled only while a number is typed.
 * Timer2's first tick runs PortProbe over the window's ModemLink. While the probe runs the event
 * loop, the window stays usable. The port it finds goes into the hidden Text3, and Dial later
 * reopens that port to send the filtered dial command. Closing during the probe sets m_closed,
 * which makes the probe stop, and holds back deletion until the probe returns.
 */
#include "comm/frmPhone_Dialer.h"

#include "comm/DesktopCall.h"
#include "comm/DialerPicture.h"
#include "comm/PortProbe.h"
#include "comm/SerialModemLink.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/LimitedLineEdit.h"
#include "controls/MsgBox.h"
#include "controls/XPButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <array>
#include <string_view>

// This text differs from statusReady only by its leading blank, so the two are separate
// translation entries.
QString frmPhone_Dialer::statusOpened()
{
    return tr("Status:");
}

QString frmPhone_Dialer::statusProbing()
{
    return tr(" Status: Please Wait Loading....");
}

QString frmPhone_Dialer::statusReady()
{
    return tr(" Status:");
}

QString frmPhone_Dialer::statusNoDialTone()
{
    return tr(" Status: No Dial Tone...");
}

QString frmPhone_Dialer::statusDialing(const QString &number)
{
    return tr(" Status: Dialing %1....").arg(number);
}

namespace {

const char *const kNoModem = QT_TRANSLATE_NOOP("frmPhone_Dialer", "No modem detected!");
const char *const kPortNotAvailable = QT_TRANSLATE_NOOP(
    "frmPhone_Dialer", "COM2: not available. Change the CommPort property to another port.");

const FontDef kButtonFont{"Tahoma", 9.75, true};
const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);

// A button of the dialer: its member, name and caption.
struct DialerKey {
    // A pointer to member lets one table both create each button into its member and connect it
    // later.
    XPButton *frmPhone_Dialer::*member;
    const char *name;
    const char *caption;
};

// The keypad, row by row; each key's caption is what it adds to the number.
constexpr std::array<DialerKey, 12> kKeypad{{
    {&frmPhone_Dialer::XPButton_1, "XPButton_1", "1"},
    {&frmPhone_Dialer::XPButton_2, "XPButton_2", "2"},
    {&frmPhone_Dialer::XPButton_3, "XPButton_3", "3"},
    {&frmPhone_Dialer::XPButton_4, "XPButton_4", "4"},
    {&frmPhone_Dialer::XPButton_5, "XPButton_5", "5"},
    {&frmPhone_Dialer::XPButton_6, "XPButton_6", "6"},
    {&frmPhone_Dialer::XPButton_7, "XPButton_7", "7"},
    {&frmPhone_Dialer::XPButton_8, "XPButton_8", "8"},
    {&frmPhone_Dialer::XPButton_9, "XPButton_9", "9"},
    {&frmPhone_Dialer::XPButton_Star, "XPButton_Star", "*"},
    {&frmPhone_Dialer::XPButton_0, "XPButton_0", "0"},
    {&frmPhone_Dialer::XPButton_Square, "XPButton_Square", "#"},
}};
// A key's column is its index modulo 3 and its row its index divided by 3. For example, "*" at
// index 9 sits at column 480 and row top 4200, and "#" at index 11 at 2160 and 4200.
constexpr std::array<int, 3> kKeypadColumns{480, 1320, 2160};
constexpr std::array<int, 4> kRowTops{2040, 2760, 3480, 4200};

// The command buttons in the column beside the keypad, one per row.
constexpr std::array<DialerKey, 4> kCommands{{
    {&frmPhone_Dialer::XPButton_Dial, "XPButton_Dial",
     QT_TRANSLATE_NOOP("frmPhone_Dialer", "Dial")},
    {&frmPhone_Dialer::XPButton_End, "XPButton_End", QT_TRANSLATE_NOOP("frmPhone_Dialer", "End")},
    {&frmPhone_Dialer::XPButton_Clear, "XPButton_Clear",
     QT_TRANSLATE_NOOP("frmPhone_Dialer", "Clear")},
    {&frmPhone_Dialer::XPButton_Exit, "XPButton_Exit",
     QT_TRANSLATE_NOOP("frmPhone_Dialer", "Exit")},
}};

// Sets the font and a palette with black text on the given background; other palette roles are
// kept.
void styleTextBox(QLineEdit *box, const FontDef &font, const QColor &background)
{
    box->setFont(font.toFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, kBlack);
    box->setPalette(palette);
}

} // namespace

// With no link given, the dialer uses the platform's serial port.
frmPhone_Dialer::frmPhone_Dialer(std::unique_ptr<ModemLink> link)
    : BorderlessWindow({.name = "frmPhone_Dialer",
                        .caption = tr("Dalvor Phone Dialer"),
                        .width = 4455,
                        .height = 5460,
                        .inTaskBar = true,
                        .backColor = kNavy,
                        .font = FontDef{"Tahoma", 8.25}}),
      m_link(link ? std::move(link) : std::make_unique<SerialModemLink>())
{
    setWindowIcon(dialerPicture());
    buildControls();

    for (const DialerKey &key : kKeypad) {
        const QString digit = QString::fromLatin1(key.caption);
        // Each key appends its own caption, so pressing 1, 2 and # gives "12#".
        connect(this->*key.member, &XPButton::Click, this,
                [this, digit] { Text1->setText(Text1->text() + digit); });
    }
    connect(XPButton_Clear, &XPButton::Click, this, [this] { Text1->setText(QString()); });
    connect(XPButton_Dial, &XPButton::Click, this, &frmPhone_Dialer::XPButton_Dial_Click);
    connect(XPButton_End, &XPButton::Click, this, &frmPhone_Dialer::close);
    connect(XPButton_Exit, &XPButton::Click, this, &frmPhone_Dialer::XPButton_Exit_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Checked every 5 ms, Dial follows the number box without a signal from it.
    Timer1->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, &frmPhone_Dialer::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // The first tick, 1 ms after construction, starts the probe once the event loop runs.
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, &frmPhone_Dialer::Timer2_Timer);
    Timer1->start();
    Timer2->start();
}

frmPhone_Dialer::~frmPhone_Dialer() = default;

void frmPhone_Dialer::buildControls()
{
    Picture1 = addWidget<QWidget>("Picture1", {0, 0, 4455, 1000});
    Picture1->setAutoFillBackground(true);
    QPalette strip = Picture1->palette();
    strip.setColor(QPalette::Window, kNavy);
    Picture1->setPalette(strip);
    const TitleStrip titleStrip = addTitleStrip({.outlineName = "Shape2",
                                                 .outline = {120, 120, 4215, 735},
                                                 .move = "Image4",
                                                 .minimize = "Image2",
                                                 .close = "Image1",
                                                 .imageTop = 290},
                                                Picture1);
    Shape2 = titleStrip.outline;
    Image4 = titleStrip.move;
    Image2 = titleStrip.minimize;
    Image1 = titleStrip.close;
    Image3 = addImage({.name = "Image3",
                       .place = {240, 150, 735, 735},
                       .picture = dialerPicture(),
                       .stretch = true},
                      Picture1);
    Label1 = addLabel({.name = "Label1",
                       .place = {1080, 300, 1695, 375},
                       .text = tr("Phone Dialer"),
                       .font = FontDef{"Comic Sans MS", 14.25},
                       .color = QColor(Qt::white),
                       .align = Qt::AlignHCenter},
                      Picture1);

    Shape1 = addShape({.name = "Shape1", .place = {120, 1080, 4215, 3975}, .border = Qt::white});
    Shape3 = addShape({.name = "Shape3",
                       .place = {240, 1200, 3975, 3735},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = QColor(128, 128, 255)});

    auto *number = addWidget<LimitedLineEdit>("Text1", {480, 1440, 3495, 405});
    // The limit applies to typing; the keypad sets the text through setText.
    number->setTypingLimit(12);
    Text1 = number;
    Text1->setAlignment(Qt::AlignCenter);
    styleTextBox(Text1, kButtonFont, sysColor(SysColor::InfoBackground));

    for (std::size_t i = 0; i < kKeypad.size(); ++i) {
        const DialerKey &key = kKeypad[i];
        // The 5 key has its colors swapped, navy at rest and black under the pointer.
        const bool five = key.caption == std::string_view("5");
        this->*key.member =
            addXPButton({.name = key.name,
                         .place = {kKeypadColumns[i % 3], kRowTops[i / 3], 495, 495},
                         .caption = QString::fromLatin1(key.caption),
                         .foreColor = five ? kNavy : kBlack,
                         .foreHover = five ? kBlack : kNavy,
                         .font = kButtonFont});
    }
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        const DialerKey &key = kCommands[i];
        // Exit alone is red at rest and green under the pointer.
        const bool exit = key.member == &frmPhone_Dialer::XPButton_Exit;
        this->*key.member = addXPButton({.name = key.name,
                                         .place = {3120, kRowTops[i], 855, 495},
                                         .caption = tr(key.caption),
                                         .foreColor = exit ? QColor(255, 0, 0) : kBlack,
                                         .foreHover = exit ? QColor(0, 128, 0) : kNavy,
                                         .font = kButtonFont});
    }

    // The status line runs from x -10 to 5045, past both edges of the 4455-wide window.
    Text2 = addWidget<QLineEdit>("Text2", {-10, 5160, 5055, 315});
    Text2->setText(statusOpened());
    Text2->setReadOnly(true);
    styleTextBox(Text2, FontDef{"Courier New", 8.25, true},
                 sysColor(SysColor::InactiveCaptionText));

    // Kept beyond the window's right edge: it only holds the port the probe found. The focus never
    // goes there, so nothing typed can change the port Dial uses.
    Text3 = addWidget<QLineEdit>("Text3", {5760, 1320, 975, 285});
    Text3->setFocusPolicy(Qt::NoFocus);

    Text1->setAccessibleName(tr("Number"));
    Text2->setAccessibleName(tr("Status"));
    Text3->setAccessibleName(tr("Port"));
    onEscape(this, [this] { XPButton_Exit->press(); });
}

void frmPhone_Dialer::Timer1_Timer()
{
    XPButton_Dial->setEnabled(!Text1->text().isEmpty());
}

void frmPhone_Dialer::Timer2_Timer()
{
    // Timer2 goes on ticking while the probe lets the event loop run; one probe per opening.
    if (m_probing)
        return;
    // m_probing is set before run() lets the event loop turn, so the Timer2 ticks that run during
    // the probe return at once.
    m_probing = true;
    Text2->setText(statusProbing());
    // The probe stops as soon as closeEvent has set m_closed.
    PortProbe probe(*m_link, [this] { return m_closed; });
    const PortProbe::Outcome outcome = probe.run();
    m_probing = false;

    switch (outcome) {
    case PortProbe::Outcome::Found:
        // The port is kept as text, and Dial reads it back with toShort.
        Text3->setText(QString::number(probe.port()));
        // With Timer2 stopped, the modem found is probed no more while the window is open; the
        // link stays open on its port.
        Timer2->stop();
        Text2->setText(statusReady());
        break;
    case PortProbe::Outcome::NoModem:
        // Most computers have none: the desktop's program for calls takes the number instead,
        // when there is one.
        if (!DesktopCall::handOver(Text1->text()))
            MsgBox::inform(tr(kNoModem), MsgBox::Icon::None, QString(), this);
        close();
        break;
    case PortProbe::Outcome::Abandoned:
        // Closed while the probe waited: its deletion was held back until now.
        deleteLater();
        break;
    }
}

void frmPhone_Dialer::XPButton_Dial_Click()
{
    // The status shows the number as typed; the dial command itself keeps only dial characters.
    Text2->setText(statusDialing(Text1->text()));
    Dial(Text1->text());
}

void frmPhone_Dialer::Dial(const QString &number)
{
    const QByteArray command = ModemCommand::dial(number);
    bool isNumber = false;
    // Before a port is found Text3 is empty, toShort fails and the status reads no dial tone.
    const qint16 port = Text3->text().toShort(&isNumber);
    if (!isNumber) {
        Text2->setText(statusNoDialTone());
        return;
    }
    // The port the probe left open is closed and opened again with the dialer's line settings; a
    // failed close or open stops here.
    if ((m_link->isOpen() && !m_link->close()) || !m_link->open(port, kDialerLine)) {
        MsgBox::inform(tr(kPortNotAvailable), MsgBox::Icon::None, QString(), this);
        return;
    }
    // Past this point the modem is ours; a failed clear or write is not reported.
    m_link->clearInput();
    m_link->write(command);
}

void frmPhone_Dialer::XPButton_Exit_Click()
{
    // The hang-up is written while the link is still open; closeEvent then closes the link, which
    // flushes it first.
    m_link->write(ModemCommand::kHangUp);
    close();
}

void frmPhone_Dialer::closeEvent(QCloseEvent *event)
{
    BorderlessWindow::closeEvent(event);
    // A close the base class refused leaves the link and the probe untouched.
    if (!event->isAccepted())
        return;
    // m_closed ends the running probe with Abandoned after its current round, and Timer2_Timer
    // then deletes the window.
    m_closed = true;
    m_link->close();
    // The probe is still on the stack below this close: the window must outlive it.
    if (m_probing)
        setAttribute(Qt::WA_DeleteOnClose, false);
}
