// Import speed and memory against abook, on the file systems given:
//
//   bench_import FOLDER...   (bench/peers.sh runs it on a tmpfs and on ext4)
//   bench_import --write-file FILE   only writes the file (to profile an import of it)
//
// Writes a vCard 3.0 file of 32,767 cards (5% with a 20 KB JPEG photo, folded as phones fold
// it; about 62 MB) into each FOLDER, then, side by side in this one process, five times each in
// alternating order:
//   - `dalvor --data-dir NEW --import FILE` into an empty book (the Release build's program),
//   - `abook --convert --informat vcard --infile FILE --outformat abook --outfile OUT`,
// each a child process whose wall time, processor time (user + system) and peak resident memory
// (ru_maxrss, from wait4) are taken. Then one card (a new contact) is imported into the book of
// 32,767 contacts and into an empty book, seven times each, alternating. Medians are printed,
// with the ratios the goals name.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCards = 32767;
constexpr int kPhotoEvery = 20; // 5%
constexpr qsizetype kPhotoBytes = 20 * 1024;

struct Run {
    double wall = 0; // s
    double cpu = 0;  // s, user + system
    double peakMiB = 0;
    int status = -1;
};

// Runs the program as a child and waits for it; its output goes to /dev/null.
Run runChild(const QStringList &args)
{
    std::vector<QByteArray> owned;
    for (const QString &a : args)
        owned.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) {
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    Run run;
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    run.wall = double(t.nsecsElapsed()) / 1e9;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    for (qsizetype at = 0; at < line.size(); at += at == 0 ? 75 : 74) {
        if (at > 0)
            out += "\r\n ";
        out += line.mid(at, at == 0 ? 75 : 74);
    }
    return out + "\r\n";
}

QByteArray cardText(int i, const QByteArray &photo)
{
    static const char *given[] = {"Anna", "Jürgen", "Zoë", "Marc", "Ingrid", "José", "Wei", "Olga"};
    static const char *family[] = {"Müller", "Smith", "Nováková", "Dubois", "O'Brien", "García"};
    const QByteArray n = QByteArray::number(i);
    const QByteArray g = QByteArray(given[i % 8]) + n;
    const QByteArray f = QByteArray(family[i % 6]);
    QByteArray c = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + f + ";" + g + ";;;\r\nFN:" + g + " " + f +
                   "\r\nORG:Company " + QByteArray::number(i % 997) +
                   ";Sales\r\nTITLE:Manager\r\nTEL;TYPE=CELL:+44 7700 9" + n +
                   "\r\nTEL;TYPE=WORK,VOICE:+44 20 7946 0" + n + "\r\nEMAIL;TYPE=INTERNET:" + g +
                   "@example.org\r\nEMAIL;TYPE=WORK:" + g + "@work.example\r\nADR;TYPE=HOME:;;" +
                   n + " High Street;Cambridge;Cambs;CB1 " + n +
                   ";United Kingdom\r\nURL:https://example.org/" + n + "\r\nBDAY:19" +
                   QByteArray::number(50 + i % 50) + "-0" + QByteArray::number(1 + i % 9) + "-1" +
                   QByteArray::number(i % 9) + "\r\nCATEGORIES:Friends,Work\r\nNOTE:Met at " +
                   "the conference\\, table " + n + "\r\nUID:urn:uuid:bench-" + n + "\r\n";
    if (i % kPhotoEvery == 0)
        c += folded("PHOTO;ENCODING=b;TYPE=JPEG:" + photo);
    return c + "END:VCARD\r\n";
}

