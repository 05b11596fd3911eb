#include "login/LoginCheck.h"

#include "storage/PasswordHash.h"
#include "storage/Settings.h"

namespace LoginCheck {

bool asksForLogin()
{
    return Settings::readFlag(Settings::kLogon) != Settings::FlagValue::Two;
}

bool firstLoginDue()
{
    return Settings::readUserName().isEmpty() && Settings::readStoredPassword().isEmpty();
}

bool tryLogin(const QString &userName, const QString &password)
{
    if (password.isEmpty())
        return false;
    const QString storedPassword = Settings::readStoredPassword();
    // The key is derived whether or not the name matches, so the time taken tells nothing.
    const bool passwordMatches = PasswordHash::matches(storedPassword, password);
    if (userName != Settings::readUserName() || !passwordMatches)
        return false;
    if (!PasswordHash::isHashedForm(storedPassword))
        Settings::writePassword(password); // a lost write leaves the plain form, still valid
    return true;
}

} // namespace LoginCheck
