// A card deleted on a real CardDAV server (Radicale): the sync moves the contact file into the
// trash, whole, instead of removing it.
#include "SyncFixture.h"
#include "support/StoredContact.h"
#include "trash/ContactTrash.h"

#include <QTest>

class tst_SyncTrash : public QObject {
    Q_OBJECT

private slots:
    void cardDeletedOnTheServerLandsInTheTrash();
};

void tst_SyncTrash::cardDeletedOnTheServerLandsInTheTrash()
{
    // The fixture starts the server and an app folder; a failure is reported with the server's
    // error text.
    SyncFixture f;
    if (!f.setUp())
        QFAIL(qPrintable(f.server.error()));
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    // The first sync fetches the card into a local file named after the contact, "Ann Lee".
    QVERIFY(f.sync().ok);
    const QByteArray synced = TempAppFolder::readFile(f.app.contactPath(QStringLiteral("Ann Lee")));
    QVERIFY(!synced.isEmpty());
    // The card is deleted on the server directly, bypassing the sync.
    QCOMPARE(f.server.request("DELETE", f.book.resolved(QUrl(QStringLiteral("u1.vcf")))).status,
             200);

    // The next sync reports one local deletion, and the file is moved into the trash instead of
    // being removed.
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    QCOMPARE(s.deletedLocal, 1);
    QVERIFY(!QFile::exists(f.app.contactPath(QStringLiteral("Ann Lee"))));
    const QList<ContactTrash::Entry> trashed = ContactTrash().entries();
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(trashed[0].fileName, QStringLiteral("Ann Lee"));
    // The entry is marked as deleted by sync, and its file holds exactly the bytes the first sync
    // wrote.
    QCOMPARE(trashed[0].why, ContactTrash::Why::SyncDeleted);
    QCOMPARE(TempAppFolder::readFile(ContactTrash::defaultFolder() + "/files/" + trashed[0].id),
             synced);
}

QTEST_GUILESS_MAIN(tst_SyncTrash)
#include "tst_SyncTrash.moc"
