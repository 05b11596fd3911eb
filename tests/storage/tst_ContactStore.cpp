#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_ContactStore : public QObject {
    Q_OBJECT

private slots:
    void dataFolderIsBesideTheProgram();
    void listsEveryFileButFolders();
    void missingFolderListsNothingUntilCreated();
    void exists_data();
    void exists();
    void readsBothSurnameSpellings();
    void fileWithExtensionReadsEmpty();
    void writeMakesThirteenSectionsInOrder();
    void writeKeepsNotes();
    void writeRefusedLeavesNothingBehind();
    void writeWholeKeepsExtraLinesExactly();
    void writeWholeReplacesTheExtraSection();
    void blankFileNameIsNeverWritten();
    void writesNeverGoThroughALink();
    void writeNotesUsesTrimmedEntry();
    void entryNamesItsOwnFileFirst_data();
    void entryNamesItsOwnFileFirst();
    void removeTakesExactlyOneFile();
    void removeReportsWhatHappened();
    void fileNameFor_data();
    void fileNameFor();
    void allowedInFileName_data();
    void allowedInFileName();

private:
    static ContactRecord sample();
};

ContactRecord tst_ContactStore::sample()
{
    ContactRecord r;
    int i = 0;
    for (const ContactFieldInfo &info : contactFields())
        r[info.field] = QStringLiteral("v%1").arg(i++);
    r[ContactField::Name] = "Alice";
    r[ContactField::Surname] = "Jones";
    r[ContactField::Notes].clear();
    return r;
}

void tst_ContactStore::dataFolderIsBesideTheProgram()
{
    QCOMPARE(DB_Module::AppFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(DB_Module::DataFolder(),
             QCoreApplication::applicationDirPath() + "/Data/db/DalvorData/");
    QCOMPARE(DB_Module::SettingsFile(), QCoreApplication::applicationDirPath() + "/Settings.ini");
    TempAppFolder folder;
    QCOMPARE(ContactStore().dataFolder(), folder.dataFolder());
}

void tst_ContactStore::listsEveryFileButFolders()
{
    TempAppFolder folder;
    for (const char *name : {"bob smith", "Alice Jones", "notes.txt", ".hidden one"})
        folder.writeContact(name, "[Name]\r\nName=x\r\n");
    QDir(folder.dataFolder()).mkdir("a folder");
    QFile::link(folder.contactPath("bob smith"), folder.contactPath("link to bob"));

    QStringList names = ContactStore().list();
    names.sort();
    QCOMPARE(names,
             (QStringList{".hidden one", "Alice Jones", "bob smith", "link to bob", "notes.txt"}));
}

void tst_ContactStore::missingFolderListsNothingUntilCreated()
{
    TempAppFolder folder;
    QVERIFY(QDir(folder.dataFolder()).removeRecursively());
    ContactStore store;
    QCOMPARE(store.list(), QStringList());
    QVERIFY(store.ensureDataFolder());
    QVERIFY(QFileInfo(folder.dataFolder()).isDir());
}

void tst_ContactStore::exists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ordinary file") << "Ann Lee" << true;
    QTest::newRow("other letter case") << "ann lee" << false;
    QTest::newRow("missing") << "Bo Lee" << false;
    // Counting these as present keeps a new contact from replacing or running into them.
    QTest::newRow("hidden file") << ".Dot Lee" << true;
    QTest::newRow("folder") << "Dir Lee" << true;
    QTest::newRow("outside the folder") << "../Settings.ini" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ContactStore::exists()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "");
    folder.writeContact(".Dot Lee", "");
    folder.writeSettings("");
    QDir(folder.dataFolder()).mkdir("Dir Lee");
    QCOMPARE(ContactStore().exists(name), expected);
}

void tst_ContactStore::readsBothSurnameSpellings()
{
    TempAppFolder folder;
    folder.writeContact("a", "[Surname]\r\nSurName=Lee\r\n[Notes]\r\nNotes=hi\r\n");
    folder.writeContact("b", "[Surname]\r\nSurname=Lee\r\n");
    ContactStore store;
    QCOMPARE(store.read("a")[ContactField::Surname], QString("Lee"));
    QCOMPARE(store.read("b")[ContactField::Surname], QString("Lee"));
    QCOMPARE(store.readField("a", ContactField::Surname), QString("Lee"));
    QCOMPARE(store.readField("a", ContactField::Notes), QString("hi"));
    QCOMPARE(store.read("missing"), ContactRecord());
}

void tst_ContactStore::fileWithExtensionReadsEmpty()
{
    TempAppFolder folder;
    folder.writeContact("readme.txt", "just some text\r\n");
    ContactStore store;
    QVERIFY(store.list().contains("readme.txt"));
    QCOMPARE(store.read("readme.txt"), ContactRecord());
}

