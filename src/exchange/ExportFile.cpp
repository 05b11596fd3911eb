/*
 * Writes an export so that the old file is replaced only once the new one is complete. write()
 * gathers small pieces into a one-mebibyte buffer and passes larger pieces straight to writeOut().
 * The first failure is kept in m_failure and makes every later call give up. open() must come
 * first and commit() last. On Windows a QSaveFile does the replacing; elsewhere a temporary file
 * beside the target is written, synced, closed and renamed over it. discard(), also run by the
 * destructor, removes whatever commit() did not finish.
 */
#include "exchange/ExportFile.h"

#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype kChunk = qsizetype(1024) * 1024; // bytes gathered before one write to the disk

} // namespace

ExportFile::ExportFile(QString path) : m_path(std::move(path)) {}

ExportFile::~ExportFile()
{
    discard();
}

bool ExportFile::write(const QByteArray &bytes)
{
    if (m_failure)
        return false;
    // With 900 KiB buffered, a 200 KiB piece first flushes the 900 KiB and then starts the buffer
    // again, so the buffer never grows past kChunk.
    if (m_buffer.size() + bytes.size() > kChunk && !flushBuffer())
        return false;
    // A large part (a photo's card) goes out as it is, never copied.
    if (bytes.size() >= kChunk)
        return writeOut(bytes);
    if (m_buffer.capacity() < kChunk)
        m_buffer.reserve(kChunk);
    m_buffer += bytes;
    return true;
}

bool ExportFile::flushBuffer()
{
    if (!writeOut(m_buffer))
        return false;
    m_buffer.resize(0); // the room stays for the next chunk
    return true;
}

#ifdef Q_OS_WIN

struct ExportFile::Saver {
    QSaveFile file;
};

std::optional<QString> ExportFile::open()
{
    // Refused before QSaveFile opens anything, so no file is made beside a folder or device.
    if (const std::optional<QString> kind = AtomicFile::nonRegularKind(m_path))
        return m_failure = QCoreApplication::translate("ExportFile", "%1 is %2, not a regular file")
                               .arg(m_path, *kind);
    m_saver = new Saver;
    m_saver->file.setFileName(m_path);
    if (!m_saver->file.open(QIODevice::WriteOnly))
        return m_failure = m_saver->file.errorString();
    return std::nullopt;
}

bool ExportFile::writeOut(const QByteArray &bytes)
{
    if (m_saver->file.write(bytes) != bytes.size()) {
        m_failure = m_saver->file.errorString();
        return false;
    }
    return true;
}

std::optional<QString> ExportFile::commit()
{
    // The buffer is flushed only when nothing has failed; a flush failure sets m_failure inside
    // writeOut().
    if (!m_failure && flushBuffer() && !m_saver->file.flush())
        m_failure = m_saver->file.errorString();
    if (!m_failure) {
        // The kind is checked again just before replacing, in case something else took the path
        // while the export was written.
        if (const std::optional<QString> kind = AtomicFile::nonRegularKind(m_path))
            m_failure = QCoreApplication::translate("ExportFile", "%1 is %2, not a regular file")
                            .arg(m_path, *kind);
        else if (!m_saver->file.commit())
            m_failure = m_saver->file.errorString();
    }
    // The result is copied first, because discard() deletes the saver that holds the written file.
    const std::optional<QString> result = m_failure;
    discard();
    return result;
}

void ExportFile::discard()
{
    if (m_saver)
        m_saver->file.cancelWriting();
    delete m_saver;
    m_saver = nullptr;
}

#else

