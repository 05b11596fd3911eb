// The trash on its own: a contact moved in whole and back byte for byte, a restore over a name
// taken meanwhile (the three answers), expiry at start with the days the settings keep, and a
// trash that cannot take the file (a full disk, a folder that refuses writes) leaving it in place.
#include "storage/AtomicFile.h"
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>

namespace {

// Builds a contact as CRLF lines with four sections; the phone is empty unless given. The fixed
// Notes line lets tests check that a field comes back word for word.
QByteArray contactBytes(const QString &given, const QString &surname, const QString &phone = {})
{
    return crlfLines({QStringLiteral("[Name]"), QStringLiteral("Name=") + given,
                      QStringLiteral("[Surname]"), QStringLiteral("Surname=") + surname,
                      QStringLiteral("[Phone]"), QStringLiteral("Phone=") + phone,
                      QStringLiteral("[Notes]"), QStringLiteral("Notes=kept word for word")});
}

// Makes the entry look as if it went to the trash that many days ago.
void age(const ContactTrash &trash, const QString &id, int days)
{
    // Each trash entry has an info record named after its id with a ".trashinfo" suffix, under
    // "info" in the trash folder.
    const QString path = trash.folder() + QStringLiteral("/info/") + id + ".trashinfo";
    QByteArray text = TempAppFolder::readFile(path);
    // Adding 10, the length of "DeletedAt=", moves past the key, so [at, end) is the value up to
    // the line end. That value is replaced with a UTC time `days` days back, for example 31 days
    // before now when days is 31.
    const qsizetype at = text.indexOf("DeletedAt=") + 10;
    const qsizetype end = text.indexOf('\n', at);
    text.replace(
        at, end - at,
        QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs).toLatin1());
    TempAppFolder::writeFile(path, text);
}

// Used as AtomicFile's failure hook: only the Write step fails, with ENOSPC as a full disk would
// report, and 0 lets every other step go ahead.
int failWrites(AtomicFile::Step step)
{
    return step == AtomicFile::Step::Write ? ENOSPC : 0;
}

} // namespace

class tst_ContactTrash : public QObject {
    Q_OBJECT

private slots:
    void deleteThenRestoreGivesTheSameBytes();
    void restoreOverATakenName_data();
    void restoreOverATakenName();
    void expiryAtStart_data();
    void expiryAtStart();
    void trashThatCannotTakeTheFileLeavesItInPlace_data();
    void trashThatCannotTakeTheFileLeavesItInPlace();
    void fullDiskLeavesTheContactInPlace();
    void aFileChangedSinceItWasReadStays();
    void keptCopyHoldsWhatWasReplaced();
};

