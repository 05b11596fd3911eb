#include "trash/TrashMove.h"

#include "storage/AtomicFile.h"
#include "storage/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TrashMove {
namespace {

// A copy of the file at from, made as a new file at to: a link as a link to the same place, a
// regular file whole and flushed (AtomicFile::create). 0, or the errno.
int copyAcross(const QByteArray &from, const QString &to)
{
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0)
        return errno;
    const QByteArray target = QFile::encodeName(to);
    if (S_ISLNK(st.st_mode)) {
        QByteArray pointsAt(PATH_MAX, '\0');
        const ssize_t length = ::readlink(from.constData(), pointsAt.data(), pointsAt.size());
        if (length < 0)
            return errno;
        pointsAt.truncate(length);
        return ::symlink(pointsAt.constData(), target.constData()) == 0 ? 0 : errno;
    }
    const RegularFile::ReadResult read = RegularFile::read(QFile::decodeName(from));
    if (!read.ok())
        return read.status == RegularFile::ReadResult::Status::Missing ? ENOENT : EIO;
    return AtomicFile::create(to, read.bytes, QFile::decodeName(from)) ? EIO : 0;
}

} // namespace

int move(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // No rename that refuses to replace here: a second name, then the first one goes.
        if (::link(source.constData(), target.constData()) == 0)
            return ::unlink(source.constData()) == 0 ? 0 : errno;
        error = errno;
        if (error == EPERM || error == ENOTSUP || error == ENOSYS) {
            struct stat there {};
            if (::lstat(target.constData(), &there) == 0)
                return EEXIST;
            return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
        }
    }
    if (error != EXDEV)
        return error;
    // Another file system: the copy is whole on the disk before the original goes.
    if (const int copied = copyAcross(source, to))
        return copied;
    if (::unlink(source.constData()) != 0) {
        const int failed = errno;
        ::unlink(target.constData());
        return failed;
    }
    return 0;
}

int keepLink(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    if (::link(source.constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
    const int error = errno;
    if (error == EEXIST || error == ENOENT || error == EACCES || error == ENOSPC)
        return error;
    return copyAcross(source, to);
}

} // namespace TrashMove
