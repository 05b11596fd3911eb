// The history on its own: every writer that replaces a contact keeps the file as it was, a
// restore puts a version back (keeping the current one), pruning by count and by age, a full
// disk under the history leaving the contact as it was, and owner-only folders and files.
#include "exchange/ExchangeCommands.h"
#include "history/ContactHistory.h"
#include "history/HistoryDiff.h"
#include "search/GroupChange.h"
#include "storage/ContactStore.h"
#include "storage/ReplacedVersions.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"
#include "sync/SyncLocal.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include <functional>

namespace {

using Why = ReplacedVersions::Why;

// Builds a contact file from [section] and key=value lines, with notes that are always "first
// note". Extra vCard lines go under [vCard] with keys counted from 1.
QByteArray contactBytes(const QString &given, const QString &surname, const QString &phone,
                        const QStringList &cardLines = {})
{
    QStringList lines{QStringLiteral("[Name]"),    QStringLiteral("Name=") + given,
                      QStringLiteral("[Surname]"), QStringLiteral("Surname=") + surname,
                      QStringLiteral("[Phone]"),   QStringLiteral("Phone=") + phone,
                      QStringLiteral("[Notes]"),   QStringLiteral("Notes=first note")};
    if (!cardLines.isEmpty()) {
        lines.append(QStringLiteral("[vCard]"));
        for (qsizetype i = 0; i < cardLines.size(); ++i)
            lines.append(QStringLiteral("%1=%2").arg(i + 1).arg(cardLines[i]));
    }
    return crlfLines(lines);
}

// Only the phone changes, which is enough to give the contact different bytes from its previous
// file.
ContactRecord recordWith(const ContactRecord &from, const QString &phone)
{
    ContactRecord record = from;
    record[ContactField::Phone] = phone;
    return record;
}

using Writer = std::function<QString(TempAppFolder &app)>; // gives the contact's name after it

// The import row passes the returned path to runImport.
QString writeVCard(TempAppFolder &app, const QByteArray &text)
{
    const QString path = app.path() + QStringLiteral("/cards.vcf");
    TempAppFolder::writeFile(path, text);
    return path;
}

// The files in the folder and below it, with their modes.
QList<QPair<QString, QFile::Permissions>> modesUnder(const QString &folder)
{
    QList<QPair<QString, QFile::Permissions>> modes;
    QDir dir(folder);
    // NoDotAndDotDot keeps the recursion from entering "." or "..", and Hidden includes dot-files.
    // Each entry is listed by file name only, followed by the entries inside it.
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        modes.append({info.fileName(), info.permissions()});
        if (info.isDir())
            modes += modesUnder(info.filePath());
    }
    return modes;
}

} // namespace

class tst_ContactHistory : public QObject {
    Q_OBJECT

private slots:
    // The keeper is set process-wide. Tests that replace it call install() again before they end,
    // so later tests keep versions.
    void initTestCase() { ContactHistory::install(); }
    void eachWriterKeepsAVersion_data();
    void eachWriterKeepsAVersion();
    void noKeeperKeepsNothingAndAnUnchangedFileNoVersion();
    void restoreBringsTheVersionBackAndKeepsTheCurrent();
    void restoreRefusesAFileChangedMeanwhile();
    void pruning_data();
    void pruning();
    void fullDiskUnderTheHistoryLeavesTheContactAsItWas();
    void foldersAndFilesAreTheOwnersAlone();
    void diffNamesTheFieldsThatChanged();
};

