/*
 * Tests the password lookup for syncing: a password command whose first output line is the
 * password, the messages given when that command fails, the command taking the place of the
 * desktop's secret store, and the store keeping a password for each user. The test process points
 * its own session bus at a socket path nobody listens on, so any look into the store from here
 * fails. Checks that need a real store run the separate sync_password_tool in a private SessionBus
 * environment and read its one output line ("stored", "found:…" or "error:…") and its exit code.
 * anyFileHolds then searches the bus's home folder to prove that no password was written there in
 * clear text.
 */
#include "SessionBus.h"
#include "sync/SyncPassword.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class tst_SyncPassword : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandGivesItsFirstLine_data();
    void commandGivesItsFirstLine();
    void commandFailureIsReported_data();
    void commandFailureIsReported();
    void commandIsUsedInsteadOfTheStore();
    void withoutSecretStoreNothingIsKept_data();
    void withoutSecretStoreNothingIsKept();
    void secretStoreKeepsThePasswordPerUser();

private:
    // An executable shell script in the test's folder running body; its path.
    QString script(const QString &name, const QByteArray &body);
    // Runs the password tool in the environment; its output line, and its exit code.
    static QPair<QString, int> tool(const QProcessEnvironment &env, const QStringList &args,
                                    const QByteArray &input = {});
    // Whether any file under the folder holds the bytes.
    static bool anyFileHolds(const QString &folder, const QByteArray &bytes);

    // Lives for the whole test case, so scripts made in the _data functions still exist when their
    // test functions run.
    QTemporaryDir m_dir;
};

void tst_SyncPassword::initTestCase()
{
    // Every script path and the dead bus address below are built inside this folder.
    QVERIFY(m_dir.isValid());
    // The store is never this test process's business: only the tool's, in its own session.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dir.filePath("none")));
}

// If the file cannot be opened, this returns an empty path, and the command built from it then
// names no program.
QString tst_SyncPassword::script(const QString &name, const QByteArray &body)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The trailing newline ends the last command of body.
    file.write("#!/bin/sh\n" + body + "\n");
    // Owner-only rights that include execute, so the command can start the script directly without
    // going through sh.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Each row's script prints something, and password is what the lookup must return. For example,
// "CR LF" prints pw\r\n and must give "pw", so the CR goes with the line end. "blanks kept" shows
// the line is not trimmed. "non-ASCII" shows the bytes are read as UTF-8.
void tst_SyncPassword::commandGivesItsFirstLine_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("password");
    QTest::newRow("first line") << QByteArray("printf 's3cret\\nsecond\\n'") << ""
                                << "s3cret";
    QTest::newRow("CR LF") << QByteArray("printf 'pw\\r\\n'") << ""
                           << "pw";
    QTest::newRow("no line end") << QByteArray("printf 'last'") << ""
                                 << "last";
    QTest::newRow("blanks kept") << QByteArray("printf ' a b \\n'") << ""
                                 << " a b ";
    QTest::newRow("non-ASCII") << QByteArray("printf 'p\\303\\244ss\\n'") << ""
                               << "päss";
    // No shell: quoted words stay one argument, and ; $ > mean nothing.
    QTest::newRow("quoted arguments")
        << QByteArray("printf '%s|%s|%s\\n' \"$#\" \"$1\" \"$2\"") << R"("two words" a;b$HOME>x)"
        << "2|two words|a;b$HOME>x";
}

void tst_SyncPassword::commandGivesItsFirstLine()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, arguments);
    QFETCH(QString, password);
    // The script is named after the row's tag, so each row gets its own file. The path is quoted
    // so that a space in the temporary folder's path stays part of one word.
    const QString path = script(QTest::currentDataTag(), body);
    const PasswordLookup lookup = PasswordCommand::run('"' + path + "\" " + arguments);
    QVERIFY2(lookup.found, qPrintable(lookup.error));
    QCOMPARE(lookup.password, password);
    QVERIFY(lookup.error.isEmpty());
    // The > in the "quoted arguments" row would have created x if a shell had run the command.
    QVERIFY(!QFile::exists(m_dir.filePath("x")));
}

// The scripts echo "leaked" on stdout before failing. The expected text is a part of the error,
// and for the "exit code" row it includes what the script wrote to stderr. "crash" kills its own
// shell with SIGKILL. "hangs" uses exec so that sleep takes over the script's process. "empty"
// shows that a command of blanks counts as empty.
void tst_SyncPassword::commandFailureIsReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    QTest::newRow("exit code") << script("fails", "echo leaked; echo 'entry not found' >&2; exit 3")
                               << "failed with exit code 3: entry not found";
    QTest::newRow("no output") << script("silent", "exit 0") << "printed no password";
    QTest::newRow("empty first line")
        << script("blank", "printf '\\nx\\n'") << "printed no password";
    QTest::newRow("crash") << script("crash", "echo leaked; kill -KILL $$") << "crashed";
    QTest::newRow("hangs") << script("hangs", "echo leaked; exec sleep 60")
                           << "gave no answer within 0.5 seconds and was stopped";
    QTest::newRow("missing program") << m_dir.filePath("nothing-here") << "could not be started";
    QTest::newRow("empty") << "  "
                           << "The password command is empty.";
}

