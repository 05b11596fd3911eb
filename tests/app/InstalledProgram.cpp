/*
 * Helpers for tests of the installed program: runCommand runs a process to its end and gathers its
 * output, installInto stages this build with cmake --install under DESTDIR, and withoutDisplay
 * strips the variables that pick a display.
 */
#include "InstalledProgram.h"

#include <QProcess>

CommandResult runCommand(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, const QString &workingFolder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    CommandResult result;
    // Two minutes at most; a timeout or crash leaves finished false, but exit code and output are
    // still read.
    result.finished =
        process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString installInto(const QString &stagingFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DESTDIR and prefix /usr the files land under stagingFolder/usr.
    environment.insert("DESTDIR", stagingFolder);
    const CommandResult installed =
        runCommand(DALVOR_CMAKE, {"--install", DALVOR_BUILD_DIR, "--prefix", "/usr"}, environment);
    if (installed.finished && installed.exitCode == 0)
        return {};
    // On failure the error text is stdout followed by stderr.
    return QString::fromLocal8Bit(installed.out + installed.err);
}

QProcessEnvironment withoutDisplay(QProcessEnvironment environment)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}
