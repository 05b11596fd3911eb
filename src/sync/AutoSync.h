#pragma once

#include "sync/CardDavSync.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

// What the syncs while the program runs have come to, for the status beside the Sync button and
// the Sync window.
struct SyncStatus {
    bool running = false;
    QDateTime lastSynced;  // the end of the last sync that worked; null before the first
    QDateTime lastAttempt; // the end of the last sync, whatever it came to
    bool lastFailed = false;
    bool offline = false; // the last one failed only because the server could not be reached
    QString lastError;    // the last failure's message, while the last sync failed
    QDateTime nextRetry;  // while offline: when it tries again
};

// The one place syncs start from while the program runs: at start, every N minutes
// (SyncEveryMinutes), a short while after a change made here, and Sync Now. One sync at a time: a
// sync asked for while one runs follows it, once. Each runs in the background, its password read
// without waiting. A failure is kept for the status and told once as "stopped working", and its
// end as "works again"; a server out of reach is tried again after a growing delay and counts as
// stopped working only once the outage has lasted (Timing::outageTold).
class AutoSync : public QObject {
    Q_OBJECT

public:
    struct Timing {
        std::chrono::milliseconds atStart{3000};     // after begin(): the window is up first
        std::chrono::milliseconds afterChange{5000}; // quiet time after the last change here
        std::chrono::milliseconds firstRetry{30000}; // offline: then doubling, capped
        std::chrono::milliseconds mostRetry{15 * 60000};
        std::chrono::milliseconds minute{60000}; // one minute of SyncEveryMinutes (tests: less)
        std::chrono::milliseconds outageTold{60 * 60000};
    };

    explicit AutoSync(QString dataFolder, QObject *parent = nullptr);
    ~AutoSync() override;

    void setTiming(const Timing &timing) { m_timing = timing; }
    const Timing &timing() const { return m_timing; }
    // The contact files open for editing here: the syncs leave them for the next one.
    void setBusyCheck(CardDavSync::BusyCheck busy) { m_busy = std::move(busy); }
    // Where the syncs keep their state; by default beside Settings.ini.
    void setStateFile(const QString &path) { m_stateFile = path; }

    // The program is up: the first sync soon, then on the clock. Nothing while no account is set
    // up or SyncEveryMinutes is 0.
    void begin();
    // A contact was written or removed here: a sync once the changes have been quiet a while.
    void localChange();
    // The account or SyncEveryMinutes changed: the clock follows.
    void settingsChanged();
    // Sync Now: at once, or right after the sync under way. Its failure is the window's to show.
    void syncNow();

    const SyncStatus &status() const { return m_status; }
    // The sync under way (null while its password is read, or when none runs).
    CardDavSync *running() const { return m_sync; }
    bool busy() const { return m_status.running; }
    // Whether syncs start by themselves: an account set up and SyncEveryMinutes above 0.
    static bool enabled();

signals:
    // A sync began: automatic or asked for with Sync Now.
    void started(bool automatic);
    void progress(const QString &step, int done, int total);
    void contactsChanged(const QStringList &written, const QStringList &removed);
    void finished(const SyncSummary &summary, bool automatic);
    void statusChanged();
    // Said once when syncing stops working, and once when it works again after that.
    void stoppedWorking(const QString &error);
    void worksAgain();

private:
    void ask(bool automatic);
    void run(bool automatic);
    void ended(const SyncSummary &summary);
    void restartClock();
    std::chrono::milliseconds nextDelay();

    QString m_dataFolder;
    QString m_stateFile;
    Timing m_timing;
    CardDavSync::BusyCheck m_busy;
    SyncStatus m_status;
    QTimer m_atStart, m_clock, m_quiet, m_retry;
    QPointer<CardDavSync> m_sync;
    bool m_automatic = true; // of the sync under way
    bool m_queued = false;
    bool m_queuedByHand = false;
    bool m_ranOnce = false;
    std::chrono::milliseconds m_delay{0}; // the last retry's delay while offline
    QElapsedTimer m_outage;               // since the first failure of the failing streak
    bool m_toldStopped = false;
};