void tst_SyncPassword::commandFailureIsReported()
{
    QFETCH(QString, command);
    QFETCH(QString, error);
    // The 500 ms limit is what the "hangs" row's message reports as 0.5 seconds, and it keeps
    // sleep 60 from holding up the test.
    const PasswordLookup lookup = PasswordCommand::run(command, 500ms);
    QVERIFY(!lookup.found);
    QVERIFY(lookup.password.isEmpty());
    QVERIFY2(lookup.error.contains(error), qPrintable(lookup.error));
    // Whatever the command printed on stdout never reaches the error text.
    QVERIFY2(!lookup.error.contains("leaked"), qPrintable(lookup.error));
}

void tst_SyncPassword::commandIsUsedInsteadOfTheStore()
{
    // This process has no session bus: a look into the store would fail.
    const SyncSettings settings{.url = "http://127.0.0.1:5232/",
                                .user = "ann",
                                .addressBook = {},
                                .passwordCommand = script("pass", "echo from-command")};
    // The store is out of reach here (see initTestCase), so found can only come from the command.
    const PasswordLookup lookup = readSyncPassword(settings);
    QVERIFY2(lookup.found, qPrintable(lookup.error));
    QCOMPARE(lookup.password, "from-command");

    // The same account with an empty password command goes to the store and gets the store's
    // error.
    const PasswordLookup stored = readSyncPassword({settings.url, settings.user, {}, {}});
    QVERIFY(!stored.found);
    QVERIFY2(stored.error.startsWith("The password could not be read from the desktop's secret "
                                     "store: "),
             qPrintable(stored.error));
}

// Starts the helper built next to the test binary. Closing stdin after writing lets the tool see
// the end of its input. A tool that takes more than 120 s gives exit code -1, which no check
// expects. Trimming drops the tool's line end.
QPair<QString, int> tst_SyncPassword::tool(const QProcessEnvironment &env, const QStringList &args,
                                           const QByteArray &input)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/sync_password_tool", args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return {"tool did not finish", -1};
    return {QString::fromUtf8(process.readAllStandardOutput()).trimmed(), process.exitCode()};
}

bool tst_SyncPassword::anyFileHolds(const QString &folder, const QByteArray &bytes)
{
    // Walks every file, hidden ones included, in all subfolders. Files that cannot be opened are
    // skipped.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

// "no session bus" points the tool at a socket path that does not exist under the bus's home. The
// other row gives it a running bus with no secret service on it.
void tst_SyncPassword::withoutSecretStoreNothingIsKept_data()
{
    QTest::addColumn<bool>("withBus");
    QTest::newRow("no session bus") << false;
    QTest::newRow("bus without a secret store") << true;
}

void tst_SyncPassword::withoutSecretStoreNothingIsKept()
{
    QFETCH(bool, withBus);
    SessionBus bus;
    // The bus is needed in both rows, for its home folder and its environment.
    QVERIFY2(!bus.address().isEmpty(), qPrintable(bus.error()));
    QProcessEnvironment env = bus.environment();
    if (!withBus)
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus.home() + "/no-bus");
    const QStringList ann{"http://127.0.0.1:5232/", "ann"};
    // Storing must fail with exit code 1 and advise a password command, and the password must not
    // be kept in any file as a fallback.
    const auto stored = tool(env, QStringList{"store"} + ann, "clear-text-never\n");
    QCOMPARE(stored.second, 1);
    QVERIFY2(stored.first.startsWith("error:The password could not be stored in the desktop's "
                                     "secret store: "),
             qPrintable(stored.first));
    QVERIFY(stored.first.contains("set a password command"));
    QVERIFY(!anyFileHolds(bus.home(), "clear-text-never"));
    const auto read = tool(env, QStringList{"read"} + ann);
    QCOMPARE(read.second, 1);
    QVERIFY2(read.first.startsWith("error:The password could not be read from the desktop's "
                                   "secret store: "),
             qPrintable(read.first));
}

void tst_SyncPassword::secretStoreKeepsThePasswordPerUser()
{
    SessionBus bus;
    if (bus.address().isEmpty() || !bus.startSecretService())
        QSKIP(qPrintable("no secret service can be started here: " + bus.error()));
    const QStringList ann{"http://127.0.0.1:5232/", "ann"};
    // Before anything is stored, reading for ann fails.
    QCOMPARE(tool(bus.environment(), QStringList{"read"} + ann).second, 1);
    QCOMPARE(tool(bus.environment(), QStringList{"store"} + ann, "p\xc3\xa4ss word\n"),
             qMakePair(QString("stored"), 0));
    // Another process of the session reads it back; another user has none.
    QCOMPARE(tool(bus.environment(), QStringList{"read"} + ann),
             qMakePair(QString("found:päss word"), 0));
    // Same server, another user: the store keeps a separate password for each user.
    const auto bob = tool(bus.environment(), {"read", "http://127.0.0.1:5232/", "bob"});
    QCOMPARE(bob.second, 1);
    QVERIFY2(bob.first.startsWith("error:No password is stored for bob@http://127.0.0.1:5232/"),
             qPrintable(bob.first));
    // The stored password must not appear in clear text in any file under the bus's home.
    QVERIFY(!anyFileHolds(bus.home(), "p\xc3\xa4ss word"));
}

QTEST_GUILESS_MAIN(tst_SyncPassword)
#include "tst_SyncPassword.moc"
