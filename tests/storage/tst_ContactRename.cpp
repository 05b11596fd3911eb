/*
 * Checks that ContactStore::rename moves a contact to its new name while keeping its mode, notes,
 * extra vCard lines and unknown sections. It also checks that a rename never overwrites another
 * contact, a hidden file or a path outside the folder, and that a full disk leaves the old file
 * byte for byte. Rows shared by every file system come from addRowsEveryFileSystemShares() and
 * feed both names() and namesOnAnExFatStick(), and each of those adds rows that hold only on its
 * own file system. The full-disk and exFAT tests point DB_Module's app folder at a mounted path,
 * skip when nothing is mounted, and put the setting back through a scope guard even when a check
 * fails.
 */
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "support/ExFatStick.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

// Giving a contact a new name: the file moves to the new name whole, never over another contact,
// and a failure leaves the old file as it was.
class tst_ContactRename : public QObject {
    Q_OBJECT

private slots:
    void renameKeepsEverythingButTheNewFields();
    void names_data();
    void names();
    void fullDiskLeavesTheOldContactWhole();
    void namesOnAnExFatStick_data();
    void namesOnAnExFatStick();
};

namespace {

// Besides the fields a record holds, this file has a [vCard] extra line and an [Other] section, so
// the rename test can show that parts the new record does not mention are carried over.
const QByteArray kAnnLee =
    "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Phone]\r\nPhone=111\r\n"
    "[Notes]\r\nNotes=call after six\r\n[vCard]\r\n1=BDAY:1980-01-02\r\n"
    "[Other]\r\nkept=yes\r\n";

// Only the name, surname and phone are set, so the notes in the stored file must come through from
// the old file rather than from this record.
ContactRecord renamed(const QString &given, const QString &surname)
{
    ContactRecord record;
    record[ContactField::Name] = given;
    record[ContactField::Surname] = surname;
    record[ContactField::Phone] = QStringLiteral("222");
    return record;
}

// Hidden files are included so that a stray temporary or a clash with ".x" would show up. The
// result is sorted by name with capitals first, which is why the expected lists put "Bob Ray"
// before "ann lee".
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The renames whose outcome is the same on every file system, as rows of names().
void addRowsEveryFileSystemShares()
{
    // Each row gives the files present, the name to rename "ann lee" to, whether the rename should
    // succeed and the sorted file list afterwards.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("to a free name") << QStringList{"ann lee", "Bob Ray"} << "Ann Leeds" << true
                                    << QStringList{"Ann Leeds", "Bob Ray"};
    QTest::newRow("letter case only")
        << QStringList{"ann lee"} << "Ann Lee" << true << QStringList{"Ann Lee"};
    // A refused rename leaves both files in place.
    QTest::newRow("onto another contact") << QStringList{"ann lee", "Bob Ray"} << "Bob Ray" << false
                                          << QStringList{"Bob Ray", "ann lee"};
}

} // namespace

