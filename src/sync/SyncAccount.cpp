#include "sync/SyncAccount.h"

#include "sync/SyncPassword.h"

#include <QHostAddress>
#include <QUrl>

namespace {

bool isLoopback(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString SyncAccount::problem(const SyncSettings &account)
{
    if (account.url.trimmed().isEmpty())
        return QStringLiteral("Please enter the server's address (URL).");
    if (account.user.trimmed().isEmpty())
        return QStringLiteral("Please enter your user name on the server.");
    const QUrl url(account.url.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return QStringLiteral("\"%1\" is not a server address. It starts with https:// and names "
                              "the server, as in https://dav.example.org/.")
            .arg(account.url.trimmed());
    if (scheme == u"http" && !isLoopback(url.host()))
        return QStringLiteral("Plain http:// would send your password unprotected. Use "
                              "https:// (http:// is only for a server on this computer).");
    return {};
}

PasswordLookup SyncAccount::password(const SyncSettings &account, const QString &typed,
                                     const SyncSettings &earlier)
{
    if (!account.passwordCommand.trimmed().isEmpty())
        return PasswordCommand::run(account.passwordCommand);
    if (!typed.isEmpty())
        return {.found = true, .password = typed, .error = {}};
    PasswordLookup stored = SyncPassword::readStored(account);
    // Only for the same server and user: another server never gets this one's password.
    if (!stored.found && earlier.url == account.url && earlier.user == account.user &&
        SyncPassword::key(earlier) != SyncPassword::key(account)) {
        const PasswordLookup before = SyncPassword::readStored(earlier);
        if (before.found)
            return before;
    }
    return stored;
}
