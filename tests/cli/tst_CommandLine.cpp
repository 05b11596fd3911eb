/*
 * Checks the command-line parser against an option table shaped like the program's. Each case
 * parses a list of arguments, then acts on the Next value that parse returns: it prints an answer,
 * or it runs the chosen option's work. The exit code, standard output and error text are captured
 * for comparison. The work callbacks in the table record what they did in a list the caller owns,
 * so a test can confirm that work ran only when parse chose RunOption, and that it saw the parsed
 * values. runLine builds a fresh CommandLine on every call and always puts "prog" in front of the
 * arguments as the program name.
 */
#include "cli/CommandLine.h"

#include <QTest>

namespace {

// A table like the program's: a folder option, and two options with work of their own, one of
// which takes file arguments.
QList<CommandLineOption> sampleOptions(QStringList *ran)
{
    // Each entry sets only the fields it needs, through designated initializers. Both run lambdas
    // capture the caller's list pointer, so that list must outlive any CommandLine built from this
    // table. --format names export in partOf. --open has no run, and that is why giving it leads
    // to opening the window rather than to running work.
    return {
        {.names = {"data-dir"}, .description = "Data folder.", .valueName = "DIR"},
        {.names = {"import"},
         .description = "Imports files.",
         .argumentsName = "FILE...",
         .run =
             [ran](const CommandLineRun &run) {
                 // Joins the file arguments with commas and adds the --data-dir value, so
                 // "--data-dir /d --import a.vcf b.vcf" is recorded as "import a.vcf,b.vcf into
                 // /d".
                 ran->append("import " + run.line.arguments().join(u',') + " into " +
                             run.line.value("data-dir"));
                 run.out << "imported\n";
                 return 0;
             }},
        {.names = {"export"},
         .description = "Exports.",
         .valueName = "FILE",
         .run =
             [ran](const CommandLineRun &run) {
                 ran->append("export " + run.line.value("export"));
                 // Reads another option's value from the same parsed line. With "bad" the work
                 // refuses, and the table expects that to come out as exit code 2 with the same
                 // "prog: ..." line and help hint as a parse error.
                 if (run.line.value("format") == "bad")
                     return run.refuse("The format must be good.");
                 run.err << "disk full\n";
                 // Writes to the error stream and returns 3, a code that no parse outcome in the
                 // table uses, so the tests can see the work's own code reach Outcome unchanged.
                 return 3;
             }},
        {.names = {"format"},
         .description = "Tunes the export.",
         .valueName = "WORD",
         .partOf = "export"},
        // Takes files as --import does, but opens the window with them.
        {.names = {"open"}, .description = "Opens files.", .argumentsName = "FILE..."},
    };
}

// Holds one parse-and-act round. code stays at -1 when neither answer nor runOption is called,
// which happens for OpenWindow.
struct Outcome {
    CommandLine::Next next;
    int code = -1;
    QString out = {};
    QString err = {};
};

Outcome runLine(const QStringList &arguments, QStringList *ran)
{
    // A new parser on each call, so no parsed state carries from one case to the next. "4.5.6" is
    // what --version prints after the program name.
    CommandLine line("4.5.6", "A test program.", sampleOptions(ran));
    // "prog" stands as argv[0], and it is the name that appears in every message and in the
    // version line.
    Outcome outcome{line.parse(QStringList{"prog"} + arguments)};
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    // Only these two outcomes print or run anything. OpenWindow hands control back to the caller
    // with no output.
    if (outcome.next == CommandLine::Next::Answer)
        outcome.code = line.answer(out, err);
    else if (outcome.next == CommandLine::Next::RunOption)
        outcome.code = line.runOption(out, err);
    return outcome;
}

} // namespace

// Registers Next with the meta-type system, so QTest::addColumn and QFETCH can carry it in the
// data table.
Q_DECLARE_METATYPE(CommandLine::Next)

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void helpListsEveryOption();
    void optionWorkGetsTheLineAndItsExitCodeIsKept();
};

