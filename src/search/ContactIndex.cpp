#include "search/ContactIndex.h"

#include "search/CardLineText.h"
#include "search/ContactSort.h"
#include "search/MatchKeys.h"
#include "search/SearchText.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"

#include <QPromise>
#include <QThreadPool>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

std::pair<QStringView, QStringView> ContactNames::splitFileName(QStringView fileName)
{
    const QStringView name = ContactFileName::trimBlanksView(fileName);
    const qsizetype blank = name.lastIndexOf(u' ');
    if (blank < 0)
        return {name, {}};
    return {name.sliced(blank + 1), ContactFileName::trimBlanksView(name.first(blank))};
}

ContactNames ContactNames::fromFileName(const QString &fileName)
{
    const auto [surname, given] = splitFileName(fileName);
    return {surname.toString(), given.toString()};
}

ContactNames ContactNames::of(const QString &fileName, const ContactRecord &record)
{
    const QString &given = record[ContactField::Name];
    const QString &surname = record[ContactField::Surname];
    if (ContactFileName::fileNameFor(given, surname) == fileName)
        return {ContactFileName::trimBlanks(surname), ContactFileName::trimBlanks(given)};
    return fromFileName(fileName);
}

QString ContactNames::shown() const
{
    if (given.isEmpty())
        return surname;
    if (surname.isEmpty())
        return given;
    return surname + QStringLiteral(", ") + given;
}

IndexedContact IndexedContact::read(const ContactStore &store, const QString &fileName)
{
    const ContactFileStamp stamp = ContactFileStamp::of(store.dataFolder() + fileName);
    const ContactLookup lookup = store.lookupWithExtraLines(fileName);
    if (!lookup.found())
        return {{}, ContactNames::fromFileName(fileName), {}, {}, {}, stamp};
    return {SearchText::indexText(lookup.record, lookup.extraLines),
            ContactNames::of(fileName, lookup.record),
            CardLineText::groupsIn(lookup.extraLines),
            CardLineText::firstLineNamed(lookup.extraLines, QLatin1StringView("BDAY")),
            MatchKeys::of(fileName, lookup.record, lookup.extraLines).packed(),
            stamp};
}

QThreadPool *IndexBuild::pool()
{
    // Kept for the program's life: its threads end on their own when idle.
    static QThreadPool *const threads = new QThreadPool;
    return threads;
}

namespace {

// One build's reading, shared by its pieces; the last piece to end hands the build over.
struct BuildJob {
    BuildJob(const QString &dataFolder, FileNameList files,
             std::shared_ptr<const std::atomic_bool> stop)
        : store(dataFolder), cancel(std::move(stop))
    {
        build.files = std::move(files);
        build.contacts.resize(std::size_t(build.files.size()));
    }

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }

    const ContactStore store;
    const std::shared_ptr<const std::atomic_bool> cancel;
    IndexBuild build;
    std::atomic<qsizetype> piecesLeft = 0;
    QPromise<IndexBuild> promise;
};

// Small enough that a cancelled build ends soon and the pool's threads share the work evenly,
// large enough that handing out the pieces costs nothing beside reading the files.
constexpr qsizetype kPieceFiles = 256;

void finishBuild(BuildJob &job)
{
    IndexBuild &build = job.build;
    if (job.cancelled()) {
        build = {};
        build.cancelled = true;
    } else {
        const auto &contacts = build.contacts;
        const FileNameList &files = build.files;
        // Sorted on this thread alone: it waits on no other.
        build.surnameOrder = contactSurnameOrder(
            files.size(),
            [&](qsizetype i) { return QStringView(contacts[std::size_t(i)].names.surname); },
            [&](qsizetype i) { return QStringView(contacts[std::size_t(i)].names.given); },
            [&](qsizetype i) { return files.at(i); }, SortThreads::CallerOnly);
    }
    job.promise.addResult(std::move(build));
    job.promise.finish();
}

// The build's threads give way to the window's: reading every contact must not take the processor
// from the first frame or from typing. Niced rather than idle, so the build still goes on while
// other programs keep the machine busy.
void yieldToTheWindow()
{
#ifdef Q_OS_LINUX
    thread_local bool niced = false;
    if (!std::exchange(niced, true)) {
        const auto thread = id_t(gettid());
        setpriority(PRIO_PROCESS, thread, std::min(19, getpriority(PRIO_PROCESS, thread) + 10));
    }
#endif
}

void readPiece(const std::shared_ptr<BuildJob> &job, qsizetype from, qsizetype to)
{
    yieldToTheWindow();
    for (qsizetype i = from; i < to && !job->cancelled(); ++i)
        job->build.contacts[std::size_t(i)] =
            IndexedContact::read(job->store, job->build.files.at(i).toString());
    // Release and acquire: the last piece sees every other piece's contacts.
    if (job->piecesLeft.fetch_sub(1, std::memory_order_acq_rel) == 1)
        finishBuild(*job);
}

} // namespace

QFuture<IndexBuild> IndexBuild::start(const QString &dataFolder, FileNameList files,
                                      std::shared_ptr<const std::atomic_bool> cancel)
{
    auto job = std::make_shared<BuildJob>(dataFolder, std::move(files), std::move(cancel));
    const qsizetype count = job->build.files.size();
    // An empty list is one empty piece, so the build still ends on the pool.
    const qsizetype pieces = std::max<qsizetype>(1, (count + kPieceFiles - 1) / kPieceFiles);
    job->piecesLeft.store(pieces);
    job->promise.start();
    QFuture<IndexBuild> future = job->promise.future();
    for (qsizetype piece = 0; piece < pieces; ++piece) {
        const qsizetype from = piece * kPieceFiles;
        const qsizetype to = std::min(count, from + kPieceFiles);
        pool()->start([job, from, to] { readPiece(job, from, to); });
    }
    return future;
}

IndexBuild IndexBuild::run(const QString &dataFolder, const FileNameList &files,
                           const std::atomic_bool *cancel)
{
    // Waited for here, so the pieces may share the caller's flag without owning it.
    QFuture<IndexBuild> future =
        start(dataFolder, files,
              std::shared_ptr<const std::atomic_bool>(std::shared_ptr<void>(), cancel));
    future.waitForFinished();
    return future.takeResult();
}
