// The sync state kept between syncs: its journal, a torn journal left by a killed process, and
// the whole-file form earlier versions wrote.
#include "sync/SyncState.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class tst_SyncState : public QObject {
    Q_OBJECT

private slots:
    void savesOfAFewChangesLeaveTheWholeStateAlone();
    void tornJournalGivesTheStateOfAnEarlierSave_data();
    void tornJournalGivesTheStateOfAnEarlierSave();
    void bytesWrittenFollowTheChangesNotTheBook();
    void earlierFormIsRead();
    void journalOfAnotherStateIsPassedOver();
};

namespace {

SyncedContact entry(int i, const QByteArray &version = "1")
{
    const QString n = QString::number(i);
    return {QStringLiteral("Person No") + n,
            QStringLiteral("/ann/contacts/") + n + QStringLiteral(".vcf"),
            "\"etag-" + n.toLatin1() + '-' + version + '"',
            QStringLiteral("urn:uuid:") + n,
            digestOf("file " + n.toLatin1() + version),
            digestOf("card " + n.toLatin1())};
}

struct Snapshot {
    QString token;
    QMap<QString, SyncedContact> contacts;
    QSet<QString> pending;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshotOf(const SyncState &s)
{
    return {s.syncToken, s.contacts(), s.pending()};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A state of 100 contacts saved whole, then saves of every kind of change: new, changed and
// removed entries, cards left pending and taken in, a new token. The snapshot after each.
QList<Snapshot> savesOfEveryKind(const QString &path)
{
    SyncState s;
    s.addressBook = QStringLiteral("http://127.0.0.1/ann/contacts/");
    for (int i = 0; i < 100; ++i)
        s.put(entry(i));
    QList<Snapshot> saved;
    if (s.save(path))
        return {};
    saved.append(snapshotOf(s));
    for (int step = 0; step < 6; ++step) {
        s.put(entry(100 + step));
        s.edit(entry(step).href)->etag = "\"new\"";
        s.remove(entry(50 + step).href);
        s.addPending(entry(200 + step).href);
        if (step > 0)
            s.removePending(entry(200 + step - 1).href);
        s.syncToken = QStringLiteral("token-%1").arg(step);
        if (s.save(path))
            return {};
        saved.append(snapshotOf(s));
    }
    return saved;
}

} // namespace

void tst_SyncState::savesOfAFewChangesLeaveTheWholeStateAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    SyncState s;
    s.addressBook = QStringLiteral("http://127.0.0.1/ann/contacts/");
    for (int i = 0; i < 1000; ++i)
        s.put(entry(i));
    QVERIFY(!s.save(path));
    const QByteArray whole = readAll(path);

    for (int i = 0; i < 5; ++i) {
        s.edit(entry(i).href)->digest = digestOf("edited");
        s.remove(entry(500 + i).href);
        QVERIFY(!s.save(path));
    }
    // Each save added a line of its own change, far less than the state of 1,000 contacts.
    QCOMPARE(readAll(path), whole);
    const QByteArray journal = readAll(SyncState::journalPath(path));
    QCOMPARE(journal.count('\n'), 6); // its mark, then one line a save
    QVERIFY2(journal.size() < 5 * 1024, QByteArray::number(journal.size()).constData());
    QVERIFY(s.bytesWritten() - whole.size() == journal.size());

