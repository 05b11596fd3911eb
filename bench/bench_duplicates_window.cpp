// The Duplicates window finding among 32,767 contacts (the phone-card book, as bench_duplicates):
// how long from Find to the groups listed, and the longest the window's event loop waited
// meanwhile (goal: under 50 ms, the search under 2 s). A timer ticks every millisecond; the
// longest gap between its ticks is the longest the window could not answer. Median of the rounds.
//     bench_duplicates_window [contacts=32767] [rounds=5]
#include "SampleContacts.h"
#include "duplicates/DuplicatesWindow.h"
#include "search/ContactListModel.h"
#include "storage/ContactFolder.h"
#include "trash/ContactTrash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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

    DuplicatesWindow window{
        ContactTrash(dir.path() + QStringLiteral("/Trash"), ContactStore(folder))};
    window.setSource(
        [&]() -> std::optional<DuplicatesWindow::Contacts> { return model.matchKeys(); });
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> wall;
    std::vector<double> waits;
    qsizetype groups = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer since;
        double longest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
            since.restart();
        });
        QEventLoop loop;
        QObject::connect(&window, &DuplicatesWindow::found, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        // Find is pressed from the event loop, as the button would be, with the ticks running.
        QTimer::singleShot(5, &window, [&] {
            timer.start();
            window.find();
        });
        since.start();
        tick.start();
        loop.exec();
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The groups shown is the last wait: give it a tick to be measured.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        tick.stop();
        waits.push_back(longest);
        groups = window.groups().size();
        std::printf("round %d: %.1f ms, longest wait %.1f ms\n", round + 1, wall.back(), longest);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(waits.begin(), waits.end());
    std::printf("%lld groups listed; median %.1f ms (goal under 2 s), longest event-loop wait "
                "median %.1f ms, worst %.1f ms (goal under 50 ms)\n",
                qlonglong(groups), wall[wall.size() / 2], waits[waits.size() / 2], waits.back());
    return 0;
}
