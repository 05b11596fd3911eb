/*
 * Tests Settings and PasswordHash. Flags, the user name, the password and the defaults are each
 * written through Settings and then checked as the exact bytes of the settings file, or as the
 * file's mode bits. Tests that touch the file first create a TempAppFolder, and each one checks
 * the bytes or mode at that folder's settingsFile(). PasswordHash is also tested on its own: a
 * hashed form with a random salt, stored plain text, and malformed hashed text that must never
 * match.
 */
#include "storage/PasswordHash.h"
#include "storage/Settings.h"
#include "support/TempAppFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns the permission, setuid, setgid and sticky bits; if stat fails it returns 07777, which
// matches none of the modes the tests expect, so a missing file fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

} // namespace

class tst_Settings : public QObject {
    Q_OBJECT

private slots:
    void parseFlag_data();
    void parseFlag();
    void flagsRoundTrip();
    void newInstallationDefaults();
    void existingSettingsAreNotTouched();
    void userNameKeepsBlanksInFileOnly();
    void storedPasswordIsHashed();
    void emptyPasswordIsStoredEmpty();
    void plainStoredPassword();
    void malformedHashNeverMatches_data();
    void malformedHashNeverMatches();
    void settingsFileIsOwnerOnly();
};

// Any number equal to 1 or 2 maps to One or Two, including "1.0" and "2.00"; any other number is
// OtherNumber; blank text, words, digits followed by letters, and "inf" are NotANumber.
void tst_Settings::parseFlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    using F = Settings::FlagValue;
    const auto row = [](const char *name, const QString &text, F f) {
        QTest::newRow(name) << text << static_cast<int>(f);
    };
    row("1", "1", F::One);
    row("2", "2", F::Two);
    row("blanks", " 1 ", F::One);
    row("1.0", "1.0", F::One);
    row("2.00", "2.00", F::Two);
    row("3", "3", F::OtherNumber);
    row("0", "0", F::OtherNumber);
    row("-1", "-1", F::OtherNumber);
    row("1.5", "1.5", F::OtherNumber);
    row("empty", "", F::NotANumber);
    row("blank", "  ", F::NotANumber);
    row("word", "yes", F::NotANumber);
    row("digits then text", "1abc", F::NotANumber);
    row("infinity", "inf", F::NotANumber);
}

void tst_Settings::parseFlag()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(static_cast<int>(Settings::parseFlag(text)), expected);
}

void tst_Settings::flagsRoundTrip()
{
    TempAppFolder folder;
    // A flag that was never written reads as NotANumber.
    QCOMPARE(Settings::readFlag(Settings::kPrintNotesOfContact), Settings::FlagValue::NotANumber);
    QVERIFY(Settings::writeFlag(Settings::kPrintNotesOfContact, true));
    QVERIFY(Settings::writeFlag(Settings::kPrintNotesOfAll, false));
    // true is stored as 1 and false as 2, under [CheckedDataSource].
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             crlfLines({"[CheckedDataSource]", "Checked2=1", "Checked3=2"}));
    QCOMPARE(Settings::readFlag(Settings::kPrintNotesOfContact), Settings::FlagValue::One);
    QCOMPARE(Settings::readFlag(Settings::kPrintNotesOfAll), Settings::FlagValue::Two);
}

void tst_Settings::newInstallationDefaults()
{
    TempAppFolder folder;
    QVERIFY(Settings::writeDefaultsIfMissing());
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             crlfLines({"[DataSource]", "logon=1", "[CheckedDataSource]", "Checked2=2",
                        "Checked3=2", "[CheckedPhoneMsg]", "CheckedYN=2"}));
}

void tst_Settings::existingSettingsAreNotTouched()
{
    TempAppFolder folder;
    // The file lacks most of the keys the defaults would add, yet writeDefaultsIfMissing still
    // leaves it byte for byte as it was.
    folder.writeSettings("[DataSource]\r\nlogon=2\r\n");
    QVERIFY(Settings::writeDefaultsIfMissing());
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             QByteArray("[DataSource]\r\nlogon=2\r\n"));
}

void tst_Settings::userNameKeepsBlanksInFileOnly()
{
    TempAppFolder folder;
    QVERIFY(Settings::writeUserName(" ann "));
    // The name is stored with its blanks, but readUserName returns it trimmed.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             crlfLines({"[DataSource]", "UNdata= ann "}));
    QCOMPARE(Settings::readUserName(), QString("ann"));
}

