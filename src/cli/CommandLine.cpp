/*
 * Builds a QCommandLineParser from the program's table of options, with --help and --version
 * added, and turns one parse into one of three next steps: answer, run an option's work, or open
 * the window. The constructor registers every option and one positional argument per distinct
 * arguments name. parse() resets the stored result, parses, then validates what was given through
 * findGivenOptionWithWork, leaving m_error and m_toRun for answer() and runOption(). Those two act
 * only on what the last parse() left, so parse() must run first.
 */
#include "cli/CommandLine.h"

#include <QFileInfo>
#include <QHash>

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

} // namespace

CommandLine::CommandLine(QString version, const QString &description,
                         QList<CommandLineOption> options)
    : m_version(std::move(version)), m_options(std::move(options))
{
    m_parser.setApplicationDescription(description);
    // Reads a single-dash word such as "-help" as the long option "--help" instead of splitting it
    // into one-letter options.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption({{QStringLiteral("h"), kHelp}, tr("Shows these options.")});
    m_parser.addOption({{QStringLiteral("v"), kVersion}, tr("Shows the version.")});
    // Two options may take the same kind of arguments: the usage line names them once.
    QStringList argumentNames;
    // Maps each arguments name to the options that take it, so a shared name is listed once in
    // argumentNames, in first-seen order. Example: --import and --export both with "FILE..." give
    // one positional "[FILE...]" described as "The arguments of --import, --export."
    QHash<QString, QStringList> takenBy;
    for (const CommandLineOption &option : std::as_const(m_options)) {
        m_parser.addOption({option.names, option.description, option.valueName});
        if (option.argumentsName.isEmpty())
            continue;
        if (!argumentNames.contains(option.argumentsName))
            argumentNames.append(option.argumentsName);
        takenBy[option.argumentsName].append(QStringLiteral("--") + option.names.constLast());
    }
    for (const QString &name : std::as_const(argumentNames))
        m_parser.addPositionalArgument(name,
                                       tr("The arguments of %1.").arg(takenBy[name].join(u", ")),
                                       QStringLiteral("[%1]").arg(name));
}

CommandLine::Next CommandLine::parse(const QStringList &arguments)
{
    // Cleared so a second parse never keeps the previous error or option.
    m_error.clear();
    m_toRun = nullptr;
    // Only the file name is kept: "/usr/bin/app" gives "app"; an empty list gives an empty name.
    m_programName = arguments.isEmpty() ? QString() : QFileInfo(arguments[0]).fileName();
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return Next::Answer;
    }
    // Help or version skips every other check, so a line with them is answered even if its other
    // options would be refused.
    if (m_parser.isSet(kHelp) || m_parser.isSet(kVersion))
        return Next::Answer;
    m_toRun = findGivenOptionWithWork(&m_error);
    if (!m_error.isEmpty())
        return Next::Answer;
    // A non-empty error always wins over a found option.
    return m_toRun ? Next::RunOption : Next::OpenWindow;
}

QStringList CommandLine::argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Walks the given options in table order and stops at the first problem: an empty value, a tuning
// option without the option it is part of, or a second option with work. Positional arguments are
// checked last, and are allowed only when some given option takes arguments.
const CommandLineOption *CommandLine::findGivenOptionWithWork(QString *error) const
{
    const CommandLineOption *found = nullptr;
    bool takesArguments = false;
    for (const CommandLineOption &option : m_options) {
        // Any of an option's names finds it in the parser; the first is used here.
        if (!m_parser.isSet(option.names.constFirst()))
            continue;
        // An empty value is most often a variable that was not set; taking it for "the default"
        // would put the data, or a file, where the user never said.
        if (!option.valueName.isEmpty() && m_parser.value(option.names.constFirst()).isEmpty()) {
            *error = tr("--%1 needs a value, not an empty one.").arg(option.names.constLast());
            return nullptr;
        }
        takesArguments = takesArguments || !option.argumentsName.isEmpty();
        if (!option.partOf.isEmpty() && !m_parser.isSet(option.partOf)) {
            *error = tr("--%1 goes with --%2 only.").arg(option.names.constLast(), option.partOf);
            return nullptr;
        }
        // Options without work were still checked above; they only take no part in the
        // one-option-with-work rule.
        if (!option.run)
            continue;
        if (found) {
            *error = tr("--%1 and --%2 cannot be given together.")
                         .arg(found->names.constLast(), option.names.constLast());
            return nullptr;
        }
        found = &option;
    }
    const QStringList extra = m_parser.positionalArguments();
    if (!extra.isEmpty() && !takesArguments) {
        *error = tr("Unexpected argument '%1'.").arg(extra.constFirst());
        return nullptr;
    }
    return found;
}

int CommandLineRun::refuse(const QString &why) const
{
    return line.tellRefused(why, err);
}

// Two lines on err, flushed at once, with the usage error's exit code 2.
int CommandLine::tellRefused(const QString &why, QTextStream &err) const
{
    err << m_programName << ": " << why << '\n'
        << tr("Try '%1 --help' for the options.").arg(m_programName) << '\n';
    err.flush();
    return kUsageError;
}

// The stored error is told first; otherwise help text or "name version" goes on out, exit code 0.
int CommandLine::answer(QTextStream &out, QTextStream &err) const
{
    if (!m_error.isEmpty())
        return tellRefused(m_error, err);
    if (m_parser.isSet(kHelp))
        out << m_parser.helpText();
    else
        out << m_programName << ' ' << m_version << '\n';
    out.flush();
    return 0;
}

int CommandLine::runOption(QTextStream &out, QTextStream &err) const
{
    // With no option to run the exit code is 0; both streams are flushed so everything is written
    // before the program exits.
    const int code = m_toRun ? m_toRun->run({*this, out, err}) : 0;
    out.flush();
    err.flush();
    return code;
}
