#include "sync/CardDavSync.h"

#include "storage/DB_Module.h"
#include "sync/SyncRun.h"

#include <QCoreApplication>
#include <QTimer>

QString SyncSummary::text() const
{
    QStringList out;
    if (!ok)
        out.append(QCoreApplication::translate("CardDavSync", "Sync failed: %1").arg(failure));
    out.append(
        {QCoreApplication::translate("CardDavSync", "Fetched: %1").arg(fetched),
         QCoreApplication::translate("CardDavSync", "Sent: %1").arg(sent),
         QCoreApplication::translate("CardDavSync", "Deleted here: %1").arg(deletedLocal),
         QCoreApplication::translate("CardDavSync", "Deleted on the server: %1").arg(deletedRemote),
         QCoreApplication::translate("CardDavSync", "Conflicts: %1").arg(conflicts.size())});
    out.append(conflicts);
    if (!rejected.isEmpty()) {
        out.append(QCoreApplication::translate("CardDavSync", "Refused: %1").arg(rejected.size()));
        out.append(rejected);
    }
    if (!leftAlone.isEmpty()) {
        out.append(
            QCoreApplication::translate("CardDavSync", "Not synced: %1").arg(leftAlone.size()));
        out.append(leftAlone);
    }
    return out.join(u'\n');
}

CardDavSync::CardDavSync(QString dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)),
      // Beside Settings.ini: every file in the data folder is listed as a contact, by this
      // program and by the Windows one.
      m_stateFile(DB_Module::AppFolder() + QStringLiteral("/CardDAV-state.json"))
{}

CardDavSync::~CardDavSync() = default;

void CardDavSync::start(const SyncSettings &settings, const QString &password)
{
    // A run is only replaced from the event loop, never from inside its own callbacks.
    QTimer::singleShot(0, this, [this, settings, password] {
        m_run = std::make_unique<SyncRun>(*this, m_dataFolder, m_stateFile, settings, password,
                                          m_limits, m_busy);
        m_run->start();
    });
}

void CardDavSync::cancel()
{
    if (m_run)
        m_run->cancel();
}
