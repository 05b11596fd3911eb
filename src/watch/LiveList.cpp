#include "watch/LiveList.h"

#include "search/ContactListModel.h"
#include "watch/FolderWatch.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

LiveList::LiveList(ContactListModel *model, const QString &dataFolder, QObject *parent)
    : QObject(parent), m_model(model), m_watch(new FolderWatch(dataFolder, this))
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &LiveList::look);
    connect(m_watch, &FolderWatch::changed, this, &LiveList::folderChanged);
    connect(&m_scanWatcher, &QFutureWatcher<FolderScan>::finished, this, &LiveList::scanned);
    connect(&m_readWatcher, &QFutureWatcher<IndexBuild>::finished, this, &LiveList::read);
    // A list read anew (a restore) or the index built: what changed meanwhile is looked at then.
    connect(m_model, &ContactListModel::indexReadyChanged, this, [this](bool ready) {
        if (ready && m_pending && !m_wait.isActive())
            m_wait.start(0);
    });
    // Whatever changed between the listing at start-up and the watch is looked at once.
    folderChanged();
}

LiveList::~LiveList()
{
    // Only a future that was started can be waited for.
    if (m_stage == Stage::Scanning)
        m_scanWatcher.waitForFinished();
    if (m_stage == Stage::Reading) {
        m_cancel->store(true);
        m_readWatcher.waitForFinished();
    }
}

void LiveList::folderChanged()
{
    if (!m_pending) {
        m_pending = true;
        m_since.start();
    }
    if (m_stage != Stage::Idle)
        return; // looked at again once the look that runs is taken in
    const qint64 left = kMostMs - m_since.elapsed();
    m_wait.start(int(std::clamp<qint64>(left, 0, kQuietMs)));
}

void LiveList::look()
{
    // The index holds no stamps while it is read: the look waits for it (indexReadyChanged).
    if (m_stage != Stage::Idle || !m_pending || m_model->indexBuilding() || !m_model->indexReady())
        return;
    m_pending = false;
    m_stage = Stage::Scanning;
    FolderWatch::Changes named = m_watch->take();
    if (std::exchange(m_everything, false) || named.everything) {
        m_scanWatcher.setFuture(
            QtConcurrent::run(IndexBuild::pool(), &FolderScan::of, m_model->folderSnapshot()));
        return;
    }
    m_scanWatcher.setFuture(QtConcurrent::run(IndexBuild::pool(), &FolderScan::ofNames,
                                              m_model->folderSnapshot(), std::move(named.names)));
}

void LiveList::scanned()
{
    // A watcher may report a future's end twice when it ended as the watch began: the result is
    // taken once, in the stage that waits for it.
    if (m_stage != Stage::Scanning || m_scanWatcher.future().resultCount() == 0)
        return;
    m_scan = m_scanWatcher.future().takeResult();
    m_changes = {};
    m_changes.generation = m_scan.generation;
    m_changes.removed = std::exchange(m_scan.removed, {});
    if (m_scan.toRead.isEmpty()) {
        m_stage = Stage::Taking;
        m_nextWritten = 0;
        m_nextRemoved = 0;
        takePart();
        return;
    }
    m_stage = Stage::Reading;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_readWatcher.setFuture(
        IndexBuild::start(m_model->dataFolder(), std::exchange(m_scan.toRead, {}), m_cancel));
}

void LiveList::read()
{
    if (m_stage != Stage::Reading || m_readWatcher.future().resultCount() == 0)
        return;
    IndexBuild build = m_readWatcher.future().takeResult();
    m_cancel.reset();
    if (!build.cancelled) {
        m_changes.written.reserve(build.contacts.size());
        for (qsizetype i = 0; i < build.files.size(); ++i)
            m_changes.written.emplace_back(build.files.at(i).toString(),
                                           std::move(build.contacts[std::size_t(i)]));
    }
    m_stage = Stage::Taking;
    m_nextWritten = 0;
    m_nextRemoved = 0;
    takePart();
}

void LiveList::takePart()
{
    if (m_changes.generation != m_model->generation()) {
        // The list was made anew meanwhile: the folder is looked at again against it.
        if (!m_pending)
            m_since.start();
        m_pending = true;
        m_everything = true;
        finish();
        return;
    }
    FolderChanges part;
    part.generation = m_changes.generation;
    qsizetype room = kPart;
    while (room > 0 && m_nextRemoved < m_changes.removed.size()) {
        part.removed.append(std::move(m_changes.removed[m_nextRemoved++]));
        --room;
    }
    while (room > 0 && m_nextWritten < m_changes.written.size()) {
        part.written.push_back(std::move(m_changes.written[m_nextWritten++]));
        --room;
    }
    if (!part.isEmpty()) {
        const FolderChanges taken = m_model->applyFolderChanges(std::move(part));
        if (!taken.isEmpty()) {
            QStringList written;
            written.reserve(qsizetype(taken.written.size()));
            for (const auto &[name, contact] : taken.written)
                written.append(name);
            emit contactsChanged(written, taken.removed);
        }
    }
    if (m_nextRemoved < m_changes.removed.size() || m_nextWritten < m_changes.written.size()) {
        // The window handles what waits (a paint, a key) before the next part.
        QTimer::singleShot(0, this, &LiveList::takePart);
        return;
    }
    finish();
}

void LiveList::finish()
{
    m_changes = {};
    m_stage = Stage::Idle;
    if (m_pending) {
        // Changes came while this look ran: the next look follows after the usual wait.
        const qint64 left = kMostMs - m_since.elapsed();
        m_wait.start(int(std::clamp<qint64>(left, 0, kQuietMs)));
    }
    emit settled();
}
