/*
 * Starts a private dbus-daemon from a configuration written into a temporary home, and takes the
 * bus address from the first line the daemon prints. startSecretService() may then run
 * gnome-keyring-daemon on that bus and wait for the secrets name to appear. environment() gives
 * both child processes the same home, folders and bus. The destructor stops the keyring before the
 * bus, then drops the named client connection.
 */
#include "SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// A session bus that only routes: no service folders, so nothing starts on demand.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");

// Asks the process to end first, allows it five seconds, then kills it and waits with no limit; a
// process that is not running is left alone.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

SessionBus::SessionBus()
{
    const QDir home(m_home.path());
    // This folder becomes XDG_RUNTIME_DIR, and the bus socket is created in it; access is limited
    // to the owner.
    home.mkpath("run");
    QFile::setPermissions(home.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(home.filePath("bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = "cannot write the bus configuration";
        return;
    }
    // The configuration's %1 becomes the run folder, so the socket ends up inside this object's
    // home.
    config.write(QString::fromLatin1(kBusConfig).arg(home.filePath("run")).toUtf8());
    config.close();
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) {
        m_error = "dbus-daemon is not installed";
        return;
    }
    m_bus.setProcessEnvironment(environment());
    // --nofork keeps the daemon a child that stop() can end, and --print-address=1 writes the
    // address to standard output.
    m_bus.start(daemon, {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
    // The empty loop waits until a whole line has arrived, or until ten seconds pass with no new
    // output.
    while (m_bus.waitForReadyRead(10000) && !m_bus.canReadLine()) {
    }
    // If no line arrived, m_address stays empty, which is how address() reports failure.
    m_address = QString::fromLatin1(m_bus.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error =
            "dbus-daemon gave no address: " + QString::fromLocal8Bit(m_bus.readAllStandardError());
}

SessionBus::~SessionBus()
{
    // The keyring goes first because it is a client of the bus.
    stop(m_keyring);
    stop(m_bus);
    // Qt hands back an existing connection when the same name is reused, so dropping this one lets
    // a later SessionBus connect to its own bus under that name.
    QDBusConnection::disconnectFromBus(QStringLiteral("test-session"));
}

QProcessEnvironment SessionBus::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display, a keyring prompt has nowhere to appear.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
    env.insert("HOME", home());
    env.insert("XDG_DATA_HOME", home() + "/data");
    env.insert("XDG_CONFIG_HOME", home() + "/config");
    env.insert("XDG_RUNTIME_DIR", home() + "/run");
    return env;
}

bool SessionBus::startSecretService()
{
    const QString daemon = QStandardPaths::findExecutable("gnome-keyring-daemon");
    // If only the bus failed, the constructor's reason is kept.
    if (daemon.isEmpty() || m_address.isEmpty()) {
        m_error = daemon.isEmpty() ? "gnome-keyring-daemon is not installed" : m_error;
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("test-session"));
    // The watcher and spy exist before the daemon starts, so a quick registration is not missed.
    QDBusServiceWatcher watcher(kSecretsName, bus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    m_keyring.setProcessEnvironment(environment());
    // --unlock makes the login keyring with the password read from standard input, so no prompt
    // is ever needed.
    m_keyring.start(daemon, {"--unlock", "--components=secrets", "--foreground"});
    if (!m_keyring.waitForStarted()) {
        m_error = "gnome-keyring-daemon did not start: " + m_keyring.errorString();
        return false;
    }
    m_keyring.write("keyring-of-the-test");
    // Closing standard input ends the password that --unlock reads.
    m_keyring.closeWriteChannel();
    // Three ways to succeed: the name is already owned, a registration was already seen, or one
    // arrives within twenty seconds.
    if (!bus.interface()->isServiceRegistered(kSecretsName) && registered.isEmpty() &&
        !registered.wait(20000)) {
        m_error = "the secret service did not appear on the bus: " +
                  QString::fromLocal8Bit(m_keyring.readAllStandardError());
        return false;
    }
    return true;
}