void tst_ContactTrash::deleteThenRestoreGivesTheSameBytes()
{
    TempAppFolder app;
    const QByteArray bytes = contactBytes("Alice", "Jones", "0113 496 0000");
    app.writeContact("Alice Jones", bytes);
    // Owner-only read/write, so the restore can be checked to bring these permissions back.
    QFile::setPermissions(app.contactPath("Alice Jones"), QFile::ReadOwner | QFile::WriteOwner);
    const ContactTrash trash;
    // The trash sits beside the data folder, under "Trash" in the app folder.
    QCOMPARE(trash.folder(), app.path() + "/Trash");

    QString id;
    // The id of the new entry is returned through the last argument and is used later to restore
    // it.
    QVERIFY(trash.trash("Alice Jones", ContactTrash::Why::Deleted, {}, &id).ok());
    QVERIFY(!id.isEmpty());
    QVERIFY(!QFile::exists(app.contactPath("Alice Jones")));
    // Outside the data folder: neither program lists it.
    QCOMPARE(ContactStore().list(), QStringList());
    const QList<ContactTrash::Entry> entries = trash.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].fileName, QStringLiteral("Alice Jones"));
    // The recorded deletion time must be within a minute of now, in UTC.
    QVERIFY(qAbs(entries[0].deletedAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The trash folder is made readable, writable and searchable by its owner only; the User flags
    // mirror the Owner ones for the current user.
    QCOMPARE(QFileInfo(trash.folder()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadUser |
                                                          QFile::WriteUser | QFile::ExeUser);

    const ContactTrash::Restored back = trash.restore(id);
    QVERIFY2(back.result.ok(), qPrintable(back.result.reason));
    QCOMPARE(back.fileName, QStringLiteral("Alice Jones"));
    // The restored file must match the trashed one byte for byte.
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), bytes);
    QCOMPARE(QFile::permissions(app.contactPath("Alice Jones")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QVERIFY(trash.entries().isEmpty());
    // A restore also removes the entry's info record, leaving the info folder empty.
    QVERIFY(QDir(trash.folder() + "/info").isEmpty());
}

void tst_ContactTrash::restoreOverATakenName_data()
{
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("restoredAs");
    QTest::addColumn<bool>("otherInTrash");
    // Ask changes nothing and reports the clash. Replace puts the deleted copy back and sends the
    // newer file to the trash. KeepBoth restores under a numbered name and leaves the trash empty.
    QTest::newRow("ask: nothing changes") << int(ContactTrash::Taken::Ask) << QString() << false;
    QTest::newRow("replace") << int(ContactTrash::Taken::Replace) << "Alice Jones" << true;
    QTest::newRow("keep both") << int(ContactTrash::Taken::KeepBoth) << "Alice Jones (2)" << false;
}

void tst_ContactTrash::restoreOverATakenName()
{
    QFETCH(int, taken);
    QFETCH(QString, restoredAs);
    QFETCH(bool, otherInTrash);
    TempAppFolder app;
    const QByteArray deleted = contactBytes("Alice", "Jones", "111");
    const QByteArray newer = contactBytes("Alice", "Jones", "222");
    app.writeContact("Alice Jones", deleted);
    const ContactTrash trash;
    QString id;
    QVERIFY(trash.trash("Alice Jones", ContactTrash::Why::Deleted, {}, &id).ok());
    // A new file takes the name after the first was trashed, so the restore meets a name in use.
    app.writeContact("Alice Jones", newer);

    // The answer is stored as an int in the data table and cast back to the enum here.
    const ContactTrash::Restored back = trash.restore(id, ContactTrash::Taken(taken));
    QCOMPARE(back.fileName, restoredAs);
    const ContactStore store;
    if (restoredAs.isEmpty()) {
        // Under Ask the clash is reported through nameTaken with a failed result, and both the
        // newer file and the trash entry stay.
        QVERIFY(back.nameTaken);
        QVERIFY(!back.result.ok());
        QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), newer);
        QCOMPARE(trash.entries().size(), 1);
        return;
    }
    QVERIFY2(back.result.ok(), qPrintable(back.result.reason));
    if (restoredAs == "Alice Jones") {
        QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), deleted);
    } else {
        // Named as import's keep-both names it: the number in the surname, the rest as it was.
        QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), newer);
        QCOMPARE(storedField(store, restoredAs, ContactField::Surname),
                 QStringLiteral("Jones (2)"));
        QCOMPARE(storedField(store, restoredAs, ContactField::Phone), QStringLiteral("111"));
        QVERIFY(
            TempAppFolder::readFile(app.contactPath(restoredAs)).contains("kept word for word"));
    }
    const QList<ContactTrash::Entry> left = trash.entries();
    QCOMPARE(left.size(), otherInTrash ? 1 : 0);
    if (otherInTrash) {
        // The file pushed out by Replace becomes a trash entry of its own, marked Replaced, and
        // its id is returned as replacedId.
        QCOMPARE(left[0].id, back.replacedId);
        QCOMPARE(left[0].why, ContactTrash::Why::Replaced);
        // Restoring that entry with KeepBoth shows it holds the newer bytes (Phone=222). Its own
        // name is taken again, so it comes back under whatever name other.fileName reports.
        const ContactTrash::Restored other =
            trash.restore(left[0].id, ContactTrash::Taken::KeepBoth);
        QCOMPARE(TempAppFolder::readFile(app.contactPath(other.fileName)).contains("Phone=222"),
                 true);
    }
}