void tst_ContactRename::renameKeepsEverythingButTheNewFields()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", kAnnLee);
    // Owner read/write plus group read is mode 0640, which the last check expects on the renamed
    // file.
    QVERIFY(QFile::setPermissions(folder.contactPath("Ann Lee"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const ContactStore store;

    const StoreResult result = store.rename("Ann Lee", "Anne Lee", renamed("Anne", "Lee"));
    QVERIFY2(result.ok(), qPrintable(result.reason));

    QCOMPARE(filesIn(folder.dataFolder()), QStringList{"Anne Lee"});
    const ContactFile moved = storedContact(store, "Anne Lee");
    QCOMPARE(moved.record[ContactField::Name], QString("Anne"));
    QCOMPARE(moved.record[ContactField::Phone], QString("222"));
    QCOMPARE(moved.record[ContactField::Notes], QString("call after six"));
    QCOMPARE(moved.extraLines, QStringList{"BDAY:1980-01-02"});
    const QByteArray bytes = TempAppFolder::readFile(folder.contactPath("Anne Lee"));
    QVERIFY2(bytes.contains("[Other]\r\nkept=yes\r\n"), bytes.constData());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(folder.contactPath("Anne Lee")).constData(), &info), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission bits, so a fresh 0600
    // file would fail here.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void tst_ContactRename::names_data()
{
    addRowsEveryFileSystemShares();
    // Two names differing only in letter case can only both exist on a case-sensitive file system,
    // so this row is kept out of the shared rows.
    QTest::newRow("onto another contact differing in case")
        << QStringList{"ann lee", "Ann Lee"} << "Ann Lee" << false
        << QStringList{"Ann Lee", "ann lee"};
    QTest::newRow("onto a hidden file")
        << QStringList{"ann lee", ".x"} << ".x" << false << QStringList{".x", "ann lee"};
    // A name that climbs out of the folder and a name of blanks only are refused without touching
    // anything.
    QTest::newRow("a name that leaves the folder")
        << QStringList{"ann lee"} << "../ann lee" << false << QStringList{"ann lee"};
    QTest::newRow("blanks only") << QStringList{"ann lee"} << " " << false
                                 << QStringList{"ann lee"};
}

void tst_ContactRename::names()
{
    QFETCH(QStringList, present);
    QFETCH(QString, to);
    QFETCH(bool, done);
    QFETCH(QStringList, after);
    TempAppFolder folder;
    for (const QString &name : present)
        folder.writeContact(name, "[Name]\r\nName=" + name.toUtf8() + "\r\n");
    // The last file is the one in the way in the clash rows, or the contact itself in single-file
    // rows. Its bytes are kept to prove it is unchanged on failure.
    const QByteArray other = TempAppFolder::readFile(folder.contactPath(present.last()));

    const StoreResult result = ContactStore().rename("ann lee", to, renamed("Ann", "Lee"));
    QCOMPARE(result.ok(), done);
    QCOMPARE(filesIn(folder.dataFolder()), after);
    if (done) {
        QCOMPARE(storedField(ContactStore(), to, ContactField::Phone), QString("222"));
    } else {
        QVERIFY(!result.reason.isEmpty());
        // Neither the contact nor the one in the way was touched.
        QCOMPARE(TempAppFolder::readFile(folder.contactPath(present.last())), other);
        // An empty phone shows the old contact was not overwritten with the new record.
        QVERIFY(storedField(ContactStore(), "ann lee", ContactField::Phone).isEmpty());
    }
}

void tst_ContactRename::fullDiskLeavesTheOldContactWhole()
{
    FullDisk disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    DB_Module::setAppFolder(disk.path());
    // The guard puts the app folder setting back when the test leaves by any path, so later tests
    // do not write to the full disk.
    const auto restore = qScopeGuard([] { DB_Module::setAppFolder(QString()); });
    const ContactStore store;
    QVERIFY(store.ensureDataFolder());
    TempAppFolder::writeFile(store.pathOf("Ann Lee"), kAnnLee);
    // The disk is filled only after the contact exists, so the rename is the first write that
    // finds no space.
    QVERIFY(disk.fill());

    const StoreResult result = store.rename("Ann Lee", "Anne Lee", renamed("Anne", "Lee"));
    QCOMPARE(result.status, StoreResult::Status::Failed);
    QVERIFY2(result.reason.contains("No space left on device"), qPrintable(result.reason));
    // The folder still holds only the old name, with no new file and no temporary beside it.
    QCOMPARE(filesIn(store.dataFolder()), QStringList{"Ann Lee"});
    QCOMPARE(TempAppFolder::readFile(store.pathOf("Ann Lee")), kAnnLee);
}

void tst_ContactRename::namesOnAnExFatStick_data()
{
    addRowsEveryFileSystemShares();
    // exFAT matches names without regard to case, so "BOB RAY" lands on "Bob Ray" there and must
    // be refused.
    QTest::newRow("onto another contact in other letters")
        << QStringList{"ann lee", "Bob Ray"} << "BOB RAY" << false
        << QStringList{"Bob Ray", "ann lee"};
}

void tst_ContactRename::namesOnAnExFatStick()
{
    QFETCH(QStringList, present);
    QFETCH(QString, to);
    QFETCH(bool, done);
    QFETCH(QStringList, after);
    ExFatStick stick;
    if (!stick.isMounted())
        QSKIP(qPrintable(stick.skipReason()));
    DB_Module::setAppFolder(stick.path());
    const auto restore = qScopeGuard([] { DB_Module::setAppFolder(QString()); });
    const ContactStore store;
    QVERIFY(store.ensureDataFolder());
    for (const QString &name : present)
        TempAppFolder::writeFile(store.pathOf(name), "[Name]\r\nName=" + name.toUtf8() + "\r\n");
    const QByteArray other = TempAppFolder::readFile(store.pathOf(present.last()));

    const StoreResult result = store.rename("ann lee", to, renamed("Ann", "Lee"));
    // QVERIFY2 is used instead of QCOMPARE so that an unexpected outcome prints the store's
    // reason.
    QVERIFY2(result.ok() == done, qPrintable(result.reason));
    QCOMPARE(filesIn(store.dataFolder()), after);
    if (done) {
        QCOMPARE(storedField(store, to, ContactField::Phone), QString("222"));
    } else {
        QCOMPARE(TempAppFolder::readFile(store.pathOf(present.last())), other);
        QVERIFY(storedField(store, "ann lee", ContactField::Phone).isEmpty());
    }
}

QTEST_MAIN(tst_ContactRename)
#include "tst_ContactRename.moc"