// Each row is a writer that replaces Alice's file and returns the contact's name afterwards,
// together with the Why its version must record.
void tst_ContactHistory::eachWriterKeepsAVersion_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("why");

    QTest::newRow("edit") << Writer([](TempAppFolder &) {
        const ContactStore store;
        const ContactLookup read = store.lookupWhole("Alice Jones");
        // QVERIFY returns from the function it is in. Inside this void lambda a failure returns
        // only from the lambda, so the writer can still return a QString, and
        // eachWriterKeepsAVersion then checks currentTestFailed.
        [&] {
            QVERIFY(store.write("Alice Jones", recordWith(read.record, "2"), read.digest).ok());
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Edit);
    QTest::newRow("edit with a new name") << Writer([](TempAppFolder &) {
        const ContactStore store;
        const ContactLookup read = store.lookupWhole("Alice Jones");
        ContactRecord renamed = read.record;
        renamed[ContactField::Surname] = QStringLiteral("Smith");
        [&] {
            // Renaming passes the digest from the lookup, and the one version must then be listed
            // under the new name.
            QVERIFY(store.rename("Alice Jones", "Alice Smith", renamed, read.digest).ok());
        }();
        return QStringLiteral("Alice Smith");
    }) << int(Why::Edit);
    QTest::newRow("notes") << Writer([](TempAppFolder &) {
        // withWhy sets the reason stored with every version this store keeps.
        const ContactStore store = ContactStore().withWhy(Why::Notes);
        [&] {
            QVERIFY(store.writeNotes("Alice Jones", "second note").ok());
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Notes);
    QTest::newRow("details") << Writer([](TempAppFolder &) {
        const ContactStore store = ContactStore().withWhy(Why::Details);
        ContactFile whole = store.lookupWhole("Alice Jones").contact();
        // A vCard line that was not there before, so the whole file differs.
        whole.extraLines.append(QStringLiteral("NICKNAME:Al"));
        [&] {
            QVERIFY(store.writeWhole("Alice Jones", whole).ok());
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Details);
    QTest::newRow("group renamed") << Writer([](TempAppFolder &) {
        // The starting file has CATEGORIES:Friends, so Alice is one of the contacts the change
        // reports.
        const GroupChange change{.group = QStringLiteral("Friends"), .to = QStringLiteral("Pals")};
        const GroupChange::Outcome outcome = change.apply(ContactStore(), {"Alice Jones"});
        [&] {
            QCOMPARE(outcome.changed, QStringList{"Alice Jones"});
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Groups);
    // The imported card has the same name with a different phone. DuplicateChoice::Replace writes
    // over the existing file, and exit code 0 means the import succeeded.
    QTest::newRow("import replacing") << Writer([](TempAppFolder &app) {
        const QString file =
            writeVCard(app, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Jones;Alice;;;\r\nFN:Alice Jones\r\n"
                            "TEL;TYPE=work:0200\r\nEND:VCARD\r\n");
        QString out;
        QTextStream stream(&out);
        const int code =
            ExchangeCommands::runImport(ContactStore(), {file}, DuplicateChoice::Replace, stream);
        [&] {
            QCOMPARE(code, 0);
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Import);
    QTest::newRow("sync") << Writer([](TempAppFolder &app) {
        SyncLocal local(app.dataFolder());
        LocalFile file = local.read("Alice Jones");
        [&] {
            // The starting file has no UID line. The test then checks that this writer changed the
            // file and kept one version with Why::Sync.
            QVERIFY(local.ensureUid("Alice Jones", file).ok());
        }();
        return QStringLiteral("Alice Jones");
    }) << int(Why::Sync);
}

void tst_ContactHistory::eachWriterKeepsAVersion()
{
    QFETCH(Writer, writer);
    QFETCH(int, why);
    TempAppFolder app;
    // The CATEGORIES line gives the group rename row something to change.
    const QByteArray before = contactBytes("Alice", "Jones", "1", {"CATEGORIES:Friends"});
    app.writeContact("Alice Jones", before);
    // Owner-only, so every writer is checked on a file whose version is kept as a second link.
    QFile::setPermissions(app.contactPath("Alice Jones"), QFile::ReadOwner | QFile::WriteOwner);
    const ContactHistory history;
    QCOMPARE(history.folder(), app.path() + "/History");

    const QString nameAfter = writer(app);
    // The writer has already recorded the failure, and going on would check a file that never
    // changed.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TempAppFolder::readFile(app.contactPath(nameAfter)) != before);
    const QList<ContactHistory::Version> versions = history.versions(nameAfter);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(int(versions[0].why), why);
    // The version's time is UTC and must be within a minute of now.
    QVERIFY(qAbs(versions[0].when.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    const RegularFile::ReadResult kept = history.read(versions[0].id);
    QVERIFY(kept.ok());
    // The version holds exactly the bytes from before the write.
    QCOMPARE(kept.bytes, before);
    // Outside the data folder: neither program lists it.
    QCOMPARE(ContactStore().list(), QStringList{nameAfter});
}

void tst_ContactHistory::noKeeperKeepsNothingAndAnUnchangedFileNoVersion()
{
    TempAppFolder app;
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "1"));
    const ContactStore store;
    const ContactHistory history;
    const ContactRecord record = recordWith(store.lookup("Alice Jones").record, "2");
    QVERIFY(store.write("Alice Jones", record).ok());
    QCOMPARE(history.versions("Alice Jones").size(), 1);
    // Writing the same record gives the same bytes, so nothing is kept.
    QVERIFY(store.write("Alice Jones", record).ok()); // the same bytes: nothing replaced
    QCOMPARE(history.versions("Alice Jones").size(), 1);

    // With an empty keeper, writes still succeed but keep no version.
    ReplacedVersions::setKeeper({});
    QVERIFY(store.write("Alice Jones", recordWith(record, "3")).ok());
    // Reinstalled, so the next write keeps a version again and the count goes from 1 to 2.
    ContactHistory::install();
    QCOMPARE(history.versions("Alice Jones").size(), 1);
    QVERIFY(store.write("Alice Jones", recordWith(record, "4")).ok());
    QCOMPARE(history.versions("Alice Jones").size(), 2);
}

void tst_ContactHistory::restoreBringsTheVersionBackAndKeepsTheCurrent()
{
    TempAppFolder app;
    const QByteArray first = contactBytes("Alice", "Jones", "1");
    app.writeContact("Alice Jones", first);
    const ContactStore store;
    QVERIFY(store.write("Alice Jones", recordWith(store.lookup("Alice Jones").record, "2")).ok());
    const QByteArray second = TempAppFolder::readFile(app.contactPath("Alice Jones"));
    const ContactHistory history;
    const QList<ContactHistory::Version> before = history.versions("Alice Jones");
    QCOMPARE(before.size(), 1);

    // restore takes the current whole contact as read, so that it can refuse a file that changed
    // since; restoreRefusesAFileChangedMeanwhile checks that case.
    QVERIFY(history.restore("Alice Jones", before[0].id, store.lookupWhole("Alice Jones")).ok());
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), first);
    const QList<ContactHistory::Version> after = history.versions("Alice Jones");
    // Versions are listed newest first. after[0] is the second file, put aside by the restore with
    // Why::HistoryRestore.
    QCOMPARE(after.size(), 2);
    QCOMPARE(after[0].why, Why::HistoryRestore);
    QCOMPARE(history.read(after[0].id).bytes, second);

    // A version from before a rename comes back under the name the contact has now.
    ContactRecord renamed = store.lookup("Alice Jones").record;
    renamed[ContactField::Surname] = QStringLiteral("Smith");
    QVERIFY(store.rename("Alice Jones", "Alice Smith", renamed).ok());
    const QList<ContactHistory::Version> moved = history.versions("Alice Smith");
    // Three versions: the edit, the restore and the rename. last() is the oldest, the file from
    // before the first edit, with Phone=1.
    QCOMPARE(moved.size(), 3);
    QVERIFY(history.restore("Alice Smith", moved.last().id, store.lookupWhole("Alice Smith")).ok());
    const ContactRecord restored = storedRecord(store, "Alice Smith");
    QCOMPARE(restored[ContactField::Surname], QStringLiteral("Smith"));
    // The restored file takes the phone from the old version while its surname stays Smith.
    QCOMPARE(restored[ContactField::Phone], QStringLiteral("1"));
}

void tst_ContactHistory::restoreRefusesAFileChangedMeanwhile()
{
    TempAppFolder app;
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "1"));
    const ContactStore store;
    QVERIFY(store.write("Alice Jones", recordWith(store.lookup("Alice Jones").record, "2")).ok());
    const ContactHistory history;
    // This read comes before the other program's write, so its digest is out of date.
    const ContactLookup read = store.lookupWhole("Alice Jones");
    // Another program writes the file after the window read it.
    const QByteArray other = contactBytes("Alice", "Jones", "from elsewhere");
    app.writeContact("Alice Jones", other);

    const StoreResult result =
        history.restore("Alice Jones", history.versions("Alice Jones")[0].id, read);
    // The status is Changed, the other program's bytes stay, and the refusal keeps no version.
    QCOMPARE(result.status, StoreResult::Status::Changed);
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), other);
    QCOMPARE(history.versions("Alice Jones").size(), 1);
}

void tst_ContactHistory::pruning_data()
{
    QTest::addColumn<int>("keepVersions");
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<int>("daysOld"); // the two oldest versions kept that long ago
    QTest::addColumn<int>("left");

    // count: 5 versions and KeepVersions 3 leave 3. age: the two oldest are 31 days old against
    // KeepDays 30, so they go and 3 stay. both within: 31 < 365 and 5 < 20, so all 5 stay and
    // prune returns 0.
    QTest::newRow("count") << 3 << 365 << 0 << 3;
    QTest::newRow("age") << 20 << 30 << 31 << 3;
    QTest::newRow("both within") << 20 << 365 << 31 << 5;
}

void tst_ContactHistory::pruning()
{
    QFETCH(int, keepVersions);
    QFETCH(int, keepDays);
    QFETCH(int, daysOld);
    QFETCH(int, left);
    TempAppFolder app;
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "0"));
    const ContactStore store;
    // Each write keeps the file from before it, so the five versions hold Phone=0 to Phone=4, and
    // the newest holds Phone=4.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(store
                    .write("Alice Jones",
                           recordWith(store.lookup("Alice Jones").record, QString::number(i)))
                    .ok());
    const ContactHistory history;
    QList<ContactHistory::Version> versions = history.versions("Alice Jones");
    QCOMPARE(versions.size(), 5);
    // The two oldest made older by their names, as a version made that long ago is named.
    for (qsizetype i = 3; i < 5 && daysOld > 0; ++i) {
        // Newest first, so indices 3 and 4 are the two oldest. An id has the form
        // folder/stamp-rest. This rebuild keeps the folder and the rest and swaps in a stamp
        // daysOld earlier. This works because the stamp format has no '-'.
        const QString id = versions[i].id;
        const QString old = versions[i].when.addDays(-daysOld).toString("yyyyMMdd'T'HHmmsszzz");
        const QString renamed =
            id.section(u'/', 0, 0) + u'/' + old + u'-' + id.section(u'/', 1).section(u'-', 1);
        QVERIFY(QFile::rename(history.folder() + u'/' + id, history.folder() + u'/' + renamed));
    }
    const qint64 spaceBefore = history.spaceUsed();
    QVERIFY(spaceBefore > 0);

    // prune returns how many versions it removed.
    QCOMPARE(history.prune(keepVersions, keepDays), 5 - left);
    versions = history.versions("Alice Jones");
    QCOMPARE(versions.size(), left);
    // The newest stay.
    QCOMPARE(history.read(versions[0].id).bytes.contains("Phone=4"), true);
    // Space must shrink whenever something was removed.
    QVERIFY(left == 5 || history.spaceUsed() < spaceBefore);

    // At start, with the numbers the settings keep.
    app.writeSettings("[History]\r\nKeepVersions=1\r\nKeepDays=365\r\n");
    // This reads KeepVersions=1 from the settings just written, so the newest version is the only
    // one left.
    ContactHistory::pruneAsSet();
    QCOMPARE(history.versions("Alice Jones").size(), 1);
}

