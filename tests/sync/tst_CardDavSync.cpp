/*
 * Runs the two-way CardDAV sync against a live Radicale server. The cases cover a first sync, a
 * sync with nothing to do, a change on one side or both, syncs cut short and resumed, failures
 * that must change nothing, a card the server refuses, address book discovery, the command-line
 * sync, and the vCard 3.0 forms. Every test builds its own SyncFixture, so each gets a fresh
 * server, storage and program folder. Results are checked on both sides: sorted e-mail lists, file
 * modification times, the state file, and the summary's counts and messages.
 */
#include "SyncFixture.h"
#include "support/StoredContact.h"
#include "sync/AddressBookDiscovery.h"
#include "sync/SyncCommand.h"
#include "sync/SyncLocal.h"
#include "sync/SyncSettings.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_CardDavSync : public QObject {
    Q_OBJECT

private slots:
    void firstSyncGoesBothWays();
    void syncWithNothingChangedIsOneRequest();
    void changeOnOneSideReachesTheOther_data();
    void changeOnOneSideReachesTheOther();
    void changeOnBothSidesKeepsBoth();
    void syncStoppedMidwayIsCompletedNextTime_data();
    void syncStoppedMidwayIsCompletedNextTime();
    void clientKilledMidSyncIsCompletedNextTime();
    void failureBeforeAnyChangeChangesNothing_data();
    void failureBeforeAnyChangeChangesNothing();
    void cardTheServerRefusesIsNamed();
    void discoveryFindsTheAddressBook_data();
    void discoveryFindsTheAddressBook();
    void commandLineSyncPrintsTheSummary_data();
    void commandLineSyncPrintsTheSummary();
    void cardsCarryPhotosInTheFormOf30();
    void detailsComeBackWhole();
};

// setUp() returns a bool, so this turns failure into QFAIL with the server's reason. The variable
// arguments pass a braced Options value straight through.
#define SET_UP(fixture, ...)                                                                       \
    if (!(fixture).setUp(__VA_ARGS__))                                                             \
    QFAIL(qPrintable((fixture).server.error()))

void tst_CardDavSync::firstSyncGoesBothWays()
{
    SyncFixture f;
    SET_UP(f);
    QCOMPARE(f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                       QStringLiteral("ann@example.org")),
             201);
    QCOMPARE(f.putCard(QStringLiteral("u2"), QStringLiteral("Cy"), QStringLiteral("Doe"),
                       QStringLiteral("cy@example.org")),
             201);
    // The setup has three contacts: Ann only on the server, Bob only here, and Cy on both sides.
    f.addContact(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("bob@example.org"));
    // Cy is on both sides already (an earlier import, or a sync whose state was lost): the UID
    // pairs the two, and no second contact or card comes of it.
    const VCard cy =
        VCardReader::read(cardText(QStringLiteral("u2"), QStringLiteral("Cy"),
                                   QStringLiteral("Doe"), QStringLiteral("cy@example.org")))
            .cards.first();
    // contactOf keeps the card's UID u2, which lets the sync pair this file with u2.vcf.
    QVERIFY(f.store().writeWhole(QStringLiteral("Cy Doe"), SyncLocal::contactOf(cy)).ok());

    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    // Only Ann comes in and only Bob goes out; Cy moves in neither direction.
    QCOMPARE(s.fetched, 1);
    QCOMPARE(s.sent, 1);
    QVERIFY(s.conflicts.isEmpty());
    const QStringList all{QStringLiteral("ann@example.org"), QStringLiteral("bob@example.org"),
                          QStringLiteral("cy@example.org")};
    QCOMPARE(f.localEmails(), all);
    QCOMPARE(f.serverEmails(), all);
    QVERIFY(f.store().exists(QStringLiteral("Ann Lee")));
    // The state is beside Settings.ini, never among the contacts.
    QVERIFY(QFile::exists(f.app.path() + QStringLiteral("/CardDAV-state.json")));
    // Three contacts means no duplicate Cy, and the state file is not among them.
    QCOMPARE(f.store().list().size(), 3);
}

void tst_CardDavSync::syncWithNothingChangedIsOneRequest()
{
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    f.addContact(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("bob@example.org"));
    QVERIFY(f.sync().ok);
    // The first sync's sends changed the server's token. The second sync records it, so the third
    // has truly nothing new.
    QVERIFY(f.sync().ok); // takes in the server's new token after the first sync's sends

    const auto before = f.modificationTimes();
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    // The single request is the change check; nothing is fetched or sent.
    QCOMPARE(s.requests, 1);
    QCOMPARE(s.fetched + s.sent + s.deletedLocal + s.deletedRemote, 0);
    // Identical modification times show that no file was rewritten, not even with the same
    // content.
    QCOMPARE(f.modificationTimes(), before);
}

