#pragma once

#include <QString>

// The two orders of the contact list: by the file name as it stands ("Name Surname", the order of
// the Windows program), or by surname then name, shown "Surname, Name".
enum class ContactOrder { FirstName, Surname };

// The order's text in Settings.ini: "FirstName" or "Surname".
QString contactOrderText(ContactOrder order);
// The order a stored text names; a missing, empty or unknown text is FirstName.
ContactOrder contactOrderFromText(const QString &text);

// The order kept in Settings.ini ("Options", "ListOrder"), and storing one there.
ContactOrder readContactOrder();
bool writeContactOrder(ContactOrder order, QString *error = nullptr);
