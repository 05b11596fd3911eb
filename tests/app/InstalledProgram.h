#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs a command to its end; what it printed and how it ended.
struct CommandResult {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};
CommandResult
runCommand(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
           const QString &workingFolder = {});

// This build's program installed as `cmake --install` puts it, into a staging folder (DESTDIR)
// with the prefix /usr. Empty error when it worked.
QString installInto(const QString &stagingFolder);

// The environment without a display: no X, no Wayland, no platform chosen.
QProcessEnvironment withoutDisplay(QProcessEnvironment environment);
