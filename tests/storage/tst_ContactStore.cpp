/*
 * Exercises ContactStore end to end on real folders: how contact files are read, the byte layout
 * written, notes kept across saves, how a typed entry is resolved to a file, removal, and refusal
 * of links, devices and oversize files. Failure tests force errors in three ways: a full disk, a
 * hook that AtomicFile calls at each save step, and repeatedly killing a helper process mid-save.
 * After each failure they check that the old file's bytes are unchanged and that no temporary is
 * left in the folder. Settings writes are checked alongside the contact writes, and
 * ContactMessages supplies the user-facing text for contacts that cannot be shown. Tests that
 * redirect the app folder, the umask or the failure hook undo it through scope guards.
 */
#include "controls/ContactMessages.h"
#include "storage/AppFolder.h"
#include "storage/AtomicFile.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"
#include "storage/Settings.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class tst_ContactStore : public QObject {
    Q_OBJECT

private slots:
    void readsBothSurnameSpellings();
    void fileWithExtensionReadsEmpty();
    void writeMakesTheMainSectionsInOrder();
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

    // Issue 12.
    void fullDiskKeepsTheOldContact();
    void failedStepsAreReported_data();
    void failedStepsAreReported();
    void temporariesAreHiddenAndShort();
    void killedSavesLeaveNoContactBehind();
    void newFilesAndFoldersArePrivate();
    void entriesThatAreNotRegularFilesAreRefused_data();
    void entriesThatAreNotRegularFilesAreRefused();
    void lookupSaysWhenAContactIsMissing();
    void notesNeverMakeAStrayFile();

private:
    static ContactRecord sample();
};

// Each field gets "v" plus its position in contactFields(). Name and Surname are then overwritten
// and Notes cleared, so the written file starts Company=v2 and ends WebSite=v12, and it has no
// [Notes] section.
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

void tst_ContactStore::readsBothSurnameSpellings()
{
    TempAppFolder folder;
    // File "a" spells the key SurName and file "b" spells it Surname; both must read as "Lee".
    folder.writeContact("a", "[Surname]\r\nSurName=Lee\r\n[Notes]\r\nNotes=hi\r\n");
    folder.writeContact("b", "[Surname]\r\nSurname=Lee\r\n");
    ContactStore store;
    QCOMPARE(storedRecord(store, "a")[ContactField::Surname], QString("Lee"));
    QCOMPARE(storedRecord(store, "b")[ContactField::Surname], QString("Lee"));
    QCOMPARE(storedField(store, "a", ContactField::Surname), QString("Lee"));
    QCOMPARE(storedField(store, "a", ContactField::Notes), QString("hi"));
    const ContactLookup missing = store.lookup("missing");
    QCOMPARE(missing.status, ContactLookup::Status::NotFound);
    // A missing contact yields NotFound with an empty record rather than leftover data.
    QCOMPARE(missing.record, ContactRecord());
}

void tst_ContactStore::fileWithExtensionReadsEmpty()
{
    TempAppFolder folder;
    // A file whose name has an extension is still listed as a contact, but its text has no
    // sections, so every field reads empty.
    folder.writeContact("readme.txt", "just some text\r\n");
    ContactStore store;
    QVERIFY(store.list().contains("readme.txt"));
    QCOMPARE(storedRecord(store, "readme.txt"), ContactRecord());
}

void tst_ContactStore::writeMakesTheMainSectionsInOrder()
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
    // The second write below passes a record with empty notes, yet the notes saved here must
    // survive it and stay as the last section of the file.
    QVERIFY(store.writeNotes("Alice Jones", "call after six").ok());
    r[ContactField::Phone] = "0123";
    QVERIFY(store.write("Alice Jones", r).ok());

    r[ContactField::Notes] = "call after six";
    QCOMPARE(storedRecord(store, "Alice Jones"), r);
    QVERIFY(TempAppFolder::readFile(folder.contactPath("Alice Jones"))
                .endsWith("[Notes]\r\nNotes=call after six\r\n"));
}

