/*
 * Gets a password by running a user-set command, either blocking until the command ends or from
 * the event loop with a callback. Both paths split the command into a program and its arguments
 * with QProcess::splitCommand and give it an empty standard input. Both then judge the ended
 * process through outcome, which turns the exit status, the exit code and the first output line
 * into a PasswordLookup. The blocking path kills a command that runs past the timeout. The
 * asynchronous one races a single-shot timer against the process's errorOccurred and finished
 * signals, and a shared flag lets only the first of them answer.
 */
#include "sync/PasswordCommand.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

// A failed lookup carries only the user-facing error: found is false and the password stays empty.
PasswordLookup failure(const QString &error)
{
    return {.found = false, .password = {}, .error = error};
}

// The start of what the command wrote to its error output: usually says why it failed.
QString errorOutput(QProcess &process)
{
    const QString text = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Only the first line of the error output is kept, cut to 200 characters, so a long trace does
    // not flood the message.
    const QString firstLine = text.section(u'\n', 0, 0).trimmed();
    // Silent error output gives an empty string, so the exit-code message then ends right after
    // the number.
    return firstLine.isEmpty() ? QString() : QStringLiteral(": ") + firstLine.left(200);
}

// What a command that ended gave: the first line of its output, or why there is none.
PasswordLookup outcome(QProcess &process, const QString &program)
{
    // A crash is checked before the exit code, as the exit code is only meaningful after a normal
    // exit.
    if (process.exitStatus() != QProcess::NormalExit)
        return failure(
            QCoreApplication::translate("PasswordCommand", "The password command \"%1\" crashed.")
                .arg(program));
    // Any nonzero exit fails, even when the command printed something; %3 is ": <first error
    // line>" or nothing.
    if (process.exitCode() != 0)
        return failure(
            QCoreApplication::translate("PasswordCommand",
                                        "The password command \"%1\" failed with exit code %2%3")
                .arg(program)
                .arg(process.exitCode())
                .arg(errorOutput(process)));
    const QByteArray output = process.readAllStandardOutput();
    const qsizetype end = output.indexOf('\n');
    // Output without a newline counts whole. For example, "secret\r\nmore" is cut to "secret\r"
    // here and to "secret" by the chop below.
    QByteArray line = end < 0 ? output : output.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    // A command that printed nothing, or only a line end, fails here instead of giving an empty
    // password.
    if (line.isEmpty())
        return failure(QCoreApplication::translate(
                           "PasswordCommand", "The password command \"%1\" printed no password.")
                           .arg(program));
    // The password is decoded as UTF-8, while the error output is decoded with the local 8-bit
    // codec.
    return {.found = true, .password = QString::fromUtf8(line), .error = {}};
}

} // namespace

PasswordLookup PasswordCommand::run(const QString &command, std::chrono::milliseconds timeout)
{
    QStringList words = QProcess::splitCommand(command);
    // A command that is empty or all blanks splits into no words.
    if (words.isEmpty())
        return failure(
            QCoreApplication::translate("PasswordCommand", "The password command is empty."));
    const QString program = words.takeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(words);
    // Nothing to read from us; a command that waits for input would only run into the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // The same timeout bounds the start and then the run, so in all the wait can come close to
    // twice the timeout.
    if (!process.waitForStarted(int(timeout.count())))
        return failure(
            QCoreApplication::translate("PasswordCommand",
                                        "The password command \"%1\" could not be started: %2")
                .arg(program, process.errorString()));
    if (!process.waitForFinished(int(timeout.count()))) {
        // The command is killed and then waited for, so it has ended before the QProcess on the
        // stack goes.
        process.kill();
        process.waitForFinished();
        return failure(
            QCoreApplication::translate("PasswordCommand",
                                        "The password command \"%1\" gave no answer within %2 "
                                        "seconds and was stopped.")
                .arg(program)
                .arg(double(timeout.count()) / 1000.0));
    }
    return outcome(process, program);
}

void PasswordCommand::start(const QString &command, QObject *context,
                            const std::function<void(const PasswordLookup &)> &done,
                            std::chrono::milliseconds timeout)
{
    QStringList words = QProcess::splitCommand(command);
    // The QPointer turns null when context is destroyed, so every later callback can test whether
    // done may still be called.
    QPointer<QObject> alive(context);
    // answer serves failures found before any process exists. It defers done through a zero timer,
    // so start returns before done is called.
    const auto answer = [alive, done](const PasswordLookup &lookup) {
        QTimer::singleShot(0, alive, [alive, done, lookup] {
            if (alive)
                done(lookup);
        });
    };
    if (words.isEmpty())
        return answer(failure(
            QCoreApplication::translate("PasswordCommand", "The password command is empty.")));
    const QString program = words.takeFirst();
    // Owned by the context, so a window that closes takes a command still running with it.
    auto *process = new QProcess(context);
    process->setProgram(program);
    process->setArguments(words);
    process->setStandardInputFile(QProcess::nullDevice());
    // The timer is a child of the process and goes with it.
    auto *timer = new QTimer(process);
    timer->setSingleShot(true);
    // The process's FailedToStart error, its finished signal and the timer can each fire, and a
    // kill can still bring a finished later. The shared flag lets only the first of them answer.
    auto ended = std::make_shared<bool>(false);
    const auto end = [process, ended, alive, done](const PasswordLookup &lookup) {
        if (*ended)
            return;
        *ended = true;
        // end can run inside one of the process's own signal handlers. So it drops all of the
        // process's connections and leaves the deletion to the event loop.
        process->disconnect();
        process->deleteLater();
        // The process is cleaned up even when context has gone; done is called only while context
        // lives.
        if (alive)
            done(lookup);
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, program, end](QProcess::ProcessError error) {
            // Only FailedToStart ends the lookup here; a crash also emits finished, which outcome
            // reports.
            if (error == QProcess::FailedToStart)
                end(failure(QCoreApplication::translate("PasswordCommand",
                                                        "The password command \"%1\" could not "
                                                        "be started: %2")
                                .arg(program, process->errorString())));
        });
    QObject::connect(process, &QProcess::finished, process,
                     [process, program, end] { end(outcome(*process, program)); });
    QObject::connect(timer, &QTimer::timeout, process, [process, program, timeout, end] {
        // The answer is given right after the kill; the finished that the kill causes finds the
        // connections gone.
        process->kill();
        end(failure(QCoreApplication::translate(
                        "PasswordCommand", "The password command \"%1\" gave no answer within %2 "
                                           "seconds and was stopped.")
                        .arg(program)
                        .arg(double(timeout.count()) / 1000.0)));
    });
    // The timer starts before the process, so a start that hangs also counts against the timeout.
    timer->start(timeout);
    process->start();
}