bool writeFile(const QString &path, qint64 *bytes)
{
    QRandomGenerator random(26);
    QByteArray jpeg(kPhotoBytes, Qt::Uninitialized);
    for (char &c : jpeg)
        c = char(random.bounded(256));
    jpeg[0] = char(0xFF);
    jpeg[1] = char(0xD8);
    const QByteArray photo = jpeg.toBase64();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < kCards; ++i)
        if (file.write(cardText(i, photo)) < 0)
            return false;
    *bytes = file.size();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString dalvor = QStringLiteral(DALVOR_PROGRAM);
    const QStringList roots = app.arguments().mid(1);
    if (roots.size() == 2 && roots[0] == QStringLiteral("--write-file")) {
        qint64 bytes = 0;
        return writeFile(roots[1], &bytes) ? 0 : 1;
    }
    if (roots.isEmpty()) {
        out << "usage: bench_import FOLDER... (a tmpfs, an ext4 folder)\n";
        return 2;
    }
    for (const QString &root : roots) {
        QDir base(root);
        const QString work = base.filePath(QStringLiteral("bench_import"));
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        QDir dir(work);
        const QString file = dir.filePath(QStringLiteral("cards.vcf"));
        qint64 bytes = 0;
        if (!writeFile(file, &bytes)) {
            out << "cannot write " << file << "\n";
            return 1;
        }
        out << root << ": " << kCards << " cards, " << bytes / 1e6 << " MB\n";
        out.flush();

        std::vector<double> dWall, dCpu, dPeak, aWall, aCpu, aPeak;
        QString book;
        for (int round = 0; round < 5; ++round) {
            const QString data = dir.filePath(QStringLiteral("book%1").arg(round));
            const auto dalvorRun = [&] {
                const Run r = runChild({dalvor, "--data-dir", data, "--import", file});
                if (r.status != 0)
                    out << "  dalvor ended with " << r.status << "\n";
                dWall.push_back(r.wall);
                dCpu.push_back(r.cpu);
                dPeak.push_back(r.peakMiB);
            };
            const auto abookRun = [&] {
                // abook never writes over a file that is there.
                QFile::remove(dir.filePath(QStringLiteral("out.abook")));
                const Run r = runChild({"abook", "--convert", "--informat", "vcard", "--infile",
                                        file, "--outformat", "abook", "--outfile",
                                        dir.filePath(QStringLiteral("out.abook"))});
                if (r.status != 0)
                    out << "  abook ended with " << r.status << "\n";
                aWall.push_back(r.wall);
                aCpu.push_back(r.cpu);
                aPeak.push_back(r.peakMiB);
            };
            if (round % 2 == 0) {
                dalvorRun();
                abookRun();
            } else {
                abookRun();
                dalvorRun();
            }
            if (round == 0)
                book = data;
            else
                QDir(data).removeRecursively();
        }
        out << "  dalvor --import: " << median(dWall) << " s wall, " << median(dCpu)
            << " s CPU, peak " << median(dPeak) << " MiB\n"
            << "  abook --convert: " << median(aWall) << " s wall, " << median(aCpu)
            << " s CPU, peak " << median(aPeak) << " MiB\n"
            << "  dalvor / abook: " << median(dWall) / median(aWall) << "x wall, "
            << median(dCpu) / median(aCpu) << "x CPU (medians of 5)\n";
        out.flush();

        // One new card into the full book and into an empty one (made by a first import, its
        // contact then removed, so both have their folders and settings).
        const QString empty = dir.filePath(QStringLiteral("empty"));
        std::vector<double> full1, empty1;
        for (int i = 0; i < 8; ++i) {
            const QString one = dir.filePath(QStringLiteral("one%1.vcf").arg(i));
            QFile f(one);
            if (!f.open(QIODevice::WriteOnly) ||
                f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Newcomer;Nora" + QByteArray::number(i) +
                        ";;;\r\nTEL;TYPE=CELL:+44 7700 900" + QByteArray::number(i) +
                        "\r\nUID:urn:uuid:new-" + QByteArray::number(i) + "\r\nEND:VCARD\r\n") < 0)
                return 1;
            f.close();
            const Run a = runChild({dalvor, "--data-dir", book, "--import", one});
            const Run b = runChild({dalvor, "--data-dir", empty, "--import", one});
            QDir(empty + QStringLiteral("/Data/db/DalvorData")).removeRecursively();
            if (a.status != 0 || b.status != 0)
                out << "  one card: exit " << a.status << ", " << b.status << "\n";
            if (i == 0)
                continue; // the empty book's folders are made by the first
            full1.push_back(a.wall);
            empty1.push_back(b.wall);
        }
        out << "  one card into " << kCards << " contacts: " << median(full1) * 1e3
            << " ms, into an empty book: " << median(empty1) * 1e3
            << " ms, ratio: " << median(full1) / median(empty1) << " (medians of 7)\n";
        // The same without the kept index: every file is read once, as after an upgrade.
        QFile::remove(book + QStringLiteral("/Import-index"));
        const QString one = dir.filePath(QStringLiteral("one0.vcf"));
        const Run cold = runChild({dalvor, "--data-dir", book, "--import", one});
        out << "  one card into " << kCards << " contacts with no index kept: " << cold.wall * 1e3
            << " ms (reads every file once)\n";
        out.flush();
        dir.removeRecursively();
    }
    return 0;
}
