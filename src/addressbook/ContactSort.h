#pragma once

#include <QStringList>

#include <vector>

// The order of the contact list: names compared without regard to letter case by the collation of
// the user's locale; names that compare equal keep the order they had. The result is the index,
// in names, of the entry for each position of the sorted list.
std::vector<qsizetype> contactSortOrder(const QStringList &names);

QStringList sortedContactNames(const QStringList &names);
