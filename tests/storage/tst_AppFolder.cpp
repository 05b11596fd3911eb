/*
 * Checks how the application folder is chosen and prepared. The data-driven choice test creates
 * entries beside a fake program folder, passes chooseAppFolder a given path, an XDG data home and
 * a home path, and compares the folder and mode it returns. The other tests point DB_Module at a
 * TempAppFolder fixture, or at a path under it, and then call prepareAppFolder or
 * removeStaleTemporaries. They inspect the files, permissions and reported problem that result.
 * Tests that remove write bits restore them through a scope guard, so the fixture can still be
 * deleted afterwards.
 */
#include "storage/AppFolder.h"
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "support/TempAppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

namespace {

// Writes a one-byte file. Only the file's existence matters to the callers.
void touch(const QString &path)
{
    TempAppFolder::writeFile(path, "x");
}

// A folder, or file, that refuses changes: no write bits for an ordinary user, immutable for root,
// who ignores the bits.
bool makeUnwritable(TempAppFolder &fixture, const QString &path)
{
    // Keeps read and execute but drops every write bit, so a folder can still be listed but
    // refuses new entries.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // An ordinary user is already refused by the bits, so this returns true at once. For root, the
    // result depends on the fixture making the path immutable, and false tells the caller to skip.
    return ::geteuid() != 0 || fixture.makeImmutable(path);
}

// Includes hidden and system entries, and sorts them so comparisons do not depend on directory
// order.
QStringList everythingIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A missing write bit and an immutable flag can give different error texts, so either one is
// accepted.
const QStringList kRefusals = {QStringLiteral("Permission denied"),
                               QStringLiteral("Operation not permitted")};

} // namespace

class tst_AppFolder : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void programFollowsTheChoiceUntilTestsSetTheirOwn();
    void firstStartLaysOutTheFolder();
    void anExistingFolderIsKept();
    void aFolderThatCannotBeCreated();
    void unwritable_data();
    void unwritable();
    void temporariesGoAtStartUp();
};

void tst_AppFolder::choice_data()
{
    // A trailing slash makes a folder in the program's folder; any other entry becomes an empty
    // file.
    QTest::addColumn<QStringList>("besideProgram"); // files, or folders ending in "/"
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("xdgDataHome");
    // Relative to the temporary dir. For example, "xdg/dalvor" is compared with <tmp>/xdg/dalvor.
    QTest::addColumn<QString>("expected"); // under the test's folder
    QTest::addColumn<AppFolderMode>("mode");

    using M = AppFolderMode;
    // With no portable sign and an absolute XDG data home, the choice is a subfolder of that data
    // home, in Installed mode.
    QTest::newRow("nothing beside") << QStringList{} << ""
                                    << "<tmp>/xdg"
                                    << "xdg/dalvor" << M::Installed;
    // An empty XDG data home falls back to .local/share under the home path, which the test passes
    // as <tmp>/home.
    QTest::newRow("xdg unset") << QStringList{} << ""
                               << ""
                               << "home/.local/share/dalvor" << M::Installed;
    // A relative XDG data home is ignored the same way an unset one is.
    QTest::newRow("xdg relative") << QStringList{} << ""
                                  << "rel/share"
                                  << "home/.local/share/dalvor" << M::Installed;
    // Any single sign beside the program (this marker, Settings.ini, or a Data folder) makes the
    // program's own folder the choice, in Portable mode.
    QTest::newRow("marker") << QStringList{"portable"} << ""
                            << "<tmp>/xdg"
                            << "bin" << M::Portable;
    QTest::newRow("Settings.ini") << QStringList{"Settings.ini"} << ""
                                  << "<tmp>/xdg"
                                  << "bin" << M::Portable;
    QTest::newRow("Data folder") << QStringList{"Data/"} << ""
                                 << "<tmp>/xdg"
                                 << "bin" << M::Portable;
    // Only a folder named Data counts as a sign; a plain file of that name does not.
    QTest::newRow("a file named Data") << QStringList{"Data"} << ""
                                       << "<tmp>/xdg"
                                       << "xdg/dalvor" << M::Installed;
    // Names that differ from the signs only in letter case are not signs, so the choice stays
    // Installed.
    QTest::newRow("other files") << QStringList{"dalvor", "settings.ini", "Portable"} << ""
                                 << "<tmp>/xdg"
                                 << "xdg/dalvor" << M::Installed;
    // A given folder wins even when all three signs are present, and it comes back normalised:
    // "<tmp>/mine/./x/.." becomes <tmp>/mine.
    QTest::newRow("given over marker")
        << QStringList{"portable", "Settings.ini", "Data/"} << "<tmp>/mine/./x/.."
        << "<tmp>/xdg"
        << "mine" << M::Given;
    // The trailing slash of a given folder is dropped from the result.
    QTest::newRow("given over installed") << QStringList{} << "<tmp>/mine/"
                                          << "<tmp>/xdg"
                                          << "mine" << M::Given;
}

