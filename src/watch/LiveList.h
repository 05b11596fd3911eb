#pragma once

#include "search/ContactIndex.h"
#include "search/FolderChanges.h"
#include "watch/FolderScan.h"
#include "watch/FolderWatch.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class ContactListModel;

// Keeps the main list in step with its data folder while other programs (an import or a sync
// from the command line, a second running copy, a file-sync tool) change it. Every change in the
// folder starts a short wait that further changes extend, up to a limit, so a burst (an import of
// thousands) is taken as one; then the folder is listed and each file's stamp compared with the
// index's, off the GUI thread, and only the new and changed files are read, on the index's own
// threads. Where the watch names the files that changed, only those are looked at, so a change
// costs the same in a book of any size. The model takes the result in parts small enough that
// the window never waits long.
// The program's own writes have been read by then: they compare equal, and nothing moves.
class LiveList : public QObject {
    Q_OBJECT
public:
    // Waits after a change before looking: kQuietMs after the last one, kMostMs after the first.
    static constexpr int kQuietMs = 100;
    static constexpr int kMostMs = 400;
    // The contacts the model takes in at a time, between which the window handles its events.
    static constexpr qsizetype kPart = 128;

    LiveList(ContactListModel *model, const QString &dataFolder, QObject *parent = nullptr);
    ~LiveList() override; // cancels a reading that runs and waits for its threads to leave it

    // Whether a look at the folder is waiting, running or being taken in.
    bool busy() const { return m_pending || m_stage != Stage::Idle; }

signals:
    // Contacts another program wrote (added or changed) or removed, as the list took them in.
    void contactsChanged(const QStringList &written, const QStringList &removed);
    // A look at the folder was taken in whole (for tests and the benchmark).
    void settled();

private:
    enum class Stage { Idle, Scanning, Reading, Taking };

    void folderChanged();
    void look();
    void scanned();
    void read();
    void takePart();
    void finish();

    ContactListModel *m_model;
    FolderWatch *m_watch;
    QTimer m_wait;
    QElapsedTimer m_since; // since the first change not looked at yet
    bool m_pending = false;
    bool m_everything = true; // the next look lists the whole folder (at start, and when told to)
    Stage m_stage = Stage::Idle;
    QFutureWatcher<FolderScan> m_scanWatcher;
    QFutureWatcher<IndexBuild> m_readWatcher;
    std::shared_ptr<std::atomic_bool> m_cancel;
    FolderScan m_scan;
    FolderChanges m_changes; // read, to be taken in part by part
    std::size_t m_nextWritten = 0;
    qsizetype m_nextRemoved = 0;
};
