#pragma once

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A session bus of the test's own (a dbus-daemon it starts) with a stand-in for the desktop's
// notification service on it, which keeps every notice sent. Made before anything in the process
// uses the session bus: it points the process's session bus at the private one.
class NotificationStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice {
        QString appName;
        QString summary;
        QString body;
        QVariantMap hints;
    };

    NotificationStandIn();
    ~NotificationStandIn() override;

    // The bus runs and the service is on it.
    bool ready() const { return m_ready; }
    const QList<Notice> &notices() const { return m_notices; }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout);
    QStringList GetCapabilities() const;

signals:
    void noticed();

private:
    QProcess m_daemon;
    QList<Notice> m_notices;
    bool m_ready = false;
};
