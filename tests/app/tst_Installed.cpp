/*
 * Installs this build once into a temporary staging folder and runs the installed program as a
 * user would, checking the files the desktop looks for, the validators' verdicts, command-line
 * answers, the choice of data folder, batch import and export, the manual page and translations.
 * initTestCase installs and stops the run if that fails; init gives each test a fresh temporary
 * home and cleanup deletes it, along with anything a test put beside the binary. userEnvironment
 * points HOME and the XDG folders into that home and fixes the offscreen platform and an English
 * locale; withoutDisplay strips the display for runs that print and end.
 */
#include "InstalledProgram.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

namespace {

// The application id names the desktop file, the metainfo file and every icon.
const QString kId = QString::fromLatin1(kApplicationId);

// What the desktop looks for under the prefix, and the pixel size of each PNG icon.
QStringList desktopFiles()
{
    QStringList files = {"bin/dalvor", "share/applications/" + kId + ".desktop",
                         "share/metainfo/" + kId + ".metainfo.xml",
                         "share/icons/hicolor/scalable/apps/" + kId + ".svg"};
    // Six PNG sizes; installsWhereTheDesktopLooks loops over the same list and must be kept in
    // step.
    for (const int size : {16, 32, 48, 64, 128, 256})
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId));
    return files;
}

// The help of today's program in English, with <program> for the name it was started by.
const char *const kEnglishHelp = R"(Usage: <program> [options] [FILE...] [DAYS]
Dalvor Contact Manager, a desktop address book.

Options:
  -h, --help             Shows these options.
  -v, --version          Shows the version.
  --data-dir <DIR>       Keeps Settings.ini and the contacts in DIR (created
                         when missing) instead of the folder chosen by default.
  --sync                 Syncs the contacts with the CardDAV address book set
                         up in Settings.ini, prints the summary and ends.
  --import               Imports the vCard or CSV files into the contacts,
                         prints a summary and ends: 0 when nothing failed, 1
                         otherwise.
  --on-duplicate <WORD>  With --import: what a contact whose name is taken
                         does: skip (the default), replace, keep-both or merge.
  --export <FILE>        Exports all contacts to FILE, prints a summary and
                         ends.
  --format <WORD>        With --export: vcard4, vcard3, csv (this program's
                         columns), google-csv, google-old-csv, outlook-csv, or
                         ics for a calendar of the birthdays; by default from
                         FILE's extension (.vcf, .vcard: vcard4; .ics: the
                         calendar).
  --open-import          Opens the program as usual and, once logged in, the
                         Import/Export window with the files chosen, to import
                         them with the choice made there.
  --birthdays            Prints the birthdays of the next DAYS days (30 unless
                         given), today first: the day, the name, the age turned
                         and how far away, one contact a line, and ends.

Arguments:
  FILE...                The arguments of --import, --open-import.
  DAYS                   The arguments of --birthdays.
)";

// The value of a key of the desktop file, or an empty string.
QString desktopValue(const QString &text, const QString &key)
{
    // The key is escaped because translated keys hold brackets; with MultilineOption ^ and $ match
    // each line. "Name=" does not match "Name[de]=", and a missing key gives an empty capture.
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

} // namespace

// The program as `cmake --install` lays it out, started with HOME and the XDG folders of the
// test's own.
class tst_Installed : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installsWhereTheDesktopLooks();
    void launcherAndMetainfoValidate();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void keepsItsDataInTheChosenFolder_data();
    void keepsItsDataInTheChosenFolder();
    void anUnusableFolderIsReported();
    void importsAndExportsWithoutAWindow();
    void manualPageNamesEveryOption();
    void helpFollowsTheLanguage_data();
    void helpFollowsTheLanguage();
    void launcherAndMetainfoSpeakEachLanguage();

private:
    QProcessEnvironment userEnvironment(bool withDataHome = true) const;
    // Maps a path under the install prefix to the staging folder, e.g. "bin/dalvor" to
    // stage/usr/bin/dalvor.
    QString usr(const QString &path) const { return m_stage.path() + "/usr/" + path; }

    // Lives for the whole run; all tests use the one install.
    QTemporaryDir m_stage;
    QString m_program;
    // Replaced for each test by init and dropped by cleanup.
    std::unique_ptr<QTemporaryDir> m_home;
    // Names placed beside the binary by a test, for cleanup to remove.
    QStringList m_besideProgram;
};

