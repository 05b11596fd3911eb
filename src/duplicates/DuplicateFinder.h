#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <utility>

struct MatchKeys;

// Contacts that are likely one person, found together, with why they were found.
struct DuplicateGroup {
    QStringList fileNames; // two or more, in the order of their names
    QStringList reasons;   // each once, as the user reads them: "Same e-mail address: ann@x.org"
    bool operator==(const DuplicateGroup &) const = default;
};

// Finds the likely duplicates among contacts by their MatchKeys: the same name (after folding and
// without the marks an import or a sync adds to a copy), the same e-mail address, the same phone
// number (its last digits), and similar names (a letter or two apart, or given name and surname
// swapped) at the same company. Pairs that share a contact join into one group.
namespace DuplicateFinder {

// A value that this many contacts share is an office's number or a shared mailbox, not one
// person's: it makes no group by itself.
inline constexpr int kMaxSharing = 50;

// contacts: file name and MatchKeys::packed each. Stops early, with what it found so far, once
// *cancel is set.
QList<DuplicateGroup> find(const QList<std::pair<QString, QByteArray>> &contacts,
                           const std::atomic_bool *cancel = nullptr);

// Given names and surnames of two people that are likely one spelt twice: a letter or two apart
// (one for short names), or given name and surname swapped. Equal names are not "similar".
bool similarNames(const MatchKeys &a, const MatchKeys &b);

// The Levenshtein distance of the two texts, or limit + 1 when it is larger than limit.
int editDistance(QByteArrayView a, QByteArrayView b, int limit);

} // namespace DuplicateFinder
