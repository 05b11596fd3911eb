#include "sync/CardDavSync.h"

#include "storage/DB_Module.h"

#include <QTimer>

class SyncRun {};

QString SyncSummary::text() const
{
    if (!ok)
        return QStringLiteral("Sync failed: %1").arg(failure);
    return QStringLiteral("Fetched: %1\nSent: %2").arg(fetched).arg(sent);
}

CardDavSync::CardDavSync(QString dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)),
      m_stateFile(DB_Module::AppFolder() + QStringLiteral("/CardDAV-state.json"))
{}

CardDavSync::~CardDavSync() = default;

void CardDavSync::start(const SyncSettings &, const QString &)
{
    QTimer::singleShot(0, this, [this] {
        SyncSummary s;
        s.failure = QStringLiteral("Sync is not available yet");
        emit finished(s);
    });
}

void CardDavSync::cancel() {}
