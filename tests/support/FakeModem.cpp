/*
 * Plays a modem on the master side of a pseudo-terminal whose slave name the program opens.
 * Incoming bytes reach readMaster() through the socket notifier, or when a test calls received(),
 * commands() or clearReceived(). readMaster() records them, echoes them while echo is on, and cuts
 * the pending bytes at each carriage return into command lines for answer(), which replies OK or
 * ERROR through send(). line() reads back the terminal settings the program chose. mapModemPort()
 * writes a settings entry that points a COM port at the device.
 */
#include "support/FakeModem.h"

#include "storage/clsIniFile.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Maps the termios speed constants to bit rates. Any other speed gives 0, so a Line taken at an
// unlisted rate shows baudRate 0.
qint32 baudOf(speed_t speed)
{
    switch (speed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

} // namespace

FakeModem::FakeModem(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
    char name[PATH_MAX] = {};
    termios raw{};
    cfmakeraw(&raw);
    // A line speed the program must change: its own settings are what a test looks for.
    cfsetispeed(&raw, B38400);
    cfsetospeed(&raw, B38400);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // With the master non-blocking, readMaster() stops when read() fails with EAGAIN instead of
    // hanging once the line is empty. Close-on-exec keeps both ends out of any child process.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_device = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FakeModem::readMaster);
}

FakeModem::~FakeModem()
{
    delete m_notifier;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QByteArray FakeModem::received()
{
    readMaster();
    return m_received;
}

QStringList FakeModem::commands()
{
    readMaster();
    return m_commands;
}

void FakeModem::clearReceived()
{
    readMaster();
    m_received.clear();
    m_commands.clear();
}

FakeModem::Line FakeModem::line() const
{
    termios t{};
    // On the master side this reads the settings of the terminal the program opened.
    if (m_master < 0 || tcgetattr(m_master, &t) != 0)
        return {};
    Line line;
    line.baudRate = baudOf(cfgetospeed(&t));
    // Example: PARENB together with PARODD gives 'O', PARENB alone gives 'E', and no PARENB gives
    // 'N'.
    line.parity = !(t.c_cflag & PARENB) ? 'N' : (t.c_cflag & PARODD) ? 'O' : 'E';
    switch (t.c_cflag & CSIZE) {
    case CS5:
        line.dataBits = 5;
        break;
    case CS6:
        line.dataBits = 6;
        break;
    case CS7:
        line.dataBits = 7;
        break;
    default:
        line.dataBits = 8;
        break;
    }
    line.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    return line;
}

void FakeModem::readMaster()
{
    if (m_master < 0)
        return;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        // A zero return, or any error but EINTR (such as EAGAIN when nothing is waiting), ends the
        // loop.
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        const QByteArray bytes(buffer, n);
        m_received += bytes;
        emit bytesReceived();
        // A silent modem records the bytes and signals, but neither echoes nor parses them, so its
        // m_commands stays empty.
        if (m_mode == Mode::Silent)
            continue;
        if (m_echo)
            send(bytes);
        m_pending += bytes;
        qsizetype end;
        // Example: pending "ATE0\rAT" answers ATE0 and keeps "AT" until a later carriage return.
        // An empty line between two carriage returns is dropped without an answer.
        while ((end = m_pending.indexOf('\r')) >= 0) {
            const QByteArray command = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            if (!command.isEmpty())
                answer(command);
        }
    }
}

void FakeModem::answer(const QByteArray &command)
{
    m_commands.append(QString::fromLatin1(command));
    const QByteArray upper = command.toUpper();
    bool known = upper.startsWith("AT");
    // Only AT, ATE, ATE0, ATE1, ATH, ATH0, ATZ and commands starting with ATD get OK. "ATX1"
    // starts with AT but matches none of these, so it gets ERROR. ATE0 itself has already been
    // echoed by the time it is parsed here.
    if (upper == "ATE0")
        m_echo = false;
    else if (upper == "ATE1" || upper == "ATE")
        m_echo = true;
    else if (known && upper.size() > 2 && !upper.startsWith("ATD") && upper != "ATH" &&
             upper != "ATH0" && upper != "ATZ")
        known = false;
    send(known ? "\r\nOK\r\n" : "\r\nERROR\r\n");
    emit commandReceived(QString::fromLatin1(command));
}

void FakeModem::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the program is not reading: what does not fit is lost, as on a real line
        done += n;
    }
}

bool mapModemPort(const QString &settingsFile, int port, const QString &device)
{
    clsIniFile ini;
    ini.setFile(settingsFile);
    return ini.WriteValue(QStringLiteral("ModemPorts"),
                          QStringLiteral("COM") + QString::number(port), device);
}
