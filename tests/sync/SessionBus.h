#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own, with nothing on it that the test did not start: no
// service is started on demand. Optionally GNOME Keyring's secret service on it, with a login
// keyring made and unlocked in the bus's own home folder. Both processes end with the object.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    // Empty when the bus could not be started; error() says why.
    QString address() const { return m_address; }
    QString error() const { return m_error; }
    // Starts the secret service and waits until it is on the bus.
    bool startSecretService();

    // The home folder every process of the bus's session uses.
    QString home() const { return m_home.path(); }
    // The environment of a process in this session: this bus, this home, no display.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_error;
};