namespace {

// Every step a reason names, as the whole text the translations hold; reason() looks the text up
// by the step. The first placeholder is the system's own error text.
[[maybe_unused]] constexpr const char *kStepReasons[] = {
    QT_TRANSLATE_NOOP("ExportFile", "%1, while making the temporary file"),
    QT_TRANSLATE_NOOP("ExportFile", "%1, while setting the file's permissions"),
    QT_TRANSLATE_NOOP("ExportFile", "%1, while writing the file"),
    QT_TRANSLATE_NOOP("ExportFile", "%1, while flushing the file to the disk"),
    QT_TRANSLATE_NOOP("ExportFile", "%1, while closing the file"),
    QT_TRANSLATE_NOOP("ExportFile", "%1, while replacing the file"),
};

// The key is built as "%1, while " plus the step, so it finds a translation only when it equals an
// entry of kStepReasons word for word.
QString reason(int error, const char *during)
{
    const QByteArray text = QByteArrayLiteral("%1, while ") + during;
    return QCoreApplication::translate("ExportFile", text.constData()).arg(qt_error_string(error));
}

QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QCoreApplication::translate("ExportFile", "a symbolic link");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ExportFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ExportFile", "a FIFO");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ExportFile", "a socket");
    return QCoreApplication::translate("ExportFile", "a device");
}

} // namespace

std::optional<QString> ExportFile::open()
{
    const QFileInfo info(m_path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat there {};
    // lstat does not follow links, so a symbolic link at the path is reported as a link instead of
    // being written through.
    const bool exists = ::lstat(target.constData(), &there) == 0;
    if (exists && !S_ISREG(there.st_mode))
        return m_failure = QCoreApplication::translate("ExportFile", "%1 is %2, not a regular file")
                               .arg(m_path, kindOf(there.st_mode));
    // The temporary file sits in the target's own folder, so the final rename stays on one file
    // system.
    m_temporary = QFile::encodeName(info.absolutePath()) + "/.dalvor-XXXXXX";
    // mkostemp writes the chosen name over the Xs in m_temporary, and discard() later uses that
    // name.
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_temporary.clear();
        return m_failure = reason(errno, "making the temporary file");
    }
    // mkostemp makes 0600; a file that is there keeps its own mode, and its owner when root
    // writes it for another user.
    if (exists) {
        // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops
        // the file-type bits.
        if (::fchmod(m_fd, there.st_mode & 07777) != 0)
            return m_failure = reason(errno, "setting the file's permissions");
        if (::geteuid() == 0 && there.st_uid != 0 && ::fchown(m_fd, there.st_uid, there.st_gid)) {
        }
    }
    return std::nullopt;
}

bool ExportFile::writeOut(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        // An interrupted write is simply retried.
        if (written < 0 && errno == EINTR)
            continue;
        // A write that reports zero bytes is treated as a full disk, so the loop cannot spin
        // forever.
        if (written <= 0) {
            m_failure = reason(written < 0 ? errno : ENOSPC, "writing the file");
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

std::optional<QString> ExportFile::commit()
{
    if (m_failure)
        return m_failure;
    if (!flushBuffer())
        return m_failure;
    if (::fsync(m_fd) != 0)
        return m_failure = reason(errno, "flushing the file to the disk");
    // m_fd is cleared whatever close returns, so discard() never closes it a second time.
    const int closed = ::close(m_fd);
    m_fd = -1;
    // An EINTR from close is not treated as a failure.
    if (closed != 0 && errno != EINTR)
        return m_failure = reason(errno, "closing the file");
    const QFileInfo info(m_path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // Something else may have been put there meanwhile: only a regular file is replaced.
    struct stat there {};
    if (::lstat(target.constData(), &there) == 0 && !S_ISREG(there.st_mode))
        return m_failure = QCoreApplication::translate("ExportFile", "%1 is %2, not a regular file")
                               .arg(m_path, kindOf(there.st_mode));
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (::rename(m_temporary.constData(), target.constData()) != 0)
        return m_failure = reason(errno, "replacing the file");
    // Clearing the name keeps discard() from removing the file that now stands at the target.
    m_temporary.clear();
    // Whatever syncFolder reports becomes both the kept failure and the result.
    return m_failure = AtomicFile::syncFolder(info.absolutePath());
}

void ExportFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // The temporary file is removed only when commit() did not rename it.
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

#endif