enum class Change { EditHere, EditThere, DeleteHere, DeleteThere };

void tst_CardDavSync::changeOnOneSideReachesTheOther_data()
{
    QTest::addColumn<Change>("change");
    // The edited rows expect the new address, and the deleted rows expect nothing on either side.
    QTest::addColumn<QStringList>("emails"); // on both sides afterwards
    const QStringList edited{QStringLiteral("ann@new.example.org")};
    QTest::newRow("edited here") << Change::EditHere << edited;
    QTest::newRow("edited on the server") << Change::EditThere << edited;
    QTest::newRow("deleted here") << Change::DeleteHere << QStringList();
    QTest::newRow("deleted on the server") << Change::DeleteThere << QStringList();
}

void tst_CardDavSync::changeOnOneSideReachesTheOther()
{
    QFETCH(Change, change);
    QFETCH(QStringList, emails);
    SyncFixture f;
    SET_UP(f);
    const QString uid = QStringLiteral("u1");
    f.putCard(uid, QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    const QString file = QStringLiteral("Ann Lee");
    QVERIFY(f.store().exists(file));

    switch (change) {
    case Change::EditHere: {
        ContactFile c = storedContact(f.store(), file);
        c.record[ContactField::Email] = emails.first();
        // This is a local edit: the whole contact is written back with only its e-mail changed.
        QVERIFY(f.store().writeWhole(file, c).ok());
        break;
    }
    case Change::EditThere:
        // The PUT goes to the same href, so the server's card is replaced rather than added.
        QCOMPARE(f.putCard(uid, QStringLiteral("Ann"), QStringLiteral("Lee"), emails.first()), 201);
        break;
    case Change::DeleteHere:
        QVERIFY(f.store().remove(file).ok());
        break;
    case Change::DeleteThere:
        QCOMPARE(
            f.server.request("DELETE", f.book.resolved(QUrl(uid + QStringLiteral(".vcf")))).status,
            200);
        break;
    }
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QVERIFY(s.conflicts.isEmpty());
    QCOMPARE(f.localEmails(), emails);
    QCOMPARE(f.serverEmails(), emails);
}

void tst_CardDavSync::changeOnBothSidesKeepsBoth()
{
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    ContactFile mine = storedContact(f.store(), QStringLiteral("Ann Lee"));
    mine.record[ContactField::Email] = QStringLiteral("ann@here.example.org");
    QVERIFY(f.store().writeWhole(QStringLiteral("Ann Lee"), mine).ok());
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@there.example.org"));

    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    // The server's version stays in "Ann Lee", and the local one is saved as "Ann Lee (conflict)".
    QCOMPARE(s.conflicts.size(), 1);
    QVERIFY2(s.conflicts.first().contains(QStringLiteral("Ann Lee (conflict)")),
             qPrintable(s.conflicts.first()));
    QCOMPARE(storedField(f.store(), QStringLiteral("Ann Lee"), ContactField::Email),
             QStringLiteral("ann@there.example.org"));
    QCOMPARE(storedField(f.store(), QStringLiteral("Ann Lee (conflict)"), ContactField::Email),
             QStringLiteral("ann@here.example.org"));
    // The saved local version is a contact of its own, sent like any other.
    const QStringList both{QStringLiteral("ann@here.example.org"),
                           QStringLiteral("ann@there.example.org")};
    QCOMPARE(f.serverEmails(), both);
    // A further sync must leave both versions on both sides.
    QVERIFY(f.sync().ok);
    QCOMPARE(f.localEmails(), both);
}

namespace {

void addMany(SyncFixture &f, int count)
{
    // Surnames No0, No1 … give every contact its own file, and p0@ … p149@ give distinct e-mails.
    for (int i = 0; i < count; ++i)
        f.addContact(QStringLiteral("Person"), QStringLiteral("No%1").arg(i),
                     QStringLiteral("p%1@example.org").arg(i));
}

void expectWholeAndSame(SyncFixture &f, int count)
{
    // Equal counts on each side catch duplicates that a resent card would leave.
    QCOMPARE(f.store().list().size(), count);
    QCOMPARE(f.serverCards().size(), count);
    QCOMPARE(f.localEmails(), f.serverEmails());
}

} // namespace

void tst_CardDavSync::syncStoppedMidwayIsCompletedNextTime_data()
{
    QTest::addColumn<bool>("killServer"); // else the user stops it
    QTest::addColumn<QString>("message");
    // When the server is killed, the failure names the host instead of a fixed sentence.
    QTest::newRow("server killed") << true << QStringLiteral("127.0.0.1"); // named, whatever failed
    QTest::newRow("stopped by the user") << false << QStringLiteral("The sync was stopped.");
}

void tst_CardDavSync::syncStoppedMidwayIsCompletedNextTime()
{
    QFETCH(bool, killServer);
    QFETCH(QString, message);
    SyncFixture f;
    SET_UP(f);
    constexpr int kCount = 150;
    addMany(f, kCount);
    CardDavSync engine(f.app.dataFolder());
    connect(&engine, &CardDavSync::progress, this,
            [&f, &engine, killServer](const QString &step, int done, int) {
                // The cut comes during the sending step at 60 of 150, part way through.
                if (!step.startsWith(QStringLiteral("Sending")) || done != 60)
                    return;
                if (killServer)
                    f.server.kill();
                else
                    engine.cancel();
            });
    const SyncSummary cut = f.sync(engine);
    QVERIFY(!cut.ok);
    QVERIFY2(cut.failure.contains(message) &&
                 cut.failure.contains(QStringLiteral("what it completed is kept")),
             qPrintable(cut.failure));
    // Some cards went, but not all of them.
    QVERIFY(cut.sent < kCount);

    if (killServer)
        QVERIFY(f.server.start());
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QVERIFY(s.conflicts.isEmpty());
    expectWholeAndSame(f, kCount);
}

void tst_CardDavSync::clientKilledMidSyncIsCompletedNextTime()
{
    SyncFixture f;
    SET_UP(f);
    constexpr int kCount = 150;
    addMany(f, kCount);
    // Positional fields in SyncSettings order: url, user, addressBook, passwordCommand. The
    // command-line sync reads the password by running the command.
    QVERIFY(writeSyncSettings({f.book.toString(), RadicaleServer::user(), f.book.toString(),
                               QStringLiteral("echo ") + RadicaleServer::password()}));
    QProcess tool;
    // A separate process, so the kill hits the sync itself and not the test.
    tool.start(QStringLiteral(SYNC_TOOL), {f.app.path()});
    QByteArray seen;
    // Reading stops at the progress line, or after sixty seconds with no output.
    while (!seen.contains("Sending changes 60/") && tool.waitForReadyRead(60000))
        seen += tool.readAllStandardOutput();
    tool.kill();
    tool.waitForFinished();
    QVERIFY2(seen.contains("Sending changes 60/"), seen.constData());
    // CrashExit shows the kill ended the tool before it could finish.
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit); // killed, not ended by itself

    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QVERIFY(s.conflicts.isEmpty());
    expectWholeAndSame(f, kCount);
}

