/*
 * Schedules background syncs with four timers and runs at most one sync at a time. Every trigger
 * goes through ask(): the start delay, the periodic clock, the quiet time after a local change,
 * the offline retry and Sync Now. While a sync runs, ask() queues a single follow-up. run() reads
 * the password asynchronously, then creates a CardDavSync whose finished signal arrives in
 * ended(). ended() updates SyncStatus, schedules a doubling retry when the server could not be
 * reached, decides between stoppedWorking and worksAgain, restarts the clock and starts any queued
 * sync.
 */
#include "sync/AutoSync.h"

#include "sync/SyncPassword.h"
#include "sync/SyncSettings.h"

AutoSync::AutoSync(QString dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder))
{
    // m_clock stays repeating, so it fires every SyncEveryMinutes until it is stopped.
    for (QTimer *timer : {&m_atStart, &m_quiet, &m_retry})
        timer->setSingleShot(true);
    connect(&m_atStart, &QTimer::timeout, this, [this] {
        // A sync that ran meanwhile (Sync Now) already did the start's work.
        if (!m_ranOnce && !m_status.running)
            ask(true);
    });
    connect(&m_clock, &QTimer::timeout, this, [this] { ask(true); });
    connect(&m_quiet, &QTimer::timeout, this, [this] { ask(true); });
    connect(&m_retry, &QTimer::timeout, this, [this] { ask(true); });
}

AutoSync::~AutoSync()
{
    // A sync stopped anywhere leaves whole files and a state the next one completes.
    if (m_sync)
        m_sync->cancel();
}

bool AutoSync::enabled()
{
    // Reads the settings on every call, so a change takes effect without a restart.
    return !readSyncSettings().addressBook.isEmpty() && readSyncEveryMinutes() > 0;
}

void AutoSync::begin()
{
    m_atStart.start(m_timing.atStart);
    restartClock();
}

void AutoSync::localChange()
{
    // Restarting the running single-shot timer postpones it, so a burst of changes syncs once,
    // afterChange after the last of them.
    if (enabled())
        m_quiet.start(m_timing.afterChange);
}

void AutoSync::settingsChanged()
{
    restartClock();
    // Only pending timers are stopped; a sync already running is not cancelled.
    if (!enabled()) {
        m_quiet.stop();
        m_retry.stop();
    }
}

void AutoSync::syncNow()
{
    ask(false);
}

void AutoSync::restartClock()
{
    const int minutes = readSyncEveryMinutes();
    if (readSyncSettings().addressBook.isEmpty() || minutes <= 0)
        return m_clock.stop();
    // start() restarts the wait, so the next periodic sync comes a full interval after this call.
    m_clock.start(m_timing.minute * minutes);
}

void AutoSync::ask(bool automatic)
{
    // Automatic triggers are dropped while syncing is disabled. Sync Now still runs whenever an
    // account is set.
    if (automatic && !enabled())
        return;
    if (m_status.running) {
        // One more after this one: whatever changed meanwhile is in it.
        m_queued = true;
        // If any of the requests queued meanwhile was Sync Now, the follow-up runs as one asked
        // for by hand.
        m_queuedByHand = m_queuedByHand || !automatic;
        return;
    }
    run(automatic);
}

