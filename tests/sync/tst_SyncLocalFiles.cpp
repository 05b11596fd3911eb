// The sync and contact files it cannot take at their word: too large, not a file, unreadable,
// empty, or changed by another program while the sync runs. Nothing of them may be lost, here or
// on the server.
#include "SyncFixture.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file name the store gives a contact named Ann Lee; contactPath and lookup find her by it.
const QString kAnn = QStringLiteral("Ann Lee");

// A vCard 3.0 with a photo of that many bytes, its lines folded as a phone writes them.
QByteArray cardWithPhoto(const QString &uid, const QString &name, qsizetype photoBytes)
{
    QByteArray photo(photoBytes, Qt::Uninitialized);
    // A fixed seed gives the same photo bytes at each run.
    QRandomGenerator random(7);
    for (char &c : photo)
        c = char(random.bounded(256));
    // For 60,000 bytes the base64 text is 80,000 characters, so one line this long must be folded.
    const QByteArray line = "PHOTO;ENCODING=b;TYPE=JPEG:" + photo.toBase64();
    QByteArray folded;
    // Pieces of 74 characters each end in CRLF, and every piece but the first starts with a space.
    // A line of 200 characters becomes 74, 74 and 52.
    for (qsizetype at = 0; at < line.size(); at += 74)
        folded += (at == 0 ? QByteArray() : QByteArray(" ")) + line.mid(at, 74) + "\r\n";
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid.toUtf8() + "\r\nFN:" + name.toUtf8() +
           " Lee\r\nN:Lee;" + name.toUtf8() + ";;;\r\nEMAIL:" + uid.toUtf8() + "@example.org\r\n" +
           folded + "END:VCARD\r\n";
}

bool summaryNames(const QStringList &lines, const QString &start, const QString &part)
{
    // True if any line starts with start and contains part; an empty part matches any such line,
    // because every string contains the empty string.
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.startsWith(start) && line.contains(part);
    });
}

} // namespace

class tst_SyncLocalFiles : public QObject {
    Q_OBJECT

private slots:
    void cardWithPhotoStaysOnBothSides();
    void unreadableFileIsNeverTakenForDeleted_data();
    void unreadableFileIsNeverTakenForDeleted();
    void dataFolderNotThereDeletesNothing();
    void cardTooLargeForAFileStaysOnTheServer();
    void fileGivingNoContactNeverGoesOverTheCard_data();
    void fileGivingNoContactNeverGoesOverTheCard();
    void saveWhileTheSyncRunsIsNotOverwritten();
};

#define SET_UP(fixture)                                                                            \
    if (!(fixture).setUp())                                                                        \
    QFAIL(qPrintable((fixture).server.error()))

void tst_SyncLocalFiles::cardWithPhotoStaysOnBothSides()
{
    SyncFixture f;
    SET_UP(f);
    // Another client's card with a 60,000-byte photo: its contact file is larger than 64 KiB.
    QCOMPARE(f.server
                 .request("PUT", f.book.resolved(QUrl("ann.vcf")),
                          cardWithPhoto(QStringLiteral("ann"), QStringLiteral("Ann"), 60000))
                 .status,
             201);
    // The sync fetches the card and writes a contact file larger than 64 KiB.
    SyncSummary s = f.sync();
    QVERIFY2(s.ok && s.fetched == 1, qPrintable(s.text()));
    QVERIFY(QFileInfo(f.app.contactPath(kAnn)).size() > 64 * 1024);
    // Two more syncs read that large file back, and neither of them deletes on either side.
    for (int i = 0; i < 2; ++i) {
        s = f.sync();
        QVERIFY2(s.ok, qPrintable(s.failure));
        QCOMPARE(s.deletedRemote + s.deletedLocal, 0);
    }
    const QMap<QString, QByteArray> cards = f.serverCards();
    QCOMPARE(cards.size(), 1);
    QVERIFY(cards.first().contains("PHOTO"));
    QVERIFY(f.store().lookup(kAnn).found());
}

// Three ways a contact file can be present and still not be readable.
enum class Fault { TooLarge, Fifo, NoPermission };