enum class Fault { WrongPassword, ServerDown, PlainHttpElsewhere, SelfSignedCertificate };

void tst_CardDavSync::failureBeforeAnyChangeChangesNothing_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("requests");
    // The third column is how many requests are made before the sync gives up.
    QTest::newRow("wrong password")
        << Fault::WrongPassword << QStringLiteral("refused the user name or password") << 1;
    QTest::newRow("server down") << Fault::ServerDown << QStringLiteral("is it running?") << 1;
    QTest::newRow("http:// to another machine")
        << Fault::PlainHttpElsewhere << QStringLiteral("unencrypted") << 0;
    QTest::newRow("self-signed certificate")
        << Fault::SelfSignedCertificate << QStringLiteral("could not be verified") << 1;
}

void tst_CardDavSync::failureBeforeAnyChangeChangesNothing()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QFETCH(int, requests);
    SyncFixture f;
    if (fault == Fault::SelfSignedCertificate) {
        // No address book is made here, so the book URL is built by hand; the certificate check
        // fails first anyway.
        QVERIFY2(f.server.start({.tls = true}), qPrintable(f.server.error()));
        f.book = f.server.root().resolved(QUrl(QStringLiteral("ann/contacts/")));
    } else {
        SET_UP(f);
        f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                  QStringLiteral("ann@example.org"));
    }
    f.addContact(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("bob@example.org"));
    if (fault == Fault::ServerDown)
        f.server.kill();
    if (fault == Fault::PlainHttpElsewhere)
        f.book = QUrl(QStringLiteral("http://192.0.2.1/ann/contacts/"));
    // Times taken after the setup show only what the failed sync itself wrote.
    const auto before = f.modificationTimes();

    const SyncSummary s = f.sync(fault == Fault::WrongPassword ? QStringLiteral("wrong")
                                                               : RadicaleServer::password());
    QVERIFY(!s.ok);
    QVERIFY2(s.failure.contains(message), qPrintable(s.failure));
    QVERIFY2(s.failure.contains(QStringLiteral("Nothing was changed")), qPrintable(s.failure));
    QCOMPARE(s.requests, requests);
    QCOMPARE(f.modificationTimes(), before);
    // Not even the sync state is written.
    QVERIFY(!QFile::exists(f.app.path() + QStringLiteral("/CardDAV-state.json")));
}