void tst_ContactStore::writeRefusedLeavesNothingBehind()
{
    TempAppFolder folder;
    // Some file systems cannot refuse writes to a folder, and the test skips there rather than
    // pass vacuously.
    if (!folder.refuseWrites(QDir::cleanPath(folder.dataFolder())))
        QSKIP("this file system cannot refuse writes");
    const StoreResult result = ContactStore().write("Alice Jones", sample());
    QCOMPARE(result.status, StoreResult::Status::Failed);
    QVERIFY(!result.reason.isEmpty());
    // Hidden entries are listed too, so a temporary left by the refused save would make this list
    // non-empty.
    QCOMPARE(
        QDir(folder.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void tst_ContactStore::blankFileNameIsNeverWritten()
{
    TempAppFolder folder;
    const StoreResult result = ContactStore().write(ContactFileName::fileNameFor("", ""), sample());
    QVERIFY(!result.ok());
    QCOMPARE(ContactStore().list(), QStringList());
}

void tst_ContactStore::writesNeverGoThroughALink()
{
    TempAppFolder folder;
    const QString outside = folder.path() + "/outside.txt";
    TempAppFolder::writeFile(outside, "keep me\n");
    // The contact's path is a symbolic link to a file outside the data folder. Both kinds of save
    // must fail, the outside file must keep its text, and the link must stay a link.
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
    // Blanks around the entry resolve to the existing "Ann Lee" file; the list check shows no
    // second file was made.
    QVERIFY(store.writeNotes("  Ann Lee ", "hello").ok());
    QCOMPARE(storedField(store, "Ann Lee", ContactField::Notes), QString("hello"));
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
    // fileOf picks the file whose name matches the entry exactly before trying a trimmed match, as
    // each row's expected file shows.
    QCOMPARE(store.fileOf(entry), named);
    QCOMPARE(storedRecord(store, entry)[ContactField::Name], '<' + named + '>');
    QCOMPARE(storedField(store, entry, ContactField::Name), '<' + named + '>');

    // Notes, and then removal, must touch only the resolved file and leave its namesake alone.
    QVERIFY(store.writeNotes(entry, "hello").ok());
    for (const QString &file : files)
        QCOMPARE(storedField(store, file, ContactField::Notes),
                 file == named ? QString("hello") : QString());

    QCOMPARE(store.remove(entry).status, StoreResult::Status::Done);
    for (const QString &file : files)
        QCOMPARE(QFile::exists(folder.contactPath(file)), file != named);
}

void tst_ContactStore::removeTakesExactlyOneFile()
{
    TempAppFolder folder;
    // "*" catches any wildcard matching and "Ann Lee2" catches prefix matching; the trimmed " Ann
    // Lee " must remove only "Ann Lee".
    for (const char *name : {"Ann Lee", "Bob Lee", "Ann Lee2", "*"})
        folder.writeContact(name, "");
    ContactStore store;
    QCOMPARE(store.remove(" Ann Lee ").status, StoreResult::Status::Done);
    QStringList left = store.list();
    left.sort();
    QCOMPARE(left, (QStringList{"*", "Ann Lee2", "Bob Lee"}));
    QCOMPARE(store.remove("*").status, StoreResult::Status::Done);
    // Removing the file literally named "*" leaves the other two.
    QCOMPARE(store.list().size(), 2);
}

void tst_ContactStore::removeReportsWhatHappened()
{
    TempAppFolder folder;
    ContactStore store;
    // A name with no file reports AlreadyGone rather than Failed.
    QCOMPARE(store.remove("Gone Already").status, StoreResult::Status::AlreadyGone);

    QDir(folder.dataFolder()).mkdir("Dir Lee");
    // A directory under a contact's name is not removed.
    QCOMPARE(store.remove("Dir Lee").status, StoreResult::Status::Failed);
    QVERIFY(QFileInfo(folder.contactPath("Dir Lee")).isDir());

    folder.writeContact("Read Only", "");
    // With only owner read permission the removal reports Failed and the file stays.
    QFile::setPermissions(folder.contactPath("Read Only"), QFile::ReadOwner);
    QCOMPARE(store.remove("Read Only").status, StoreResult::Status::Failed);
    QVERIFY(QFile::exists(folder.contactPath("Read Only")));

    folder.writeContact("Locked Lee", "");
    // When the file system cannot refuse writes to a single file, this part is left out.
    if (folder.refuseWrites(folder.contactPath("Locked Lee"))) {
        const StoreResult locked = store.remove("Locked Lee");
        QCOMPARE(locked.status, StoreResult::Status::Failed);
        QVERIFY(!locked.reason.isEmpty());
        QVERIFY(QFile::exists(folder.contactPath("Locked Lee")));
    }
}

void tst_ContactStore::writeWholeKeepsExtraLinesExactly()
{
    TempAppFolder folder;
    ContactStore store;
    // The extra lines include trailing blanks, embedded quotes and a non-Latin letter, and they
    // must read back unchanged.
    ContactFile contact{sample(), {"NOTE:two blanks  ", "X-Q:\"quoted\"", "TITLE:Chef", "X-Z:Ζωή"}};
    contact.record[ContactField::Notes].clear();
    QVERIFY(store.writeWhole("Alice Jones", contact).ok());
    QCOMPARE(storedContact(store, "Alice Jones"), contact);
    // A Greek letter makes the file UTF-16; empty notes add no section; lines the engine would
    // trim stand in quotes.
    const QByteArray bytes = TempAppFolder::readFile(folder.contactPath("Alice Jones"));
    // The first two bytes are skipped, and the rest is read as 16-bit units in host byte order.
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
    // The smaller contact has one extra line and empty notes, so the three earlier lines and the
    // notes written above must all be gone.
    QVERIFY(store.writeWhole("Alice Jones", smaller).ok());
    // The notes the file had are cleared, not left behind.
    QCOMPARE(storedContact(store, "Alice Jones"), smaller);
}

namespace {

// Hidden and system entries are included and the names sorted, so any temporary or filler shows up
// in a fixed order.
QStringList everythingIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// failingHook is a plain function pointer with no captures, so the step to fail and its errno
// reach it through these globals.
AtomicFile::Step g_failingStep = AtomicFile::Step::Write;
int g_failingErrno = 0;

// Returns the chosen errno for the one step under test and 0 for every other step.
int failingHook(AtomicFile::Step step)
{
    return step == g_failingStep ? g_failingErrno : 0;
}

} // namespace

void tst_ContactStore::fullDiskKeepsTheOldContact()
{
    FullDisk disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    DB_Module::setAppFolder(disk.path());
    const auto restore = qScopeGuard([] { DB_Module::setAppFolder(QString()); });
    ContactStore store;
    QVERIFY(store.ensureDataFolder());
    QVERIFY(store.write("Alice Jones", sample()).ok());
    // The settings file is written before the disk fills, so its bytes can be compared after the
    // failed flag write.
    QVERIFY(Settings::writeDefaultsIfMissing());
    const QByteArray contact = TempAppFolder::readFile(store.pathOf("Alice Jones"));
    const QByteArray settings = TempAppFolder::readFile(DB_Module::SettingsFile());
    QVERIFY(!contact.isEmpty());
    QVERIFY(disk.fill());

    ContactRecord changed = sample();
    changed[ContactField::Phone] = "0123 456 789";
    const StoreResult saved = store.write("Alice Jones", changed);
    QCOMPARE(saved.status, StoreResult::Status::Failed);
    QVERIFY2(saved.reason.contains("No space left on device"), qPrintable(saved.reason));
    QCOMPARE(TempAppFolder::readFile(store.pathOf("Alice Jones")), contact);

    const StoreResult notes = store.writeNotes("Alice Jones", "call after six");
    QCOMPARE(notes.status, StoreResult::Status::Failed);
    QCOMPARE(TempAppFolder::readFile(store.pathOf("Alice Jones")), contact);

    // Add: nothing is listed when the new contact could not be written.
    QCOMPARE(store.write("Bob Brown", changed).status, StoreResult::Status::Failed);
    QCOMPARE(store.list(), QStringList{"Alice Jones"});

    QString error;
    QVERIFY(!Settings::writeFlag(Settings::kLogon, false, &error));
    QVERIFY2(error.contains("No space left on device"), qPrintable(error));
    QCOMPARE(TempAppFolder::readFile(DB_Module::SettingsFile()), settings);

    // No temporary is left behind anywhere.
    QCOMPARE(everythingIn(store.dataFolder()), QStringList{"Alice Jones"});
    // The disk root may hold only the data folder, the settings file and FullDisk's filler.
    QCOMPARE(everythingIn(disk.path()), (QStringList{"Data", "Settings.ini", "filler"}));

    // Once space is freed, the same save succeeds, which shows the failure came only from the full
    // disk.
    disk.drain();
    QVERIFY(store.write("Alice Jones", changed).ok());
    QCOMPARE(storedRecord(store, "Alice Jones")[ContactField::Phone], QString("0123 456 789"));
}

void tst_ContactStore::failedStepsAreReported_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    // The expected outcome varies by step: writing, file fsync and rename keep the old bytes,
    // while a failed folder fsync comes after the new file is in place.
    QTest::addColumn<bool>("replaced"); // whether the new file is in place after the failure
    QTest::newRow("write: EIO") << int(AtomicFile::Step::Write) << EIO << false;
    QTest::newRow("write: ENOSPC") << int(AtomicFile::Step::Write) << ENOSPC << false;
    // fsync cannot be made to fail for real on demand: the seam stands in for the system call.
    QTest::newRow("fsync of the file: EIO") << int(AtomicFile::Step::FileSync) << EIO << false;
    QTest::newRow("fsync of the file: ENOSPC")
        << int(AtomicFile::Step::FileSync) << ENOSPC << false;
    QTest::newRow("rename: EIO") << int(AtomicFile::Step::Rename) << EIO << false;
    // After the rename the new file is in place; its flush failing is still reported.
    QTest::newRow("fsync of the folder: EIO") << int(AtomicFile::Step::FolderSync) << EIO << true;
}

void tst_ContactStore::failedStepsAreReported()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(bool, replaced);
    TempAppFolder folder;
    ContactStore store;
    QVERIFY(store.write("Alice Jones", sample()).ok());
    const QByteArray before = TempAppFolder::readFile(folder.contactPath("Alice Jones"));

    g_failingStep = AtomicFile::Step(step);
    g_failingErrno = error;
    AtomicFile::setFailureHookForTests(failingHook);
    const auto unhook = qScopeGuard([] { AtomicFile::setFailureHookForTests(nullptr); });
    ContactRecord changed = sample();
    changed[ContactField::Phone] = "999";
    const StoreResult saved = store.write("Alice Jones", changed);
    QCOMPARE(saved.status, StoreResult::Status::Failed);
    // The reason must contain the system's text for the injected errno.
    QVERIFY2(saved.reason.contains(qt_error_string(error)), qPrintable(saved.reason));
    // The file equals the old bytes exactly when the failing step came before the rename.
    QCOMPARE(TempAppFolder::readFile(folder.contactPath("Alice Jones")) == before, !replaced);
    // The folder holds only the contact in every row, so each failing step must clean up its
    // temporary.
    QCOMPARE(everythingIn(folder.dataFolder()), QStringList{"Alice Jones"});

    // The settings report the same way.
    QString why;
    // The hook is still installed, so the settings write is expected to fail with the same error
    // text.
    QVERIFY(!Settings::writeFlag(Settings::kLogon, true, &why));
    QVERIFY2(why.contains(qt_error_string(error)), qPrintable(why));
}

void tst_ContactStore::temporariesAreHiddenAndShort()
{
    // Six letters or digits follow the hyphen here. The rejected names have five, seven, a blank,
    // no leading dot, or the wrong form altogether.
    QVERIFY(AtomicFile::isTemporaryName(".dalvor-aB3xYz"));
    for (const char *name : {".dalvor-aB3xY", ".dalvor-aB3xYz1", ".dalvor-aB xYz", "dalvor-aB3xYz",
                             ".dalvor-x Lee", "Ann Lee.aB3xYz"})
        QVERIFY2(!AtomicFile::isTemporaryName(name), name);

    // A name of 250 bytes saves: the temporary's name does not grow with it.
    TempAppFolder folder;
    // 124 + 1 + 125 ASCII characters make 250 bytes, the size checked next.
    const QString longName = QString(124, u'a') + u' ' + QString(125, u'b');
    QCOMPARE(QFile::encodeName(longName).size(), 250);
    const StoreResult saved = ContactStore().write(longName, sample());
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(ContactStore().list(), QStringList{longName});
    QCOMPARE(storedRecord(ContactStore(), longName)[ContactField::Surname], QString("Jones"));
}

void tst_ContactStore::killedSavesLeaveNoContactBehind()
{
    const QString helper = QCoreApplication::applicationDirPath() + "/save_loop";
    if (!QFileInfo(helper).isExecutable())
        QSKIP("the helper save_loop is not built");
    TempAppFolder folder;
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    int temporariesSeen = 0;
    // The loop stops at 200 kills or 40 seconds, whichever comes first, and at least 20 kills are
    // required at the end.
    for (; kills < 200 && clock.elapsed() < 40000; ++kills) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(helper, {folder.path()});
        QVERIFY(saver.waitForStarted());
        // It says "ready" once its first save is done; the kill lands somewhere in a later one.
        QVERIFY(saver.waitForReadyRead(20000));
        // bounded(1, 15) gives 1 to 14 ms, so each kill lands at a different point in the helper's
        // saving.
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 15));
        ::kill(saver.processId(), SIGKILL);
        QVERIFY(saver.waitForFinished());
        // Temporaries left by a kill are only counted for the log; they are checked to be gone
        // after the start-up clean-up below.
        for (const QString &name : everythingIn(folder.dataFolder()))
            temporariesSeen += AtomicFile::isTemporaryName(name);
        // Nothing but the contact itself is listed, and it parses whole.
        QCOMPARE(ContactStore().list(), QStringList{"Ann Lee"});
        const ContactLookup found = ContactStore().lookup("Ann Lee");
        QVERIFY(found.found());
        QCOMPARE(found.record[ContactField::Name], QString("Ann"));
        // The website and the end of the notes come from late in the file, so a truncated file
        // would fail these checks.
        QCOMPARE(found.record[ContactField::WebSite], QString("example.org"));
        QVERIFY(found.record[ContactField::Notes].endsWith("end"));
    }
    qInfo("%d kills in %lld ms; %d temporaries seen after kills", kills, clock.elapsed(),
          temporariesSeen);
    QVERIFY(kills >= 20);
    // Start-up clears what the kills left.
    removeStaleTemporaries();
    QCOMPARE(everythingIn(folder.dataFolder()), QStringList{"Ann Lee"});
}

