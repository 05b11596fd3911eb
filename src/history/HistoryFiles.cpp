#include "history/HistoryFiles.h"

#include "storage/AtomicFile.h"
#include "storage/ContactFileGuard.h"
#include "storage/ContactFolder.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HistoryFiles {

namespace {

const QRegularExpression &versionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}T\\d{9}-[0-9a-f]{1,16}\\.[a-z-]{1,20}$"));
    return pattern;
}

// A second name for the contact file's inode, when that is the version asked for.
bool linked(const QString &from, const QByteArray &bytes, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    struct stat st {};
    // A file others may read would lend its mode to the version; a link is no regular file.
    if (::lstat(source.constData(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) != 0)
        return false;
    if (::link(source.constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // Another writer may have replaced the file since it was read: the link must hold the bytes
    // the write is about to replace, or it is no version of them.
    const RegularFile::ReadResult kept = RegularFile::read(to);
    if (kept.ok() && kept.bytes == bytes)
        return true;
    QFile::remove(to);
    return false;
}

QString reason(int error, const char *during)
{
    return QStringLiteral("%1, while %2").arg(qt_error_string(error), QLatin1String(during));
}

// A file open on a folder, closed when it goes.
struct FolderFd {
    int fd;
    explicit FolderFd(const QString &folder)
        : fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {}
    ~FolderFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FolderFd(const FolderFd &) = delete;
    FolderFd &operator=(const FolderFd &) = delete;
};

struct Copied {
    bool tried = true; // false: the file system makes no nameless files
    std::optional<QString> failure;
};

// A copy of the bytes made as a file without a name in the folder (O_TMPFILE), owner-only, written
// and flushed whole before it gets its name, never over another file: no temporary is renamed, and
// a failure or a crash leaves nothing behind.
Copied copiedNameless(int folder, const QByteArray &bytes, const QByteArray &name)
{
#ifdef O_TMPFILE
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL
                   ? Copied{false, std::nullopt}
                   : Copied{true, reason(errno, "making the version")};
    const auto fail = [fd](int error, const char *during) {
        ::close(fd);
        return Copied{true, reason(error, during)};
    };
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : ENOSPC, "writing the version");
        data += written;
        left -= written;
    }
    if (::fsync(fd) != 0)
        return fail(errno, "flushing the version to the disk");
    // Naming a nameless file through its descriptor may need a privilege; through /proc it does
    // not.
    int named = ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH);
    if (named != 0 && (errno == ENOENT || errno == EPERM)) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        named = ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW);
    }
    if (named != 0) {
        const int error = errno;
        ::close(fd);
        return error == ENOENT ? Copied{false, std::nullopt}
                               : Copied{true, reason(error, "naming the version")};
    }
    ::close(fd);
    return {};
#else
    Q_UNUSED(folder);
    Q_UNUSED(bytes);
    Q_UNUSED(name);
    return {false, std::nullopt};
#endif
}

} // namespace

std::optional<QString> ensureFolder(const QString &folder)
{
    const QString history = QFileInfo(folder).absolutePath();
    for (const QString &path : {history, folder})
        if (!ContactFolder::makePrivateFolder(path) ||
            ContactFileGuard::entryAt(path).kind != ContactFileGuard::Entry::Kind::Folder)
            return QCoreApplication::translate("HistoryFiles",
                                               "the history folder %1 cannot be made")
                .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

std::optional<QString> makeVersion(const QString &from, const QByteArray &bytes, const QString &to)
{
    const QFileInfo target(to);
    const FolderFd folder(target.absolutePath());
    if (folder.fd < 0)
        return reason(errno, "opening the history folder");
    if (!linked(from, bytes, to)) {
        const Copied copy = copiedNameless(folder.fd, bytes, QFile::encodeName(target.fileName()));
        if (!copy.tried)
            return AtomicFile::create(to, bytes);
        if (copy.failure)
            return copy.failure;
    }
    // The new name lives in the folder: flushed too.
    if (::fsync(folder.fd) != 0 && errno != EINVAL)
        return reason(errno, "flushing the history folder to the disk");
    return std::nullopt;
}

QStringList versionNames(const QString &folder)
{
    QStringList names;
    RegularFile::forEachEntry(folder, [&names](const RegularFile::FolderEntry &entry) {
        if (!entry.regular)
            return;
        const QString name = QString::fromUtf8(entry.name);
        if (versionPattern().match(name).hasMatch())
            names.append(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

QStringList keyFolders(const QString &historyFolder)
{
    return QDir(historyFolder)
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
}

} // namespace HistoryFiles
