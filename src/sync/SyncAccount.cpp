/*
 * Checks a sync account's settings before anything is sent, and chooses the password source in a
 * fixed order: command, typed, stored for the account, then stored for the earlier setup.
 */
#include "sync/SyncAccount.h"

#include "sync/CardDavClient.h"
#include "sync/SyncPassword.h"

#include <QCoreApplication>
#include <QUrl>

QString SyncAccount::problem(const SyncSettings &account)
{
    if (account.url.trimmed().isEmpty())
        return QCoreApplication::translate("SyncAccount",
                                           "Please enter the server's address (URL).");
    if (account.user.trimmed().isEmpty())
        return QCoreApplication::translate("SyncAccount",
                                           "Please enter your user name on the server.");
    // The rules the sync keeps to, told before the password goes anywhere.
    if (const auto refusal = CardDavClient::refusal(QUrl(account.url.trimmed(), QUrl::StrictMode)))
        return *refusal + QStringLiteral(".");
    return {};
}

PasswordLookup SyncAccount::password(const SyncSettings &account, const QString &typed,
                                     const SyncSettings &earlier)
{
    // A set command wins even over a typed password, and its failure is returned instead of
    // falling through.
    if (!account.passwordCommand.trimmed().isEmpty())
        return PasswordCommand::run(account.passwordCommand);
    if (!typed.isEmpty())
        return {.found = true, .password = typed, .error = {}};
    PasswordLookup stored = SyncPassword::readStored(account);
    // Only for the same server and user: another server never gets this one's password.
    if (!stored.found && earlier.url == account.url && earlier.user == account.user &&
        SyncPassword::key(earlier) != SyncPassword::key(account)) {
        PasswordLookup before = SyncPassword::readStored(earlier);
        if (before.found)
            return before;
    }
    return stored;
}
