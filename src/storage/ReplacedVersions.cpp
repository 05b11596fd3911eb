/*
 * Maps each Why to the word a version record holds, and back, through one table. It also holds the
 * process-wide keeper behind a mutex. keep() copies the keeper under the lock and calls it outside
 * the lock, so a slow keeper never holds the lock, and a keeper may call hasKeeper() or
 * setKeeper() without deadlock.
 */
#include "storage/ReplacedVersions.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace ReplacedVersions {

namespace {

struct WhyKey {
    Why why;
    const char *key;
};
constexpr WhyKey kKeys[] = {
    {Why::Edit, "edit"},       {Why::Notes, "notes"},   {Why::Details, "details"},
    {Why::Groups, "groups"},   {Why::Import, "import"}, {Why::Sync, "sync"},
    {Why::Restore, "restore"}, {Why::Merge, "merge"},   {Why::HistoryRestore, "history-restore"},
};

// Set once at start and read by writers on any thread (an import or a sync runs off the GUI
// thread): each keep() takes a copy under the lock.
QMutex &keeperLock()
{
    static QMutex lock;
    return lock;
}
Keeper &theKeeper()
{
    static Keeper keeper;
    return keeper;
}

} // namespace

QString keyOf(Why why)
{
    for (const WhyKey &k : kKeys)
        if (k.why == why)
            return QString::fromLatin1(k.key);
    // Every Why is in the table; a value outside it reads as "edit".
    return QStringLiteral("edit");
}

std::optional<Why> whyOf(const QString &key)
{
    // The match is exact and case-sensitive, so "Edit" gives nothing.
    for (const WhyKey &k : kKeys)
        if (key == QLatin1String(k.key))
            return k.why;
    return std::nullopt;
}

void setKeeper(Keeper keeper)
{
    const QMutexLocker locker(&keeperLock());
    theKeeper() = std::move(keeper);
}

bool hasKeeper()
{
    const QMutexLocker locker(&keeperLock());
    return bool(theKeeper());
}

std::optional<QString> keep(const Replaced &replaced)
{
    Keeper keeper;
    {
        const QMutexLocker locker(&keeperLock());
        keeper = theKeeper();
    }
    if (!keeper)
        return std::nullopt;
    // The keeper's own reason is wrapped in a translated sentence for the user.
    if (std::optional<QString> failure = keeper(replaced))
        return QCoreApplication::translate("ReplacedVersions",
                                           "its earlier version could not be kept: %1")
            .arg(*failure);
    return std::nullopt;
}

} // namespace ReplacedVersions