void tst_Installed::initTestCase()
{
    QVERIFY(m_stage.isValid());
    const QString error = installInto(m_stage.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_program = usr("bin/dalvor");
}

void tst_Installed::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

void tst_Installed::cleanup()
{
    for (const QString &entry : std::as_const(m_besideProgram)) {
        // An entry may be a file or a folder such as "Data/", so both removals are tried.
        QFile::remove(usr("bin/") + entry);
        QDir(usr("bin/") + entry).removeRecursively();
    }
    m_besideProgram.clear();
    m_home.reset();
}

QProcessEnvironment tst_Installed::userEnvironment(bool withDataHome) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home->path());
    environment.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
    environment.insert("XDG_CACHE_HOME", m_home->filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", m_home->path());
    // Without XDG_DATA_HOME the program has to fall back to its default under HOME.
    if (withDataHome)
        environment.insert("XDG_DATA_HOME", m_home->filePath("data"));
    else
        environment.remove("XDG_DATA_HOME");
    // Offscreen, so runs that open windows need no real display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The answers are compared in English, whatever the machine's own language.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed before LANG
    // is set.
    environment.insert("LANG", "C.UTF-8");
    return environment;
}

void tst_Installed::installsWhereTheDesktopLooks()
{
    for (const QString &file : desktopFiles())
        QVERIFY2(QFileInfo(usr(file)).isFile(), qPrintable(file));
    QVERIFY(QFileInfo(m_program).isExecutable());
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(
            usr(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId)));
        // Each icon must be square at exactly its size; the pixel then sampled is at (size*17/32,
        // size*16/32), for 16 that is (8, 8).
        QCOMPARE(icon.size(), QSize(size, size));
        // The emblem's card, not an empty square: its cream fill is in the middle.
        QCOMPARE(icon.pixelColor(size * 17 / 32, size * 16 / 32), QColor(255, 255, 192));
    }
}

void tst_Installed::launcherAndMetainfoValidate()
{
    // The test fails, rather than skips, when a validator is not on the PATH.
    for (const char *tool : {"desktop-file-validate", "appstreamcli"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString(tool) + " is missing: scripts/setup installs it"));
    const CommandResult desktop =
        runCommand("desktop-file-validate", {usr("share/applications/" + kId + ".desktop")});
    // desktop-file-validate must exit 0 and print nothing, so warnings fail as well.
    QVERIFY2(desktop.finished && desktop.exitCode == 0 && desktop.out.isEmpty(),
             desktop.out.constData());
    const CommandResult metainfo = runCommand(
        "appstreamcli", {"validate", "--no-net", usr("share/metainfo/" + kId + ".metainfo.xml")});
    // --no-net keeps appstreamcli from checking addresses online; only its exit code decides.
    QVERIFY2(metainfo.finished && metainfo.exitCode == 0, metainfo.out.constData());
}

