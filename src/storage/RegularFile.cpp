/*
 * Reads a small file within a byte limit and lists folders, with one build for Windows and one for
 * other systems. On Windows the checks go through QFileInfo by path before QFile reads. Elsewhere
 * read() opens the file first and judges its type and size with fstat on that same descriptor, so
 * what is checked is what is read. There, forEachEntry() takes types from the listing and asks the
 * disk only for unknown types and links.
 */
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#ifdef Q_OS_WIN
#include <QDirIterator>
#include <QFileInfo>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

QString tooLargeReason(qint64 size, qint64 limit)
{
    // Both sizes are formatted with the C locale, so the numbers read the same whatever the user's
    // locale is.
    return QCoreApplication::translate(
               "RegularFile", "the file is too large (%1; a contact file may hold at most %2)")
        .arg(QLocale::c().formattedDataSize(size), QLocale::c().formattedDataSize(limit));
}

#ifdef Q_OS_WIN

bool isRegular(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool forEachEntry(const QString &folder, const std::function<void(const FolderEntry &)> &visit)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QByteArray name = QFile::encodeName(info.fileName());
        // A link to a file reports isFile(), so regular leaves links out while endsAtRegular does
        // not. The name view points into a local QByteArray that lives only through this visit
        // call.
        visit({name, info.isFile() && !info.isSymLink(), info.isFile()});
    }
    return true;
}

ReadResult read(const QString &path, qint64 limit)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    if (!info.isFile())
        return {ReadResult::Status::NotRegular,
                {},
                QCoreApplication::translate("RegularFile", "it is not a regular file")};
    if (info.size() > limit)
        return {ReadResult::Status::TooLarge, {}, tooLargeReason(info.size(), limit)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadResult::Status::Failed, {}, file.errorString()};
    // Reading limit + 1 bytes catches a file that grew after the size check: getting more than
    // limit bytes means it is too large.
    result.bytes = file.read(limit + 1);
    if (result.bytes.size() > limit)
        return {ReadResult::Status::TooLarge, {}, tooLargeReason(result.bytes.size(), limit)};
    result.status = ReadResult::Status::Read;
    return result;
}

#else

bool isRegular(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

ReadResult read(const QString &path, qint64 limit)
{
    ReadResult result;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file returns the default result, whose status is Missing and whose bytes are
        // empty.
        if (errno == ENOENT)
            return result;
        return {ReadResult::Status::Failed, {}, qt_error_string(errno)};
    }
    // Every return after the open goes through done(), which closes the descriptor.
    const auto done = [fd](ReadResult r) {
        ::close(fd);
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return done({ReadResult::Status::Failed, {}, qt_error_string(errno)});
    if (!S_ISREG(st.st_mode))
        return done({ReadResult::Status::NotRegular,
                     {},
                     QCoreApplication::translate("RegularFile", "it is not a regular file")});
    if (st.st_size > limit)
        return done({ReadResult::Status::TooLarge, {}, tooLargeReason(st.st_size, limit)});

    // The file may grow while it is read: never take more than one byte over the limit.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    // The buffer starts one byte over the size. With limit 10 and a 4-byte file, 4 bytes are read,
    // then a read of 0 ends the loop. If the file has grown, a full buffer of 5 becomes min(11,
    // 11) = 11 bytes; filling it means more than 10 bytes, which the check after the loop refuses.
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit)
                break;
            bytes.resize(std::min<qsizetype>(have * 2 + 1, limit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return done({ReadResult::Status::Failed, {}, qt_error_string(errno)});
        }
        if (got == 0)
            break;
        have += got;
    }
    if (have > limit)
        return done({ReadResult::Status::TooLarge, {}, tooLargeReason(have, limit)});
    bytes.truncate(have);
    result.status = ReadResult::Status::Read;
    result.bytes = std::move(bytes);
    return done(std::move(result));
}

bool forEachEntry(const QString &folder, const std::function<void(const FolderEntry &)> &visit)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArrayView name(e->d_name);
        if (name == ".." || name == ".")
            continue;
        // d_type comes from the listing. DT_UNKNOWN falls back to fstatat without following a
        // link; if that call fails, both flags stay false.
        bool regular = e->d_type == DT_REG;
        bool link = e->d_type == DT_LNK;
        struct stat st {};
        if (e->d_type == DT_UNKNOWN && ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            regular = S_ISREG(st.st_mode);
            link = S_ISLNK(st.st_mode);
        }
        // Only a link costs a look at what it ends at.
        const bool endsAtRegular =
            regular || (link && ::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode));
        // The name views bytes inside the dirent, which the next readdir may reuse, so the view is
        // valid only during this visit call.
        visit({name, regular, endsAtRegular});
    }
    ::closedir(dir);
    return true;
}

#endif

} // namespace RegularFile
