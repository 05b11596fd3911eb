#include "storage/AtomicBatch.h"

#include "storage/AtomicFileSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <cerrno>
#include <unistd.h>
#endif

using namespace AtomicFile::Steps;

AtomicBatch::~AtomicBatch()
{
    discard();
}

#ifdef Q_OS_WIN

// Windows: each file is made at once, as AtomicFile::create makes it.
std::optional<QString> AtomicBatch::add(const QString &path, const QByteArray &bytes)
{
    const std::optional<QString> failure = AtomicFile::create(path, bytes);
    if (!failure)
        m_pending.push_back({});
    return failure;
}

QList<AtomicBatch::Outcome> AtomicBatch::commit()
{
    QList<Outcome> outcomes(qsizetype(m_pending.size()));
    m_pending.clear();
    return outcomes;
}

void AtomicBatch::discard()
{
    m_pending.clear();
}

#else

std::optional<QString> AtomicBatch::add(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    Temporary temporary =
        writeTemporary(QFile::encodeName(folder), bytes, 0600, nullptr, Flush::Later);
    if (temporary.failure)
        return temporary.failure;
    m_pending.push_back(
        {folder, temporary.path, QFile::encodeName(info.absoluteFilePath()), temporary.fd});
    return std::nullopt;
}

QList<AtomicBatch::Outcome> AtomicBatch::commit()
{
    QList<Outcome> outcomes(qsizetype(m_pending.size()));
    const auto fail = [&](std::size_t i, int error, const char *during) {
        ::unlink(m_pending[i].temporary.constData());
        outcomes[qsizetype(i)].failure = reason(error, during);
    };
    // Every temporary's data is on the disk before any of them takes its name: a name is never
    // seen after a crash without its data. Their writing began at add(), all together.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        Pending &p = m_pending[i];
        int error = injected(AtomicFile::Step::FileSync);
        if (error == 0 && ::fdatasync(p.fd) != 0)
            error = errno;
        if (::close(p.fd) != 0 && error == 0 && errno != EINTR)
            error = errno;
        p.fd = -1;
        if (error != 0)
            fail(i, error, "flushing the file to the disk");
    }
    QStringList folders; // of the files renamed
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (outcomes[qsizetype(i)].failure)
            continue;
        int error = injected(AtomicFile::Step::Rename);
        if (error == 0)
            error = moveWithoutReplacing(m_pending[i].temporary, m_pending[i].target);
        if (error != 0) {
            fail(i, error, "creating the file");
            outcomes[qsizetype(i)].taken = error == EEXIST;
        } else if (!folders.contains(m_pending[i].folder)) {
            folders.append(m_pending[i].folder);
        }
    }
    // The names live in the folder: one flush of it for them all. Should it fail, the files are
    // in place but may not survive a power cut, which is reported as for a single write.
    for (const QString &folder : std::as_const(folders)) {
        if (const std::optional<QString> failure = AtomicFile::syncFolder(folder)) {
            for (std::size_t i = 0; i < m_pending.size(); ++i)
                if (!outcomes[qsizetype(i)].failure && m_pending[i].folder == folder)
                    outcomes[qsizetype(i)].failure = failure;
        }
    }
    m_pending.clear();
    return outcomes;
}

void AtomicBatch::discard()
{
    for (const Pending &p : m_pending) {
        if (p.fd >= 0)
            ::close(p.fd);
        ::unlink(p.temporary.constData());
    }
    m_pending.clear();
}

#endif