// out lists lines that must each appear in stdout, and an empty out demands empty stdout; err must
// match stderr exactly.
void tst_Installed::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "dalvor " + QString(kProgramVersion) + "\n"
                             << "";
    // The help row checks one option line only; the next help row checks the exchange options.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--data-dir <DIR>"
                          << "";
    QTest::newRow("unknown") << QStringList{"--frobnicate"} << 2 << ""
                             << "dalvor: Unknown option 'frobnicate'.\n"
                                "Try 'dalvor --help' for the options.\n";
    // Declared after the "unknown" row, which spells the same line out.
    const QString tryHelp = "Try 'dalvor --help' for the options.\n";
    QTest::newRow("help lists the exchange") << QStringList{"--help"} << 0
                                             << "--import\n--on-duplicate <WORD>\n--export <FILE>\n"
                                                "--format <WORD>\n--open-import\n[FILE...]"
                                             << "";
    QTest::newRow("import, unknown duplicate word")
        << QStringList{"--import", "a.vcf", "--on-duplicate", "keep"} << 2 << ""
        << "dalvor: --on-duplicate must be skip, replace, keep-both or merge, not 'keep'.\n" +
               tryHelp;
    QTest::newRow("import without files")
        << QStringList{"--import"} << 2 << ""
        << "dalvor: --import needs at least one file.\n" + tryHelp;
    QTest::newRow("duplicate word alone")
        << QStringList{"--on-duplicate", "skip"} << 2 << ""
        << "dalvor: --on-duplicate goes with --import only.\n" + tryHelp;
    QTest::newRow("export, unknown format")
        << QStringList{"--export", "out.vcf", "--format", "vcard5"} << 2 << ""
        << "dalvor: The format must be vcard4, vcard3, csv, google-csv, google-old-csv or "
           "outlook-csv.\n" +
               tryHelp;
    QTest::newRow("export, no format from the name")
        << QStringList{"--export", "out.txt"} << 2 << ""
        << "dalvor: The file name must end in .vcf, .vcard or .csv, or a format be given "
           "(vcard4, vcard3, csv, google-csv, google-old-csv, outlook-csv).\n" +
               tryHelp;
    // An empty --data-dir is refused even when given with another option.
    QTest::newRow("empty data folder")
        << QStringList{"--data-dir", "", "--export", "b.vcf"} << 2 << ""
        << "dalvor: --data-dir needs a value, not an empty one.\n" + tryHelp;
    QTest::newRow("import and export")
        << QStringList{"--import", "a.vcf", "--export", "b.vcf"} << 2 << ""
        << "dalvor: --import and --export cannot be given "
           "together.\n" +
               tryHelp;
}

