// Stores or reads the CardDAV password the way the program does, in a process of its own, so a
// test can give each case its own session bus (none, one without a secret store, one with).
//     sync_password_tool store URL USER     the password on standard input
//     sync_password_tool read URL USER
// Prints "stored", "found:<password>" or "error:<message>"; exits 0 on success, 1 otherwise.
#include "sync/SyncPassword.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() != 4 || (args[1] != "store" && args[1] != "read")) {
        out << "usage: sync_password_tool store|read URL USER\n";
        return 2;
    }
    const SyncSettings settings{
        .url = args[2], .user = args[3], .addressBook = {}, .passwordCommand = {}};
    if (args[1] == "store") {
        const QString password = QTextStream(stdin).readLine();
        QString error;
        const bool stored = storeSyncPassword(settings, password, &error);
        out << (stored ? QStringLiteral("stored") : "error:" + error) << '\n';
        return stored ? 0 : 1;
    }
    const PasswordLookup lookup = readSyncPassword(settings);
    out << (lookup.found ? "found:" + lookup.password : "error:" + lookup.error) << '\n';
    return lookup.found ? 0 : 1;
}
