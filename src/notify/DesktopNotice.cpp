#include "notify/DesktopNotice.h"

#include "ProgramInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

std::function<bool()> &backgroundCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

namespace DesktopNotice {

bool send(const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop entry lets the desktop show the program's own name and icon with the notice.
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QString::fromLatin1(kApplicationId)},
        {QStringLiteral("category"), QStringLiteral("x-dalvor")},
    };
    call << QStringLiteral("Dalvor Contact Manager") << uint(0)
         << QStringLiteral("x-office-address-book") << summary << body << QStringList() << hints
         << int(-1);
    // Not waited on: a busy or missing service must not hold the window.
    call.setAutoStartService(true);
    return bus.send(call);
}

bool sendIfInBackground(const QString &summary, const QString &body)
{
    return inBackground() && send(summary, body);
}

bool inBackground()
{
    if (backgroundCheck())
        return backgroundCheck()();
    return QGuiApplication::applicationState() != Qt::ApplicationActive;
}

void setBackgroundCheck(std::function<bool()> check)
{
    backgroundCheck() = std::move(check);
}

} // namespace DesktopNotice
