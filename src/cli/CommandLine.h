#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

class CommandLine;

// What an option's work is handed when it runs: the parsed line and the two output streams.
struct CommandLineRun {
    const CommandLine &line;
    QTextStream &out;
    QTextStream &err;

    // A line that is wrong for the option's own reasons (a value it does not know): says why on
    // err as a refused line is told, and gives the usage error's exit code.
    int refuse(const QString &why) const;
};

// One option of the program's command line: one row of the table the program hands CommandLine.
struct CommandLineOption {
    QStringList names;      // "data-dir"; one letter for a short form
    QString description;    // for --help
    QString valueName = {}; // "DIR" when the option takes a value; empty for a switch
    // Names the arguments that are not options when the option takes them ("FILE..."); without
    // such an option given, an argument that is not an option is refused.
    QString argumentsName = {};
    // The option (its last name) that this one tunes ("import" for --on-duplicate): given without
    // it, the line is refused.
    QString partOf = {};
    // The option's own work, done without a window; returns the program's exit code. Empty for an
    // option that only tunes the start-up or another option (--data-dir, a format).
    std::function<int(const CommandLineRun &)> run = {};
};

// The program's command line over QCommandLineParser, with --help and --version built in. Parsing
// needs no application object, so the program learns whether it needs a window (and a display)
// before it makes one.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine(QString version, const QString &description, QList<CommandLineOption> options);

    // What the program does after parse().
    enum class Next {
        Answer,     // help, version or a refused line: answer() prints it
        RunOption,  // an option with work of its own: runOption() does it
        OpenWindow, // none of those: the program opens its windows
    };
    Next parse(const QStringList &arguments);
    // main()'s arguments as the parser takes them, the program's own name first.
    static QStringList argumentsOf(int argc, char *argv[]);

    // Prints the help or the version on out, or what is wrong with the line on err; the exit code.
    // Wants a QCoreApplication for the program's name in the usage line.
    int answer(QTextStream &out, QTextStream &err) const;
    // Runs the given option's work; its exit code.
    int runOption(QTextStream &out, QTextStream &err) const;

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList arguments() const { return m_parser.positionalArguments(); }
    QString programName() const { return m_programName; }

    // The exit code of a line that is refused.
    static constexpr int kUsageError = 2;
    // Says on err why the line is refused and how to learn the options; kUsageError.
    int tellRefused(const QString &why, QTextStream &err) const;

private:
    const CommandLineOption *findGivenOptionWithWork(QString *error) const;

    QString m_version;
    QString m_programName; // as the line names it
    QList<CommandLineOption> m_options;
    QCommandLineParser m_parser;
    QString m_error;
    const CommandLineOption *m_toRun = nullptr;
};
