#include "controls/ContactMessages.h"

namespace ContactMessages {

Message notFound(const QString &entryText)
{
    return {QStringLiteral("\"%1\" could not be found: there is no contact file of that name. ")
                .arg(entryText),
            QStringLiteral(" Contact Not Found")};
}

Message notRead(const QString &entryText, const QString &reason)
{
    return {QStringLiteral("\"%1\" cannot be read: %2. ").arg(entryText, reason),
            QStringLiteral(" Contact Not Read")};
}

Message unshown(const QString &entryText, bool refused, const QString &reason)
{
    return refused ? notRead(entryText, reason) : notFound(entryText);
}

} // namespace ContactMessages
