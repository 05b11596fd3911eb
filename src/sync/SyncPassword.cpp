#include "sync/SyncPassword.h"

#include <QProcess>

// Stand-in until the secret store lands: only PasswordCommand is read; nothing is stored.
PasswordLookup readSyncPassword(const SyncSettings &settings)
{
    PasswordLookup lookup;
    if (settings.passwordCommand.trimmed().isEmpty()) {
        lookup.error = QStringLiteral("No password is stored for the CardDAV server");
        return lookup;
    }
    QStringList words = QProcess::splitCommand(settings.passwordCommand);
    QProcess process;
    process.setProgram(words.takeFirst());
    process.setArguments(words);
    process.start();
    if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        lookup.error =
            QStringLiteral("The password command did not run: %1").arg(process.errorString());
        return lookup;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        lookup.error =
            QStringLiteral("The password command failed (exit code %1)").arg(process.exitCode());
        return lookup;
    }
    QByteArray out = process.readAllStandardOutput();
    const qsizetype end = out.indexOf('\n');
    if (end >= 0)
        out.truncate(end);
    if (out.endsWith('\r'))
        out.chop(1);
    lookup.found = true;
    lookup.password = QString::fromUtf8(out);
    return lookup;
}

bool storeSyncPassword(const SyncSettings &, const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("No secret store is available");
    return false;
}
