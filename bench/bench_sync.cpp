// A first sync of 5,000 contacts into an empty address book, of 5,000 cards into an empty folder,
// and a sync with nothing changed, each against a real Radicale server on this machine: the time
// and the requests each takes, the bytes the sync state wrote, and one bare request's round trip.
// "bench_sync download [COUNT]": a first download of COUNT cards (32,767 unless told), put into
// Radicale's storage folder before it starts, into an empty folder; then vdirsyncer syncing the
// same address book into an empty folder of its own, in the same run. "bench_sync state [COUNT]":
// the bytes the sync state writes for a first upload of COUNT contacts.
#include "RadicaleServer.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "sync/CardDavSync.h"
#include "sync/DavXml.h"
#include "sync/SyncState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

SyncSummary syncFolder(const QString &appFolder, const QUrl &book, qint64 *ms)
{
    CardDavSync engine(appFolder + QStringLiteral("/Data/db/DalvorData/"));
    engine.setStateFile(appFolder + QStringLiteral("/CardDAV-state.json"));
    SyncSummary summary;
    QEventLoop loop;
    QObject::connect(&engine, &CardDavSync::finished, &loop, [&](const SyncSummary &s) {
        summary = s;
        loop.quit();
    });
    SyncSettings settings;
    settings.user = RadicaleServer::user();
    settings.addressBook = book.toString();
    QElapsedTimer timer;
    timer.start();
    engine.start(settings, RadicaleServer::password());
    loop.exec();
    *ms = timer.elapsed();
    return summary;
}

void report(const char *what, const SyncSummary &s, qint64 ms)
{
    static qint64 stateBytes = 0;
    const qint64 now = SyncState::bytesWrittenInProcess();
    std::printf("%-44s %8lld ms  %5d requests  fetched %d sent %d  state %.1f MB written%s\n", what,
                static_cast<long long>(ms), s.requests, s.fetched, s.sent,
                double(now - stateBytes) / 1e6, s.ok ? "" : "  FAILED");
    stateBytes = now;
    if (!s.ok)
        std::printf("  %s\n", qPrintable(s.failure));
    std::fflush(stdout); // each figure as soon as it is known: a long run may be stopped
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The first download of many cards, ours and vdirsyncer's, from one server.
int download(int count)
{
    RadicaleServer server;
    if (!server.start()) {
        std::printf("%s\n", qPrintable(server.error()));
        return 1;
    }
    const QUrl book = server.makeAddressBook();
    // The cards go straight into the collection's folder while the server is stopped: sending
    // them one by one would measure the server's writing, not the download.
    server.kill();
    const QString collection = server.storageFolder() + QStringLiteral("/collection-root/") +
                               RadicaleServer::user() + QStringLiteral("/contacts/");
    if (!QFile::exists(collection + QStringLiteral(".Radicale.props"))) {
        std::printf("no address book at %s\n", qPrintable(collection));
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-" + n + "\r\nFN:Person No" +
                                n + "\r\nN:No" + n + ";Person;;;\r\nEMAIL;TYPE=INTERNET:p" + n +
                                "@example.org\r\nTEL;TYPE=CELL:+44 7700 9" + n +
                                "\r\nADR;TYPE=HOME:;;" + n +
                                " High Street;London;;AB1 2CD;UK\r\nEND:VCARD\r\n";
        if (!writeFile(collection + QStringLiteral("card-%1.vcf").arg(i), card))
            return 1;
    }
    if (!server.start()) {
        std::printf("%s\n", qPrintable(server.error()));
        return 1;
    }
    std::printf("%d cards in Radicale on 127.0.0.1\n", count);
    // Radicale reads every card once to learn its ETag and keeps that in a cache: done before
    // either client, so neither pays it.
    // Asked again until it answers: each request may take longer than the client waits.
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    for (int attempt = 0; attempt < 40 && status != 207; ++attempt)
        status = server.request("PROPFIND", book, DavXml::etagPropfind(), {{"Depth", "1"}}).status;
    std::printf("%-44s %8lld ms  (status %d)\n", "the server's first listing (its cache)",
                static_cast<long long>(timer.elapsed()), status);
    std::fflush(stdout);
    if (status != 207)
        return 1;

    QTemporaryDir ours;
    QDir().mkpath(ours.path() + QStringLiteral("/Data/db/DalvorData"));
    qint64 ms = 0;
    report("Dalvor: cards into an empty folder", syncFolder(ours.path(), book, &ms), ms);
    std::printf("  contact files: %lld\n",
                static_cast<long long>(
                    QDir(ours.path() + QStringLiteral("/Data/db/DalvorData")).count() - 2));

    const QString vdirsyncer = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
    if (vdirsyncer.isEmpty()) {
        std::printf("vdirsyncer is not installed (bench/peers.sh installs it)\n");
        return 0;
    }
    QTemporaryDir theirs;
    QDir().mkpath(theirs.path() + QStringLiteral("/vdir"));
    const QString config = theirs.path() + QStringLiteral("/config");
    const QByteArray text = "[general]\nstatus_path = \"" + theirs.path().toUtf8() +
                            "/status/\"\n\n[pair contacts]\na = \"local\"\nb = "
                            "\"remote\"\ncollections = null\n\n[storage local]\ntype = "
                            "\"filesystem\"\npath = \"" +
                            theirs.path().toUtf8() +
                            "/vdir/\"\nfileext = \".vcf\"\n\n[storage remote]\ntype = "
                            "\"carddav\"\nurl = \"" +
                            book.toString().toUtf8() + "\"\nusername = \"" +
                            RadicaleServer::user().toUtf8() + "\"\npassword = \"" +
                            RadicaleServer::password().toUtf8() + "\"\n";
    if (!writeFile(config, text))
        return 1;
    const auto runVdirsyncer = [&](const QString &command) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(vdirsyncer, {QStringLiteral("-c"), config, command});
        p.write("y\ny\n");
        p.closeWriteChannel();
        p.waitForFinished(-1);
        const QByteArray output = p.readAll();
        if (p.exitCode() != 0)
            std::printf("vdirsyncer %s failed:\n%s\n", qPrintable(command), output.constData());
        return p.exitCode() == 0;
    };
    if (!runVdirsyncer(QStringLiteral("discover")))
        return 1;
    timer.restart();
    const bool synced = runVdirsyncer(QStringLiteral("sync"));
    std::printf("%-44s %8lld ms%s\n", "vdirsyncer: cards into an empty folder",
                static_cast<long long>(timer.elapsed()), synced ? "" : "  FAILED");
    std::printf("  its files: %lld\n",
                static_cast<long long>(QDir(theirs.path() + QStringLiteral("/vdir")).count() - 2));
    return 0;
}

