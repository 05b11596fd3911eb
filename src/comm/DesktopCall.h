#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// A call handed to the desktop: the number as a tel: link, which the desktop gives to the program
// it has for calls (GNOME Calls, KDE Connect, a softphone). For the many computers without a
// modem, and for those who choose it in Settings.
namespace DesktopCall {

// The tel: link of a stored number: its digits, a leading "+", and "*" and "#"; blanks and
// punctuation left out, anything else refused (an empty link) so that nothing but a number ever
// reaches the handler.
QUrl telUrl(const QString &number);

// Hands the number to the desktop; false when it cannot be made a link or the desktop has nothing
// that takes tel: links.
bool handOver(const QString &number);

} // namespace DesktopCall
