#include "search/IndexBuildRunner.h"

#include <cstdio>
#include <utility>

IndexBuildRunner::IndexBuildRunner(QObject *parent) : QObject(parent) {}

IndexBuildRunner::~IndexBuildRunner()
{
    stop();
    // Cancelled, they end at the file each thread is reading; waited for so that no thread is
    // still reading once the program ends.
    for (QFuture<IndexBuild> &stopped : m_stopped)
        stopped.waitForFinished();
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
    m_watcher->setFuture(IndexBuild::start(dataFolder, std::move(files), cancel));
}

void IndexBuildRunner::stop()
{
    if (!m_watcher)
        return;
    m_cancel->store(true);
    m_watcher->disconnect(this);
    m_stopped.removeIf([](const QFuture<IndexBuild> &stopped) { return stopped.isFinished(); });
    m_stopped.append(m_watcher->future());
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
    // For the start-up benchmark: whether the first frame came while the index was read.
    if (qEnvironmentVariableIntValue("DALVOR_REPORT_SHOWN") == 1)
        std::fputs("dalvor: index built\n", stderr);
    emit finished();
}

IndexBuild IndexBuildRunner::takeResult(QSet<QString> *changedMeanwhile)
{
    *changedMeanwhile = std::exchange(m_changedMeanwhile, {});
    return std::exchange(m_result, {});
}
