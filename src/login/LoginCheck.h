#pragma once

#include <QString>

#include <functional>

// Opens the program's main window. The gate asks for it through this, so it never needs to know
// the window itself; the program's start-up says what it does.
using OpenMainWindow = std::function<void()>;

// The decisions of the login gate, read from Settings.ini at the moment they are made.
namespace LoginCheck {

// Whether start-up asks for a login: unless "logon" holds 2. A flag that is missing, empty or not
// a number counts as 1, so a damaged file never skips the login.
bool asksForLogin();

// Whether the first login is due: neither a user name nor a password is stored.
bool firstLoginDue();

// Whether the typed user name and password match the stored ones, read afresh: the name exactly,
// the password against its hashed form in constant time, or exactly against an older plain form,
// which a successful login then replaces with its hashed form. An empty password never matches.
// Deriving the key takes a noticeable moment.
bool tryLogin(const QString &userName, const QString &password);

} // namespace LoginCheck