void tst_ContactStore::writeMakesThirteenSectionsInOrder()
{
    TempAppFolder folder;
    QVERIFY(ContactStore().write("Alice Jones", sample()).ok());
    QCOMPARE(TempAppFolder::readFile(folder.contactPath("Alice Jones")),
             crlfLines({"[Name]",        "Name=Alice",      "[Surname]",  "SurName=Jones",
                        "[Company]",     "Company=v2",      "[Address1]", "Address1=v3",
                        "[Address2]",    "Address2=v4",     "[Town]",     "Town=v5",
                        "[County]",      "County=v6",       "[PostCode]", "PostCode=v7",
                        "[Email]",       "Email=v8",        "[Phone]",    "Phone=v9",
                        "[MobilePhone]", "MobilePhone=v10", "[Fax]",      "Fax=v11",
                        "[WebSite]",     "WebSite=v12"}));
}

void tst_ContactStore::writeKeepsNotes()
{
    TempAppFolder folder;
    ContactStore store;
    ContactRecord r = sample();
    QVERIFY(store.write("Alice Jones", r).ok());
    QVERIFY(store.writeNotes("Alice Jones", "call after six").ok());
    r[ContactField::Phone] = "0123";
    QVERIFY(store.write("Alice Jones", r).ok());

    r[ContactField::Notes] = "call after six";
    QCOMPARE(store.read("Alice Jones"), r);
    QVERIFY(TempAppFolder::readFile(folder.contactPath("Alice Jones"))
                .endsWith("[Notes]\r\nNotes=call after six\r\n"));
}

void tst_ContactStore::writeRefusedLeavesNothingBehind()
{
    TempAppFolder folder;
    if (!folder.makeImmutable(QDir::cleanPath(folder.dataFolder())))
        QSKIP("chattr +i is not available on this file system");
    const StoreResult result = ContactStore().write("Alice Jones", sample());
    QCOMPARE(result.status, StoreResult::Status::Failed);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(
        QDir(folder.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void tst_ContactStore::blankFileNameIsNeverWritten()
{
    TempAppFolder folder;
    const StoreResult result = ContactStore().write(ContactStore::fileNameFor("", ""), sample());
    QVERIFY(!result.ok());
    QCOMPARE(ContactStore().list(), QStringList());
}

void tst_ContactStore::writesNeverGoThroughALink()
{
    TempAppFolder folder;
    const QString outside = folder.path() + "/outside.txt";
    TempAppFolder::writeFile(outside, "keep me\n");
    QVERIFY(QFile::link(outside, folder.contactPath("Ann Lee")));
    ContactStore store;
    QCOMPARE(store.write("Ann Lee", sample()).status, StoreResult::Status::Failed);
    QCOMPARE(store.writeNotes("Ann Lee", "x").status, StoreResult::Status::Failed);
    QCOMPARE(TempAppFolder::readFile(outside), QByteArray("keep me\n"));
    QVERIFY(QFileInfo(folder.contactPath("Ann Lee")).isSymLink());
}

void tst_ContactStore::writeNotesUsesTrimmedEntry()
{
    TempAppFolder folder;
    ContactStore store;
    QVERIFY(store.write("Ann Lee", sample()).ok());
    QVERIFY(store.writeNotes("  Ann Lee ", "hello").ok());
    QCOMPARE(store.readField("Ann Lee", ContactField::Notes), QString("hello"));
    QCOMPARE(store.list(), QStringList{"Ann Lee"});
}

void tst_ContactStore::entryNamesItsOwnFileFirst_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("named"); // the file the entry reads, writes notes to and removes
    QTest::newRow("the file of the entry") << QStringList{"Ann Lee", " Ann Lee"} << "Ann Lee"
                                           << "Ann Lee";
    // Add lists the given name "  Ann" with its blanks but names the file without them.
    QTest::newRow("entry listed with the typed blanks") << QStringList{"Ann Lee"} << "  Ann Lee"
                                                        << "Ann Lee";
    // A surname typed with a blank at its end keeps it in the file name.
    QTest::newRow("own file ending in a blank, beside its trimmed namesake")
        << QStringList{"Ann Lee ", "Ann Lee"} << "Ann Lee "
        << "Ann Lee ";
    QTest::newRow("own file starting with a blank, beside its trimmed namesake")
        << QStringList{" Lee", "Lee"} << " Lee"
        << " Lee";
}

void tst_ContactStore::entryNamesItsOwnFileFirst()
{
    QFETCH(QStringList, files);
    QFETCH(QString, entry);
    QFETCH(QString, named);
    TempAppFolder folder;
    // Each file holds its own name in angle brackets, blanks and all.
    for (const QString &file : files)
        folder.writeContact(file, "[Name]\r\nName=<" + file.toLatin1() + ">\r\n");
    ContactStore store;
    QCOMPARE(store.fileOf(entry), named);
    QCOMPARE(store.read(entry)[ContactField::Name], '<' + named + '>');
    QCOMPARE(store.readField(entry, ContactField::Name), '<' + named + '>');

    QVERIFY(store.writeNotes(entry, "hello").ok());
    for (const QString &file : files)
        QCOMPARE(store.readField(file, ContactField::Notes),
                 file == named ? QString("hello") : QString());

    QCOMPARE(store.remove(entry).status, StoreResult::Status::Done);
    for (const QString &file : files)
        QCOMPARE(QFile::exists(folder.contactPath(file)), file != named);
}

void tst_ContactStore::removeTakesExactlyOneFile()
{
    TempAppFolder folder;
    for (const char *name : {"Ann Lee", "Bob Lee", "Ann Lee2", "*"})
        folder.writeContact(name, "");
    ContactStore store;
    QCOMPARE(store.remove(" Ann Lee ").status, StoreResult::Status::Done);
    QStringList left = store.list();
    left.sort();
    QCOMPARE(left, (QStringList{"*", "Ann Lee2", "Bob Lee"}));
    QCOMPARE(store.remove("*").status, StoreResult::Status::Done);
    QCOMPARE(store.list().size(), 2);
}

void tst_ContactStore::removeReportsWhatHappened()
{
    TempAppFolder folder;
    ContactStore store;
    QCOMPARE(store.remove("Gone Already").status, StoreResult::Status::AlreadyGone);

    QDir(folder.dataFolder()).mkdir("Dir Lee");
    QCOMPARE(store.remove("Dir Lee").status, StoreResult::Status::Failed);
    QVERIFY(QFileInfo(folder.contactPath("Dir Lee")).isDir());

    folder.writeContact("Read Only", "");
    QFile::setPermissions(folder.contactPath("Read Only"), QFile::ReadOwner);
    QCOMPARE(store.remove("Read Only").status, StoreResult::Status::Failed);
    QVERIFY(QFile::exists(folder.contactPath("Read Only")));

    folder.writeContact("Locked Lee", "");
    if (folder.makeImmutable(folder.contactPath("Locked Lee"))) {
        const StoreResult locked = store.remove("Locked Lee");
        QCOMPARE(locked.status, StoreResult::Status::Failed);
        QVERIFY(!locked.reason.isEmpty());
        QVERIFY(QFile::exists(folder.contactPath("Locked Lee")));
    }
}

void tst_ContactStore::fileNameFor_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Ann"
                           << "Lee"
                           << "Ann Lee";
    QTest::newRow("blanks around the given name go") << "  Ann "
                                                     << "Lee"
                                                     << "Ann Lee";
    QTest::newRow("the surname stays as typed") << "Ann"
                                                << " Lee "
                                                << "Ann  Lee ";
    QTest::newRow("blank-only given name") << "   "
                                           << "Lee"
                                           << " Lee";
    QTest::newRow("only blanks are trimmed") << "\tAnn"
                                             << "Lee"
                                             << "\tAnn Lee";
}

void tst_ContactStore::fileNameFor()
{
    QFETCH(QString, given);
    QFETCH(QString, surname);
    QFETCH(QString, fileName);
    QCOMPARE(ContactStore::fileNameFor(given, surname), fileName);
}

void tst_ContactStore::allowedInFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("letters and blanks") << "Mary Ann" << true;
    QTest::newRow("apostrophe, hyphen, dot") << "O'Neil-Smith Jr." << true;
    QTest::newRow("accents") << QString::fromUtf8("Zoë Łukasz") << true;
    for (const char *c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << QString("a%1b").arg(c) << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("C1 control") << QString("a\u0085b") << false;
}

void tst_ContactStore::allowedInFileName()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(ContactStore::isAllowedInFileName(text), allowed);
    QCOMPARE(ContactStore::forbiddenCharacters(), QString("\\ / : * ? \" < > |"));
}

