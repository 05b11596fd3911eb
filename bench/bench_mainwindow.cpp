// Start-up of the main window with a full address book: from making the window to its sorted list
// on screen, against `ls -f <folder> | sort -f` on the same folder in the same run.
//     bench_mainwindow [contacts=32767] [rounds=5]
#include "addressbook/Address_Contact_Manager.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int contacts = argc > 1 ? atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? atoi(argv[2]) : 5;

    TempAppFolder folder;
    for (int i = 0; i < contacts; ++i) {
        const QString given = QStringLiteral("Given%1").arg((i * 7919) % contacts);
        const QString surname = QStringLiteral("Surname%1").arg(i);
        folder.writeContact(given + u' ' + surname,
                            "[Name]\r\nName=" + given.toLatin1() + "\r\n[Surname]\r\nSurName=" +
                                surname.toLatin1() + "\r\n[Phone]\r\nPhone=0123 456 789\r\n");
    }
    const long rssBefore = peakRssKb();

    std::vector<double> window;
    std::vector<double> shell;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *w = new Address_Contact_Manager;
        w->show();
        QCoreApplication::processEvents();
        window.push_back(timer.nsecsElapsed() / 1e6);
        if (w->entryCount() != contacts)
            qFatal("listed %d of %d contacts", w->entryCount(), contacts);
        delete w;

        timer.restart();
        QProcess::execute(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("ls -f '%1' | sort -f > /dev/null").arg(folder.dataFolder())});
        shell.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double w = median(window);
    const double s = median(shell);
    printf(
        "%d contacts, median of %d rounds: window %.1f ms, ls -f | sort -f %.1f ms, ratio %.2f\n",
        contacts, rounds, w, s, w / s);
    printf("peak RSS: %ld KiB before the window, %ld KiB after (%ld KiB for the window)\n",
           rssBefore, peakRssKb(), peakRssKb() - rssBefore);
    return 0;
}
