#pragma once

#include <QTextStream>

// The command line's sync, without a window: reads [CardDAV] and the password, syncs the
// program's data folder, prints the summary; 0 on success, 1 on failure. Runs an event loop of
// its own, so it wants a QCoreApplication.
namespace SyncCommand {
int run(QTextStream &out, QTextStream &err);
} // namespace SyncCommand
