// The two guards every contact write passes: a file is never written larger than the reader
// accepts, and a write that was handed the digest of what it read never replaces a file that
// another writer changed or removed in between.
#include "storage/ContactStore.h"
#include "storage/RegularFile.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_ContactWriteGuards : public QObject {
    Q_OBJECT

private slots:
    void nothingIsWrittenPastTheReadLimit_data();
    void nothingIsWrittenPastTheReadLimit();
    void aFileUpToTheLimitIsWrittenAndReadBack();
    void writesRefuseAFileChangedSinceItWasRead_data();
    void writesRefuseAFileChangedSinceItWasRead();
    void lookupWholeTellsARefusedFile();
};

namespace {

const QByteArray kAnn = "[Name]\r\nName=Ann\r\n[SurName]\r\nSurName=Lee\r\n[Notes]\r\nNotes=hi\r\n";

ContactRecord annWith(const QString &phone)
{
    ContactRecord r;
    r[ContactField::Name] = "Ann";
    r[ContactField::Surname] = "Lee";
    r[ContactField::Phone] = phone;
    return r;
}

QStringList dataFolderEntries(const TempAppFolder &folder)
{
    return QDir(folder.dataFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void tst_ContactWriteGuards::nothingIsWrittenPastTheReadLimit_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("writeWhole") << "writeWhole";
    QTest::newRow("notes") << "notes";
    QTest::newRow("write") << "write";
    QTest::newRow("rename") << "rename";
}

void tst_ContactWriteGuards::nothingIsWrittenPastTheReadLimit()
{
    QFETCH(QString, writer);
    TempAppFolder folder;
    // A contact a little under the limit, so that what each writer adds takes it over.
    const QByteArray big =
        kAnn + "[vCard]\r\n1=PHOTO:" + QByteArray(RegularFile::kMaxBytes - 200, 'A') + "\r\n";
    folder.writeContact("Ann Lee", big);
    ContactStore store;
    QVERIFY(store.lookup("Ann Lee").found());
    const QString more(300, u'x');
    StoreResult result;
    if (writer == "writeWhole") {
        ContactFile contact = store.lookupWhole("Ann Lee").contact();
        contact.extraLines.append("NOTE:" + more);
        result = store.writeWhole("Ann Lee", contact);
    } else if (writer == "notes") {
        result = store.writeNotes("Ann Lee", more);
    } else if (writer == "write") {
        result = store.write("Ann Lee", annWith(more));
    } else {
        ContactRecord r = annWith(more);
        r[ContactField::Name] = "Anne";
        result = store.rename("Ann Lee", "Anne Lee", r);
    }
    QCOMPARE(result.status, StoreResult::Status::Failed);
    QVERIFY2(result.reason.contains("too large"), qPrintable(result.reason));
    // The old file stays whole and readable; nothing else is left beside it.
    QCOMPARE(TempAppFolder::readFile(folder.contactPath("Ann Lee")), big);
    QCOMPARE(dataFolderEntries(folder), QStringList{"Ann Lee"});
}

void tst_ContactWriteGuards::aFileUpToTheLimitIsWrittenAndReadBack()
{
    // A phone's card with a photo of a few hundred KB is an ordinary contact.
    TempAppFolder folder;
    ContactStore store;
    ContactFile contact{annWith("1"), {"PHOTO:data:image/jpeg;base64," + QString(600'000, u'B')}};
    QVERIFY(store.writeWhole("Ann Lee", contact).ok());
    const ContactLookup back = store.lookupWhole("Ann Lee");
    QVERIFY(back.found());
    QCOMPARE(back.contact(), contact);
}

void tst_ContactWriteGuards::writesRefuseAFileChangedSinceItWasRead_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("meanwhile");
    for (const char *writer : {"write", "writeWhole", "notes", "rename"}) {
        for (const char *meanwhile : {"changed", "removed", "renamed"})
            QTest::newRow(QByteArray(writer) + ", " + meanwhile) << writer << meanwhile;
    }
}

void tst_ContactWriteGuards::writesRefuseAFileChangedSinceItWasRead()
{
    QFETCH(QString, writer);
    QFETCH(QString, meanwhile);
    TempAppFolder folder;
    folder.writeContact("Ann Lee", kAnn + "[vCard]\r\n1=UID:urn:uuid:1\r\n");
    ContactStore store;
    const ContactLookup read = store.lookupWhole("Ann Lee");
    QVERIFY(read.found());
    QVERIFY(!read.digest.isEmpty());

    // Another copy of the program does its own save first.
    ContactStore other;
    if (meanwhile == "changed") {
        QVERIFY(other.write("Ann Lee", annWith("222")).ok());
    } else if (meanwhile == "removed") {
        QVERIFY(other.remove("Ann Lee").ok());
    } else {
        ContactRecord r = annWith("");
        r[ContactField::Name] = "Anna";
        QVERIFY(other.rename("Ann Lee", "Anna Lee", r).ok());
    }
    const QStringList entriesBefore = dataFolderEntries(folder);
    const QByteArray otherBytes =
        TempAppFolder::readFile(folder.contactPath(entriesBefore.value(0)));

    StoreResult result;
    if (writer == "write") {
        result = store.write("Ann Lee", annWith("111"), read.digest);
    } else if (writer == "writeWhole") {
        ContactFile mine = read.contact();
        mine.record[ContactField::Phone] = "111";
        result = store.writeWhole("Ann Lee", mine, read.digest);
    } else if (writer == "notes") {
        result = store.writeNotes("Ann Lee", "mine", read.digest);
    } else {
        ContactRecord r = annWith("111");
        r[ContactField::Name] = "Annie";
        result = store.rename("Ann Lee", "Annie Lee", r, read.digest);
    }
    QCOMPARE(result.status, StoreResult::Status::Changed);
    QVERIFY(!result.ok());
    QVERIFY(!result.reason.isEmpty());
    // The other writer's file is as it left it, and no file was made again under the old name.
    QCOMPARE(dataFolderEntries(folder), entriesBefore);
    if (!entriesBefore.isEmpty())
        QCOMPARE(TempAppFolder::readFile(folder.contactPath(entriesBefore.first())), otherBytes);

    // With the digest of what is there now, the same kind of write goes through.
    if (meanwhile == "changed") {
        const ContactLookup fresh = store.lookupWhole("Ann Lee");
        QVERIFY(store.write("Ann Lee", annWith("111"), fresh.digest).ok());
        QCOMPARE(store.lookup("Ann Lee").record[ContactField::Phone], QString("111"));
    }
}

void tst_ContactWriteGuards::lookupWholeTellsARefusedFile()
{
    TempAppFolder folder;
    folder.writeContact(
        "Ann Lee", kAnn + "[Notes]\r\nNotes=" + QByteArray(RegularFile::kMaxBytes, 'n') + "\r\n");
    const ContactLookup found = ContactStore().lookupWhole("Ann Lee");
    QCOMPARE(found.status, ContactLookup::Status::Refused);
    QVERIFY2(found.reason.contains("too large"), qPrintable(found.reason));
    QVERIFY(found.digest.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ContactWriteGuards)
#include "tst_ContactWriteGuards.moc"