void tst_Settings::storedPasswordIsHashed()
{
    TempAppFolder folder;
    QVERIFY(Settings::writePassword("s3cret pass"));
    const QString stored = Settings::readStoredPassword();
    // The stored form is the marker, an iteration count of 600000, a 32-digit hex salt and a
    // 64-digit hex key, separated by "$".
    QVERIFY2(QRegularExpression("^pbkdf2-sha256\\$600000\\$[0-9a-f]{32}\\$[0-9a-f]{64}$")
                 .match(stored)
                 .hasMatch(),
             qPrintable(stored));
    QVERIFY(!TempAppFolder::readFile(folder.settingsFile()).contains("s3cret"));
    QVERIFY(PasswordHash::matches(stored, "s3cret pass"));
    QVERIFY(!PasswordHash::matches(stored, "S3cret pass"));
    QVERIFY(!PasswordHash::matches(stored, ""));

    // A fresh salt every time.
    QVERIFY(Settings::writePassword("s3cret pass"));
    // A new random salt on each write makes the stored text differ even for the same password.
    QVERIFY(Settings::readStoredPassword() != stored);
}

void tst_Settings::emptyPasswordIsStoredEmpty()
{
    TempAppFolder folder;
    QVERIFY(Settings::writeUserName(""));
    QVERIFY(Settings::writePassword(""));
    // An empty password is stored as an empty value, not as a hash.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             crlfLines({"[DataSource]", "UNdata=", "PWdata="}));
    // An empty stored value never matches, not even an empty password.
    QVERIFY(!PasswordHash::matches("", ""));
}

void tst_Settings::plainStoredPassword()
{
    // Text without the marker is compared to the password exactly, so case and trailing blanks
    // both matter.
    QVERIFY(!PasswordHash::isHashedForm("Secret"));
    QVERIFY(PasswordHash::matches("Secret", "Secret"));
    QVERIFY(!PasswordHash::matches("Secret", "secret"));
    QVERIFY(!PasswordHash::matches("Secret", "Secret "));
}

void tst_Settings::malformedHashNeverMatches_data()
{
    const QString salt(32, u'a');
    const QString key(64, u'b');
    QTest::addColumn<QString>("stored");
    QTest::newRow("marker only") << "pbkdf2-sha256$";
    QTest::newRow("missing key") << "pbkdf2-sha256$1000$" + salt;
    QTest::newRow("extra field") << "pbkdf2-sha256$1000$" + salt + "$" + key + "$x";
    QTest::newRow("zero iterations") << "pbkdf2-sha256$0$" + salt + "$" + key;
    QTest::newRow("huge iterations") << "pbkdf2-sha256$99999999999$" + salt + "$" + key;
    QTest::newRow("salt not hex") << "pbkdf2-sha256$1000$" + QString(32, u'z') + "$" + key;
    QTest::newRow("key too short") << "pbkdf2-sha256$1000$" + salt + "$" + key.left(62);
}

void tst_Settings::malformedHashNeverMatches()
{
    QFETCH(QString, stored);
    // Each row starts with the marker, so it counts as a hashed form, yet the matcher must refuse
    // it for the stored text itself and for an empty password.
    QVERIFY(PasswordHash::isHashedForm(stored));
    QVERIFY(!PasswordHash::matches(stored, stored));
    QVERIFY(!PasswordHash::matches(stored, ""));
}

void tst_Settings::settingsFileIsOwnerOnly()
{
    TempAppFolder folder;
    // Sets a known umask so that the created mode does not depend on the one the tests run with;
    // the guard puts the old mask back.
    const mode_t oldMask = ::umask(022);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    // Created 0600: it holds the password hash.
    QVERIFY(Settings::writeDefaultsIfMissing());
    QCOMPARE(modeOf(folder.settingsFile()), mode_t(0600));
    QVERIFY(Settings::writeLogin("Alice", "Secret"));
    QCOMPARE(modeOf(folder.settingsFile()), mode_t(0600));
    // An older, wider file is narrowed to its owner's bits when rewritten, never widened.
    QCOMPARE(::chmod(QFile::encodeName(folder.settingsFile()).constData(), 0644), 0);
    QVERIFY(Settings::writeFlag(Settings::kLogon, false));
    QCOMPARE(modeOf(folder.settingsFile()), mode_t(0600));
    // A file that is owner read and write only comes out of a rewrite with the same 0600 mode.
    QCOMPARE(::chmod(QFile::encodeName(folder.settingsFile()).constData(), 0200 | 0400), 0);
    QVERIFY(Settings::writeFlag(Settings::kLogon, true));
    QCOMPARE(modeOf(folder.settingsFile()), mode_t(0600));
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