void tst_ContactStore::newFilesAndFoldersArePrivate()
{
    TempAppFolder folder;
    const QString top = folder.path() + "/new";
    ContactStore store(top + "/Data/db/DalvorData/");
    // A mask of 022 clears only group and other write bits, so the 0700 checked below cannot come
    // from the mask alone.
    const mode_t oldMask = ::umask(022);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    QVERIFY(store.ensureDataFolder());
    // Every folder level that ensureDataFolder made is checked, not just the innermost.
    for (const QString &made :
         {top, top + "/Data", top + "/Data/db", top + "/Data/db/DalvorData"}) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
    // A folder that was there keeps its mode.
    struct stat tempDir {};
    QCOMPARE(::stat(QFile::encodeName(folder.path()).constData(), &tempDir), 0);
    QCOMPARE(tempDir.st_mode & 07777, mode_t(0700)); // QTemporaryDir's own

    // A new contact file is 0600; a rewritten one keeps its mode.
    QVERIFY(store.write("Ann Lee", sample()).ok());
    // Masking with 0x0777 keeps the user, group and other flags and drops the owner flags, leaving
    // only the user's read and write.
    QCOMPARE(QFileInfo(store.pathOf("Ann Lee")).permissions() & 0x0777,
             QFile::ReadUser | QFile::WriteUser);
    // After the mode is set to 0640, the notes save rewrites the file and must keep that mode
    // rather than reset it to 0600.
    QVERIFY(::chmod(QFile::encodeName(store.pathOf("Ann Lee")).constData(), 0640) == 0);
    QVERIFY(store.writeNotes("Ann Lee", "hello").ok());
    struct stat contact {};
    QCOMPARE(::stat(QFile::encodeName(store.pathOf("Ann Lee")).constData(), &contact), 0);
    QCOMPARE(contact.st_mode & 07777, mode_t(0640));
}