void tst_CommandLine::outcomes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Next>("next");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    using N = CommandLine::Next;
    // Every refused line ends with this hint on standard error and exits with code 2.
    const QString tryHelp = "Try 'prog --help' for the options.\n";
    QTest::newRow("nothing") << QStringList{} << N::OpenWindow << -1 << ""
                             << "";
    QTest::newRow("data-dir") << QStringList{"--data-dir", "/x"} << N::OpenWindow << -1 << ""
                              << "";
    QTest::newRow("data-dir=") << QStringList{"--data-dir=/x"} << N::OpenWindow << -1 << ""
                               << "";
    QTest::newRow("version") << QStringList{"--version"} << N::Answer << 0 << "prog 4.5.6\n"
                             << "";
    QTest::newRow("-v") << QStringList{"-v"} << N::Answer << 0 << "prog 4.5.6\n"
                        << "";
    // --version is answered even with --export given, and the export work does not run; the ran
    // check in outcomes confirms this.
    QTest::newRow("version wins over work")
        << QStringList{"--export", "f", "--version"} << N::Answer << 0 << "prog 4.5.6\n"
        << "";
    QTest::newRow("unknown") << QStringList{"--frobnicate"} << N::Answer << 2 << ""
                             << "prog: Unknown option 'frobnicate'.\n" + tryHelp;
    // An unknown option takes precedence over --help: the error is printed instead of the help
    // text.
    QTest::newRow("unknown beside help") << QStringList{"--help", "--frob"} << N::Answer << 2 << ""
                                         << "prog: Unknown option 'frob'.\n" + tryHelp;
    // Qt's own -platform is not taken: the environment (QT_QPA_PLATFORM) does that here.
    QTest::newRow("single dash word") << QStringList{"-platform", "xcb"} << N::Answer << 2 << ""
                                      << "prog: Unknown option 'platform'.\n" + tryHelp;
    QTest::newRow("value missing") << QStringList{"--data-dir"} << N::Answer << 2 << ""
                                   << "prog: Missing value after '--data-dir'.\n" + tryHelp;
    // An empty value is a slip (an unset variable in a script), never "the default".
    QTest::newRow("empty value") << QStringList{"--data-dir", ""} << N::Answer << 2 << ""
                                 << "prog: --data-dir needs a value, not an empty one.\n" + tryHelp;
    // An empty value after '=' is refused just like a separate empty argument, even when it
    // follows a valid --import with a file.
    QTest::newRow("empty value after =")
        << QStringList{"--import", "a.vcf", "--data-dir="} << N::Answer << 2 << ""
        << "prog: --data-dir needs a value, not an empty one.\n" + tryHelp;
    // A bare word with no option before it that takes arguments is refused.
    QTest::newRow("stray argument") << QStringList{"notes.txt"} << N::Answer << 2 << ""
                                    << "prog: Unexpected argument 'notes.txt'.\n" + tryHelp;
    // --export is not taken as a file for --import. Both count as options with work, and only one
    // of those may be given.
    QTest::newRow("two with work")
        << QStringList{"--import", "--export", "f"} << N::Answer << 2 << ""
        << "prog: --import and --export cannot be given together.\n" + tryHelp;
    // Files after --import end at the next option, and --data-dir may come after them; its value
    // still reaches the work.
    QTest::newRow("import") << QStringList{"--import", "a.vcf", "b.vcf", "--data-dir", "/d"}
                            << N::RunOption << 0 << "imported\n"
                            << "";
    QTest::newRow("export fails") << QStringList{"--export", "out.csv"} << N::RunOption << 3 << ""
                                  << "disk full\n";
    // --format may come before --export. The work runs and still ends with its own code 3.
    QTest::newRow("export tuned") << QStringList{"--format", "x", "--export", "out.csv"}
                                  << N::RunOption << 3 << ""
                                  << "disk full\n";
    QTest::newRow("tuning alone") << QStringList{"--format", "x"} << N::Answer << 2 << ""
                                  << "prog: --format goes with --export only.\n" + tryHelp;
    // --format is refused beside --import, because it names only --export as the option it belongs
    // to.
    QTest::newRow("tuning the wrong one")
        << QStringList{"--import", "a.vcf", "--format", "x"} << N::Answer << 2 << ""
        << "prog: --format goes with --export only.\n" + tryHelp;
    // Parse accepts this line and chooses RunOption. The refusal comes from the work itself, with
    // code 2 and the same message form as a parse error.
    QTest::newRow("refused by the work")
        << QStringList{"--export", "out.csv", "--format", "bad"} << N::RunOption << 2 << ""
        << "prog: The format must be good.\n" + tryHelp;
    // --open takes files but has no work of its own, so parse returns OpenWindow and nothing is
    // printed.
    QTest::newRow("files for the window")
        << QStringList{"--open", "a.vcf", "b.vcf"} << N::OpenWindow << -1 << ""
        << "";
}

void tst_CommandLine::outcomes()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Next, next);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QStringList ran;
    const Outcome outcome = runLine(arguments, &ran);
    QCOMPARE(outcome.next, next);
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, err);
    // The work ran exactly when parse chose RunOption; for every other outcome the record list
    // stays empty.
    QCOMPARE(ran.isEmpty(), next != CommandLine::Next::RunOption);
}

void tst_CommandLine::helpListsEveryOption()
{
    QStringList ran;
    // Both spellings must print the same full help on standard output and exit with 0.
    for (const char *asked : {"--help", "-h"}) {
        const Outcome outcome = runLine({asked}, &ran);
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.err.isEmpty());
        for (const char *shown : {"A test program.", "--help", "--version", "--data-dir <DIR>",
                                  "Data folder.", "--import", "--export <FILE>", "FILE..."})
            QVERIFY2(outcome.out.contains(shown), shown);
        // Two options take files: the usage line names them once.
        QCOMPARE(outcome.out.count("[FILE...]"), 1);
        // The options that take files are named together in one description of the arguments.
        QVERIFY(outcome.out.contains("The arguments of --import, --open."));
    }
    // Asking for help never runs an option's work.
    QVERIFY(ran.isEmpty());
}

void tst_CommandLine::optionWorkGetsTheLineAndItsExitCodeIsKept()
{
    QStringList ran;
    // Both runs append to the same list in order, so the comparison below also checks that each
    // call ran only its own option's work.
    runLine({"--data-dir", "/d", "--import", "a.vcf", "b.vcf"}, &ran);
    runLine({"--export", "out.csv"}, &ran);
    QCOMPARE(ran, QStringList({"import a.vcf,b.vcf into /d", "export out.csv"}));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
