#pragma once

#include "sync/PasswordCommand.h"
#include "sync/SyncSettings.h"

#include <QString>

// The account a setup names, checked before anything goes to a server, and the password it has.
namespace SyncAccount {

// Why the account cannot be used, for the user; empty when it can. A URL needs http or https and
// a host; plain http only to this computer, as the sync itself requires.
QString problem(const SyncSettings &account);

// The password to use: the command's output when a command is set, else the typed one, else the
// one stored for the account, else the one stored for earlier (a setup that changed the address
// book on the same server). Error when there is none.
PasswordLookup password(const SyncSettings &account, const QString &typed,
                        const SyncSettings &earlier);

} // namespace SyncAccount
