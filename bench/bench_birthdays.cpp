// The upcoming birthdays of a made-up book: 32,767 contacts, 5,000 of them with a 30 KB photo, all
// with two further phones and e-mails in their kept vCard lines, and a birthday on every second
// one (a third of those without a year). Times the list as the window and --birthdays make it:
// the folder read (BirthdayReader::read) and the list of the next 30 days, median of the rounds
// with the files in the page cache, and the first round. Then the window as the main window opens
// it, its birthdays taken from the list's index: from the click to the list painted.
//     bench_birthdays [contacts=32767] [rounds=7]
#include "birthdays/BirthdayList.h"
#include "birthdays/BirthdayReader.h"
#include "birthdays/BirthdaysWindow.h"
#include "search/ContactListModel.h"
#include "storage/ContactFolder.h"
#include "storage/RegularFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <vector>

namespace {

QByteArray contactFile(int i, QRandomGenerator &random, const QByteArray &photo)
{
    const QByteArray n = QByteArray::number(i);
    QByteArray text = "[Name]\r\nName=Given" + n + "\r\n[Surname]\r\nSurName=Family" + n +
                      "\r\n[Company]\r\nCompany=Firm " + n + "\r\n[Address1]\r\nAddress1=" + n +
                      " High Street\r\n[Town]\r\nTown=Leeds\r\n[Phone]\r\nPhone=+44 113 " + n +
                      "\r\n[Email]\r\nEmail=given" + n + "@example.org\r\n[vCard]\r\n";
    int key = 1;
    const auto line = [&](const QByteArray &content) {
        text += QByteArray::number(key++) + '=' + content + "\r\n";
    };
    line("UID:urn:uuid:00000000-0000-4000-8000-" + n.rightJustified(12, '0'));
    line("TEL;TYPE=work:+44 20 7946 " + n);
    line("TEL;TYPE=home:+44 161 496 " + n);
    line("EMAIL;TYPE=work:work" + n + "@example.com");
    line("EMAIL;TYPE=home:home" + n + "@example.net");
    if (i < 5000)
        line("PHOTO:data:image/jpeg;base64," + photo);
    if (i % 2 == 0) {
        const QDate day = QDate(2001, 1, 1).addDays(random.bounded(365));
        const int year = 1940 + random.bounded(70);
        line(i % 3 == 0 ? "BDAY:--" + day.toString("MMdd").toLatin1()
                        : "BDAY:" + QByteArray::number(year) + day.toString("MMdd").toLatin1());
    }
    line("TITLE:Engineer");
    return text;
}

// The CPU time of the whole process (every thread), which a loaded machine does not stretch.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? atoi(argv[2]) : 7;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/DalvorData/");
    QDir().mkpath(folder);
    QRandomGenerator random(1);
    // 30 KB of base64, as a phone's small JPEG gives.
    QByteArray photo(30 * 1024, 'A');
    for (char &c : photo)
        c = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[random.bounded(64)];
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("Given%1 Family%1").arg(i));
        const QByteArray text = contactFile(i, random, photo);
        bytes += text.size();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
    }
    std::printf("%d contacts, %.1f MB, %d threads\n", count, bytes / 1e6,
                QThread::idealThreadCount());

    // The first round reads every file and keeps what it found; the others look at the stamps.
    const QString cache = dir.path() + QStringLiteral("/Birthdays-cache");
    std::vector<double> times;
    std::vector<double> cpu;
    int listed = 0;
    qsizetype withBirthday = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMs();
        const BirthdayReader::Result read = BirthdayReader::read(folder, cache);
        const QList<UpcomingBirthday> list =
            BirthdayList::upcoming(read.birthdays, QDate::currentDate(), 30);
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
        listed = int(list.size());
        withBirthday = read.birthdays.size();
        std::printf("round %d: %.1f ms (CPU %.1f ms)\n", round + 1, times.back(), cpu.back());
    }
    // Where the time goes, on this thread alone: the files read, then each one's birthday found.
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QElapsedTimer timer;
        timer.start();
        std::vector<QByteArray> all;
        for (const QString &name : files)
            all.push_back(RegularFile::read(folder + name).bytes);
        const double readMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        int found = 0;
        for (const QByteArray &bytes : all)
            found += BirthdayReader::birthdayIn(bytes).isValid();
        timer.restart();
        qint64 sizes = 0;
        for (const QString &name : files) {
            struct stat st {};
            if (::stat(QFile::encodeName(folder + name).constData(), &st) == 0)
                sizes += st.st_size;
        }
        std::printf("one thread: %.1f ms to stat the files\n", timer.nsecsElapsed() / 1e6);
        timer.restart();
        const QStringList again = QDir(folder).entryList(QDir::Files);
        std::printf("one thread: %.1f ms to list the folder\n", timer.nsecsElapsed() / 1e6);
        std::printf("one thread: %.1f ms to read the files, %.1f ms to find %d birthdays\n", readMs,
                    timer.nsecsElapsed() / 1e6, found);
    }
    std::printf("birthdays read: %lld, listed for 30 days: %d\n", qlonglong(withBirthday), listed);

    // The window from the main window: the index read once, then each opening lists from it.
    ContactListModel model;
    model.setContacts(ContactFolder(folder).list());
    QElapsedTimer indexTimer;
    indexTimer.start();
    model.startIndexing(folder);
    while (!model.indexReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("index of all fields read in %.1f ms\n", indexTimer.nsecsElapsed() / 1e6);
    std::vector<double> listTimes;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QList<UpcomingBirthday> list = BirthdayList::upcoming(
            BirthdayReader::fromLines(model.birthdayLines()), QDate::currentDate(), 30);
        listTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("of which the list from the index: median %.1f ms\n", median(listTimes));
    std::vector<double> windowTimes;
    int windowRows = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new BirthdaysWindow(folder);
        window->setSource([&model] { return BirthdayReader::fromLines(model.birthdayLines()); });
        window->reload();
        window->show();
        // Painted as the screen would get it.
        window->grab();
        windowTimes.push_back(timer.nsecsElapsed() / 1e6);
        windowRows = window->List_Birthdays->topLevelItemCount();
        delete window;
    }
    std::printf("window from the index: first %.1f ms, median %.1f ms, %d rows (goal: under "
                "200 ms)\n",
                windowTimes.front(), median(windowTimes), windowRows);
    std::printf("upcoming birthdays: first %.1f ms, median %.1f ms, median CPU %.1f ms on all "
                "threads (goal: under 200 ms)\n",
                times.front(), median(times), median(cpu));
    return 0;
}