void tst_CardDavSync::cardTheServerRefusesIsNamed()
{
    SyncFixture f;
    // Radicale refuses a request body above its limit: a contact with a long note is too big.
    SET_UP(f, {.maxContentLength = 3000});
    f.addContact(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("ann@example.org"));
    f.addContact(QStringLiteral("Bob"), QStringLiteral("Big"), QStringLiteral("bob@example.org"),
                 QString(4000, u'x'));
    const SyncSummary s = f.sync();
    // One refused card does not fail the sync: Ann is sent, and Bob is reported.
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(s.sent, 1);
    QCOMPARE(s.rejected.size(), 1);
    QVERIFY2(s.rejected.first().startsWith(QStringLiteral("Bob Big: refused by the server (error "
                                                          "413")),
             qPrintable(s.rejected.first()));
    // The refusal also appears in the text shown to the user.
    QVERIFY(s.text().contains(s.rejected.first()));
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@example.org")});
}

void tst_CardDavSync::discoveryFindsTheAddressBook_data()
{
    QTest::addColumn<QString>("start"); // relative to the server's root
    // Each starting point must lead to the same single book, from the root, the principal or the
    // book itself.
    QTest::newRow("server root") << QString();
    QTest::newRow("principal") << QStringLiteral("ann/");
    QTest::newRow("address book") << QStringLiteral("ann/contacts/");
}

