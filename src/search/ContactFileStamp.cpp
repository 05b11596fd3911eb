/*
 * Stamps a file so a later stamp can show whether it changed. On Unix the stamp comes from stat,
 * with nanosecond times. Elsewhere it comes from QFileInfo, with inode 0 and millisecond times
 * scaled to nanoseconds.
 */
#include "search/ContactFileStamp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

ContactFileStamp ContactFileStamp::of(const QString &path, bool *gone, bool *regular)
{
    // regular stays false on every failure path.
    if (regular)
        *regular = false;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // errno is read right after the failed stat. Only a missing entry or a non-directory in
        // the path counts as gone. Other errors, such as a denied permission, give an unknown
        // stamp that is not gone.
        if (gone)
            *gone = errno == ENOENT || errno == ENOTDIR;
        return {};
    }
    if (gone)
        *gone = false;
    if (regular)
        *regular = S_ISREG(st.st_mode);
    return {qint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
#else
    const QFileInfo info(path);
    if (gone)
        *gone = !info.exists();
    if (!info.exists())
        return {};
    if (regular)
        *regular = info.isFile();
    // No inode here: the size and the times stand for it.
    return {0, info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000};
#endif
}
