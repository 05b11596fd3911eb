#include "sync/PasswordCommand.h"

#include <QProcess>

namespace {

PasswordLookup failure(const QString &error)
{
    return {.found = false, .password = {}, .error = error};
}

// The start of what the command wrote to its error output: usually says why it failed.
QString errorOutput(QProcess &process)
{
    const QString text = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    const QString firstLine = text.section(u'\n', 0, 0).trimmed();
    return firstLine.isEmpty() ? QString() : QStringLiteral(": ") + firstLine.left(200);
}

} // namespace

PasswordLookup PasswordCommand::run(const QString &command, std::chrono::milliseconds timeout)
{
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty())
        return failure(QStringLiteral("The password command is empty."));
    const QString program = words.takeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(words);
    // Nothing to read from us; a command that waits for input would only run into the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(int(timeout.count())))
        return failure(QStringLiteral("The password command \"%1\" could not be started: %2")
                           .arg(program, process.errorString()));
    if (!process.waitForFinished(int(timeout.count()))) {
        process.kill();
        process.waitForFinished();
        return failure(QStringLiteral("The password command \"%1\" gave no answer within %2 "
                                      "seconds and was stopped.")
                           .arg(program)
                           .arg(double(timeout.count()) / 1000.0));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return failure(QStringLiteral("The password command \"%1\" crashed.").arg(program));
    if (process.exitCode() != 0)
        return failure(QStringLiteral("The password command \"%1\" failed with exit code %2%3")
                           .arg(program)
                           .arg(process.exitCode())
                           .arg(errorOutput(process)));
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype end = output.indexOf('\n');
    QByteArray line = end < 0 ? output : output.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        return failure(
            QStringLiteral("The password command \"%1\" printed no password.").arg(program));
    return {.found = true, .password = QString::fromUtf8(line), .error = {}};
}
