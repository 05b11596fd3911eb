/*
 * Lists mounted volumes either from an installed provider or from QStorageInfo. Each volume is
 * marked removable by a per-platform check. floppy() takes the first removable volume from that
 * same list.
 */
#include "backup/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace Volumes {
namespace {

Provider &provider()
{
    // An empty std::function here means that mounted() reads the system's volumes.
    static Provider current;
    return current;
}

#ifdef Q_OS_WIN
bool isRemovable(const QStorageInfo &volume)
{
    const std::wstring root = QDir::toNativeSeparators(volume.rootPath()).toStdWString();
    return GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE;
}
#else
// The kernel marks a disk that can be taken out; a partition asks the disk it lies on. Desktops
// mount sticks and cards below /media or /run/media, which also catches sticks that call
// themselves fixed disks.
bool isRemovable(const QStorageInfo &volume)
{
    const QString root = volume.rootPath();
    if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")))
        return true;
    // Resolving links turns a name like "/dev/disk/by-label/X" into the real device node. A device
    // outside /dev, such as a network share, counts as fixed.
    const QString device = QFileInfo(QString::fromLocal8Bit(volume.device())).canonicalFilePath();
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    QString block = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName())
                        .canonicalFilePath();
    if (block.isEmpty())
        return false;
    // A partition's sysfs folder lies inside its disk's folder, so the parent folder holds the
    // disk's removable flag.
    if (QFileInfo::exists(block + QStringLiteral("/partition")))
        block = QFileInfo(block).path();
    QFile flag(block + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
#endif

QList<Volume> systemVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are skipped, so they never appear in the drive
        // list.
        if (!storage.isValid() || !storage.isReady())
            continue;
        QString label = storage.name();
        if (label.isEmpty())
            label = QString::fromLocal8Bit(storage.device());
        volumes.append({storage.rootPath(), label, isRemovable(storage)});
    }
    return volumes;
}

} // namespace

QList<Volume> mounted()
{
    return provider() ? provider()() : systemVolumes();
}

std::optional<Volume> floppy()
{
    for (const Volume &volume : mounted()) {
        if (volume.removable)
            return volume;
    }
    return std::nullopt;
}

QString homeFolder()
{
    return QDir::homePath();
}

void setProvider(Provider p)
{
    provider() = std::move(p);
}

} // namespace Volumes