void tst_ContactHistory::fullDiskUnderTheHistoryLeavesTheContactAsItWas()
{
    FullDisk disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    TempAppFolder app;
    // The history on the small disk, the contacts where there is room: the version is a copy.
    const ContactHistory history(disk.path() + "/History", ContactStore());
    // The keeper is pointed at this history, and install() puts the usual one back at the end.
    ReplacedVersions::setKeeper(
        [&history](const ReplacedVersions::Replaced &r) { return history.keep(r); });
    const QByteArray before = contactBytes("Alice", "Jones", "1");
    app.writeContact("Alice Jones", before);
    QVERIFY(disk.fill());

    const ContactStore store;
    const StoreResult written =
        store.write("Alice Jones", recordWith(store.lookup("Alice Jones").record, "2"));
    // The version is kept before the file is replaced. When keeping fails, the write fails and the
    // file stays as it was.
    QCOMPARE(written.status, StoreResult::Status::Failed);
    QVERIFY2(written.reason.contains("earlier version could not be kept"),
             qPrintable(written.reason));
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), before);

    // A rename fails the same way and leaves both names as they were.
    ContactRecord renamed = store.lookup("Alice Jones").record;
    renamed[ContactField::Surname] = QStringLiteral("Smith");
    // The rename is refused, the old file is unchanged, and no file exists under the new name.
    QCOMPARE(store.rename("Alice Jones", "Alice Smith", renamed).status,
             StoreResult::Status::Failed);
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), before);
    QVERIFY(!QFile::exists(app.contactPath("Alice Smith")));

    disk.drain();
    QVERIFY(store.write("Alice Jones", recordWith(store.lookup("Alice Jones").record, "2")).ok());
    // One version, because the failed attempts kept nothing.
    QCOMPARE(history.versions("Alice Jones").size(), 1);
    ContactHistory::install();
}

