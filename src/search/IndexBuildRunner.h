#pragma once

#include "search/ContactIndex.h"
#include "storage/FileNameList.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

// Runs the index build (IndexBuild::run) off the GUI thread, one at a time, and keeps the names
// of the contacts a command changed while it ran, whose files are newer than what it read.
class IndexBuildRunner : public QObject {
    Q_OBJECT
public:
    explicit IndexBuildRunner(QObject *parent = nullptr);
    ~IndexBuildRunner() override; // stops a running build

    // Starts reading the files (stopping a build that runs); finished() follows.
    void start(const QString &dataFolder, FileNameList files);
    // Cancels a running build and waits for it: no finished() comes of it.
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
    QSet<QString> m_changedMeanwhile;
    IndexBuild m_result;
};
