#pragma once

#include <QCollator>
#include <QStringList>

#include <vector>

// The collator of the contact list: the user's locale, letter case ignored.
QCollator contactCollator();

// The order of the contact list: names compared without regard to letter case by the collation of
// the user's locale; names that compare equal keep the order they had. The result is the index,
// in names, of the entry for each position of the sorted list.
std::vector<qsizetype> contactSortOrder(const QStringList &names);
// The same, by names and then, where those compare equal, by thenBy (of the same length).
std::vector<qsizetype> contactSortOrder(const QStringList &names, const QStringList &thenBy);

QStringList sortedContactNames(const QStringList &names);
