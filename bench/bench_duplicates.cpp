// Finding the likely duplicates among 32,767 contacts (the phone-card book: 5,000 with a 30 KB
// photo, two further phones and e-mails each), from the list's index as the Duplicates window
// does: the index read once, then the search timed, median of the rounds.
//     bench_duplicates [contacts=32767] [rounds=5]
#include "SampleContacts.h"
#include "duplicates/DuplicateFinder.h"
#include "search/ContactListModel.h"
#include "storage/ContactFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/DalvorData/");
    QDir().mkpath(folder);
    const SampleContacts book =
        SampleContacts::write(folder, count, 1, SampleContacts::phoneCards());
    std::printf("%d contacts, %.1f MB\n", int(book.fileNames.size()), double(book.bytes) / 1e6);

    ContactListModel model;
    model.setContacts(ContactFolder(folder).list());
    model.startIndexing(folder);
    while (!model.indexReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("index %.1f MB\n", double(model.indexBytes()) / 1e6);

    std::vector<double> wall;
    std::vector<double> cpu;
    qsizetype groups = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMs();
        groups = DuplicateFinder::find(model.matchKeys()).size();
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("duplicates found: %lld groups; median %.1f ms (CPU %.1f ms), goal: under 2 s\n",
                qlonglong(groups), wall[wall.size() / 2], cpu[cpu.size() / 2]);
    return 0;
}