// The state's own writing in a first upload of COUNT contacts, without a server: one entry a
// card sent, saved every 50 as the sync saves it. Against it, what writing the whole state at
// each of those saves (as earlier versions did) comes to, from the whole state's size at each.
int stateOnly(int count)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    SyncState state;
    state.addressBook = QStringLiteral("http://127.0.0.1:5232/ann/contacts/");
    QElapsedTimer timer;
    timer.start();
    double savedEntries = 0; // summed over the saves
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        state.put({QStringLiteral("Person No") + n,
                   QStringLiteral("/ann/contacts/urn%3Auuid%3A") + n + QStringLiteral("x.vcf"),
                   "\"" + digestOf(n.toLatin1()).left(32) + '"', QStringLiteral("urn:uuid:") + n,
                   digestOf("file" + n.toLatin1()), digestOf("card" + n.toLatin1())});
        if (i % 50 == 49 || i + 1 == count) {
            if (const std::optional<QString> failure = state.save(path)) {
                std::printf("%s\n", qPrintable(*failure));
                return 1;
            }
            savedEntries += i + 1;
        }
    }
    const qint64 ms = timer.elapsed();
    // The whole state at the end, written once by a state that has no journal yet.
    SyncState whole;
    whole.addressBook = state.addressBook;
    for (const SyncedContact &c : state.contacts())
        whole.put(c);
    if (whole.save(dir.filePath(QStringLiteral("whole.json"))))
        return 1;
    const double wholeAtEachSave = double(whole.bytesWritten()) / count * savedEntries;
    std::printf("state of a first upload of %d contacts: %.1f MB written in %lld ms; the whole "
                "state %.1f MB (%.0f bytes a contact); written whole at each save, as before: "
                "about %.0f MB\n",
                count, double(state.bytesWritten()) / 1e6, static_cast<long long>(ms),
                double(whole.bytesWritten()) / 1e6, double(whole.bytesWritten()) / count,
                wholeAtEachSave / 1e6);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "state") == 0)
        return stateOnly(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32767);
    if (argc > 1 && qstrcmp(argv[1], "download") == 0)
        return download(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32767);
    // 5,000 unless the line names another count: bench_sync [COUNT]
    const int contacts = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    RadicaleServer server;
    if (!server.start()) {
        std::printf("%s\n", qPrintable(server.error()));
        return 1;
    }
    const QUrl book = server.makeAddressBook();
    QTemporaryDir first;
    QTemporaryDir second;
    const ContactStore filled(first.path() + QStringLiteral("/Data/db/DalvorData/"));
    filled.ensureDataFolder();
    for (int i = 0; i < contacts; ++i) {
        ContactFile c;
        c.record[ContactField::Name] = QStringLiteral("Person");
        c.record[ContactField::Surname] = QStringLiteral("No%1").arg(i);
        c.record[ContactField::Email] = QStringLiteral("p%1@example.org").arg(i);
        c.record[ContactField::Phone] = QStringLiteral("+44 20 7946 %1").arg(i, 4, 10, QChar(u'0'));
        c.record[ContactField::Town] = QStringLiteral("London");
        filled.writeWhole(ContactFileName::fileNameFor(c.record[ContactField::Name],
                                                       c.record[ContactField::Surname]),
                          c);
    }
    QDir().mkpath(second.path() + QStringLiteral("/Data/db/DalvorData"));

    std::printf("%d contacts, Radicale on 127.0.0.1\n", contacts);
    // The time is read only once the sync has set it.
    const auto run = [&book](const char *what, const QString &folder) {
        qint64 ms = 0;
        const SyncSummary s = syncFolder(folder, book, &ms);
        report(what, s, ms);
    };
    run("contacts into an empty address book", first.path());
    run("cards into an empty folder", second.path());
    run("nothing changed", second.path());
    run("nothing changed, again", second.path());

    // The round trip of the one request a sync with nothing changed sends (the changes since its
    // token), and of a bare PROPFIND, each the median of three: the sync's own work is the rest.
    const QString token =
        SyncState::load(second.path() + QStringLiteral("/CardDAV-state.json")).syncToken;
    const auto roundTrip = [&](const char *what, const QByteArray &verb, const QByteArray &body,
                               const CardDavClient::Headers &headers) {
        std::vector<qint64> times;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            server.request(verb, book, body, headers);
            times.push_back(timer.elapsed());
        }
        std::sort(times.begin(), times.end());
        std::printf("%-44s %8lld ms\n", what, static_cast<long long>(times[1]));
        std::fflush(stdout);
    };
    roundTrip("the same changes request alone", "REPORT", DavXml::syncCollection(token), {});
    roundTrip("one PROPFIND of the address book itself", "PROPFIND", DavXml::etagPropfind(),
              {{"Depth", "0"}});
    return 0;
}
