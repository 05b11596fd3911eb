/*
 * Watches one folder and gathers what changed in it, for a caller that pulls the gathered changes
 * with take() after each changed signal. On Linux an inotify descriptor, read whenever its socket
 * notifier fires, feeds entry names into m_changes; elsewhere each directoryChanged marks
 * everything. arm() and disarm() set and drop the watch. While the folder cannot be watched, the
 * retry timer calls arm() every kRetryMs until it can. Changes pile up across signals until take()
 * swaps them out, so a caller that takes late loses nothing.
 */
#include "watch/FolderWatch.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
constexpr int kRetryMs = 1000;
}

FolderWatch::FolderWatch(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{
    m_retry.setInterval(kRetryMs);
    // The timer runs only while nothing is watched; once arm() takes, it stops, and because events
    // in the meantime went unseen, the whole folder counts as changed.
    connect(&m_retry, &QTimer::timeout, this, [this] {
        arm();
        if (watching()) {
            m_retry.stop();
            addEverything();
            emit changed(); // back: whatever happened meanwhile is looked at
        }
    });
#ifdef Q_OS_LINUX
    // Non-blocking, so the read loop in readEvents ends when the queue is empty instead of holding
    // the GUI thread; on failure m_fd stays negative and arm() watches nothing.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
    }
#else
    m_watcher = new QFileSystemWatcher(this);
    // The signal names no file, so each one means everything; a removed folder leaves
    // directories(), and the retry timer then looks for it again.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!watching())
            m_retry.start();
        addEverything();
        emit changed();
    });
#endif
    arm();
    if (!watching())
        m_retry.start();
}

FolderWatch::~FolderWatch()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool FolderWatch::watching() const
{
#ifdef Q_OS_LINUX
    return m_watch >= 0;
#else
    return m_watcher->directories().contains(m_folder);
#endif
}

FolderWatch::Changes FolderWatch::take()
{
    // The caller gets what was gathered and m_changes is left empty, so the next signal starts
    // from nothing.
    return std::exchange(m_changes, {});
}

void FolderWatch::addEverything()
{
    // Everything covers any name, so the names go; readEvents adds none while the flag stands.
    m_changes.everything = true;
    m_changes.names.clear();
}

void FolderWatch::arm()
{
#ifdef Q_OS_LINUX
    // Without a descriptor nothing can be watched, and a watch already set is kept; IN_ONLYDIR
    // makes a path that is no folder fail, leaving m_watch at -1.
    if (m_fd < 0 || m_watch >= 0)
        return;
    // Written and closed, made, renamed in or out, removed, its mode changed; and the folder
    // itself removed or renamed away.
    m_watch =
        inotify_add_watch(m_fd, QFile::encodeName(m_folder).constData(),
                          IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                              IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
#else
    if (!watching())
        m_watcher->addPath(m_folder);
#endif
}

void FolderWatch::disarm()
{
#ifdef Q_OS_LINUX
    // m_watch goes to -1 either way, so watching() turns false and arm() may set a new watch.
    if (m_watch >= 0)
        inotify_rm_watch(m_fd, m_watch);
    m_watch = -1;
#endif
}

void FolderWatch::readEvents()
{
#ifdef Q_OS_LINUX
    // The names are what the look that follows checks; the folder itself gone, or the queue run
    // over, leaves it to look at the whole folder.
    alignas(inotify_event) char buffer[16384];
    bool folderGone = false;
    for (;;) {
        // Reads until the queue is empty (read returns -1); one read may bring many events.
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // IN_IGNORED comes when the kernel drops the watch, as after the folder is removed.
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
                folderGone = true;
            // A len of 0 is an event about the folder itself, with no name. With 4096 names
            // already kept, the 4097th event turns the whole set into everything.
            if ((event->mask & IN_Q_OVERFLOW) || event->len == 0 ||
                m_changes.names.size() >= kMostNames)
                addEverything();
            else if (!m_changes.everything)
                m_changes.names.insert(
                    QByteArray(event->name, qsizetype(qstrnlen(event->name, event->len))));
            // Each record is the fixed header plus len bytes of name and padding.
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
    // Events after the folder went are not seen until it is watched again, hence everything.
    if (folderGone) {
        disarm();
        m_retry.start();
        addEverything();
    }
    emit changed();
#endif
}
