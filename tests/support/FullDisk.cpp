/*
 * Mounts a tmpfs of the given size on a temporary folder. A test can then write it full with
 * fill() and empty it again with drain(), both through one file named filler. A failed check or
 * mount leaves its reason in m_skipReason with m_mounted false. The destructor unmounts only when
 * the mount succeeded.
 */
#include "support/FullDisk.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

FullDisk::FullDisk(int kibibytes)
{
    if (!m_dir.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1k,mode=0755").arg(kibibytes), QStringLiteral("tmpfs"),
                 m_dir.path()});
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0) {
        m_skipReason = QStringLiteral("mount -t tmpfs failed: %1")
                           .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk()
{
    if (m_mounted) {
        // Lazy, so a file a failed test left open never keeps the mount.
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
}

bool FullDisk::fill()
{
    const QByteArray filler = QFile::encodeName(m_dir.path() + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, '\0');
    bool full = false;
    // At most 2^20 blocks of 4 KiB are written. A write that returns 0, or fails for a reason
    // other than ENOSPC, stops the loop without counting as full.
    for (int i = 0; i < 1 << 20; ++i) {
        const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
        if (n < 0 && errno == ENOSPC) {
            full = true;
            break;
        }
        if (n <= 0)
            break;
    }
    // The last partial page too.
    while (full && ::write(fd, block.constData(), 1) == 1) {
    }
    ::close(fd);
    return full;
}

void FullDisk::drain()
{
    // Until this removes it, repeated fill() calls append to the same filler file, because it is
    // opened with O_APPEND.
    QFile::remove(m_dir.path() + QStringLiteral("/filler"));
}
