/*
 * Checks ContactFolder against a TempAppFolder fixture. It covers which entries list returns:
 * regular files and links to them, but not folders, special files, dangling links, temporaries, or
 * names that are not valid UTF-8. The last are counted through list's optional out parameter. It
 * also covers what exists counts as present, and that ensureDataFolder recreates a removed data
 * folder. Special files are made with POSIX calls, and the character device only when running as
 * root, since mknod needs it.
 */
#include "storage/ContactFolder.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class tst_ContactFolder : public QObject {
    Q_OBJECT

private slots:
    void dataFolderIsTheAppFoldersOwn();
    void listsEveryFileButFolders();
    void missingFolderListsNothingUntilCreated();
    void exists_data();
    void exists();
    void onlyRegularFilesAreListed();
    void temporariesAreNotListed();
    void namesNotValidUtf8AreLeftOutAndCounted();
};

void tst_ContactFolder::dataFolderIsTheAppFoldersOwn()
{
    TempAppFolder folder;
    // The fixture sets the application folder, so ContactFolder finds the fixture's data folder.
    QCOMPARE(ContactFolder().dataFolder(), folder.dataFolder());
}

void tst_ContactFolder::listsEveryFileButFolders()
{
    TempAppFolder folder;
    for (const char *name : {"bob smith", "Alice Jones", "notes.txt", ".hidden one"})
        folder.writeContact(name, "[Name]\r\nName=x\r\n");
    QDir(folder.dataFolder()).mkdir("a folder");
    // Hidden files and a link to a contact are listed; the subfolder is not.
    QFile::link(folder.contactPath("bob smith"), folder.contactPath("link to bob"));

    QStringList names = ContactFolder().list();
    names.sort();
    QCOMPARE(names,
             (QStringList{".hidden one", "Alice Jones", "bob smith", "link to bob", "notes.txt"}));
}

void tst_ContactFolder::missingFolderListsNothingUntilCreated()
{
    TempAppFolder folder;
    QVERIFY(QDir(folder.dataFolder()).removeRecursively());
    ContactFolder store;
    // A missing folder lists as empty rather than failing.
    QCOMPARE(store.list(), QStringList());
    QVERIFY(store.ensureDataFolder());
    QVERIFY(QFileInfo(folder.dataFolder()).isDir());
}

void tst_ContactFolder::exists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ordinary file") << "Ann Lee" << true;
    // Matching is exact; a name that differs only in letter case is not present.
    QTest::newRow("other letter case") << "ann lee" << false;
    QTest::newRow("missing") << "Bo Lee" << false;
    // Counting these as present keeps a new contact from replacing or running into them.
    QTest::newRow("hidden file") << ".Dot Lee" << true;
    // A folder of that name counts as present, though list leaves it out.
    QTest::newRow("folder") << "Dir Lee" << true;
    // A name leading outside the data folder is not present, even though Settings.ini exists
    // there.
    QTest::newRow("outside the folder") << "../Settings.ini" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ContactFolder::exists()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "");
    folder.writeContact(".Dot Lee", "");
    folder.writeSettings("");
    QDir(folder.dataFolder()).mkdir("Dir Lee");
    QCOMPARE(ContactFolder().exists(name), expected);
}

void tst_ContactFolder::onlyRegularFilesAreListed()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    QVERIFY(QFile::link(folder.contactPath("Ann Lee"), folder.contactPath("Link Lee")));
    // A link to a device, a dangling link and a FIFO must all be left out.
    QVERIFY(QFile::link("/dev/zero", folder.contactPath("Zed Zero")));
    QVERIFY(QFile::link(folder.contactPath("nowhere"), folder.contactPath("Dangling Lee")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.contactPath("Fifo Lee")).constData(), 0600), 0);
    if (::geteuid() == 0)
        QCOMPARE(::mknod(QFile::encodeName(folder.contactPath("Null Lee")).constData(),
                         S_IFCHR | 0600, makedev(1, 3)),
                 0);
    QStringList listed = ContactFolder().list();
    listed.sort();
    // Only the regular file and the link to it remain.
    QCOMPARE(listed, (QStringList{"Ann Lee", "Link Lee"}));
}

void tst_ContactFolder::temporariesAreNotListed()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    folder.writeContact(".dalvor-Ab12Cd", "[Name]\r\nName=half");
    folder.writeContact(".dalvor-x Lee", "[Name]\r\nName=x\r\n"); // a contact, not a temporary
    TempAppFolder::writeFile(folder.path() + "/.dalvor-Zz99zz", "[DataSource]\r\n");
    // A link of a temporary's name is left alone, and so is what it points at.
    QVERIFY(QFile::link(folder.dataFolder() + "Ann Lee", folder.dataFolder() + ".dalvor-Ln12ab"));
    QStringList listed = ContactFolder().list();
    listed.sort();
    QCOMPARE(listed, (QStringList{".dalvor-x Lee", "Ann Lee"}));
    // A temporary cannot be looked up as a contact either.
    QCOMPARE(ContactStore().lookup(".dalvor-Ab12Cd").status, ContactLookup::Status::NotFound);
}

void tst_ContactFolder::namesNotValidUtf8AreLeftOutAndCounted()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    const QByteArray dir = QFile::encodeName(folder.dataFolder());
    for (const QByteArray &raw : {QByteArray("Zo\xEB Lee"), QByteArray("Ren\xE9 Roy")}) {
        // Created with raw bytes through open, because QFile would re-encode the name.
        const int fd = ::open((dir + raw).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "[Name]\r\nName=Zoe\r\n", 18), ssize_t(18));
        ::close(fd);
    }
    int leftOut = -1;
    QCOMPARE(ContactFolder().list(&leftOut), QStringList{"Ann Lee"});
    // Both names that are not valid UTF-8 are counted, and neither is listed.
    QCOMPARE(leftOut, 2);
    // The files stay as they were (QDir cannot list them either: count them by their bytes).
    for (const QByteArray &raw : {QByteArray("Zo\xEB Lee"), QByteArray("Ren\xE9 Roy")}) {
        struct stat st {};
        QCOMPARE(::stat((dir + raw).constData(), &st), 0);
        // Removed by their raw bytes before the temporary folder is cleaned up.
        QCOMPARE(::unlink((dir + raw).constData()), 0); // QTemporaryDir cannot remove them
    }
}

QTEST_GUILESS_MAIN(tst_ContactFolder)
#include "tst_ContactFolder.moc"
