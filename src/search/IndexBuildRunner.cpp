#include "search/IndexBuildRunner.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

IndexBuildRunner::IndexBuildRunner(QObject *parent) : QObject(parent) {}

IndexBuildRunner::~IndexBuildRunner()
{
    stop();
}

void IndexBuildRunner::start(const QString &dataFolder, FileNameList files)
{
    stop();
    m_changedMeanwhile.clear();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_watcher = new QFutureWatcher<IndexBuild>(this);
    connect(m_watcher, &QFutureWatcher<IndexBuild>::finished, this,
            &IndexBuildRunner::watcherFinished);
    m_watcher->setFuture(QtConcurrent::run(IndexBuild::pool(),
                                           [folder = dataFolder, files = std::move(files), cancel] {
                                               return IndexBuild::run(folder, files, cancel.get());
                                           }));
}

void IndexBuildRunner::stop()
{
    if (!m_watcher)
        return;
    m_cancel->store(true);
    m_watcher->disconnect(this);
    m_watcher->waitForFinished();
    delete m_watcher;
    m_watcher = nullptr;
    m_cancel.reset();
}

void IndexBuildRunner::noteChanged(const QString &fileName)
{
    if (m_watcher)
        m_changedMeanwhile.insert(fileName);
}

void IndexBuildRunner::watcherFinished()
{
    // Moved out, not copied: it holds the text of every contact.
    m_result = m_watcher->future().takeResult();
    m_watcher->deleteLater();
    m_watcher = nullptr;
    m_cancel.reset();
    if (m_result.cancelled) {
        m_result = {};
        return;
    }
    emit finished();
}

IndexBuild IndexBuildRunner::takeResult(QSet<QString> *changedMeanwhile)
{
    *changedMeanwhile = std::exchange(m_changedMeanwhile, {});
    return std::exchange(m_result, {});
}
