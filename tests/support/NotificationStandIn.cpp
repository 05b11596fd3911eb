/*
 * Starts a private dbus-daemon, reads the address it prints, points DBUS_SESSION_BUS_ADDRESS at it
 * and registers this object as the notification service there. ready() stays false if any of these
 * steps fails. Notify() is called over that bus and records each notice. The destructor drops the
 * connection and kills the daemon.
 */
#include "support/NotificationStandIn.h"

#include <QDBusConnection>

namespace {

const QString kConnection = QStringLiteral("notification-stand-in");

} // namespace

NotificationStandIn::NotificationStandIn()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(10000))
        return;
    QByteArray address;
    // The address arrives as one line. Reading stops at its newline, or when 10 s pass without
    // more output.
    while (!address.contains('\n') && m_daemon.waitForReadyRead(10000))
        address += m_daemon.readAllStandardOutput();
    address = address.trimmed();
    if (address.isEmpty())
        return;
    // Setting the variable before anything opens the session bus makes the process's default
    // session connection use the private daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), kConnection);
    m_ready = bus.isConnected() &&
              bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                 QDBusConnection::ExportAllSlots) &&
              bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

NotificationStandIn::~NotificationStandIn()
{
    QDBusConnection::disconnectFromBus(kConnection);
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

uint NotificationStandIn::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                 const QString &summary, const QString &body,
                                 const QStringList &actions, const QVariantMap &hints,
                                 int expireTimeout)
{
    Q_UNUSED(replacesId)
    Q_UNUSED(appIcon)
    Q_UNUSED(actions)
    Q_UNUSED(expireTimeout)
    m_notices.append({appName, summary, body, hints});
    emit noticed();
    // The id returned is the notice's 1-based position, so the first notice gets 1. replacesId is
    // ignored, so each call adds a new notice.
    return uint(m_notices.size());
}

QStringList NotificationStandIn::GetCapabilities() const
{
    return {QStringLiteral("body")};
}