void AutoSync::run(bool automatic)
{
    const SyncSettings account = readSyncSettings();
    // With no account, nothing starts and no started signal is emitted, so ended() is never
    // reached.
    if (account.addressBook.isEmpty())
        return;
    // The pending retry and quiet-time syncs are covered by this one.
    m_retry.stop();
    m_quiet.stop();
    m_automatic = automatic;
    m_status.running = true;
    emit started(automatic);
    emit statusChanged();
    emit progress(tr("Reading the password..."), 0, 0);
    readSyncPasswordLater(account, this, [this, account](const PasswordLookup &password) {
        // With no password, ended() is called directly. m_sync is still null then, so ended() has
        // nothing to delete.
        if (!password.found) {
            SyncSummary failed;
            failed.failure = password.error;
            return ended(failed);
        }
        m_sync = new CardDavSync(m_dataFolder, this);
        // An empty path leaves CardDavSync's own default state file.
        if (!m_stateFile.isEmpty())
            m_sync->setStateFile(m_stateFile);
        m_sync->setBusyCheck(m_busy);
        connect(m_sync, &CardDavSync::progress, this, &AutoSync::progress);
        connect(m_sync, &CardDavSync::contactsChanged, this, &AutoSync::contactsChanged);
        connect(m_sync, &CardDavSync::finished, this, &AutoSync::ended);
        emit progress(tr("Connecting..."), 0, 0);
        m_sync->start(account, password.password);
    });
}

std::chrono::milliseconds AutoSync::nextDelay()
{
    // Never longer than the clock's own wait: a sync on the clock would come first anyway.
    std::chrono::milliseconds most = m_timing.mostRetry;
    if (const int minutes = readSyncEveryMinutes(); minutes > 0)
        most = std::min(most, m_timing.minute * minutes);
    // With the default timing, the delays are 30 s, 60 s, 120 s, 240 s, 480 s, then 900 s, capped
    // by mostRetry. With SyncEveryMinutes at 5, the cap is 300 s: 30, 60, 120, 240, 300, 300. A
    // successful sync resets m_delay to zero.
    m_delay = m_delay.count() == 0 ? m_timing.firstRetry : m_delay * 2;
    m_delay = std::min(m_delay, most);
    return m_delay;
}

void AutoSync::ended(const SyncSummary &summary)
{
    // ended() runs from the sync's own finished signal, so deletion waits for the event loop.
    if (m_sync)
        m_sync->deleteLater();
    m_sync = nullptr;
    m_ranOnce = true;
    m_status.running = false;
    m_status.lastAttempt = QDateTime::currentDateTime();
    m_status.nextRetry = {};
    const bool automatic = m_automatic;
    if (summary.ok) {
        m_status.lastSynced = m_status.lastAttempt;
        m_status.lastFailed = false;
        m_status.offline = false;
        m_status.lastError.clear();
        m_delay = {};
        m_outage.invalidate();
        // worksAgain is emitted only if stoppedWorking was emitted earlier; exchange clears the
        // flag in the same step.
        if (std::exchange(m_toldStopped, false))
            emit worksAgain();
    } else {
        m_status.lastFailed = true;
        m_status.offline = summary.offline;
        m_status.lastError = summary.failure;
        // Started at the first failure of a streak and invalidated only by a success, so failures
        // of every kind count toward the outage's length.
        if (!m_outage.isValid())
            m_outage.start();
        // Only an unreachable server is retried on its own timer; other failures wait for the
        // clock or the next change.
        if (summary.offline && enabled()) {
            const std::chrono::milliseconds delay = nextDelay();
            m_retry.start(delay);
            m_status.nextRetry = m_status.lastAttempt.addMSecs(delay.count());
        }
        // Out of reach is told only once it has lasted; anything else at once. A failure of
        // Sync Now is shown in its window instead.
        const bool lasted = !summary.offline || m_outage.elapsed() >= m_timing.outageTold.count();
        // m_toldStopped keeps the message to once per failing streak.
        if (automatic && lasted && !m_toldStopped) {
            m_toldStopped = true;
            emit stoppedWorking(summary.failure);
        }
    }
    restartClock();
    emit finished(summary, automatic);
    emit statusChanged();
    if (std::exchange(m_queued, false)) {
        const bool byHand = std::exchange(m_queuedByHand, false);
        // Posted so the follow-up starts from the event loop once this handler and its signals
        // have finished. A follow-up asked for by hand passes automatic false and so skips the
        // enabled check.
        QTimer::singleShot(0, this, [this, byHand] { ask(!byHand); });
    }
}