void tst_ContactStore::entriesThatAreNotRegularFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "not a regular file";
    QTest::newRow("device node") << "device"
                                 << "not a regular file";
    QTest::newRow("oversize file") << "oversize"
                                   << "too large";
    QTest::newRow("link to an oversize file") << "oversizelink"
                                              << "too large";
}

void tst_ContactStore::entriesThatAreNotRegularFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempAppFolder folder;
    const QString path = folder.contactPath("Zed Lee");
    const QByteArray native = QFile::encodeName(path);
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "device") {
        if (::geteuid() != 0)
            QSKIP("making a device node needs root");
        QCOMPARE(::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 5)), 0); // /dev/zero
    } else {
        // The notes line alone holds kMaxBytes bytes, so the whole file is over the limit.
        const QByteArray big =
            "[Name]\r\nName=Zed\r\n[Notes]\r\nNotes=" + QByteArray(RegularFile::kMaxBytes, 'x') +
            "\r\n";
        const QString target = kind == "oversize" ? path : folder.path() + "/big";
        TempAppFolder::writeFile(target, big);
        // For the link row, the big file sits outside the data folder and only a link to it
        // carries the contact's name.
        if (target != path)
            QVERIFY(QFile::link(target, path));
    }
    // A FIFO or a device would block or fill the memory here if it were read.
    ContactStore store;
    const ContactLookup found = store.lookup("Zed Lee");
    QCOMPARE(found.status, ContactLookup::Status::Refused);
    QVERIFY2(found.reason.contains(reason), qPrintable(found.reason));
    const QString text = ContactMessages::unshown("Zed Lee", found.refused(), found.reason).text;
    QVERIFY2(text.contains("\"Zed Lee\" cannot be read"), qPrintable(text));
    QCOMPARE(found.record, ContactRecord());
    // A save or a notes save never reads it either, and changes nothing.
    QCOMPARE(store.writeNotes("Zed Lee", "x").status, StoreResult::Status::Failed);
    QCOMPARE(store.write("Zed Lee", sample()).status, StoreResult::Status::Failed);
    // Refused saves leave links as links, and they do not replace the FIFO, the device or the big
    // file.
    QCOMPARE(QFileInfo(path).isSymLink(), kind == "zero" || kind == "oversizelink");
    if (kind == "oversize")
        QCOMPARE(QFileInfo(path).size(), RegularFile::kMaxBytes + 35);
}

