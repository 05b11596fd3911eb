// The sync against a server that misbehaves in ways a real one does not show on demand: a small
// server in the test's own process plays it.
#include "FakeDavServer.h"
#include "SyncFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// A program folder synced with the fake server's address book.
struct FakeFixture {
    // The server runs inside the test process; every request it answers is kept in
    // server.requests, which changesSent reads.
    FakeDavServer server;
    TempAppFolder app;
    QUrl book; // as the sync is set up
    // Copied into each engine that sync builds, so a test sets it before calling sync to shrink
    // the idle, build and deadline times.
    RequestLimits limits;

    bool setUp()
    {
        // If start fails, book stays an empty QUrl, which is invalid, so setUp returns false and
        // SET_UP fails the test with the server's error.
        book = server.start() ? server.book() : QUrl();
        return app.isValid() && book.isValid();
    }
    SyncSummary sync()
    {
        // A new engine over the same data folder at each call: whatever one sync leaves for the
        // next has to be in the folder.
        CardDavSync engine(app.dataFolder());
        engine.setRequestLimits(limits);
        return runSync(engine, book);
    }
    // Built again at each call, so it reads the folder as it is at that moment.
    ContactStore store() const { return ContactStore(app.dataFolder()); }
    void putCard(const QString &name, const QString &email, const QString &path = {})
    {
        // Without a path the card goes to /book/<name>.vcf, so putCard("P3", ...) stores
        // /book/P3.vcf; the name fills the first two arguments of cardText and "Lee" the third.
        server.putCard(path.isEmpty() ? QStringLiteral("/book/%1.vcf").arg(name) : path,
                       cardText(name, name, QStringLiteral("Lee"), email));
    }
    // The paths of the requests that changed something on the server.
    QStringList changesSent() const
    {
        QStringList out;
        // Only PUT and DELETE count, not listings or fetches, so an empty list means the sync
        // changed nothing on the server.
        for (const FakeDavServer::Request &r : server.requests)
            if (r.verb == "PUT" || r.verb == "DELETE")
                out.append(r.path);
        return out;
    }
};

// QFAIL returns from the test function, so the rest of a test runs only once setUp has succeeded.
#define SET_UP(fixture)                                                                            \
    if (!(fixture).setUp())                                                                        \
    QFAIL(qPrintable((fixture).server.error()))

} // namespace

class tst_SyncHostileServer : public QObject {
    Q_OBJECT

private slots:
    void listingCutShortIsFollowedUntilWhole_data();
    void listingCutShortIsFollowedUntilWhole();
    void redirectToAnotherServerGetsNoPassword_data();
    void redirectToAnotherServerGetsNoPassword();
    void cardsOutsideTheAddressBookAreLeftAlone_data();
    void cardsOutsideTheAddressBookAreLeftAlone();
    void answerTooLargeOrTooSlowIsGivenUp_data();
    void answerTooLargeOrTooSlowIsGivenUp();
    void listingBuiltSlowlyIsWaitedFor();
    void newEtagAtEveryRequestIsNoChange_data();
    void newEtagAtEveryRequestIsNoChange();
};

void tst_SyncHostileServer::listingCutShortIsFollowedUntilWhole_data()
{
    QTest::addColumn<bool>("stuck"); // the server's token never moves on
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("contactsAfter");
    // One card of ten is deleted on the server meanwhile: only a whole listing may say so.
    QTest::newRow("token refused, then listed in parts") << false << true << 9;
    // Ten cards stay here: P0 is not deleted, because a listing that never ends cannot show it is
    // gone.
    QTest::newRow("parts without a way on") << true << false << 10;
}

void tst_SyncHostileServer::listingCutShortIsFollowedUntilWhole()
{
    QFETCH(bool, stuck);
    QFETCH(bool, ok);
    QFETCH(int, contactsAfter);
    FakeFixture f;
    SET_UP(f);
    for (int i = 0; i < 10; ++i)
        f.putCard(QStringLiteral("P%1").arg(i), QStringLiteral("p%1@example.org").arg(i));
    // The first sync lists all ten cards whole, so afterwards the store and the server agree.
    const SyncSummary first = f.sync();
    QVERIFY2(first.ok, qPrintable(first.failure));
    QCOMPARE(f.store().list().size(), 10);

    // The deletion happens only on the server. With its tokens forgotten, the next sync's token is
    // refused, and nine cards in pages of four come as 4, 4 and 1.
    f.server.removeCard(QStringLiteral("/book/P0.vcf"));
    f.server.forgetTokens();
    f.server.pageSize = 4;
    f.server.stuckPages = stuck;
    const SyncSummary s = f.sync();
    QCOMPARE(s.ok, ok);
    if (!ok)
        QVERIFY2(s.failure.contains(QStringLiteral("stayed incomplete")) &&
                     s.failure.contains(QStringLiteral("Nothing was changed")),
                 qPrintable(s.failure));
    // 9 when the listing was followed to its end, so P0's deletion reached the store; 10 when it
    // never ended.
    QCOMPARE(f.store().list().size(), contactsAfter);
    // In both rows nothing is sent: the local deletion follows the server's and is not pushed
    // back.
    QVERIFY(f.changesSent().isEmpty());
    QCOMPARE(f.server.cards().size(), 9);
}

