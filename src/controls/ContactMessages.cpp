/*
 * Builds the message box text and title for a contact that cannot be shown, each passed through
 * translation under the ContactMessages context so every window uses the same wording.
 */
#include "controls/ContactMessages.h"

#include <QCoreApplication>

namespace ContactMessages {

Message notFound(const QString &entryText)
{
    return {
        QCoreApplication::translate(
            "ContactMessages", "\"%1\" could not be found: there is no contact file of that name. ")
            .arg(entryText),
        QCoreApplication::translate("ContactMessages", " Contact Not Found")};
}

Message notRead(const QString &entryText, const QString &reason)
{
    return {QCoreApplication::translate("ContactMessages", "\"%1\" cannot be read: %2. ")
                .arg(entryText, reason),
            QCoreApplication::translate("ContactMessages", " Contact Not Read")};
}

// When refused, the read failure is chosen with its reason; otherwise reason is ignored and the
// entry counts as not found.
Message unshown(const QString &entryText, bool refused, const QString &reason)
{
    return refused ? notRead(entryText, reason) : notFound(entryText);
}

} // namespace ContactMessages
