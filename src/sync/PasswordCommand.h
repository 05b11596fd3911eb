#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QObject;

// What a password source gave: the password, or why there is none.
struct PasswordLookup {
    bool found = false;
    QString password;
    QString error; // user-facing; never holds the password
};

namespace PasswordCommand {

inline constexpr std::chrono::milliseconds kTimeout{10000};

// Runs the command without a shell (split as a shell would split its words, quotes kept
// together) and takes the first line of its output, line end dropped, as the password. A command
// that cannot start, fails, prints nothing or runs past the timeout is reported.
PasswordLookup run(const QString &command, std::chrono::milliseconds timeout = kTimeout);
// The same without waiting: done is called once, from the event loop, unless context went first.
void start(const QString &command, QObject *context,
           const std::function<void(const PasswordLookup &)> &done,
           std::chrono::milliseconds timeout = kTimeout);

} // namespace PasswordCommand
