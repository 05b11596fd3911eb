// Issue 17's figures: a first sync of 5,000 contacts into an empty address book, of 5,000 cards
// into an empty folder, and a sync with nothing changed, each against a real Radicale server on
// this machine: the time and the requests each takes, and one bare request's round trip.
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
    std::printf("%-44s %8lld ms  %5d requests  fetched %d sent %d%s\n", what,
                static_cast<long long>(ms), s.requests, s.fetched, s.sent, s.ok ? "" : "  FAILED");
    if (!s.ok)
        std::printf("  %s\n", qPrintable(s.failure));
    std::fflush(stdout); // each figure as soon as it is known: a long run may be stopped
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
