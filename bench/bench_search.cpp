// The search of the contact list with a made-up book of 32,767 contacts as a phone holds them
// (SampleContacts::phoneCards: 5,000 with a 30 KB photo, two further phones and e-mails each):
//  (a) a keystroke to the filtered rows, median per key while a word is typed, for name words
//      (before and after the index is read), for words of other fields and of the kept card
//      lines (nickname, title, further e-mails and phones, groups);
//  (b) the index built: time, and the longest the GUI event loop waited meanwhile (a 5 ms timer);
//  (c) the index's memory against the size of the contact files;
//  (d) the real program started with the book until its window is shown, less the same with no
//      contacts, against `ls -f | sort -f` on the folder, in both orders.
//     bench_search [contacts=32767] [rounds=5]
#include "SampleContacts.h"
#include "search/ContactListModel.h"
#include "search/ContactSort.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long vmRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Types the word key by key; the time of each key covers the filter and the rows a list of 31
// visible rows asks for.
std::vector<double> typeWord(ContactListModel &model, const QString &word, int *matches,
                             std::vector<double> *cpu)
{
    std::vector<double> keys;
    model.setQuery(QString());
    for (qsizetype i = 1; i <= word.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuAt = threadCpuMs();
        model.setQuery(word.first(i));
        for (int row = 0; row < std::min(31, model.rowCount()); ++row)
            model.data(model.index(row), Qt::DisplayRole);
        keys.push_back(timer.nsecsElapsed() / 1e6);
        cpu->push_back(threadCpuMs() - cpuAt);
    }
    *matches = model.rowCount();
    return keys;
}

void typeWords(ContactListModel &model, const char *what, const QStringList &words)
{
    std::vector<double> all;
    std::vector<double> allCpu;
    for (const QString &word : words) {
        int matches = 0;
        std::vector<double> cpu;
        const std::vector<double> keys = typeWord(model, word, &matches, &cpu);
        printf("    %-14s median %6.2f ms (processor %6.2f ms), slowest key %6.2f ms (processor "
               "%6.2f ms), %d matches\n",
               qPrintable(word), median(keys), median(cpu),
               *std::max_element(keys.begin(), keys.end()),
               *std::max_element(cpu.begin(), cpu.end()), matches);
        all.insert(all.end(), keys.begin(), keys.end());
        allCpu.insert(allCpu.end(), cpu.begin(), cpu.end());
    }
    printf("  %s: median per key %.2f ms (processor %.2f ms) over %zu keys\n", what, median(all),
           median(allCpu), all.size());
}

// The program from its start until it says its window is shown.
double programStart(const QString &appFolder)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DALVOR_REPORT_SHOWN"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(DALVOR_PROGRAM), {QStringLiteral("--data-dir"), appFolder});
    QByteArray err;
    while (!err.contains("dalvor: window shown")) {
        if (!program.waitForReadyRead(60000))
            qFatal("the program did not show its window: %s", err.constData());
        err += program.readAllStandardError();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    program.kill();
    program.waitForFinished();
    return ms;
}

double shellListing(const QString &dataFolder)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("ls -f '%1' | sort -f > /dev/null").arg(dataFolder)});
    return timer.nsecsElapsed() / 1e6;
}