void tst_Installed::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const CommandResult result =
        runCommand(m_program, arguments, withoutDisplay(userEnvironment()));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, exitCode);
    // Only an empty expectation is compared whole; otherwise each non-empty line is looked for on
    // its own.
    if (out.isEmpty())
        QCOMPARE(QString::fromLocal8Bit(result.out), out);
    for (const QString &shown : out.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(QString::fromLocal8Bit(result.out).contains(shown), qPrintable(shown));
    QCOMPARE(QString::fromLocal8Bit(result.err), err);
    // Nothing is made on disk for an answer.
    QCOMPARE(QDir(m_home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_Installed::keepsItsDataInTheChosenFolder_data()
{
    // Entries ending in "/" are made as folders, the rest as empty files.
    QTest::addColumn<QStringList>("besideProgram"); // folders end in "/"
    QTest::addColumn<bool>("withDataHome");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // "<bin>" or under the home

    // Expected folders are relative to the test home: with XDG_DATA_HOME set to home/data the data
    // goes to data/dalvor, without it to .local/share/dalvor.
    QTest::newRow("installed") << QStringList{} << true << QStringList{} << "data/dalvor";
    QTest::newRow("installed, XDG_DATA_HOME unset")
        << QStringList{} << false << QStringList{} << ".local/share/dalvor";
    // Any one of a portable marker, a Settings.ini or a Data folder beside the binary makes the
    // binary's folder the data folder.
    QTest::newRow("portable marker") << QStringList{"portable"} << true << QStringList{} << "<bin>";
    QTest::newRow("Settings.ini beside")
        << QStringList{"Settings.ini"} << true << QStringList{} << "<bin>";
    QTest::newRow("Data beside") << QStringList{"Data/"} << true << QStringList{} << "<bin>";
    // --data-dir wins over both markers; "<home>" is replaced when the test runs, as the home is
    // made per test.
    QTest::newRow("data-dir over both") << QStringList{"portable", "Settings.ini"} << true
                                        << QStringList{"--data-dir", "<home>/mine"} << "mine";
}

void tst_Installed::keepsItsDataInTheChosenFolder()
{
    QFETCH(QStringList, besideProgram);
    QFETCH(bool, withDataHome);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    for (const QString &entry : std::as_const(besideProgram)) {
        // Recorded before it is made, so cleanup removes it even if making it fails.
        m_besideProgram.append(entry);
        if (entry.endsWith(u'/'))
            QVERIFY(QDir().mkpath(usr("bin/") + entry));
        else
            QVERIFY(QFile(usr("bin/") + entry).open(QIODevice::WriteOnly));
    }
    arguments.replaceInStrings("<home>", m_home->path());
    const QString folder = expected == "<bin>" ? usr("bin") : m_home->path() + u'/' + expected;

    // A QProcess of its own instead of runCommand, since the program does not end: it waits at the
    // login.
    QProcess program;
    program.setProcessEnvironment(userEnvironment(withDataHome));
    program.start(m_program, arguments);
    QVERIFY(program.waitForStarted());
    // Up to a minute for both the database folder and a non-empty Settings.ini to appear in the
    // chosen folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/Data/db/DalvorData").isDir() &&
                                 QFileInfo(folder + "/Settings.ini").size() > 0,
                             60'000);
    // Still running: the login gate is up, waiting for the user.
    QCOMPARE(program.state(), QProcess::Running);
    // Killed, since the login would wait for the user.
    program.kill();
    program.waitForFinished();
    // The offscreen platform may warn (raise() is not supported), but no folder was refused.
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(!err.contains("cannot keep its data"), err.constData());

    // No other candidate was touched.
    for (const QString &other :
         {m_home->filePath("data/dalvor"), m_home->filePath(".local/share/dalvor"),
          m_home->filePath("mine"), usr("bin/Data"), usr("bin/Settings.ini")}) {
        // Candidates inside the chosen folder and those the row placed itself are skipped.
        // Example: for "data-dir over both" the folder is home/mine, so usr/bin/Data must not
        // exist while the placed Settings.ini is skipped.
        if (!other.startsWith(folder) && !besideProgram.contains(QFileInfo(other).fileName()))
            QVERIFY2(!QFileInfo::exists(other), qPrintable(other));
    }
}

void tst_Installed::anUnusableFolderIsReported()
{
    // A plain file named "file" makes "file/book" impossible as a folder, so the system reports
    // "Not a directory".
    QVERIFY(QFile(m_home->filePath("file")).open(QIODevice::WriteOnly));
    const QString given = m_home->filePath("file/book");
    QProcess program;
    program.setProcessEnvironment(userEnvironment());
    program.start(m_program, {"--data-dir", given});
    QVERIFY(program.waitForStarted());
    // The message goes to stderr too, then waits in its box for the user.
    QByteArray err;
    // Each read drains stderr, so the text is gathered across retries until the reason shows up.
    QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains("(Not a directory)"),
                             60'000);
    // The message names the folder that was given.
    QVERIFY2(err.contains(given.toLocal8Bit()), err.constData());
    program.kill();
    program.waitForFinished();
}

void tst_Installed::importsAndExportsWithoutAWindow()
{
    const QString book = m_home->filePath("book");
    const QString cards = m_home->filePath("in.vcf");
    QFile in(cards);
    QVERIFY(in.open(QIODevice::WriteOnly));
    // Two cards: a vCard 3.0 with N, TEL and TITLE, and a vCard 4.0 with only FN and ORG.
    in.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nTEL;TYPE=cell:0170 1\r\n"
             "TITLE:Chef\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bo Ek\r\nORG:Ek AB\r\nEND:VCARD\r\n");
    in.close();
    const QProcessEnvironment noDisplay = withoutDisplay(userEnvironment());
    // Every run uses the same --data-dir, so the runs below build on each other in order.
    const auto dalvor = [&](const QStringList &arguments) {
        return runCommand(m_program, QStringList{"--data-dir", book} + arguments, noDisplay);
    };

    CommandResult result = dalvor({"--import", cards});
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("Imported: 2\nUpdated: 0\nSkipped: 0\nFailed: 0"),
             result.out.constData());
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    const QString data = book + "/Data/db/DalvorData/";
    // Files are named by the contact: N "Lee;Ann" gives "Ann Lee", FN gives "Bo Ek".
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList({"Ann Lee", "Bo Ek"}));
    QFile ann(data + "Ann Lee");
    QVERIFY(ann.open(QIODevice::ReadOnly));
    const QByteArray annText = ann.readAll();
    QVERIFY2(annText.contains("0170 1") && annText.contains("TITLE:Chef"), annText.constData());

    // Again, keeping both: the names are taken now.
    result = dalvor({"--on-duplicate", "keep-both", "--import", cards});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("Imported: 2\n"), result.out.constData());
    // Keep-both adds two files beside the two already there, numbering the second Ann Lee "(2)".
    QCOMPARE(QDir(data).entryList(QDir::Files).size(), 4);
    QVERIFY(QFile::exists(data + "Ann Lee (2)"));

    // Merging: the contact of that name takes the card's e-mail and further phone in.
    const QString more = m_home->filePath("more.vcf");
    QFile moreFile(more);
    QVERIFY(moreFile.open(QIODevice::WriteOnly));
    moreFile.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nTEL;TYPE=work:0170 2\r\n"
                   "EMAIL:ann@example.org\r\nEND:VCARD\r\n");
    moreFile.close();
    // The card's phone and e-mail are merged into the contact of that name.
    result = dalvor({"--on-duplicate", "merge", "--import", more});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("Imported: 0\nUpdated: 1\n"), result.out.constData());
    QVERIFY2(result.out.contains("Ann Lee: merged into the contact of that name"),
             result.out.constData());
    // Still four files: a merge adds no file.
    QCOMPARE(QDir(data).entryList(QDir::Files).size(), 4);
    QFile merged(data + "Ann Lee");
    QVERIFY(merged.open(QIODevice::ReadOnly));
    const QByteArray mergedText = merged.readAll();
    // The merged contact keeps its first phone and title and gains the second phone and the
    // e-mail.
    QVERIFY2(mergedText.contains("0170 1") && mergedText.contains("0170 2") &&
                 mergedText.contains("Email=ann@example.org") && mergedText.contains("TITLE:Chef"),
             mergedText.constData());

    // An empty format leaves the choice to the file's extension: .vcf gives vCard 4.0, .csv this
    // program's columns.
    for (const auto &[file, format, expected] : {std::tuple{"all.vcf", "", "VERSION:4.0\r\n"},
                                                 {"all.csv", "", "Ann,Lee,"},
                                                 {"old.vcf", "vcard3", "VERSION:3.0\r\n"}}) {
        const QString path = m_home->filePath(file);
        QStringList arguments = {"--export", path};
        // The first character tests for the empty literal.
        if (*format)
            arguments += {"--format", format};
        result = dalvor(arguments);
        QCOMPARE(result.exitCode, 0);
        // Four contacts exist by now, and each export must hold the 4.0-only card's ORG "Ek AB".
        QCOMPARE(result.out, "Exported: 4\n");
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY2(bytes.contains(expected) && bytes.contains("Ek AB"), bytes.constData());
    }

    // A file that is not there fails the import: exit 1, the reason printed.
    result = dalvor({"--import", m_home->filePath("none.vcf")});
    // A missing file counts as failed, so the exit code is 1 and the name is printed.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.out.contains("none.vcf"), result.out.constData());
}

