// A merge, then a sync with a real CardDAV server (Radicale): the card merged away is deleted on
// the server, and the one kept is sent with everything both held.
#include "SyncFixture.h"
#include "duplicates/ContactMerge.h"
#include "trash/ContactTrash.h"

#include <QTest>

class tst_SyncAfterMerge : public QObject {
    Q_OBJECT

private slots:
    void theServerKeepsOneCardWithAllTheData();
};

void tst_SyncAfterMerge::theServerKeepsOneCardWithAllTheData()
{
    SyncFixture f;
    if (!f.setUp())
        QFAIL(qPrintable(f.server.error()));
    f.putCard("u1", "Bob", "Le Brun", "bob@a.org");
    f.putCard("u2", "Robert", "Le Brun", "robert@home.net");
    QVERIFY(f.sync().ok);
    QStringList listed = f.store().list();
    listed.sort();
    QCOMPARE(listed, QStringList({"Bob Le Brun", "Robert Le Brun"}));

    QString error;
    const QList<ContactMerge::Member> members =
        ContactMerge::read(f.store(), {"Bob Le Brun", "Robert Le Brun"}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    ContactMerge::Choices choices = ContactMerge::preselect(members);
    choices[std::size_t(ContactMerge::Row::Name)] = 0;
    choices[std::size_t(ContactMerge::Row::Email)] = 0;
    const ContactMerge::Outcome out = ContactMerge::apply(
        ContactTrash(ContactTrash::defaultFolder(), f.store()), members, choices);
    QVERIFY2(out.result.ok(), qPrintable(out.result.reason));

    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(s.deletedRemote, 1);
    QCOMPARE(s.sent, 1);
    QVERIFY(s.conflicts.isEmpty());
    const QMap<QString, QByteArray> cards = f.serverCards();
    QCOMPARE(cards.size(), 1);
    const QString card = QString::fromUtf8(cards.first());
    QVERIFY2(card.contains("UID:u1"), qPrintable(card));
    QVERIFY2(card.contains("bob@a.org") && card.contains("robert@home.net"), qPrintable(card));

    // A second sync finds nothing to do: the two sides agree.
    const SyncSummary again = f.sync();
    QVERIFY2(again.ok, qPrintable(again.failure));
    QCOMPARE(again.sent + again.fetched + again.deletedLocal + again.deletedRemote, 0);
    QCOMPARE(f.store().list(), QStringList{"Bob Le Brun"});
}

QTEST_GUILESS_MAIN(tst_SyncAfterMerge)
#include "tst_SyncAfterMerge.moc"
