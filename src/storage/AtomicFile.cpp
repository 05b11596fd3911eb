#include "storage/AtomicFile.h"

#include "storage/AtomicFileSteps.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSaveFile>
#include <QTemporaryFile>
#else
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#endif

namespace {

const QString kTemporaryPrefix = QStringLiteral(".dalvor-");
constexpr qsizetype kRandomPartLength = 6; // the XXXXXX of mkostemp

AtomicFile::FailureHook &failureHook()
{
    static AtomicFile::FailureHook hook = nullptr;
    return hook;
}

} // namespace

namespace AtomicFile::Steps {

int injected(Step step)
{
    const FailureHook hook = failureHook();
    return hook ? hook(step) : 0;
}

// Every step a reason names, as the whole text the translations hold; reason() looks the text up
// by the step. The first placeholder is the system's own error text.
[[maybe_unused]] constexpr const char *kStepReasons[] = {
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while making the temporary file"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while setting the file's permissions"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while writing the file"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while flushing the file to the disk"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while closing the file"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while flushing the folder to the disk"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while replacing the file"),
    QT_TRANSLATE_NOOP("AtomicFile", "%1, while creating the file"),
};

QString reason(int error, const char *during)
{
    const QByteArray text = QByteArrayLiteral("%1, while ") + during;
    return QCoreApplication::translate("AtomicFile", text.constData()).arg(qt_error_string(error));
}

} // namespace AtomicFile::Steps

using AtomicFile::Steps::injected;
using AtomicFile::Steps::reason;

namespace AtomicFile {

bool isTemporaryName(QAnyStringView fileName)
{
    const auto unit = [](auto c) {
        if constexpr (std::is_same_v<decltype(c), char>)
            return char16_t(static_cast<unsigned char>(c));
        else
            return char16_t(c.unicode());
    };
    return fileName.visit([&](auto name) {
        if (name.size() != kTemporaryPrefix.size() + kRandomPartLength)
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = unit(name[i]);
            if (i < kTemporaryPrefix.size()
                    ? c != kTemporaryPrefix[i].unicode()
                    : !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9')))
                return false;
        }
        return true;
    });
}

int removeStaleTemporaries(const QString &folder)
{
    // Runs at every start over a folder of perhaps tens of thousands of contacts: only names of
    // the temporaries' length and prefix are decoded, and the listing's own entry type says
    // whether one is a plain file (a link is never followed or removed).
    const QByteArray prefix = kTemporaryPrefix.toLatin1();
    QStringList stale;
    RegularFile::forEachEntry(folder, [&](const RegularFile::FolderEntry &entry) {
        if (entry.name.size() == prefix.size() + kRandomPartLength &&
            entry.name.startsWith(prefix) && entry.regular) {
            const QString name = QFile::decodeName(entry.name.toByteArray());
            if (isTemporaryName(name))
                stale.append(name);
        }
    });
    const QDir dir(folder);
    int removed = 0;
    for (const QString &name : std::as_const(stale))
        removed += QFile::remove(dir.filePath(name)) ? 1 : 0;
    return removed;
}

void setFailureHookForTests(FailureHook hook)
{
    failureHook() = hook;
}

#ifdef Q_OS_WIN

std::optional<QString> nonRegularKind(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QCoreApplication::translate("AtomicFile", "a symbolic link");
    if (!info.exists() || info.isFile())
        return std::nullopt;
    return info.isDir() ? QCoreApplication::translate("AtomicFile", "a folder")
                        : QCoreApplication::translate("AtomicFile", "a device");
}

std::optional<QString> write(const QString &path, const QByteArray &bytes, Mode, Target target)
{
    if (target == Target::RegularOrNew)
        if (const std::optional<QString> kind = nonRegularKind(path))
            return QCoreApplication::translate("AtomicFile", "%1 is %2, not a regular file")
                .arg(path, *kind);
    // Windows: QSaveFile writes beside the target and replaces it with MoveFileEx; the flush is
    // checked before the commit so a full disk is seen.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    return std::nullopt;
}

std::optional<QString> syncFolder(const QString &)
{
    return std::nullopt; // NTFS keeps its folder entries in its own journal
}

std::optional<QString> create(const QString &path, const QByteArray &bytes, const QString &)
{
    // A temporary beside the target, renamed to it: QFile::rename never replaces a file.
    QTemporaryFile file(QFileInfo(path).absolutePath() + u'/' + kTemporaryPrefix +
                        QString(kRandomPartLength, u'X'));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    file.close();
    if (!file.rename(path))
        return file.errorString();
    file.setAutoRemove(false);
    return std::nullopt;
}

#else

} // namespace AtomicFile

namespace AtomicFile::Steps {

Temporary writeTemporary(const QByteArray &folder, const QByteArray &bytes, mode_t newMode,
                         const struct stat *owner, Flush flush)
{
    Temporary result{folder, std::nullopt, -1};
    if (!result.path.endsWith('/'))
        result.path += '/';
    result.path += QFile::encodeName(kTemporaryPrefix) + QByteArray(kRandomPartLength, 'X');
    int fd = ::mkostemp(result.path.data(), O_CLOEXEC);
    if (fd < 0) {
        result.failure = reason(errno, "making the temporary file");
        return result;
    }

    const auto fail = [&](int error, const char *during) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(result.path.constData());
        result.failure = reason(error, during);
        return result;
    };

