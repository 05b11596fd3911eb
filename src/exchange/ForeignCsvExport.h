#pragma once

#include "exchange/VCard.h"

#include <QStringList>

// Cards written as the rows of the CSV layouts other address books import: Google Contacts' (its
// newer "First Name" / "Labels" header and its older "Given Name" / "Group Membership" one) and
// Outlook's. Each is the layout ForeignCsvLayout reads, so a row read back gives the card's
// properties again, as far as the layout has columns for them: Google's numbered columns take
// several e-mails, phones, addresses, web sites, dates, relations and messaging addresses (values
// of one label share a cell, "a@x ::: b@x"); Outlook has its fixed columns (three e-mails, a
// column per kind of phone and address). An embedded photo has no column; a photo's web address
// goes into Google's "Photo".
namespace ForeignCsvExport {

enum class Layout { Google, GoogleOlder, Outlook };

QStringList header(Layout layout);
// The card's row under the header (a 4.0 card, as ContactMapping::toCard makes it).
QStringList row(Layout layout, const VCard &card);

// A card's date (BDAY, ANNIVERSARY) as the layout writes it: Google "1985-03-15" or "--03-15",
// Outlook "3/15/1985" (a date without a year as Google writes it: Outlook has no form for one).
QString dateText(Layout layout, const VCardProperty &date);
// Outlook's "3/15/1985" as a card's date ("19850315"); any other text as it stands.
QString cardDate(const QString &csvDate);

} // namespace ForeignCsvExport