void tst_ContactHistory::foldersAndFilesAreTheOwnersAlone()
{
    TempAppFolder app;
    const ContactStore store;
    // One contact only its owner reads (its version a second link), one others read too (a copy).
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "1"));
    // Only Bob has a UID. The two contacts get one history folder each.
    app.writeContact("Bob Brown", contactBytes("Bob", "Brown", "1", {"UID:urn:uuid:1234"}));
    QFile::setPermissions(app.contactPath("Alice Jones"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(app.contactPath("Bob Brown"), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup | QFile::ReadOther);
    for (const QString &name : {QStringLiteral("Alice Jones"), QStringLiteral("Bob Brown")})
        QVERIFY(store.write(name, recordWith(store.lookup(name).record, "2")).ok());

    const ContactHistory history;
    const QFile::Permissions folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFile::Permissions file =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QCOMPARE(QFileInfo(history.folder()).permissions(), folder);
    const auto modes = modesUnder(history.folder());
    QCOMPARE(modes.size(), 4); // two folders, a version in each
    // Folders are told apart by a first letter of 'u' or 'n'. Version names begin with a stamp
    // whose first character is a digit, so they count as files.
    for (const auto &[name, mode] : modes)
        QCOMPARE(mode, name.startsWith(u'u') || name.startsWith(u'n') ? folder : file);
    // The contact that others may read keeps its mode.
    QVERIFY(QFileInfo(app.contactPath("Bob Brown")).permissions() & QFile::ReadOther);
}

void tst_ContactHistory::diffNamesTheFieldsThatChanged()
{
    const QByteArray then =
        contactBytes("Alice", "Jones", "1", {"TEL;TYPE=cell:07700 900000", "NICKNAME:Al"});
    const QByteArray now = contactBytes(
        "Alice", "Jones", "2", {"NICKNAME:Al", "TEL;TYPE=cell:07700 900111", "BDAY:1980-02-29"});
    const QList<HistoryDiff::Row> rows = HistoryDiff::rows(then, now);
    const QList<HistoryDiff::Row> expected{{"Phone", "1", "2"},
                                           {"Phone", "07700 900000", "07700 900111"},
                                           {"Birthday", "", "1980-02-29"}};
    // The cell phone is reported as Phone, and the new birthday has an empty old value. The moved
    // NICKNAME gives no row.
    QCOMPARE(rows, expected);
    // Identical files give no rows.
    QVERIFY(HistoryDiff::rows(then, then).isEmpty());
}

QTEST_GUILESS_MAIN(tst_ContactHistory)
#include "tst_ContactHistory.moc"
