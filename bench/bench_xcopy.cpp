// Backs up a data folder of contact files the way the backup window does, and copies the same
// folder with `cp -a`, alternating which goes first; prints both times and their ratio.
//
//   bench_xcopy [files] [rounds]      (defaults: 32767 files, 5 rounds)
//
// Build it without sanitizers for figures worth reading:
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDALVOR_BUILD_BENCH=ON
//         -DDALVOR_BUILD_TESTS=OFF
//   cmake --build build-bench --target bench_xcopy

#include "backup/vbXCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// The switches the backup window runs with: /H /R /Y /K /S.
vbXCopy::XCopyOptions windowSwitches()
{
    vbXCopy::XCopyOptions options;
    options.HiddenSystem = true;
    options.ReadOnlyOverwrite = true;
    options.NoPrompt = true;
    options.KeepReadOnly = true;
    options.SubDirs = true;
    return options;
}

// A contact file as the program writes it: one section per field, Windows-1252, CR LF.
QByteArray contact(int n)
{
    const QByteArray id = QByteArray::number(n);
    const std::pair<const char *, QByteArray> fields[] = {
        {"Name", "Given" + id},
        {"Surname", "Surname" + id},
        {"Company", "Company " + id + " Ltd"},
        {"Address1", id + " High Street"},
        {"Address2", "Flat " + id},
        {"Town", "Town"},
        {"County", "County"},
        {"PostCode", "AB1 2CD"},
        {"Email", "given" + id + "@example.com"},
        {"Phone", "01234 " + id},
        {"Mobile", "07700 " + id},
        {"Fax", "01234 9" + id},
        {"WebSite", "www.example.com/" + id},
        {"Notes", "A note about contact " + id},
    };
    QByteArray text;
    for (const auto &[key, value] : fields)
        text += '[' + QByteArray(key) + "]\r\n" + key + '=' + value + "\r\n";
    return text;
}

qint64 timeCp(const QString &from, const QString &to)
{
    ::sync();
    QElapsedTimer timer;
    timer.start();
    if (QProcess::execute("cp", {"-a", from, to}) != 0)
        qFatal("cp -a failed");
    return timer.nsecsElapsed();
}

qint64 timeXCopy(const QString &from, const QString &to)
{
    ::sync();
    QElapsedTimer timer;
    timer.start();
    if (vbXCopy::XCopyFolder(from, to, windowSwitches()) < 0)
        qFatal("XCopyFolder failed");
    return timer.nsecsElapsed();
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int files = args.size() > 1 ? args[1].toInt() : 32767;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;

    QTemporaryDir root;
    const QString db = root.path() + "/app/Data/db";
    const QString data = db + "/DalvorData/";
    QDir().mkpath(data);
    for (int i = 1; i <= files; ++i) {
        QFile file(data + QStringLiteral("Given%1 Surname%1").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(contact(i)) < 0)
            qFatal("cannot write the data folder");
    }
    std::printf("data folder: %d contact files in %s\n", files, qPrintable(data));

    std::vector<qint64> cp, xcopy;
    for (int round = 0; round < rounds; ++round) {
        const QString cpTo = root.path() + "/cp";
        const QString xTo = root.path() + "/xcopy/";
        QDir().mkpath(cpTo);
        QDir().mkpath(xTo);
        if (round % 2) {
            xcopy.push_back(timeXCopy(db + '/', xTo));
            cp.push_back(timeCp(db, cpTo));
        } else {
            cp.push_back(timeCp(db, cpTo));
            xcopy.push_back(timeXCopy(db + '/', xTo));
        }
        if (vbXCopy::CountEntries(xTo + "DalvorData").value_or(-1) != files ||
            vbXCopy::CountEntries(cpTo + "/db/DalvorData").value_or(-1) != files)
            qFatal("a copy is incomplete");
        std::printf("round %d: cp -a %.3f s, XCopyFolder %.3f s\n", round + 1, cp.back() / 1e9,
                    xcopy.back() / 1e9);
        QDir(cpTo).removeRecursively();
        QDir(xTo).removeRecursively();
    }
    const double cpMedian = median(cp) / 1e9;
    const double xMedian = median(xcopy) / 1e9;
    std::printf("median: cp -a %.3f s, XCopyFolder %.3f s, ratio %.2f (target at most 1.5)\n",
                cpMedian, xMedian, xMedian / cpMedian);
    return 0;
}