void tst_Installed::manualPageNamesEveryOption()
{
    // The options are read from --help, so the manual has to follow the help text.
    const CommandResult help = runCommand(m_program, {"--help"}, withoutDisplay(userEnvironment()));
    QCOMPARE(help.exitCode, 0);
    const CommandResult manual = runCommand("gzip", {"-dc", usr("share/man/man1/dalvor.1.gz")});
    QCOMPARE(manual.exitCode, 0);
    // A line that starts with blanks, an optional short option and "--name". Example: "  -h,
    // --help" gives "help", "  --data-dir <DIR>" gives "data-dir"; continuation lines are skipped.
    const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?--([a-z-]+)"),
                                    QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch &m : option.globalMatch(QString::fromUtf8(help.out)))
        names.append(m.captured(1));
    QVERIFY2(names.contains("data-dir") && names.contains("export"), help.out.constData());
    // Each option has its own paragraph: a .TP line, then the option's name in bold.
    const QList<QByteArray> lines = manual.out.split('\n');
    for (QString name : std::as_const(names)) {
        // roff writes each - of an option as \-.
        const QByteArray written = "\\-\\-" + name.replace(u'-', QStringLiteral("\\-")).toUtf8();
        bool described = false;
        // Starts at 1 so the line before is there; one matching pair is enough.
        for (qsizetype i = 1; i < lines.size(); ++i)
            described = described || (lines[i - 1] == ".TP" && lines[i].startsWith(".B") &&
                                      lines[i].contains(written));
        QVERIFY2(described, written.constData());
    }
}