void tst_SyncLocalFiles::unreadableFileIsNeverTakenForDeleted_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("larger than a contact file may be") << Fault::TooLarge;
    QTest::newRow("a FIFO") << Fault::Fifo;
    QTest::newRow("no read permission") << Fault::NoPermission;
}

void tst_SyncLocalFiles::unreadableFileIsNeverTakenForDeleted()
{
    QFETCH(Fault, fault);
    // A process whose effective user is root reads a file with no permissions, so this row would
    // test nothing.
    if (fault == Fault::NoPermission && geteuid() == 0)
        QSKIP("root reads any file; the unprivileged run covers this");
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    const QString path = f.app.contactPath(kAnn);
    switch (fault) {
    case Fault::TooLarge:
        // Four MiB of notes, more than a contact file may hold.
        TempAppFolder::writeFile(path, "[Name]\r\nName=Ann\r\n[Notes]\r\nNotes=" +
                                           QByteArray(4 * 1024 * 1024, 'x') + "\r\n");
        break;
    case Fault::Fifo:
        QVERIFY(QFile::remove(path));
        // The file is replaced with a FIFO of the same name, which is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Fault::NoPermission:
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    }
    // The message the sync gives for Ann's file in every row.
    const QString named = kAnn + QStringLiteral(": the file here cannot be read");

    // Neither deleted on the server nor changed here, whether the card stays or changes.
    SyncSummary s = f.sync();
    // An unreadable file is not taken for a deleted one, so Ann's card stays on the server.
    QVERIFY2(s.ok && s.deletedRemote == 0, qPrintable(s.text()));
    QVERIFY2(summaryNames(s.leftAlone, named, {}), qPrintable(s.text()));
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@example.org")});
    QCOMPARE(f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                       QStringLiteral("ann@there.example.org")),
             201);
    // While the file stays unreadable, the server's change is not written over it, and no file
    // here is touched.
    const auto before = f.modificationTimes();
    s = f.sync();
    QVERIFY2(s.ok && summaryNames(s.leftAlone, named, {}), qPrintable(s.text()));
    QCOMPARE(f.modificationTimes(), before);
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@there.example.org")});

    // Readable again, with an edit of its own: the server's change was kept waiting for it.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::remove(path));
    // A new local version of Ann with an email of its own, beside the server's change that has
    // been waiting.
    f.addContact(QStringLiteral("Ann"), QStringLiteral("Lee"),
                 QStringLiteral("ann@here.example.org"));
    s = f.sync();
    // Both sides have changed: one conflict, both emails kept here and on the server.
    QVERIFY2(s.ok && s.conflicts.size() == 1 && s.leftAlone.isEmpty(), qPrintable(s.text()));
    const QStringList both{QStringLiteral("ann@here.example.org"),
                           QStringLiteral("ann@there.example.org")};
    QCOMPARE(f.localEmails(), both);
    QCOMPARE(f.serverEmails(), both);
}

void tst_SyncLocalFiles::dataFolderNotThereDeletesNothing()
{
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    // As when the stick holding it is not plugged in.
    const QString folder = QDir(f.app.dataFolder()).absolutePath();
    // Renaming the data folder leaves a stored state that names contacts whose files are no longer
    // there.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral("-away")));
    const SyncSummary s = f.sync();
    // The sync stops before doing anything, so the missing folder is not taken for deleted
    // contacts.
    QVERIFY(!s.ok);
    QVERIFY2(s.failure.contains(QStringLiteral("is not there")) &&
                 s.failure.contains(QStringLiteral("Nothing was changed")),
             qPrintable(s.failure));
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@example.org")});
}

void tst_SyncLocalFiles::cardTooLargeForAFileStaysOnTheServer()
{
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    // Its photo alone is more than a contact file may hold.
    QCOMPARE(f.server
                 .request("PUT", f.book.resolved(QUrl("big.vcf")),
                          cardWithPhoto(QStringLiteral("big"), QStringLiteral("Bo"), 3300 * 1000))
                 .status,
             201);
    // The name, then the book's path followed by big.vcf, then the reason; the server's
    // 3,300,000-byte photo is 4,400,000 characters of base64.
    const QString named = QStringLiteral("Bo Lee (%1big.vcf): the server's card could not be "
                                         "written here (the file is too large")
                              .arg(f.book.path());
    // The card is reported again at each sync and never deleted on the server, and the store keeps
    // only Ann.
    for (int i = 0; i < 2; ++i) {
        const SyncSummary s = f.sync();
        QVERIFY2(s.ok, qPrintable(s.failure));
        QVERIFY2(summaryNames(s.leftAlone, named, QStringLiteral("it stays on the server")),
                 qPrintable(s.text()));
        QCOMPARE(s.deletedRemote, 0);
        QCOMPARE(f.store().list(), QStringList{kAnn});
    }
    QCOMPARE(f.serverCards().size(), 2);
}

