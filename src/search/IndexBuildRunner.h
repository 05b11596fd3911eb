#pragma once

#include "search/ContactIndex.h"
#include "storage/FileNameList.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

// Runs the index build (IndexBuild::start) off the GUI thread, one at a time, and keeps the names
// of the contacts a command changed while it ran, whose files are newer than what it read. The GUI
// thread never waits on a build, except for a cancelled one's last pieces when this goes.
class IndexBuildRunner : public QObject {
    Q_OBJECT
public:
    explicit IndexBuildRunner(QObject *parent = nullptr);
    ~IndexBuildRunner() override; // cancels a running build and waits for its threads to leave it

    // Starts reading the files (stopping a build that runs); finished() follows.
    void start(const QString &dataFolder, FileNameList files);
    // Cancels a running build without waiting for it: no finished() comes of it, and its
    // threads drop what they have not read yet.
    void stop();
    bool running() const { return m_watcher != nullptr; }
    // A command wrote or removed the contact: the running build's reading of it is stale.
    void noteChanged(const QString &fileName);

    // What the finished build read, and the contacts changed meanwhile; once, after finished().
    IndexBuild takeResult(QSet<QString> *changedMeanwhile);

signals:
    void finished();

private:
    void watcherFinished();

    std::shared_ptr<std::atomic_bool> m_cancel;
    QFutureWatcher<IndexBuild> *m_watcher = nullptr;
    QList<QFuture<IndexBuild>> m_stopped; // cancelled builds whose pieces may still be running
    QSet<QString> m_changedMeanwhile;
    IndexBuild m_result;
};
