// New contact files: the one-pass writer against the document's own writing, and batches of new
// files made durable together (their flushes side by side).
#include "storage/AtomicFile.h"
#include "storage/ContactBatch.h"
#include "storage/ContactIniLayout.h"
#include "storage/ContactStore.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

using F = ContactField;

// Tests for single-pass new-file writing and for ContactBatch. In these tests, add makes a hidden
// temporary for each contact at once, and commit gives each its final name or reports why not.
// Failures are injected through AtomicFile's process-wide test hook and through a small full
// filesystem.
class tst_ContactBatch : public QObject {
    Q_OBJECT

private slots:
    void newFileBytesAreThoseOfTheDocument_data();
    void newFileBytesAreThoseOfTheDocument();
    void writeWholeOfANewContactGivesTheSameFile();
    void contactsAppearAtCommitOnly();
    void aNameTakenMeanwhileKeepsTheOtherFile();
    void aFailedFlushNeverGivesTheFileItsName_data();
    void aFailedFlushNeverGivesTheFileItsName();
    void aFullDiskLeavesWholeContactsOnly();
    void anUncommittedBatchLeavesNothing();
    void anEmptyBatchCommitsNothing();
    // Last: it lowers this process's descriptor limit for good.
    void aLowDescriptorLimitMakesSmallerBatches();

private:
    // Fixed phone number and kept lines derived from the arguments, so equal arguments give equal
    // ContactFiles that QCOMPARE can match against storedContact.
    static ContactFile contact(const QString &name, const QString &surname)
    {
        ContactFile c;
        c.record[F::Name] = name;
        c.record[F::Surname] = surname;
        c.record[F::Phone] = "01632 960000";
        c.extraLines = {"UID:urn:uuid:" + name, "X-N:" + surname};
        return c;
    }
    // Includes setuid, setgid and sticky bits. Returns -1 when stat fails, so a missing file fails
    // a comparison with 0600.
    static int modeOf(const QString &path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    static QStringList everythingIn(const QString &folder)
    {
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
};

namespace {

// Shared by the whole process; the failing test resets all three before it installs the hook.
AtomicFile::Step g_step = AtomicFile::Step::Write;
int g_calls = 0;
int g_failOnCall = 0; // the call of the step that fails (1-based); 0: none

// Counts only calls of the chosen step. The g_failOnCall-th such call reports EIO, and every other
// call succeeds. With the value 2 and step Rename, the first file's rename passes and the second's
// fails.
int failNthCall(AtomicFile::Step step)
{
    if (step != g_step)
        return 0;
    return ++g_calls == g_failOnCall ? EIO : 0;
}

} // namespace

// Each row compares the one-pass writer with building an IniDocument and serialising it, over
// awkward content.
void tst_ContactBatch::newFileBytesAreThoseOfTheDocument_data()
{
    QTest::addColumn<ContactFile>("contact");
    ContactFile plain = contact("Alice", "Jones");
    plain.record[F::Company] = "Acme Ltd";
    plain.record[F::WebSite] = "www.example.com";
    QTest::newRow("fields and kept lines") << plain;

    // A default ContactFile, with no fields and no kept lines.
    QTest::newRow("no fields at all") << ContactFile{};

    ContactFile notes = plain;
    notes.record[F::Notes] = "call after six";
    notes.extraLines.clear();
    QTest::newRow("notes, no kept lines") << notes;

    ContactFile breaks = plain;
    // CRLF, lone CR and lone LF mixed in one value.
    breaks.record[F::Address1] = "1 High St\r\nFlat 2\rBack\nDoor";
    breaks.record[F::Notes] = "line one\nline two";
    breaks.extraLines.append("NOTE:a\r\nb");
    QTest::newRow("line breaks in values") << breaks;

    ContactFile quoted = plain;
    quoted.record[F::Town] = "  spaced  ";
    quoted.record[F::County] = "\"quoted\"";
    // Leading and trailing blanks, quotes, an empty line and an equals sign, all in kept lines.
    quoted.extraLines = {" X-LEAD:blank", "X-END:blank ", "\"X-Q:quoted\"", "", "X-EQ:a=b"};
    QTest::newRow("kept lines in quotes, blanks and empty") << quoted;

    ContactFile cp1252 = plain;
    cp1252.record[F::Name] = QString::fromUtf8("Zoë");
    cp1252.record[F::Company] = QString::fromUtf8("Café „Bär“ — 5 €");
    // The row names record the encoding the file is expected to use for each content.
    QTest::newRow("Windows-1252 beyond Latin-1") << cp1252;

    ContactFile greek = plain;
    greek.record[F::Surname] = QString::fromUtf8("Παπαδοπούλου");
    QTest::newRow("a Greek name: UTF-16") << greek;

    ContactFile keptOnly = plain;
    keptOnly.extraLines.append(QString::fromUtf8("NICKNAME:小明"));
    QTest::newRow("Chinese in a kept line only: UTF-16") << keptOnly;

    ContactFile photo = plain;
    // One kept line of more than 27000 characters, followed by twelve more lines.
    photo.extraLines.append("PHOTO:data:image/jpeg;base64," + QString(27000, u'A'));
    for (int i = 0; i < 12; ++i)
        photo.extraLines.append(QString("TEL;TYPE=work:+44 %1").arg(i));
    QTest::newRow("a photo and many kept lines") << photo;
}

void tst_ContactBatch::newFileBytesAreThoseOfTheDocument()
{
    QFETCH(ContactFile, contact);
    IniDocument doc;
    ContactIniLayout::putWhole(doc, contact);
    // The bytes must be identical, not just equal once parsed.
    QCOMPARE(ContactIniLayout::newFileBytes(contact), doc.toBytes());
}

void tst_ContactBatch::writeWholeOfANewContactGivesTheSameFile()
{
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactFile c = contact("Bo", QString::fromUtf8("Ek ΑΒ"));
    IniDocument doc;
    ContactIniLayout::putWhole(doc, c);
    // Runs once with a default Expected and once with an empty byte array. The file is removed
    // first each time, so both runs are creations.
    for (const ContactStore::Expected &expected : {ContactStore::Expected{}, {QByteArray()}}) {
        QFile::remove(store.pathOf("Bo Ek"));
        QVERIFY(store.writeWhole("Bo Ek", c, expected).ok());
        QFile file(store.pathOf("Bo Ek"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), doc.toBytes());
        QCOMPARE(modeOf(store.pathOf("Bo Ek")), 0600);
        QCOMPARE(storedContact(store, "Bo Ek"), c);
    }
    // Only while there is no file: one made meanwhile stays.
    const QByteArray before = doc.toBytes();
    // An empty expected value requires that no file exist. The earlier file is there, so the write
    // reports Changed and the file keeps its old bytes.
    const StoreResult again = store.writeWhole("Bo Ek", contact("X", "Y"), QByteArray());
    QCOMPARE(again.status, StoreResult::Status::Changed);
    QFile file(store.pathOf("Bo Ek"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_ContactBatch::contactsAppearAtCommitOnly()
{
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactBatch batch(store);
    QVERIFY(batch.add("Ann Lee", contact("Ann", "Lee")).ok());
    QVERIFY(batch.add("Bo Ek", contact("Bo", "Ek")).ok());
    QCOMPARE(batch.size(), 2);
    // After add, the temporaries exist, but list does not count them as contacts.
    QVERIFY(store.list().isEmpty()); // the temporaries are no contacts
    const QList<StoreResult> results = batch.commit();
    QCOMPARE(results.size(), 2);
    QVERIFY(results[0].ok() && results[1].ok());
    // Commit returns one result per added contact, in add order, and empties the batch.
    QCOMPARE(batch.size(), 0);
    // Only the final names remain; no temporary is left.
    QCOMPARE(everythingIn(dir.path()), (QStringList{"Ann Lee", "Bo Ek"}));
    QCOMPARE(storedContact(store, "Bo Ek"), contact("Bo", "Ek"));
    QCOMPARE(modeOf(store.pathOf("Ann Lee")), 0600);
}

void tst_ContactBatch::aNameTakenMeanwhileKeepsTheOtherFile()
{
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactBatch batch(store);
    QVERIFY(batch.add("Ann Lee", contact("Ann", "Lee")).ok());
    QVERIFY(batch.add("Bo Ek", contact("Bo", "Ek")).ok());
    // Another program makes a file of the first name before the batch is committed.
    QVERIFY(store.writeWhole("Ann Lee", contact("Other", "Program")).ok());
    const QList<StoreResult> results = batch.commit();
    // The taken name is reported as Changed rather than overwritten, and the other contact still
    // gets its name.
    QCOMPARE(results[0].status, StoreResult::Status::Changed);
    QVERIFY(results[1].ok());
    QCOMPARE(storedContact(store, "Ann Lee"), contact("Other", "Program"));
    QCOMPARE(everythingIn(dir.path()), (QStringList{"Ann Lee", "Bo Ek"}));
    // A name taken before the batch began is no different.
    QVERIFY(batch.add("Bo Ek", contact("Other", "Bo")).ok());
    QCOMPARE(batch.commit().first().status, StoreResult::Status::Changed);
    QCOMPARE(storedContact(store, "Bo Ek"), contact("Bo", "Ek"));
    QCOMPARE(everythingIn(dir.path()), (QStringList{"Ann Lee", "Bo Ek"}));
}

void tst_ContactBatch::aFailedFlushNeverGivesTheFileItsName_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("left"); // the contacts there afterwards
    // Whether every result fails, or only the second.
    QTest::addColumn<bool>("allFail");
    // A file whose data could not be flushed never takes its name.
    QTest::newRow("flush of the second file's data")
        << int(AtomicFile::Step::FileSync) << QStringList{"A A", "C C"} << false;
    QTest::newRow("rename of the second file")
        << int(AtomicFile::Step::Rename) << QStringList{"A A", "C C"} << false;
    // The names are there, but whether they survive a power cut is not known: said for each.
    QTest::newRow("flush of the folder")
        << int(AtomicFile::Step::FolderSync) << QStringList{"A A", "B B", "C C"} << true;
}

void tst_ContactBatch::aFailedFlushNeverGivesTheFileItsName()
{
    QFETCH(int, step);
    QFETCH(QStringList, left);
    QFETCH(bool, allFail);
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactBatch batch(store);
    for (const QString n : {"A", "B", "C"})
        QVERIFY(batch.add(n + ' ' + n, contact(n, n)).ok());
    g_step = AtomicFile::Step(step);
    g_calls = 0;
    // The folder step fails at its first call. The per-file steps fail at their second call, which
    // belongs to the second contact added.
    g_failOnCall = step == int(AtomicFile::Step::FolderSync) ? 1 : 2;
    AtomicFile::setFailureHookForTests(failNthCall);
    const QList<StoreResult> results = batch.commit();
    // Cleared straight after commit, so the assertions below run with normal writes.
    AtomicFile::setFailureHookForTests(nullptr);
    QCOMPARE(results.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const bool fails = allFail || i == 1;
        QCOMPARE(results[i].ok(), !fails);
        if (fails)
            QVERIFY2(results[i].reason.contains("Input/output error"),
                     qPrintable(results[i].reason));
    }
    // Besides the expected names, nothing else may be in the folder, temporaries included.
    QCOMPARE(everythingIn(dir.path()), left); // no temporary either
    for (const QString &name : left)
        QCOMPARE(storedContact(store, name), contact(name.left(1), name.left(1)));
}

void tst_ContactBatch::aFullDiskLeavesWholeContactsOnly()
{
    FullDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const ContactStore store(disk.path() + '/');
    ContactBatch batch(store);
    // Contacts of about 8 KiB each, until the disk is full.
    QStringList added;
    StoreResult refused;
    // Stops at the first refused add, or after 100 contacts.
    for (int i = 0; i < 100 && refused.ok(); ++i) {
        const QString n = QString::number(i);
        ContactFile c = contact("N" + n, "S");
        c.extraLines.append("X-FILL:" + QString(8000, u'x'));
        // Add writes the temporary at once, so a full disk is reported by add, not by commit.
        refused = batch.add("N" + n + " S", c);
        if (refused.ok())
            added.append("N" + n + " S");
    }
    QCOMPARE(refused.status, StoreResult::Status::Failed);
    QVERIFY2(refused.reason.contains("No space left on device"), qPrintable(refused.reason));
    const QList<StoreResult> results = batch.commit();
    QStringList written;
    // Results are in add order, so each one maps back to its name in added.
    for (qsizetype i = 0; i < results.size(); ++i)
        if (results[i].ok())
            written.append(added[i]);
    written.sort();
    QVERIFY(!written.isEmpty());
    QCOMPARE(everythingIn(disk.path()), written);
    for (const QString &name : written) {
        const ContactFile c = storedContact(store, name);
        QCOMPARE(c.record[F::Name], name.section(' ', 0, 0));
        // All three kept lines are present (UID, X-N and the filler), so every named file is a
        // whole contact.
        QCOMPARE(c.extraLines.size(), 3);
    }
}

void tst_ContactBatch::anUncommittedBatchLeavesNothing()
{
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    {
        ContactBatch batch(store);
        QVERIFY(batch.add("Ann Lee", contact("Ann", "Lee")).ok());
        QCOMPARE(everythingIn(dir.path()).size(), 1); // its temporary
    }
    QCOMPARE(everythingIn(dir.path()), QStringList());
}

void tst_ContactBatch::anEmptyBatchCommitsNothing()
{
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactBatch batch(store);
    QVERIFY(batch.commit().isEmpty());
    QVERIFY(batch.add("Ann Lee", contact("Ann", "Lee")).ok());
    QCOMPARE(batch.commit().size(), 1);
    // A committed batch is empty, so a second commit returns no results.
    QVERIFY(batch.commit().isEmpty());
    QCOMPARE(everythingIn(dir.path()), QStringList{"Ann Lee"});
}

void tst_ContactBatch::aLowDescriptorLimitMakesSmallerBatches()
{
    // A limit that cannot be raised: a batch fills at half of it, and every file of it is made.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Lowering the hard limit too means it cannot be raised again in this process.
    limit.rlim_cur = limit.rlim_max = 120;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    QTemporaryDir dir;
    const ContactStore store(dir.path() + '/');
    ContactBatch batch(store);
    QStringList added;
    // The 200 bound only stops the loop if isFull never becomes true.
    while (!batch.isFull() && added.size() < 200) {
        const QString n = "N" + QString::number(added.size());
        const StoreResult result = batch.add(n + " S", contact(n, "S"));
        QVERIFY2(result.ok(), qPrintable(result.reason));
        added.append(n + " S");
    }
    // Half of the 120-descriptor limit.
    QCOMPARE(added.size(), 60);
    for (const StoreResult &result : batch.commit())
        QVERIFY2(result.ok(), qPrintable(result.reason));
    added.sort();
    QCOMPARE(everythingIn(dir.path()), added);
}

QTEST_GUILESS_MAIN(tst_ContactBatch)
#include "tst_ContactBatch.moc"