void tst_AppFolder::choice()
{
    QFETCH(QStringList, besideProgram);
    QFETCH(QString, given);
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, expected);
    QFETCH(AppFolderMode, mode);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString bin = tmp.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    for (const QString &entry : std::as_const(besideProgram)) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir(bin).mkdir(entry));
        else
            touch(bin + u'/' + entry);
    }
    // Replaces the placeholder with the real temporary path. Empty and relative values pass
    // through unchanged.
    const auto expand = [&](QString text) {
        return text.replace("<tmp>", tmp.path());
    };
    const AppFolderChoice chosen =
        chooseAppFolder(expand(given), bin, expand(xdgDataHome), tmp.filePath("home"));
    QCOMPARE(chosen.folder, tmp.filePath(expected));
    QCOMPARE(chosen.mode, mode);
}

// The test binary's folder has no portable signs, so once XDG_DATA_HOME points at a fresh folder,
// the program uses the Installed choice under it.
void tst_AppFolder::programFollowsTheChoiceUntilTestsSetTheirOwn()
{
    // The test's own folder in the build tree holds none of the portable signs.
    QTemporaryDir xdg;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", xdg.path().toLocal8Bit());
    QCOMPARE(DB_Module::AppFolder(), xdg.filePath("dalvor"));
    // The data folder keeps a trailing slash, unlike the application folder.
    QCOMPARE(DB_Module::DataFolder(), xdg.filePath("dalvor/Data/db/DalvorData/"));
    QCOMPARE(DB_Module::SettingsFile(), xdg.filePath("dalvor/Settings.ini"));
    {
        // While a TempAppFolder lives, DB_Module reports the fixture's path. Once the fixture is
        // destroyed, the earlier choice comes back.
        TempAppFolder fixture;
        QCOMPARE(DB_Module::AppFolder(), fixture.path());
    }
    QCOMPARE(DB_Module::AppFolder(), xdg.filePath("dalvor"));
    qputenv("XDG_DATA_HOME", before);
}

