// The cost of keeping earlier versions. "bench_history [folder]" (a tmpfs such as /dev/shm, or a
// folder on a disk):
//  save   a Save (ContactStore::write of one changed field) with the history and without it,
//         medians of many, for a contact only its owner reads (its version a second link to the
//         replaced file) and one others may read too (its version a copy);
//  space  the history of a sample of contacts, each saved 20 times, as written on the disk (the
//         files' bytes and the blocks they take), and that extrapolated to 32,767 contacts.
#include "SampleContacts.h"
#include "history/ContactHistory.h"
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "storage/ReplacedVersions.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr int kSaves = 401;
constexpr int kVersions = 20;
constexpr int kBookSize = 32767;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double medianMicros(QList<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    return double(nanos[nanos.size() / 2]) / 1000.0;
}

// The median of kSaves saves of one contact, each changing its phone.
double saveMedian(const ContactStore &store, const QString &fileName)
{
    ContactRecord record = store.lookup(fileName).record;
    QList<qint64> nanos;
    QElapsedTimer timer;
    for (int i = 0; i < kSaves; ++i) {
        record[ContactField::Phone] = QStringLiteral("0113 496 %1").arg(i, 4, 10, QChar(u'0'));
        timer.start();
        const StoreResult result = store.write(fileName, record);
        nanos.append(timer.nsecsElapsed());
        if (!result.ok()) {
            out() << "save failed: " << result.reason << Qt::endl;
            return -1;
        }
    }
    return medianMicros(nanos);
}

void saveCost(const QString &base)
{
    for (const bool ownerOnly : {true, false}) {
        QTemporaryDir app(base + QStringLiteral("/bench-history-XXXXXX"));
        DB_Module::setAppFolder(app.path());
        const ContactStore store;
        store.ensureDataFolder();
        const SampleContacts book = SampleContacts::write(store.dataFolder(), 1, 7);
        const QString name = book.fileNames.first();
        QFile::setPermissions(store.pathOf(name), ownerOnly
                                                      ? QFile::ReadOwner | QFile::WriteOwner
                                                      : QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup | QFile::ReadOther);
        // Alternating rounds, so a slower spell of a shared machine meets both alike.
        QList<double> without, with;
        for (int round = 0; round < 3; ++round) {
            ReplacedVersions::setKeeper({});
            without.append(saveMedian(store, name));
            ContactHistory::install();
            with.append(saveMedian(store, name));
            ContactHistory().prune(kVersions, 365);
        }
        std::sort(without.begin(), without.end());
        std::sort(with.begin(), with.end());
        out() << "save of " << QFileInfo(store.pathOf(name)).size() << " bytes, "
              << (ownerOnly ? "owner-only (version linked)" : "readable by others (version copied)")
              << ": without history " << QString::number(without[1], 'f', 1) << " us, with "
              << QString::number(with[1], 'f', 1) << " us, "
              << QString::number(with[1] / without[1], 'f', 2) << "x (medians of " << kSaves
              << ", middle of 3 rounds)" << Qt::endl;
        ReplacedVersions::setKeeper({});
    }
}

void space(const QString &base, int sample)
{
    QTemporaryDir app(base + QStringLiteral("/bench-history-XXXXXX"));
    DB_Module::setAppFolder(app.path());
    const ContactStore store;
    store.ensureDataFolder();
    SampleContacts::Details details = SampleContacts::phoneCards();
    // The phone book's share of photos, in the sample.
    details.photos = int(qint64(details.photos) * sample / kBookSize);
    const SampleContacts book = SampleContacts::write(store.dataFolder(), sample, 3, details);
    for (const QString &name : book.fileNames)
        QFile::setPermissions(store.pathOf(name), QFile::ReadOwner | QFile::WriteOwner);
    ContactHistory::install();
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : book.fileNames) {
        ContactRecord record = store.lookup(name).record;
        for (int v = 0; v < kVersions; ++v) {
            record[ContactField::Phone] = QStringLiteral("0113 496 %1").arg(v, 4, 10, QChar(u'0'));
            if (!store.write(name, record).ok()) {
                out() << "save failed" << Qt::endl;
                return;
            }
        }
    }
    const qint64 ms = timer.elapsed();
    ReplacedVersions::setKeeper({});
    const ContactHistory history;
    qint64 blocks = 0;
    qint64 files = 0;
    QDirIterator it(history.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat st {};
        if (::stat(QFile::encodeName(it.next()).constData(), &st) == 0) {
            blocks += qint64(st.st_blocks) * 512;
            ++files;
        }
    }
    const qint64 bytes = history.spaceUsed();
    const double scale = double(kBookSize) / sample;
    out() << "space: " << sample << " contacts (" << book.photos << " with a photo, "
          << book.bytes / 1024 << " KiB of contact files) saved " << kVersions << " times each in "
          << ms << " ms: " << files << " versions, " << bytes / 1024 << " KiB of bytes, "
          << blocks / 1024 << " KiB of blocks on the disk; for " << kBookSize
          << " contacts: " << QString::number(bytes * scale / (1024.0 * 1024.0), 'f', 0)
          << " MiB of bytes, " << QString::number(blocks * scale / (1024.0 * 1024.0), 'f', 0)
          << " MiB of blocks (measured sample, extrapolated)" << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString base = args.size() > 1 ? args[1] : QDir::tempPath();
    const int sample = args.size() > 2 ? args[2].toInt() : 1024;
    out() << "in " << base << Qt::endl;
    saveCost(base);
    space(base, sample);
    return 0;
}