    // mkostemp makes 0600; an existing file's own mode carries over (never wider than it was).
    if (newMode != 0600 && ::fchmod(fd, newMode) != 0)
        return fail(errno, "setting the file's permissions");
    // Root rewriting another user's file gives it back to that user; a failure here is harmless.
    if (owner && ::geteuid() == 0 && owner->st_uid != 0) {
        if (::fchown(fd, owner->st_uid, owner->st_gid) != 0) {
        }
    }

    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        if (const int error = injected(AtomicFile::Step::Write))
            return fail(error, "writing the file");
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, "writing the file");
        }
        if (written == 0)
            return fail(ENOSPC, "writing the file");
        data += written;
        left -= written;
    }
    if (flush == Flush::Later) {
        // The data starts on its way to the disk now; the caller waits for it with the others.
#ifdef __linux__
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        result.fd = fd;
        return result;
    }
    if (const int error = injected(AtomicFile::Step::FileSync))
        return fail(error, "flushing the file to the disk");
    if (::fsync(fd) != 0)
        return fail(errno, "flushing the file to the disk");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno, "closing the file");
    return result;
}

// Moves the temporary to the target, never over a file that is there: a rename that refuses to
// replace, or, where the file system has none, a second link and the temporary's removal. Where
// it has neither (exFAT through FUSE gives EINVAL, then EPERM), a plain rename once the name is
// seen to be free; on a file system that ignores case, that look finds another spelling too.
int moveWithoutReplacing(const QByteArray &temporary, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return errno;
    struct stat there {};
    if (::lstat(target.constData(), &there) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace AtomicFile::Steps

namespace AtomicFile {

using Steps::moveWithoutReplacing;
using Steps::Temporary;
using Steps::writeTemporary;

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QCoreApplication::translate("AtomicFile", "a symbolic link");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("AtomicFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("AtomicFile", "a FIFO");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("AtomicFile", "a socket");
    return QCoreApplication::translate("AtomicFile", "a device");
}

// What is at the path, unless it is a regular file or nothing.
std::optional<QString> nonRegularAt(const QByteArray &path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    return kindOf(st.st_mode);
}

} // namespace

std::optional<QString> syncFolder(const QString &folder)
{
    int error = injected(Step::FolderSync);
    if (error == 0) {
        const QByteArray name = QFile::encodeName(folder);
        const int dirFd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0) {
            error = errno;
        } else {
            if (::fsync(dirFd) != 0 && errno != EINVAL)
                error = errno;
            ::close(dirFd);
        }
    }
    if (error != 0)
        return reason(error, "flushing the folder to the disk");
    return std::nullopt;
}

std::optional<QString> nonRegularKind(const QString &path)
{
    return nonRegularAt(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

std::optional<QString> write(const QString &path, const QByteArray &bytes, Mode mode, Target target)
{
    const QFileInfo info(path);
    const QByteArray targetPath = QFile::encodeName(info.absoluteFilePath());
    const auto refusal = [&]() -> std::optional<QString> {
        if (target != Target::RegularOrNew)
            return std::nullopt;
        const std::optional<QString> kind = nonRegularAt(targetPath);
        if (!kind)
            return std::nullopt;
        return QCoreApplication::translate("AtomicFile", "%1 is %2, not a regular file")
            .arg(path, *kind);
    };
    if (std::optional<QString> refused = refusal())
        return refused;

    struct stat old {};
    const bool existed = ::stat(targetPath.constData(), &old) == 0;
    mode_t newMode = 0600;
    if (existed)
        newMode = old.st_mode & (mode == Mode::OwnerOnly ? 0600 : 07777);

    const Temporary temporary = writeTemporary(QFile::encodeName(info.absolutePath()), bytes,
                                               newMode, existed ? &old : nullptr);
    if (temporary.failure)
        return temporary.failure;
    // The rename replaces whatever the name holds then: what counts is what is there now, not
    // when the write began. (A rename never writes into a FIFO or through a link; it would only
    // take the name from one.)
    if (std::optional<QString> refused = refusal()) {
        ::unlink(temporary.path.constData());
        return refused;
    }
    int error = injected(Step::Rename);
    if (error == 0 && ::rename(temporary.path.constData(), targetPath.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.path.constData());
        return reason(error, "replacing the file");
    }
    // The rename lives in the folder: flush it too. The new file is in place whatever happens.
    return syncFolder(info.absolutePath());
}

std::optional<QString> create(const QString &path, const QByteArray &bytes, const QString &modeOf)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());

    struct stat model {};
    const bool modelled =
        !modeOf.isEmpty() && ::stat(QFile::encodeName(modeOf).constData(), &model) == 0;
    const mode_t newMode = modelled ? (model.st_mode & 07777) : 0600;

    const Temporary temporary = writeTemporary(QFile::encodeName(info.absolutePath()), bytes,
                                               newMode, modelled ? &model : nullptr);
    if (temporary.failure)
        return temporary.failure;
    int error = injected(Step::Rename);
    if (error == 0)
        error = moveWithoutReplacing(temporary.path, target);
    if (error != 0) {
        ::unlink(temporary.path.constData());
        return reason(error, "creating the file");
    }
    return syncFolder(info.absolutePath());
}

#endif

} // namespace AtomicFile