void tst_AppFolder::firstStartLaysOutTheFolder()
{
    TempAppFolder fixture;
    const QString folder = fixture.path() + "/new/dalvor";
    // Points the program at a folder two levels below the fixture that does not exist yet.
    DB_Module::setAppFolder(folder);
    // An empty result means success. The whole chain down to the data folder must then exist.
    QVERIFY(!prepareAppFolder());
    QVERIFY(QFileInfo(folder + "/Data/db/DalvorData").isDir());
    // Every folder the program made is its owner's alone: an address book is personal data.
    for (const QString &made : {folder, folder + "/Data", folder + "/Data/db/DalvorData"})
        QCOMPARE(QFileInfo(made).permissions() &
                     ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A first start writes default settings byte for byte, with CRLF line ends.
    QCOMPARE(TempAppFolder::readFile(folder + "/Settings.ini"),
             QByteArray("[DataSource]\r\nlogon=1\r\n[CheckedDataSource]\r\nChecked2=2\r\n"
                        "Checked3=2\r\n[CheckedPhoneMsg]\r\nCheckedYN=2\r\n"));
}

void tst_AppFolder::anExistingFolderIsKept()
{
    TempAppFolder fixture;
    // Existing settings and contacts must survive preparation unchanged.
    fixture.writeSettings("[DataSource]\r\nlogon=2\r\n");
    fixture.writeContact("Alice Jones", "[Name]\r\nName=Alice\r\n");
    // A temporary that a killed save left behind goes at start-up; the contact stays.
    fixture.writeContact(".dalvor-a1B2c3", "[Name]\r\n");
    QVERIFY(!prepareAppFolder());
    QCOMPARE(TempAppFolder::readFile(fixture.settingsFile()), "[DataSource]\r\nlogon=2\r\n");
    // Hidden files are listed too, so only the real contact is left; the temporary was removed
    // during preparation.
    QCOMPARE(QDir(fixture.dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Alice Jones"});
}

void tst_AppFolder::aFolderThatCannotBeCreated()
{
    // A path under a regular file can never be a folder, for root too.
    TempAppFolder fixture;
    touch(fixture.path() + "/file");
    // Creating this path fails with ENOTDIR whatever the user's rights, so the test never needs
    // skipping.
    const QString folder = fixture.path() + "/file/dalvor";
    DB_Module::setAppFolder(folder);
    const auto problem = prepareAppFolder();
    QVERIFY(problem);
    QCOMPARE(problem->path, folder);
    // The reason is the system's error text, not a message of the program's own.
    QCOMPARE(problem->reason, QStringLiteral("Not a directory"));
}

void tst_AppFolder::unwritable_data()
{
    // Appended to the fixture's folder; empty means the application folder itself.
    QTest::addColumn<QString>("refusing"); // under the application folder
    QTest::addColumn<bool>("settingsThere");
    // Without settings, preparation must create Settings.ini inside the refusing folder, which
    // gives the failure.
    QTest::newRow("application folder") << "" << false;
    QTest::newRow("application folder, settings there") << "" << true;
    // Data folder and settings file are refused one at a time, and the reported path must match
    // the refused one exactly.
    QTest::newRow("data folder") << "/Data/db/DalvorData" << true;
    QTest::newRow("settings file") << "/Settings.ini" << true;
}

void tst_AppFolder::unwritable()
{
    QFETCH(QString, refusing);
    QFETCH(bool, settingsThere);

    TempAppFolder fixture;
    if (settingsThere)
        fixture.writeSettings("[DataSource]\r\nlogon=2\r\n");
    const QString path = fixture.path() + refusing;
    // Writable again before the fixture goes, so an ordinary user can remove it.
    const auto restore = qScopeGuard([&] {
        // Runs on every exit path, skips included, whichever file or folder was refused.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (!makeUnwritable(fixture, path))
        QSKIP("running as root where chattr +i does not work: nothing refuses root a write");
    const auto problem = prepareAppFolder();
    QVERIFY(problem);
    QCOMPARE(problem->path, path);
    QVERIFY2(kRefusals.contains(problem->reason), qPrintable(problem->reason));
    // A refused first write must not leave a partial Settings.ini behind.
    if (!settingsThere)
        QVERIFY(!QFile::exists(fixture.settingsFile()));
}

void tst_AppFolder::temporariesGoAtStartUp()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n");
    // A truncated file under a temporary's name is removed, whatever it holds.
    folder.writeContact(".dalvor-Ab12Cd", "[Name]\r\nName=half");
    folder.writeContact(".dalvor-x Lee", "[Name]\r\nName=x\r\n"); // a contact, not a temporary
    // A temporary beside Settings.ini counts as well, which makes the expected count two.
    TempAppFolder::writeFile(folder.path() + "/.dalvor-Zz99zz", "[DataSource]\r\n");
    // A link of a temporary's name is left alone, and so is what it points at.
    QVERIFY(QFile::link(folder.dataFolder() + "Ann Lee", folder.dataFolder() + ".dalvor-Ln12ab"));

    // In the data folder and beside Settings.ini.
    QCOMPARE(removeStaleTemporaries(), 2);
    // The link under a temporary's name survives, and so does its target, which still reads back
    // as a contact.
    QCOMPARE(everythingIn(folder.dataFolder()),
             (QStringList{".dalvor-Ln12ab", ".dalvor-x Lee", "Ann Lee"}));
    QVERIFY(ContactStore().lookup("Ann Lee").found());
    QVERIFY(!QFile::exists(folder.path() + "/.dalvor-Zz99zz"));
}

QTEST_GUILESS_MAIN(tst_AppFolder)
#include "tst_AppFolder.moc"
