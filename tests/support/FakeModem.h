#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// A Hayes modem played on a pseudo-terminal pair, for tests and for trying the dialer without a
// modem: the program opens devicePath() as its serial port. The modem echoes what it receives and
// answers each command line (ending with a carriage return) with OK, or ERROR for a command it
// does not know; a silent modem answers nothing. Everything received is recorded.
class FakeModem : public QObject {
    Q_OBJECT

public:
    enum class Mode { Answering, Silent };

    explicit FakeModem(Mode mode = Mode::Answering, QObject *parent = nullptr);
    ~FakeModem() override;

    bool isValid() const { return m_master >= 0; }
    // The device the program opens, e.g. /dev/pts/3.
    QString devicePath() const { return m_device; }

    // Every byte received so far, and the command lines among them (without the carriage return).
    // Both first take in what is waiting on the line, so what was sent before the call counts.
    QByteArray received();
    QStringList commands();
    void clearReceived();

    // How the program has set the line: bit rate, parity ('N', 'E' or 'O'), data and stop bits.
    struct Line {
        qint32 baudRate = 0;
        char parity = '?';
        int dataBits = 0;
        int stopBits = 0;
        bool operator==(const Line &) const = default;
    };
    Line line() const;

signals:
    // Bytes have come in (a silent modem too).
    void bytesReceived();
    void commandReceived(const QString &command);

private:
    void readMaster();
    void answer(const QByteArray &command);
    void send(const QByteArray &bytes);

    Mode m_mode;
    int m_master = -1;
    int m_slave = -1; // kept open, so the line survives the program closing and reopening it
    QString m_device;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    QByteArray m_pending;
    QStringList m_commands;
    bool m_echo = true;
};

// Writes the mapping of COM<port> to device into the settings file's section "ModemPorts".
bool mapModemPort(const QString &settingsFile, int port, const QString &device);