void tst_ContactTrash::expiryAtStart_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("keepDays");
    // KeepDays is read from the [Trash] section; when it is missing or not a number, 30 days are
    // kept.
    QTest::newRow("no setting: 30 days") << QByteArray() << 30;
    QTest::newRow("a week") << QByteArray("[Trash]\r\nKeepDays=7\r\n") << 7;
    QTest::newRow("a year") << QByteArray("[Trash]\r\nKeepDays=365\r\n") << 365;
    QTest::newRow("not a number: 30") << QByteArray("[Trash]\r\nKeepDays=soon\r\n") << 30;
}

void tst_ContactTrash::expiryAtStart()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, keepDays);
    TempAppFolder app;
    app.writeSettings(settings);
    const ContactTrash trash;
    QString older, newer;
    app.writeContact("Old One", contactBytes("Old", "One"));
    app.writeContact("New One", contactBytes("New", "One"));
    QVERIFY(trash.trash("Old One", ContactTrash::Why::Deleted, {}, &older).ok());
    QVERIFY(trash.trash("New One", ContactTrash::Why::Deleted, {}, &newer).ok());
    // One day past the limit and one day short of it, for example 8 and 6 days when KeepDays is 7.
    age(trash, older, keepDays + 1);
    age(trash, newer, keepDays - 1);
    // A record nothing can read says nothing of its age: its entry stays.
    QString unreadable;
    app.writeContact("Odd One", contactBytes("Odd", "One"));
    QVERIFY(trash.trash("Odd One", ContactTrash::Why::Deleted, {}, &unreadable).ok());
    TempAppFolder::writeFile(trash.folder() + "/info/" + unreadable + ".trashinfo", "garbled");

    // Only the entry past the limit is expired, so the count is 1. Both its file and its info
    // record go, while the entry whose record was garbled keeps its file.
    QCOMPARE(ContactTrash::expireAsSet(), 1);
    QVERIFY(!QFile::exists(trash.folder() + "/files/" + older));
    QVERIFY(!QFile::exists(trash.folder() + "/info/" + older + ".trashinfo"));
    QVERIFY(QFile::exists(trash.folder() + "/files/" + unreadable));
    const QList<ContactTrash::Entry> left = trash.entries();
    // entries() lists only the newer entry; the one with the garbled record is not among them.
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].id, newer);
}

void tst_ContactTrash::trashThatCannotTakeTheFileLeavesItInPlace_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a file where the trash folder goes") << "file";
    QTest::newRow("a trash folder that refuses writes") << "unwritable";
    QTest::newRow("a write the disk refuses") << "write fails";
}

void tst_ContactTrash::trashThatCannotTakeTheFileLeavesItInPlace()
{
    QFETCH(QString, fault);
    TempAppFolder app;
    const QByteArray bytes = contactBytes("Alice", "Jones");
    app.writeContact("Alice Jones", bytes);
    const ContactTrash trash;
    if (fault == "file") {
        // A plain file at the trash path stops the trash folder from being made.
        TempAppFolder::writeFile(trash.folder(), "not a folder");
    } else if (fault == "unwritable") {
        QVERIFY(QDir().mkpath(trash.folder() + "/files"));
        QVERIFY(QDir().mkpath(trash.folder() + "/info"));
        // Both subfolders exist but refuse writes, so neither the file nor its record can be
        // placed.
        QVERIFY(app.refuseWrites(trash.folder() + "/info"));
        QVERIFY(app.refuseWrites(trash.folder() + "/files"));
    } else {
        // Every AtomicFile write now fails with ENOSPC until the hook is cleared.
        AtomicFile::setFailureHookForTests(failWrites);
    }
    const StoreResult moved = trash.trash("Alice Jones", ContactTrash::Why::Deleted);
    // The hook is cleared right after the one call, so no later write in this test is affected.
    AtomicFile::setFailureHookForTests(nullptr);
    QCOMPARE(moved.status, StoreResult::Status::Failed);
    QVERIFY2(moved.reason.startsWith("it could not be moved to the trash: "),
             qPrintable(moved.reason));
    // On every fault the contact keeps its bytes and no entry is left in the trash.
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), bytes);
    QVERIFY(trash.entries().isEmpty());
}