void tst_SyncHostileServer::redirectToAnotherServerGetsNoPassword_data()
{
    QTest::addColumn<bool>("elsewhere"); // else to another path of the same server
    QTest::newRow("same server") << false;
    QTest::newRow("another server") << true;
}

void tst_SyncHostileServer::redirectToAnotherServerGetsNoPassword()
{
    QFETCH(bool, elsewhere);
    FakeFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
    // The other server is a real https one this process trusts: only the rule keeps it out.
    FakeDavServer other;
    QVERIFY2(other.start(true), qPrintable(other.error()));
    other.putCard(QStringLiteral("/book/Eve.vcf"),
                  cardText("Eve", "Eve", "Lee", QStringLiteral("eve@example.org")));
    // Either the other server's book or this server's own book, so the rows differ only in where
    // the redirect points.
    f.server.redirectTo = elsewhere ? other.book() : f.server.book();
    // The sync starts at old/ below the server's root instead of the book itself, so its first
    // answer is the redirect.
    f.book = f.server.root().resolved(QUrl(QStringLiteral("old/")));

    const SyncSummary s = f.sync();
    QCOMPARE(s.ok, !elsewhere);
    // In both rows the other server gets no request at all: the password is withheld by not
    // following the redirect, not by sending a request without it.
    QVERIFY(other.requests.isEmpty());
    if (elsewhere) {
        QVERIFY2(s.failure.contains(QStringLiteral("another server")) &&
                     s.failure.contains(QStringLiteral("the password is not sent there")),
                 qPrintable(s.failure));
        QVERIFY(f.store().list().isEmpty());
    } else {
        // On the same server the redirect is followed, and Ann's card arrives as in a plain sync.
        QCOMPARE(emailsIn(f.app.dataFolder()), QStringList{QStringLiteral("ann@example.org")});
    }
}

void tst_SyncHostileServer::cardsOutsideTheAddressBookAreLeftAlone_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("another folder") << QStringLiteral("/other/victim.vcf");
    // Once its dot segments are resolved this names /other/victim.vcf, the card outside the book.
    QTest::newRow("dot segments") << QStringLiteral("/book/../other/victim.vcf");
    QTest::newRow("another server") << QStringLiteral("https://elsewhere.example/other/victim.vcf");
}

void tst_SyncHostileServer::cardsOutsideTheAddressBookAreLeftAlone()
{
    QFETCH(QString, href);
    FakeFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
    f.putCard(QStringLiteral("Vic"), QStringLiteral("vic@example.org"),
              QStringLiteral("/other/victim.vcf"));
    // The listing also names this href, so the sync meets a card that lies outside the address
    // book.
    f.server.foreignHrefs = {href};
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(emailsIn(f.app.dataFolder()), QStringList{QStringLiteral("ann@example.org")});
    // The foreign card is reported exactly once, under the href as the server gave it.
    QVERIFY2(s.leftAlone.size() == 1 && s.leftAlone.first().startsWith(href), qPrintable(s.text()));

    // Deleting everything here deletes the address book's cards, and nothing else.
    for (const QString &name : f.store().list())
        QVERIFY(f.store().remove(name).ok());
    // Every local contact is gone, so this sync deletes on the server what it took from the book,
    // which is Ann's card alone.
    QVERIFY(f.sync().ok);
    QCOMPARE(f.server.cards().keys(), QStringList{QStringLiteral("/other/victim.vcf")});
    QCOMPARE(f.changesSent(), QStringList{QStringLiteral("/book/Ann.vcf")});
}

void tst_SyncHostileServer::answerTooLargeOrTooSlowIsGivenUp_data()
{
    QTest::addColumn<FakeDavServer::Answer>("answer");
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<QString>("message");
    // The idle time and deadline are far out of reach here, so only the size limit can end an
    // answer that never ends.
    QTest::newRow("endless") << FakeDavServer::Answer::Endless << 30000 << 600000
                             << QStringLiteral("was larger than 64.00 MiB");
    // 1500 ms is the deadline, and it shows up in the message as "1.5 seconds".
    QTest::newRow("trickling") << FakeDavServer::Answer::Trickle << 30000 << 1500
                               << QStringLiteral("did not finish its answer within 1.5 seconds");
    // A 1000 ms idle time shows up in the message as "1 second".
    QTest::newRow("silent") << FakeDavServer::Answer::Silent << 1000 << 600000
                            << QStringLiteral("sent nothing for 1 second");
}

