#include "storage/AtomicBatch.h"

#include "storage/AtomicFileSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <sys/resource.h>
#include <system_error>
#include <thread>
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

qsizetype AtomicBatch::openFilesAllowed()
{
    return 8192; // no descriptor is kept open here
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
    m_bytes += bytes.size();
    return std::nullopt;
}

QList<AtomicBatch::Outcome> AtomicBatch::commit()
{
    QList<Outcome> outcomes(qsizetype(m_pending.size()));
    m_bytes = 0;
    const auto fail = [&](std::size_t i, int error, const char *during) {
        ::unlink(m_pending[i].temporary.constData());
        outcomes[qsizetype(i)].failure = reason(error, during);
    };
    // Every temporary's data is on the disk before any of them takes its name: a name is never
    // seen after a crash without its data. Their writing began at add(), all together.
    flushAll(outcomes);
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

// The flushes run side by side: a journaling file system (ext4, XFS) commits the waiting ones
// together, so the cost is a few journal commits for the batch instead of one for every file.
// Unlike one flush of the whole file system (syncfs), each file's own error comes back, and other
// programs' unwritten data is not waited for. The test hooks are asked in order, before.
void AtomicBatch::flushAll(QList<Outcome> &outcomes)
{
    if (m_pending.empty())
        return;
    std::vector<int> errors(m_pending.size(), 0);
    for (std::size_t i = 0; i < m_pending.size(); ++i)
        errors[i] = injected(AtomicFile::Step::FileSync);
    std::atomic<std::size_t> next{0};
    const auto flushSome = [&] {
        for (std::size_t i = next++; i < m_pending.size(); i = next++) {
            Pending &p = m_pending[i];
            if (errors[i] == 0 && ::fdatasync(p.fd) != 0)
                errors[i] = errno;
            if (::close(p.fd) != 0 && errors[i] == 0 && errno != EINTR)
                errors[i] = errno;
            p.fd = -1;
        }
    };
    const std::size_t helpers = std::min<std::size_t>(kFlushThreads, m_pending.size()) - 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            pool.emplace_back(flushSome);
        } catch (const std::system_error &) {
            break; // no more threads: fewer do the work
        }
    }
    flushSome();
    for (std::thread &t : pool)
        t.join();
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (errors[i] != 0) {
            ::unlink(m_pending[i].temporary.constData());
            outcomes[qsizetype(i)].failure = reason(errors[i], "flushing the file to the disk");
        }
    }
}

qsizetype AtomicBatch::openFilesAllowed()
{
    // A batch keeps a descriptor open for each file; desktops often start programs with a soft
    // limit of 1024 and a much higher hard one, which a program may take up to.
    static const qsizetype allowed = [] {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return qsizetype(1024);
        const rlim_t wanted = 8192;
        if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted &&
            (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > limit.rlim_cur)) {
            rlimit raised = limit;
            raised.rlim_cur =
                limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
            if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
                limit = raised;
        }
        return limit.rlim_cur == RLIM_INFINITY ? qsizetype(wanted) : qsizetype(limit.rlim_cur);
    }();
    return allowed;
}

void AtomicBatch::discard()
{
    for (const Pending &p : m_pending) {
        if (p.fd >= 0)
            ::close(p.fd);
        ::unlink(p.temporary.constData());
    }
    m_pending.clear();
    m_bytes = 0;
}

#endif