void tst_SyncLocalFiles::fileGivingNoContactNeverGoesOverTheCard_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes hold zeros; a QByteArray built from the pointer alone
    // would stop at the first zero.
    QTest::newRow("not a contact file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void tst_SyncLocalFiles::fileGivingNoContactNeverGoesOverTheCard()
{
    QFETCH(QByteArray, bytes);
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    // Ann's file is overwritten with bytes that give no contact.
    f.app.writeContact(kAnn, bytes);

    SyncSummary s = f.sync();
    // Such a file counts as a conflict, never as an edit sent over the server's card.
    QVERIFY2(s.ok && s.conflicts.size() == 1, qPrintable(s.text()));
    QVERIFY2(s.conflicts.first().contains(QStringLiteral("gives no contact")),
             qPrintable(s.conflicts.first()));
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@example.org")});
    // The server's version is back under the name; the file as it was is kept beside it.
    QCOMPARE(storedField(f.store(), kAnn, ContactField::Email), QStringLiteral("ann@example.org"));
    // The unreadable bytes are kept, unchanged, under the name with " (conflict)" added.
    QCOMPARE(TempAppFolder::readFile(f.app.contactPath(kAnn + QStringLiteral(" (conflict)"))),
             bytes);
    // That copy is never sent, and says so.
    s = f.sync();
    // The conflict copy is not sent, and each sync lists it as not sent.
    QVERIFY2(s.ok && s.sent == 0, qPrintable(s.text()));
    QVERIFY2(
        summaryNames(s.leftAlone, kAnn + QStringLiteral(" (conflict)"), QStringLiteral("not sent")),
        qPrintable(s.text()));
    QCOMPARE(f.serverEmails(), QStringList{QStringLiteral("ann@example.org")});
}

void tst_SyncLocalFiles::saveWhileTheSyncRunsIsNotOverwritten()
{
    SyncFixture f;
    SET_UP(f);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@example.org"));
    QVERIFY(f.sync().ok);
    f.putCard(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("Lee"),
              QStringLiteral("ann@there.example.org"));
    // A window saves the contact after the sync has read the files, before it writes the card.
    CardDavSync engine(f.app.dataFolder());
    // Each progress step that starts with "Fetching" saves Ann again here, after the files were
    // read and before the card is written.
    connect(&engine, &CardDavSync::progress, this, [&f](const QString &step) {
        if (step.startsWith(QStringLiteral("Fetching")))
            f.addContact(QStringLiteral("Ann"), QStringLiteral("Lee"),
                         QStringLiteral("ann@window.example.org"));
    });
    SyncSummary s = f.sync(engine);
    // The file changed after it was read, so the server's version is not written over it but left
    // for the next sync.
    QVERIFY2(s.ok && summaryNames(s.leftAlone, kAnn, QStringLiteral("left for the next sync")),
             qPrintable(s.text()));
    QCOMPARE(f.localEmails(), QStringList{QStringLiteral("ann@window.example.org")});

    // The next sync finds both changes: a conflict, each version kept.
    s = f.sync();
    // That sync sees the server's edit and the window's save as a conflict, and keeps both emails
    // on each side.
    QVERIFY2(s.ok && s.conflicts.size() == 1, qPrintable(s.text()));
    const QStringList both{QStringLiteral("ann@there.example.org"),
                           QStringLiteral("ann@window.example.org")};
    QCOMPARE(f.localEmails(), both);
    QCOMPARE(f.serverEmails(), both);
}

QTEST_GUILESS_MAIN(tst_SyncLocalFiles)
#include "tst_SyncLocalFiles.moc"