void tst_Installed::helpFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    // C, British English and an unshipped language must all give the English help; German, French,
    // Spanish and Polish must not.
    QTest::newRow("C") << "C" << true;
    QTest::newRow("British English") << "en_GB.UTF-8" << true;
    QTest::newRow("a language not shipped") << "ja_JP.UTF-8" << true;
    QTest::newRow("German") << "de_DE.UTF-8" << false;
    QTest::newRow("French") << "fr_FR.UTF-8" << false;
    QTest::newRow("Spanish") << "es_ES.UTF-8" << false;
    QTest::newRow("Polish") << "pl_PL.UTF-8" << false;
}

void tst_Installed::helpFollowsTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(bool, english);
    QProcessEnvironment environment = withoutDisplay(userEnvironment());
    environment.insert("LANG", lang);
    const CommandResult help = runCommand(m_program, {"--help"}, environment);
    QCOMPARE(help.exitCode, 0);
    const QString shown = QString::fromUtf8(help.out);
    // The program is started by its full path, which is what the help shows in place of <program>.
    const QString englishHelp = QString::fromUtf8(kEnglishHelp).replace("<program>", m_program);
    if (english) {
        // English help must match the expected text exactly, line for line.
        QCOMPARE(shown, englishHelp);
        return;
    }
    // Every option is still named as it is typed, and no line is left in English.
    for (const char *option :
         {"--help", "--version", "--data-dir <DIR>", "--sync", "--import", "--on-duplicate <WORD>",
          "--export <FILE>", "--format <WORD>", "--open-import", "--birthdays"})
        QVERIFY2(shown.contains(QString::fromLatin1(option)), option);
    const QStringList lines = shown.split(u'\n');
    // No non-empty line of the English help may appear whole in a translated help.
    for (const QString &line : englishHelp.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(!lines.contains(line), qPrintable(line));

    // A refused line says why in the same language.
    const CommandResult refused = runCommand(m_program, {"--import"}, environment);
    QCOMPARE(refused.exitCode, 2);
    const QString why = QString::fromUtf8(refused.err);
    // The option name stays as typed while the rest of the refusal, and the line pointing to
    // --help, are translated.
    QVERIFY2(why.startsWith("dalvor: --import ") && !why.contains("needs at least one file") &&
                 !why.contains("for the options"),
             qPrintable(why));
}

void tst_Installed::launcherAndMetainfoSpeakEachLanguage()
{
    QFile desktopFile(usr("share/applications/" + kId + ".desktop"));
    QVERIFY(desktopFile.open(QIODevice::ReadOnly));
    const QString desktop = QString::fromUtf8(desktopFile.readAll());
    QFile metainfoFile(usr("share/metainfo/" + kId + ".metainfo.xml"));
    QVERIFY(metainfoFile.open(QIODevice::ReadOnly));
    const QString metainfo = QString::fromUtf8(metainfoFile.readAll());
    // Each of the four languages needs its own Name, GenericName and Comment, different from the
    // English.
    for (const char *language : {"de", "es", "fr", "pl"}) {
        for (const char *key : {"Name", "GenericName", "Comment"}) {
            const QString english = desktopValue(desktop, QString::fromLatin1(key));
            const QString translated =
                desktopValue(desktop, QStringLiteral("%1[%2]").arg(key, language));
            QVERIFY2(!translated.isEmpty() && translated != english,
                     qPrintable(QStringLiteral("%1[%2]").arg(key, language)));
        }
        for (const char *element : {"name", "summary"}) {
            // Without DotMatchesEverything the dot stops at a line end; the first element without
            // xml:lang is taken as the English one.
            const QRegularExpression english(QStringLiteral("<%1>(.*)</%1>").arg(element));
            const QRegularExpression translated(
                QStringLiteral("<%1 xml:lang=\"%2\">(.+)</%1>").arg(element, language));
            const QString translatedText = translated.match(metainfo).captured(1);
            QVERIFY2(!translatedText.isEmpty() &&
                         translatedText != english.match(metainfo).captured(1),
                     qPrintable(QStringLiteral("<%1 xml:lang=\"%2\">").arg(element, language)));
        }
    }
}

// No QApplication is needed: the test opens no window, it only runs the program.
QTEST_GUILESS_MAIN(tst_Installed)
#include "tst_Installed.moc"