void tst_CardDavSync::discoveryFindsTheAddressBook()
{
    QFETCH(QString, start);
    SyncFixture f;
    SET_UP(f);
    AddressBookDiscovery discovery;
    QSignalSpy found(&discovery, &AddressBookDiscovery::found);
    QSignalSpy failed(&discovery, &AddressBookDiscovery::failed);
    discovery.start(f.server.root().resolved(QUrl(start)), RadicaleServer::user(),
                    RadicaleServer::password());
    QTRY_VERIFY_WITH_TIMEOUT(found.size() + failed.size() == 1, 30000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    const auto books = found.first().first().value<QList<AddressBookInfo>>();
    QCOMPARE(books.size(), 1);
    // The found URL must equal the one makeAddressBook made, whose default name "contacts" is also
    // its display name.
    QCOMPARE(books.first().url, f.book);
    QCOMPARE(books.first().displayName, QStringLiteral("contacts"));
}

void tst_CardDavSync::commandLineSyncPrintsTheSummary_data()
{
    QTest::addColumn<QString>("passwordCommand");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    // Success is judged by the summary on standard output with exit 0; failure by the message on
    // standard error with exit 1.
    QTest::newRow("right password")
        << QStringLiteral("echo secret") << 0 << QStringLiteral("Fetched: 1");
    QTest::newRow("wrong password")
        << QStringLiteral("echo nope") << 1 << QStringLiteral("refused the user name or password");
    QTest::newRow("failing password command")
        << QStringLiteral("false") << 1 << QStringLiteral("password command \"false\" failed");
}

void tst_CardDavSync::commandLineSyncPrintsTheSummary()
{
    QFETCH(QString, passwordCommand);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(writeSyncSettings(
        {f.book.toString(), RadicaleServer::user(), f.book.toString(), passwordCommand}));
    // The password command survives a round trip through the settings.
    QCOMPARE(readSyncSettings().passwordCommand, passwordCommand);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(SyncCommand::run(outStream, errStream), exitCode);
    // Depending on the exit code, the check reads the stream where the text should be.
    QVERIFY2((exitCode == 0 ? out : err).contains(text), qPrintable(out + err));
}

void tst_CardDavSync::cardsCarryPhotosInTheFormOf30()
{
    // Cards go to the server as vCard 3.0: a kept data: URI photo goes as ENCODING=b.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("data") + u'/';
    const ContactStore store(folder);
    QVERIFY(store.ensureDataFolder());
    ContactRecord r;
    r[ContactField::Name] = "Ann";
    // The photo is kept as an extra line, not as a record field.
    const ContactFile contact{r, {"PHOTO:data:image/jpeg;base64,/9j/4AAQ"}};
    // Only the conversion is tested here: the image type becomes TYPE=JPEG, and the base64 text is
    // kept as it is.
    const QByteArray card = SyncLocal::cardBytes(contact, "Ann");
    QVERIFY2(card.contains("\r\nPHOTO;TYPE=JPEG;ENCODING=b:/9j/4AAQ\r\n"), card.constData());
}

// Everything a phone card holds goes to the server in 3.0's forms and comes back from it, into
// a folder that had nothing, as the contact kept it.
void tst_CardDavSync::detailsComeBackWhole()
{
    SyncFixture f;
    SET_UP(f);
    // As an import of a phone's card makes it.
    const QByteArray phoneCard = "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Lee;Ann;;;\r\n"
                                 "EMAIL:ann@example.org\r\n"
                                 "TEL;TYPE=voice:0113 496 0000\r\n"
                                 "PHOTO:data:image/jpeg;base64,/9j/4AAQSkZJRgABAQAAAQABAAD/\r\n"
                                 "BDAY:--0229\r\n"
                                 "ANNIVERSARY:20100612\r\n"
                                 // One nickname: Radicale keeps only the first of a list.
                                 "NICKNAME:Annie\r\n"
                                 "ORG:Acme;Kitchen\r\n"
                                 "TITLE:Chef\r\n"
                                 "ROLE:Head cook\r\n"
                                 "CATEGORIES:Friends,Chess club\r\n"
                                 "TEL;TYPE=work:0113 496 0999\r\n"
                                 "EMAIL;TYPE=work:ann@work.example\r\n"
                                 "ADR;TYPE=home:;;1 High St;Leeds;;LS1 1AA;UK\r\n"
                                 "ADR;TYPE=work:;;2 Low Road;York;;YO1 1AA;UK\r\n"
                                 "URL:http://ann.example\r\n"
                                 "URL;TYPE=work:https://work.example\r\n"
                                 "IMPP;TYPE=home:xmpp:ann@jabber.example\r\n"
                                 "X-SOCIALPROFILE;TYPE=twitter:https://twitter.com/ann\r\n"
                                 "RELATED;TYPE=spouse;VALUE=text:Bob Lee\r\n"
                                 "END:VCARD\r\n";
    // The card is read and converted the way an import of a phone card would do it.
    const ContactFile ann = SyncLocal::contactOf(VCardReader::read(phoneCard).cards.first());
    QVERIFY(f.store().writeWhole(QStringLiteral("Ann Lee"), ann).ok());
    SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QVERIFY2(s.sent == 1, qPrintable(s.text()));
    const ContactLookup sent = f.store().lookupWhole(QStringLiteral("Ann Lee"));
    QVERIFY(sent.found());
    // The card built from the stored contact shows the 3.0 forms: BDAY --0229 becomes --02-29, and
    // ANNIVERSARY 20100612 becomes X-ANNIVERSARY:2010-06-12.
    const QByteArray card = SyncLocal::cardBytes(sent.contact(), QStringLiteral("Ann Lee"));
    for (const char *line : {"\r\nBDAY:--02-29\r\n", "\r\nX-ANNIVERSARY:2010-06-12\r\n",
                             "\r\nPHOTO;TYPE=JPEG;ENCODING=b:"})
        QVERIFY2(card.contains(line), card.constData());

    // A folder that never saw it: no state, no file.
    QVERIFY(QFile::remove(f.app.path() + QStringLiteral("/CardDAV-state.json")));
    // With the state file and the contact both removed, the next sync sees the server's card as
    // new, so exactly one is fetched.
    QVERIFY(QFile::remove(f.app.contactPath(QStringLiteral("Ann Lee"))));
    s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(s.fetched, 1);
    const ContactLookup back = f.store().lookupWhole(QStringLiteral("Ann Lee"));
    QVERIFY(back.found());
    // Fields must match exactly, while extra lines are compared only after sorting.
    QCOMPARE(back.record, sent.record);
    // Radicale puts a card's properties in order of their names: the lines, not their order.
    QStringList before = sent.extraLines;
    QStringList after = back.extraLines;
    before.sort();
    after.sort();
    QCOMPARE(after.join(u'\n'), before.join(u'\n'));
}

QTEST_GUILESS_MAIN(tst_CardDavSync)
#include "tst_CardDavSync.moc"
