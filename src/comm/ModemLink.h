#pragma once

#include <QByteArray>
#include <QString>

// How the line to the modem is set: bit rate, parity, data bits, stop bits.
struct LineSettings {
    enum class Parity { None, Even, Odd };
    qint32 baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    int stopBits = 1;

    bool operator==(const LineSettings &) const = default;
};

// What the dialer uses: "9600,N,8,1".
inline constexpr LineSettings kDialerLine{};

// The Hayes commands the dialer sends, each ending with a carriage return.
namespace ModemCommand {
inline constexpr char kProbe[] = "AT\r";
inline constexpr char kHangUp[] = "ATH\r";
// Tone dialling of the number; the semicolon returns the modem to command mode afterwards.
// Characters a dial string may not hold are left out of the number.
QByteArray dial(const QString &number);
} // namespace ModemCommand

// The connection to a modem on one numbered serial port. Knows nothing of windows: every
// operation says whether it worked and the dialer decides what the user sees.
class ModemLink {
public:
    virtual ~ModemLink() = default;

    // Fails when the port does not exist or is in use.
    virtual bool open(int portNumber, const LineSettings &line) = 0;
    virtual bool isOpen() const = 0;
    // Fails only when the port cannot be closed.
    virtual bool close() = 0;
    // Drops the characters received so far.
    virtual bool clearInput() = 0;
    // Sends the text as 8-bit characters.
    virtual bool write(const QByteArray &text) = 0;
    // The characters received and not yet taken.
    virtual qint64 countReceived() const = 0;
};
