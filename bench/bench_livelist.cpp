// The main window following its data folder while another process writes into it:
//  - latency: the time from a contact file written by another process (a shell that writes a
//    temporary and renames it into place, as a file-sync tool does) to the list showing it,
//    taken from the file's change time (the rename), median and worst of the rounds;
//  - burst: the window's longest wait in its event loop while many files arrive at once (another
//    process moves them into the folder in one go, as a restore does), and the time until the
//    list shows them all. The goal for the wait is under 50 ms.
//     bench_livelist [listed=10000] [arriving=10000] [rounds=20]
// In process and off screen; build in Release (DALVOR_BUILD_BENCH).
#include "SampleContacts.h"
#include "addressbook/Address_Contact_Manager.h"
#include "search/ContactListModel.h"
#include "storage/DB_Module.h"
#include "support/TempAppFolder.h"
#include "watch/LiveList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

qint64 changeTimeNs(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

// Runs until done() holds, or the limit; true when it held.
template <typename Done> bool spinUntil(Done done, int limitMs = 120'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

// The longest time the event loop was kept from a timer due every millisecond.
class LoopProbe : public QObject {
public:
    LoopProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            longestNs = std::max(longestNs, now - m_last - 1'000'000);
            m_last = now;
        });
    }
    void start()
    {
        longestNs = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    qint64 longestNs = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int listed = args.size() > 1 ? args[1].toInt() : 10'000;
    const int arriving = args.size() > 2 ? args[2].toInt() : 10'000;
    const int rounds = args.size() > 3 ? args[3].toInt() : 20;

    TempAppFolder folder;
    const QString data = folder.dataFolder();
    SampleContacts::write(data, listed, 1);
    // The arriving files wait beside the data folder, on the same file system.
    const QString staging = QDir::cleanPath(data + QStringLiteral("/../Staging")) + u'/';
    QDir().mkpath(staging);
    const SampleContacts burst = SampleContacts::write(staging, arriving, 7);

    DB_Module::setAppFolder(folder.path());
    Address_Contact_Manager window;
    window.show();
    ContactListModel *model = window.listModel();
    if (!spinUntil([&] { return model->indexReady(); }))
        return 1;
    LiveList *live = window.findChild<LiveList *>();
    if (!live || !spinUntil([&] { return !live->busy(); }))
        return 1;
    std::printf("listed %d contacts; watching %s\n", model->totalCount(), qPrintable(data));

    // Latency, a file at a time.
    std::vector<double> latencies;
    for (int round = 0; round < rounds; ++round) {
        const QString name = QStringLiteral("Zed Round%1").arg(round);
        QProcess other;
        other.setWorkingDirectory(data);
        other.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("printf '[Name]\\r\\nName=Zed\\r\\n[Surname]\\r\\nSurName="
                                    "Round%1\\r\\n' > .tmp && mv .tmp '%2'")
                         .arg(round)
                         .arg(name)});
        if (!other.waitForFinished() || other.exitCode() != 0)
            return 1;
        if (!spinUntil([&] { return model->rowOf(name) >= 0; }, 10'000))
            return 1;
        const qint64 shown = nowNs();
        latencies.push_back(double(shown - changeTimeNs(data + name)) / 1e6);
        spinUntil([&] { return !live->busy(); });
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("written by another process to listed: median %.1f ms, worst %.1f ms (%d "
                "rounds)\n",
                latencies[latencies.size() / 2], latencies.back(), rounds);

    // A burst: every staged file moved in by one other process.
    const int before = model->totalCount();
    LoopProbe probe;
    probe.start();
    QElapsedTimer timer;
    timer.start();
    QProcess mover;
    mover.setWorkingDirectory(staging);
    mover.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("find . -maxdepth 1 -type f -exec mv -t '%1' "
                                                      "{} +")
                                           .arg(data)});
    if (!spinUntil([&] { return mover.state() == QProcess::NotRunning; }))
        return 1;
    const double movedMs = double(timer.nsecsElapsed()) / 1e6;
    // Names the two samples share replace the listed contact of that name: every staged name
    // listed is the test, not the count.
    const auto allListed = [&] {
        return std::all_of(burst.fileNames.begin(), burst.fileNames.end(),
                           [&](const QString &name) { return model->rowOf(name) >= 0; });
    };
    const bool all = spinUntil(
        [&] {
            return model->totalCount() >= before + arriving / 2 && !live->busy() && allListed();
        },
        30'000);
    const double listedMs = double(timer.nsecsElapsed()) / 1e6;
    spinUntil([&] { return !live->busy(); });
    probe.stop();
    std::printf("burst of %d files (%.0f MB) moved in by another process in %.0f ms; listed "
                "%s after %.0f ms; longest event-loop wait %.1f ms (goal: under 50 ms)\n",
                arriving, double(burst.bytes) / 1e6, movedMs, all ? "all" : "NOT all", listedMs,
                double(probe.longestNs) / 1e6);
    if (!all) {
        int missing = 0;
        for (const QString &name : burst.fileNames)
            missing += model->rowOf(name) < 0 ? 1 : 0;
        std::printf("listed %d; files in the folder %lld; staged names not listed %d\n",
                    model->totalCount(),
                    qlonglong(QDir(data).entryList(QDir::Files | QDir::Hidden).size()), missing);
    }
    return all ? 0 : 1;
}