void startUp(const TempAppFolder &book, int rounds)
{
    TempAppFolder empty;
    for (const char *order : {"FirstName", "Surname"}) {
        const QByteArray settings =
            QByteArray("[DataSource]\r\nlogon=2\r\n[Options]\r\nListOrder=") + order + "\r\n";
        book.writeSettings(settings);
        empty.writeSettings(settings);
        std::vector<double> full, none, shell;
        for (int round = 0; round < rounds; ++round) {
            full.push_back(programStart(book.path()));
            none.push_back(programStart(empty.path()));
            shell.push_back(shellListing(book.dataFolder()));
        }
        const double list = median(full) - median(none);
        printf("  %-9s start %.0f ms, with no contacts %.0f ms: list %.0f ms; ls -f | sort -f "
               "%.1f ms; ratio %.2f\n",
               order, median(full), median(none), list, median(shell), list / median(shell));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // the sample photo is made as a JPEG
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? atoi(argv[1]) : 32767;
    const int rounds = argc > 2 ? atoi(argv[2]) : 5;

    TempAppFolder book;
    const SampleContacts sample =
        SampleContacts::write(book.dataFolder(), count, 1, SampleContacts::phoneCards());
    printf("%d contacts, %.1f MiB of contact files (%d with a photo, %d birthdays, %lld groups)\n",
           count, sample.bytes / 1048576.0, sample.photos, sample.birthdays,
           static_cast<long long>(sample.groups.size()));

    QElapsedTimer timer;
    timer.start();
    double cpuAt = threadCpuMs();
    const std::vector<qsizetype> order = contactSortOrder(sample.fileNames);
    printf("the first-name sort alone: %.1f ms (processor of this thread %.1f ms)\n",
           timer.nsecsElapsed() / 1e6, threadCpuMs() - cpuAt);

    ContactListModel model;
    timer.restart();
    cpuAt = threadCpuMs();
    model.setContacts(sample.fileNames);
    printf("setContacts, first-name order: %.1f ms (processor %.1f ms)\n",
           timer.nsecsElapsed() / 1e6, threadCpuMs() - cpuAt);
    timer.restart();
    cpuAt = threadCpuMs();
    model.setOrder(ContactOrder::Surname);
    printf("first switch to surname order: %.1f ms (processor %.1f ms)\n",
           timer.nsecsElapsed() / 1e6, threadCpuMs() - cpuAt);
    timer.restart();
    model.setOrder(ContactOrder::FirstName);
    model.setOrder(ContactOrder::Surname);
    model.setOrder(ContactOrder::FirstName);
    printf("three more switches: %.1f ms\n", timer.nsecsElapsed() / 1e6);

    printf("(a) keystrokes before the index is read (names only)\n");
    const QStringList nameWords = {"robinson", "norgaard", "jose", "van berg", "garcia"};
    typeWords(model, "name words", nameWords);

    // (b) and (c)
    const long rssBefore = vmRssKb();
    // The wall-clock gap between ticks also holds the time the loaded machine gave the thread to
    // others; the GUI thread's own processor time between ticks is what the index cost it.
    double longestGap = 0;
    double longestBusy = 0;
    double busyAt = threadCpuMs();
    QElapsedTimer gap;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, gap.nsecsElapsed() / 1e6);
        gap.restart();
        const double now = threadCpuMs();
        longestBusy = std::max(longestBusy, now - busyAt);
        busyAt = now;
    });
    QEventLoop loop;
    // A while after the index is taken in, so the ticks also measure the GUI thread's share.
    double buildMs = 0;
    QObject::connect(&model, &ContactListModel::indexReadyChanged, &loop, [&] {
        buildMs = timer.nsecsElapsed() / 1e6;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
    });
    timer.restart();
    timespec processAt{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processAt);
    gap.start();
    ticker.start();
    model.startIndexing(book.dataFolder());
    loop.exec();
    timespec processNow{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processNow);
    const double buildCpuMs = (processNow.tv_sec - processAt.tv_sec) * 1e3 +
                              (processNow.tv_nsec - processAt.tv_nsec) / 1e6;
    ticker.stop();
    printf("(b) index built in %.0f ms; longest wait of the event loop %.1f ms (timer of 5 ms), "
           "longest GUI thread processor time between ticks %.1f ms; processor time of all "
           "threads %.0f ms\n",
           buildMs, longestGap, longestBusy, buildCpuMs);
    const long rssAfter = vmRssKb();
    printf("(c) index %.1f MiB counted (%.2f x the files); resident memory grew %.1f MiB "
           "(%.2f x)\n",
           model.indexBytes() / 1048576.0, double(model.indexBytes()) / sample.bytes,
           (rssAfter - rssBefore) / 1024.0, (rssAfter - rssBefore) * 1024.0 / sample.bytes);

    printf("(a) keystrokes with the index read\n");
    typeWords(model, "name words", nameWords);
    typeWords(model, "other fields",
              {"hauptstrasse", "manchester", "0113 496", "berlin", "zuverlassig", "07700 9"});
    typeWords(model, "card lines",
              {"kiki", "geschaftsfuhrer", "work.example", "choir", "+44 20 5"});
    model.setGroup(QStringLiteral("Family"));
    typeWords(model, "in one group", {"robinson", "leeds", "+44 20 5"});
    model.setGroup({});
    model.setOrder(ContactOrder::Surname);
    typeWords(model, "surname order", {"robinson", "leeds"});

    printf("(d) start-up of the program (median of %d rounds)\n", rounds);
    startUp(book, rounds);
    return 0;
}
