#pragma once

#include <QString>

// The words every window uses for a contact it cannot show (the main window, notes, the mail
// window, the dialer, the printout), in one place so that they read alike everywhere.
namespace ContactMessages {

// A message box's text and title.
struct Message {
    QString text;
    QString title;
};

// A list entry that names no contact file.
Message notFound(const QString &entryText);
// A contact file that is there but was refused, with the reason the store gave.
Message notRead(const QString &entryText, const QString &reason);
// One of the two, as a look-up of the contact told: refused with its reason, or not found.
Message unshown(const QString &entryText, bool refused, const QString &reason);

} // namespace ContactMessages
