#include "comm/SerialModemLink.h"

#include "storage/DB_Module.h"
#include "storage/clsIniFile.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <string_view>

namespace {

// Port names in the order a person counts them: ttyS2 before ttyS10.
bool comesBefore(const QString &a, const QString &b)
{
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit())
            --digits;
        return std::pair{name.left(digits), name.mid(digits)};
    };
    const auto [stemA, numberA] = split(a);
    const auto [stemB, numberB] = split(b);
    if (stemA != stemB)
        return stemA < stemB;
    if (numberA.size() != numberB.size())
        return numberA.size() < numberB.size();
    return numberA < numberB;
}

QSerialPort::Parity toQt(LineSettings::Parity parity)
{
    switch (parity) {
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

} // namespace

namespace ModemCommand {

QByteArray dial(const QString &number)
{
    // Only what a dial string may hold goes out: digits, "*", "#", "+", the pause ",", the
    // modifiers P T W (pulse, tone, wait for dial tone, either case), "!" (flash) and "@" (wait
    // for quiet), and the blank, "(", ")" and "-" that modems pass over as layout. Anything else
    // could end the command early (a control character, or a ";" that returns the modem to
    // command mode, also as the low seven bits of an 8-bit character such as 0xBB) and let the
    // rest of a stored number run as further modem commands.
    static constexpr std::string_view kDialCharacters = "0123456789*#+,PpTtWw!@ ()-";
    QByteArray command("ATDT");
    for (const QChar c : number) {
        if (c.unicode() < 0x80 && kDialCharacters.find(char(c.unicode())) != std::string_view::npos)
            command += char(c.unicode());
    }
    return command + ";\r";
}

} // namespace ModemCommand

QString modemPortDevice(int portNumber)
{
    if (portNumber < 1)
        return {};
    clsIniFile settings;
    settings.setFile(DB_Module::SettingsFile());
    QString mapped = settings.GetValue(QStringLiteral("ModemPorts"),
                                       QStringLiteral("COM") + QString::number(portNumber));
    if (!mapped.isEmpty())
        return mapped;
#ifdef Q_OS_WIN
    return QStringLiteral("COM") + QString::number(portNumber);
#else
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.systemLocation());
    std::sort(names.begin(), names.end(), comesBefore);
    return portNumber <= names.size() ? names[portNumber - 1] : QString();
#endif
}

bool SerialModemLink::open(int portNumber, const LineSettings &line)
{
    if (m_port.isOpen())
        return false; // in use
    const QString device = modemPortDevice(portNumber);
    if (device.isEmpty())
        return false;
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    const bool set =
        m_port.setBaudRate(line.baudRate) && m_port.setParity(toQt(line.parity)) &&
        m_port.setDataBits(QSerialPort::DataBits(line.dataBits)) &&
        m_port.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        m_port.close();
        return false;
    }
    return true;
}

bool SerialModemLink::isOpen() const
{
    return m_port.isOpen();
}

bool SerialModemLink::close()
{
    if (m_port.isOpen()) {
        // What is still queued goes out first: a hang-up written just before closing must arrive.
        m_port.flush();
        m_port.close();
    }
    return !m_port.isOpen();
}

bool SerialModemLink::clearInput()
{
    if (!m_port.isOpen())
        return false;
    m_port.readAll();
    return m_port.clear(QSerialPort::Input);
}

bool SerialModemLink::write(const QByteArray &text)
{
    if (!m_port.isOpen() || m_port.write(text) != text.size())
        return false;
    m_port.flush();
    return true;
}

qint64 SerialModemLink::countReceived() const
{
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}
