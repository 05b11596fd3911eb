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

// The surname order: by surnames, then givens, then fileNames (each of the same length) as
// contactSortOrder compares names. It is the order a stable sort by surname and given name of the
// first-name order gives, without making that order first.
std::vector<qsizetype> contactSurnameOrder(const std::vector<QStringView> &surnames,
                                           const std::vector<QStringView> &givens,
                                           const std::vector<QStringView> &fileNames);

QStringList sortedContactNames(const QStringList &names);
