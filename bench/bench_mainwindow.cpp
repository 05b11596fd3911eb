// Start-up of the main window with a full address book, as a person sees it: from making the
// window to the first frame painted with the sorted list in it, less the same with no contacts,
// against `ls -f <folder> | sort -f` on the same folder in the same run. The book is the phone
// book of SampleContacts::phoneCards (32,767 contacts, 5,000 with a 30 KB photo): the list reads
// names only, so photos must cost it nothing.
//     bench_mainwindow [contacts=32767] [rounds=5]
// In process and off screen: the window's own share. bench_firstpaint times the real program, as
// a person sees it, to the first frame on an X screen.
#include "SampleContacts.h"
#include "addressbook/Address_Contact_Manager.h"
#include "storage/DB_Module.h"
#include "support/TempAppFolder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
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

// Notes when the list's rows are first painted.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from making the window until its list is painted once; the window's entry count.
double firstFrame(const TempAppFolder &folder, int *entries)
{
    DB_Module::setAppFolder(folder.path());
    QElapsedTimer timer;
    timer.start();
    auto *w = new Address_Contact_Manager;
    FirstPaint paint;
    w->findChild<QListView *>(QStringLiteral("List1"))->viewport()->installEventFilter(&paint);
    w->show();
    while (!paint.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint event has been handled when the loop comes back.
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    *entries = w->entryCount();
    delete w;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int contacts = argc > 1 ? atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? atoi(argv[2]) : 5;

    TempAppFolder book;
    TempAppFolder empty;
    const SampleContacts sample =
        SampleContacts::write(book.dataFolder(), contacts, 1, SampleContacts::phoneCards());
    printf("%d contacts, %.1f MiB of contact files, %d with a photo\n", contacts,
           sample.bytes / 1048576.0, sample.photos);
    const QString bookData = book.dataFolder();
    const long rssBefore = peakRssKb();

    std::vector<double> full, none, shell;
    for (int round = 0; round < rounds; ++round) {
        int entries = 0;
        none.push_back(firstFrame(empty, &entries));
        full.push_back(firstFrame(book, &entries));
        if (entries != contacts)
            qFatal("listed %d of %d contacts", entries, contacts);

        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("ls -f '%1' | sort -f > /dev/null").arg(bookData)});
        shell.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double list = median(full) - median(none);
    printf("median of %d rounds: first frame with the list %.1f ms, with no contacts %.1f ms: "
           "list %.1f ms; ls -f | sort -f %.1f ms; ratio %.2f\n",
           rounds, median(full), median(none), list, median(shell), list / median(shell));
    printf("peak RSS: %ld KiB before the window, %ld KiB after (%ld KiB for the window)\n",
           rssBefore, peakRssKb(), peakRssKb() - rssBefore);
    return 0;
}