void tst_ContactTrash::fullDiskLeavesTheContactInPlace()
{
    FullDisk disk(256);
    // Without a mountable small filesystem the test is skipped instead of failed.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    // Points the app folder at the small disk, so the store and the trash both live on it; it is
    // reset at the end.
    DB_Module::setAppFolder(disk.path());
    const ContactStore store;
    QVERIFY(store.ensureDataFolder());
    const QByteArray bytes = contactBytes("Alice", "Jones");
    TempAppFolder::writeFile(store.pathOf("Alice Jones"), bytes);
    // With the disk full the move fails and the contact stays; once the disk is drained, the same
    // call succeeds.
    QVERIFY(disk.fill());
    const ContactTrash trash;
    const StoreResult moved = trash.trash("Alice Jones", ContactTrash::Why::Deleted);
    QCOMPARE(moved.status, StoreResult::Status::Failed);
    QCOMPARE(TempAppFolder::readFile(store.pathOf("Alice Jones")), bytes);
    disk.drain();
    QVERIFY(trash.trash("Alice Jones", ContactTrash::Why::Deleted).ok());
    QCOMPARE(trash.entries().size(), 1);
    DB_Module::setAppFolder(QString());
}

void tst_ContactTrash::aFileChangedSinceItWasReadStays()
{
    TempAppFolder app;
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "111"));
    const ContactStore store;
    // The digest is taken from what was read, and the file is then rewritten. Trashing with that
    // older digest reports Changed and leaves the newer file (Phone 222) in place, with nothing
    // trashed.
    const QByteArray read = store.lookupWhole("Alice Jones").digest;
    app.writeContact("Alice Jones", contactBytes("Alice", "Jones", "222"));
    const ContactTrash trash;
    QCOMPARE(trash.trash("Alice Jones", ContactTrash::Why::SyncDeleted, read).status,
             StoreResult::Status::Changed);
    QCOMPARE(storedField(store, "Alice Jones", ContactField::Phone), QStringLiteral("222"));
    QVERIFY(trash.entries().isEmpty());
}

void tst_ContactTrash::keptCopyHoldsWhatWasReplaced()
{
    TempAppFolder app;
    const QByteArray before = contactBytes("Alice", "Jones", "111");
    app.writeContact("Alice Jones", before);
    const ContactTrash trash;
    QString id;
    // keepCopy copies the file into the trash and leaves the original where it is.
    QVERIFY(trash.keepCopy("Alice Jones", ContactTrash::Why::Restored, &id).ok());
    // Still in place; then replaced whole, as every writer replaces a file.
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), before);
    // The assertion passes only when write returns a false value, and this test treats that as
    // success.
    QVERIFY(!AtomicFile::write(app.contactPath("Alice Jones"), contactBytes("Alice", "Jones", "2"),
                               AtomicFile::Mode::KeepOrOwnerOnly));
    // Replacing the original does not reach the kept copy, which still holds the bytes from
    // before.
    QCOMPARE(TempAppFolder::readFile(trash.folder() + "/files/" + id), before);
    // The entry keeps the reason it was given when kept.
    QCOMPARE(trash.entry(id).why, ContactTrash::Why::Restored);
}

QTEST_GUILESS_MAIN(tst_ContactTrash)
#include "tst_ContactTrash.moc"