void tst_ContactStore::lookupSaysWhenAContactIsMissing()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    ContactStore store;
    QVERIFY(store.lookup("Ann Lee").found());
    QCOMPARE(store.lookup("Ann Lee").record[ContactField::Name], QString("Ann"));
    // Names are not normalised, so two blanks in the middle do not match the file with one blank.
    const ContactLookup missing = store.lookup("Ann  Lee");
    QCOMPARE(missing.status, ContactLookup::Status::NotFound);
    const ContactMessages::Message message =
        ContactMessages::unshown("Ann  Lee", missing.refused(), missing.reason);
    QCOMPARE(message.text,
             QString("\"Ann  Lee\" could not be found: there is no contact file of that name. "));
    QCOMPARE(message.title, QString(" Contact Not Found"));
    // An empty file is there: its fields are empty, but it is found.
    folder.writeContact("Empty Lee", "");
    // A file being present is what counts as found, even when it holds no text.
    QVERIFY(store.lookup("Empty Lee").found());
}

void tst_ContactStore::notesNeverMakeAStrayFile()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    // Notes for a name with no file fail with a not-found reason instead of creating a new file
    // that holds only the notes.
    const StoreResult result = ContactStore().writeNotes("Ann  Lee", "hello");
    QCOMPARE(result.status, StoreResult::Status::Failed);
    QVERIFY2(result.reason.contains("could not be found"), qPrintable(result.reason));
    QCOMPARE(everythingIn(folder.dataFolder()), QStringList{"Ann Lee"});
}

QTEST_GUILESS_MAIN(tst_ContactStore)
#include "tst_ContactStore.moc"