void tst_SyncHostileServer::answerTooLargeOrTooSlowIsGivenUp()
{
    QFETCH(FakeDavServer::Answer, answer);
    QFETCH(int, idleMs);
    QFETCH(int, deadlineMs);
    QFETCH(QString, message);
    FakeFixture f;
    SET_UP(f);
    // buildMs is set to idleMs, so a silent server cannot be waited on for the longer time allowed
    // to build a listing.
    f.limits = {.idleMs = idleMs, .buildMs = idleMs, .deadlineMs = deadlineMs};
    f.server.answer = answer;
    const SyncSummary s = f.sync();
    QVERIFY(!s.ok);
    QVERIFY2(s.failure.contains(message) &&
                 s.failure.contains(QStringLiteral("Nothing was changed")),
             qPrintable(s.failure));
}

// A server answers a listing only once it has built it whole, which for a large address book takes
// far longer than the silence allowed in the middle of an answer.
void tst_SyncHostileServer::listingBuiltSlowlyIsWaitedFor()
{
    FakeFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
    // The 1500 ms delay is far above the 300 ms idle time but below the 60 s build time, so the
    // sync succeeds only if the wait before a listing uses buildMs.
    f.limits = {.idleMs = 300, .buildMs = 60000, .deadlineMs = 600000};
    f.server.reportDelayMs = 1500;
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(f.store().list().size(), 1);
}

void tst_SyncHostileServer::newEtagAtEveryRequestIsNoChange_data()
{
    QTest::addColumn<bool>("earlierState"); // the state as a program before this one left it
    QTest::newRow("state with content digests") << false;
    QTest::newRow("state without them") << true;
}

void tst_SyncHostileServer::newEtagAtEveryRequestIsNoChange()
{
    QFETCH(bool, earlierState);
    FakeFixture f;
    SET_UP(f);
    // The server offers no sync-collection listing and gives a new ETag at each request, so every
    // listing shows all cards with ETags that differ from those stored.
    f.server.syncCollection = false;
    f.server.freshEtags = true;
    f.putCard(QStringLiteral("Ann"), QStringLiteral("ann@example.org"));
    // Bob exists only here, so the first sync sends him and the state then holds two contacts.
    ContactFile bob;
    bob.record[ContactField::Name] = QStringLiteral("Bob");
    bob.record[ContactField::Surname] = QStringLiteral("Ray");
    bob.record[ContactField::Email] = QStringLiteral("bob@example.org");
    QVERIFY(f.store().writeWhole(QStringLiteral("Bob Ray"), bob).ok());
    QVERIFY(f.sync().ok);
    if (earlierState) {
        const QString stateFile = f.app.path() + QStringLiteral("/CardDAV-state.json");
        QJsonObject state = QJsonDocument::fromJson(TempAppFolder::readFile(stateFile)).object();
        QJsonArray contacts;
        for (const QJsonValue &c : state.value(u"contacts").toArray()) {
            QJsonObject o = c.toObject();
            // Each stored contact has a content digest after the sync. Removing it, and "pending"
            // below, leaves the state a program before this one would have written.
            QVERIFY(o.contains(u"content"));
            o.remove(u"content");
            contacts.append(o);
        }
        state.insert(u"contacts", contacts);
        state.remove(u"pending");
        TempAppFolder::writeFile(stateFile, QJsonDocument(state).toJson());
    }

    // Nothing changed anywhere, though every ETag is new: nothing is fetched or written.
    const auto before = modificationTimesIn(f.app.dataFolder());
    // In both rows the new ETags alone lead to no fetch, no send and no write to any file.
    SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(s.fetched + s.sent, 0);
    QCOMPARE(modificationTimesIn(f.app.dataFolder()), before);

    // An edit here is sent, not taken for a conflict.
    bob.record[ContactField::Email] = QStringLiteral("bob@new.example.org");
    QVERIFY(f.store().writeWhole(QStringLiteral("Bob Ray"), bob).ok());
    s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    // Stored ETags never match the server's, yet an edit made only here is not taken for a change
    // on both sides.
    QVERIFY2(s.conflicts.isEmpty(), qPrintable(s.text()));
    QCOMPARE(s.sent, 1);
    // And a change on the server is still one.
    f.putCard(QStringLiteral("Ann"), QStringLiteral("ann@new.example.org"));
    // Ann's card now changes on the server, and that change must still be fetched, with no
    // conflict.
    s = f.sync();
    QVERIFY2(s.ok && s.conflicts.isEmpty(), qPrintable(s.text()));
    QCOMPARE(s.fetched, 1);
    const QStringList both{QStringLiteral("ann@new.example.org"),
                           QStringLiteral("bob@new.example.org")};
    QCOMPARE(emailsIn(f.app.dataFolder()), both);
    QCOMPARE(f.store().list().size(), 2);
}

QTEST_GUILESS_MAIN(tst_SyncHostileServer)
#include "tst_SyncHostileServer.moc"
