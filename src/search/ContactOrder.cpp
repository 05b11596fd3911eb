#include "search/ContactOrder.h"

#include "storage/Settings.h"

QString contactOrderText(ContactOrder order)
{
    return order == ContactOrder::Surname ? QStringLiteral("Surname") : QStringLiteral("FirstName");
}

ContactOrder contactOrderFromText(const QString &text)
{
    // Written by us only, but a hand-edited file may differ in case or blanks.
    return text.trimmed().compare(u"Surname", Qt::CaseInsensitive) == 0 ? ContactOrder::Surname
                                                                        : ContactOrder::FirstName;
}

ContactOrder readContactOrder()
{
    return contactOrderFromText(Settings::readListOrder());
}

bool writeContactOrder(ContactOrder order, QString *error)
{
    return Settings::writeListOrder(contactOrderText(order), error);
}