    QString error;
    const SyncState back = SyncState::load(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(back.contacts().size(), 995);
    QVERIFY(snapshotOf(back) == snapshotOf(s));
    QCOMPARE(back.addressBook, s.addressBook);
}

void tst_SyncState::tornJournalGivesTheStateOfAnEarlierSave_data()
{
    QTest::addColumn<QByteArray>("tail"); // what follows the cut
    QTest::newRow("cut") << QByteArray();
    // A file system may keep the new length of a file without the bytes written into it.
    QTest::newRow("cut, zeros after") << QByteArray(700, '\0');
    QTest::newRow("cut, another line after") << QByteArray("{\"put\":[],\"count\":0}\n");
}

void tst_SyncState::tornJournalGivesTheStateOfAnEarlierSave()
{
    QFETCH(QByteArray, tail);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    const QList<Snapshot> saved = savesOfEveryKind(path);
    QCOMPARE(saved.size(), 7);
    const QByteArray journal = readAll(SyncState::journalPath(path));
    QCOMPARE(journal.count('\n'), 7);
    // Places a killed process could have stopped writing: the state read back is the one
    // of the last save whose line is whole, as if the sync had been killed before the next save.
    const QByteArray whole = readAll(path);
    // Cuts in every line: just after its start, in its middle, at its last brace, and after it.
    QList<qsizetype> cuts{journal.indexOf('\n') + 1};
    for (qsizetype start = cuts.first(); start < journal.size();) {
        const qsizetype end = journal.indexOf('\n', start);
        cuts << start + 1 << (start + end) / 2 << end - 1 << end << end + 1;
        start = end + 1;
    }
    for (const qsizetype cut : std::as_const(cuts)) {
        writeAll(path, whole);
        const QByteArray kept = journal.left(cut);
        const int wholeLines = int(kept.count('\n')) - 1;
        writeAll(SyncState::journalPath(path), kept + (cut < journal.size() ? tail : QByteArray()));
        QString error;
        SyncState back = SyncState::load(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(snapshotOf(back) == saved[wholeLines], qPrintable(QString::number(cut)));

        // The next save goes on from there, and is read back whole.
        back.put(entry(900));
        back.removePending(entry(201).href);
        QVERIFY(!back.save(path));
        QVERIFY2(snapshotOf(SyncState::load(path)) == snapshotOf(back),
                 qPrintable(QString::number(cut)));
    }
}

void tst_SyncState::bytesWrittenFollowTheChangesNotTheBook()
{
    // A first sync of 3,000 contacts, saved every 50 as a sync saves them: the bytes written
    // stay a small multiple of the state's own size, where writing it whole at each save would
    // write it 30 times over.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    SyncState s;
    s.addressBook = QStringLiteral("http://127.0.0.1/ann/contacts/");
    for (int i = 0; i < 3000; ++i) {
        s.put(entry(i));
        if (i % 50 == 49)
            QVERIFY(!s.save(path));
    }
    const qint64 size = readAll(path).size() + readAll(SyncState::journalPath(path)).size();
    QVERIFY2(
        s.bytesWritten() < 4 * size,
        qPrintable(QStringLiteral("%1 bytes for a state of %2").arg(s.bytesWritten()).arg(size)));
    // The journal never grows far past the whole state: it is folded into it.
    QVERIFY(readAll(SyncState::journalPath(path)).size() < 2 * readAll(path).size());
    QVERIFY(snapshotOf(SyncState::load(path)) == snapshotOf(s));
}

void tst_SyncState::earlierFormIsRead()
{
    // As earlier versions wrote it: the whole state, no journal.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    const QJsonObject old{
        {QStringLiteral("addressBook"), QStringLiteral("http://127.0.0.1/ann/contacts/")},
        {QStringLiteral("syncToken"), QStringLiteral("http://radicale.org/ns/sync/abc")},
        {QStringLiteral("contacts"),
         QJsonArray{QJsonObject{{QStringLiteral("file"), QStringLiteral("Ann Lee")},
                                {QStringLiteral("href"), QStringLiteral("/ann/contacts/a.vcf")},
                                {QStringLiteral("etag"), QStringLiteral("\"e1\"")},
                                {QStringLiteral("uid"), QStringLiteral("u1")},
                                {QStringLiteral("sha256"), QStringLiteral("00ff")}}}},
        {QStringLiteral("pending"), QJsonArray{QStringLiteral("/ann/contacts/b.vcf")}}};
    writeAll(path, QJsonDocument(old).toJson());
    // A journal left beside it (by a later version, before the state was put back) is not its own.
    writeAll(
        SyncState::journalPath(path),
        "{\"journalOf\":\"00\"}\n{\"put\":[],\"drop\":[\"/ann/contacts/a.vcf\"],\"count\":1}\n");

    QString error;
    SyncState s = SyncState::load(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(s.addressBook, QStringLiteral("http://127.0.0.1/ann/contacts/"));
    QCOMPARE(s.syncToken, QStringLiteral("http://radicale.org/ns/sync/abc"));
    QCOMPARE(s.contacts().size(), 1);
    const SyncedContact expected{QStringLiteral("Ann Lee"),
                                 QStringLiteral("/ann/contacts/a.vcf"),
                                 "\"e1\"",
                                 QStringLiteral("u1"),
                                 "00ff",
                                 {}};
    QVERIFY(*s.find(QStringLiteral("/ann/contacts/a.vcf")) == expected);
    QCOMPARE(s.pending(), QSet<QString>{QStringLiteral("/ann/contacts/b.vcf")});

    // Its first save writes it whole, in the form that takes a journal; later ones append.
    s.put(entry(1));
    QVERIFY(!s.save(path));
    s.put(entry(2));
    QVERIFY(!s.save(path));
    QVERIFY(snapshotOf(SyncState::load(path)) == snapshotOf(s));
    QCOMPARE(SyncState::load(path).contacts().size(), 3);
}

void tst_SyncState::journalOfAnotherStateIsPassedOver()
{
    // A whole state written anew (or put back from a backup) with the journal of the one before
    // still there: that journal's changes are in it already, or belong to another state.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CardDAV-state.json"));
    QCOMPARE(savesOfEveryKind(path).size(), 7);
    const QByteArray staleJournal = readAll(SyncState::journalPath(path));
    SyncState s;
    s.addressBook = QStringLiteral("http://127.0.0.1/ann/contacts/");
    s.put(entry(1));
    QVERIFY(!s.save(path));
    writeAll(SyncState::journalPath(path), staleJournal);
    SyncState back = SyncState::load(path);
    QVERIFY(snapshotOf(back) == snapshotOf(s));
    // The next save begins the journal of this state in its place.
    back.put(entry(2));
    QVERIFY(!back.save(path));
    QVERIFY(snapshotOf(SyncState::load(path)) == snapshotOf(back));
    QCOMPARE(SyncState::load(path).contacts().size(), 2);
}

QTEST_GUILESS_MAIN(tst_SyncState)
#include "tst_SyncState.moc"