void tst_ContactStore::writeWholeKeepsExtraLinesExactly()
{
    TempAppFolder folder;
    ContactStore store;
    ContactFile contact{sample(), {"NOTE:two blanks  ", "X-Q:\"quoted\"", "TITLE:Chef", "X-Z:Ζωή"}};
    contact.record[ContactField::Notes].clear();
    QVERIFY(store.writeWhole("Alice Jones", contact).ok());
    QCOMPARE(store.readWhole("Alice Jones"), contact);
    // A Greek letter makes the file UTF-16; empty notes add no section; lines the engine would
    // trim stand in quotes.
    const QByteArray bytes = TempAppFolder::readFile(folder.contactPath("Alice Jones"));
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    QVERIFY(!text.contains("[Notes]"));
    QVERIFY(
        text.contains("[vCard]\r\n1=\"NOTE:two blanks  \"\r\n2=X-Q:\"quoted\"\r\n3=TITLE:Chef"));
}

void tst_ContactStore::writeWholeReplacesTheExtraSection()
{
    TempAppFolder folder;
    ContactStore store;
    QVERIFY(store.writeWhole("Alice Jones", {sample(), {"TITLE:A", "BDAY:2000", "X-A:1"}}).ok());
    QVERIFY(store.writeNotes("Alice Jones", "kept?").ok());
    ContactFile smaller{sample(), {"TITLE:B"}};
    smaller.record[ContactField::Notes].clear();
    QVERIFY(store.writeWhole("Alice Jones", smaller).ok());
    // The notes the file had are cleared, not left behind.
    QCOMPARE(store.readWhole("Alice Jones"), smaller);
}

QTEST_GUILESS_MAIN(tst_ContactStore)
#include "tst_ContactStore.moc"
