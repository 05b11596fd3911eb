#pragma once

#include <QString>

#include <functional>

// A notice through the desktop's notification service (org.freedesktop.Notifications on the
// session bus), for what the user should hear of while looking elsewhere: a birthday today, a
// sync that stopped working, an import or restore that finished in the background. The call is
// sent without waiting for an answer: a desktop without the service shows nothing, and the
// program never waits on it.
namespace DesktopNotice {

// Sends the notice; false when there is no session bus to send it on.
bool send(const QString &summary, const QString &body);

// Sends the notice only while no window of the program is the active one: the user would not see
// the program's own message there.
bool sendIfInBackground(const QString &summary, const QString &body);

// Whether the program is in the background; the desktop's focus unless a test put its own
// answer in its place (empty to go back).
bool inBackground();
void setBackgroundCheck(std::function<bool()> check);

} // namespace DesktopNotice
