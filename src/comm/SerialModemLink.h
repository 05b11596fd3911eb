#pragma once

#include "comm/ModemLink.h"

#include <QSerialPort>

// The device behind port number n: key "COM" + n of section "ModemPorts" in Settings.ini when it
// is there, else the system's own n-th serial port ("COMn" on Windows, elsewhere the n-th port
// the system lists, in the order of their names). Empty when there is none.
QString modemPortDevice(int portNumber);

// The modem link over the platform's serial port.
class SerialModemLink : public ModemLink {
public:
    bool open(int portNumber, const LineSettings &line) override;
    bool isOpen() const override;
    bool close() override;
    bool clearInput() override;
    bool write(const QByteArray &text) override;
    qint64 countReceived() const override;

private:
    QSerialPort m_port;
};
