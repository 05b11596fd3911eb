/*
 * Finds and shows no groups itself: it turns each contact's packed MatchKeys into groups of likely
 * duplicates. find unpacks the keys, buckets contact positions by name, e-mail, phone and company,
 * and joins the members of each bucket in a union-find (Groups) that records a reason with every
 * join. Contacts sharing a company are also compared by similar names within a sliding window over
 * two sort orders. Afterwards the reasons and file names are gathered by union-find root, and each
 * group's names and the groups themselves are sorted with the contact collator.
 */
#include "duplicates/DuplicateFinder.h"

#include "search/ContactSort.h"
#include "search/MatchKeys.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// Contacts joined by the pairs found: each group's root, and why its members were joined.
class Groups {
public:
    // Each position starts as its own root; positions are the contacts' indices in find's input.
    explicit Groups(qsizetype count) : m_parent(std::size_t(count))
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }

    // The reason is kept even when a and b already share a root, and is filed under a so that
    // root(a) later finds the group it belongs to.
    void join(int a, int b, const QString &reason)
    {
        const int ra = root(a);
        const int rb = root(b);
        if (ra != rb)
            m_parent[std::size_t(rb)] = ra;
        m_reasons.append({a, reason});
    }

    // Path halving: each step points i at its grandparent, shortening chains for later calls. With
    // parents 3→2→1→0, root(3) sets 3's parent to 1, then 1's to 0, and returns 0.
    int root(int i)
    {
        while (m_parent[std::size_t(i)] != i) {
            m_parent[std::size_t(i)] = m_parent[std::size_t(m_parent[std::size_t(i)])];
            i = m_parent[std::size_t(i)];
        }
        return i;
    }

    const QList<std::pair<int, QString>> &reasons() const { return m_reasons; }

private:
    std::vector<int> m_parent;
    QList<std::pair<int, QString>> m_reasons;
};

// Joins every contact of each bucket that more than one and at most kMaxSharing share.
void joinBuckets(const QHash<QByteArray, QList<int>> &buckets, Groups &groups,
                 const std::function<QString(const QByteArray &)> &reason)
{
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        const QList<int> &members = it.value();
        // A bucket of one joins nothing; a bucket over kMaxSharing is skipped whole, so none of
        // its members are joined through it.
        if (members.size() < 2 || members.size() > DuplicateFinder::kMaxSharing)
            continue;
        const QString why = reason(it.key());
        // Joining every member to the first is enough to put the whole bucket under one root.
        for (qsizetype i = 1; i < members.size(); ++i)
            groups.join(members.first(), members[i], why);
    }
}

// "…4960000" for the last digits of a number.
QString phoneShown(const QByteArray &digits)
{
    return QStringLiteral("...") + QString::fromLatin1(digits);
}

// Among the contacts of one company, the pairs with similar names. Names a letter or two apart
// sort near each other from the front or from the back; a swapped pair is looked up.
void joinSimilarAtCompany(const std::vector<MatchKeys> &keys, const QList<int> &members,
                          Groups &groups)
{
    // Each name is compared only with the next eight in sort order, so the work grows with the
    // company's size times eight rather than its square.
    constexpr qsizetype kWindow = 8;
    const QString why =
        QCoreApplication::translate("DuplicateFinder", "Similar names at the same company");
    const auto compareWindow = [&](std::vector<int> order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (std::size_t j = i + 1; j < order.size() && j <= i + std::size_t(kWindow); ++j) {
                if (DuplicateFinder::similarNames(keys[std::size_t(order[i])],
                                                  keys[std::size_t(order[j])]))
                    groups.join(order[i], order[j], why);
            }
        }
    };
    std::vector<int> forward(members.begin(), members.end());
    std::sort(forward.begin(), forward.end(), [&](int a, int b) {
        return keys[std::size_t(a)].name() < keys[std::size_t(b)].name();
    });
    compareWindow(forward);
    // Names that differ near their start sort apart forward but together once their text is
    // reversed, so the second pass catches those the first misses.
    std::vector<int> backward = forward;
    const auto reversed = [](QByteArray text) {
        std::reverse(text.begin(), text.end());
        return text;
    };
    std::sort(backward.begin(), backward.end(), [&](int a, int b) {
        return reversed(keys[std::size_t(a)].name()) < reversed(keys[std::size_t(b)].name());
    });
    compareWindow(backward);

    // Only contacts with both parts go in; for a repeated given/surname pair the last one inserted
    // wins.
    QHash<QByteArray, int> byName;
    for (const int m : members) {
        const MatchKeys &k = keys[std::size_t(m)];
        if (!k.given.isEmpty() && !k.surname.isEmpty())
            byName.insert(k.given + '\x1f' + k.surname, m);
    }
    for (const int m : members) {
        const MatchKeys &k = keys[std::size_t(m)];
        const auto swapped = byName.constFind(k.surname + '\x1f' + k.given);
        // A contact whose given name equals its surname is passed over, since its swapped key is
        // its own.
        if (swapped != byName.cend() && *swapped != m && k.given != k.surname)
            groups.join(m, *swapped,
                        QCoreApplication::translate("DuplicateFinder",
                                                    "Name and surname swapped, same company"));
    }
}

} // namespace

namespace DuplicateFinder {

int editDistance(QByteArrayView a, QByteArrayView b, int limit)
{
    // The length difference alone is a lower bound on the distance, so a larger gap ends without
    // any table work.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    // One row of the usual table: after pass i, row[j] is the distance from a's first i bytes to
    // b's first j bytes.
    std::vector<int> row(std::size_t(b.size() + 1));
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        // A row's minimum never falls in later rows, so once it is over limit the final distance
        // is too.
        if (best > limit)
            return limit + 1;
    }
    // Clamped so every result above limit reads as limit + 1.
    return std::min(row.back(), limit + 1);
}

bool similarNames(const MatchKeys &a, const MatchKeys &b)
{
    const QByteArray nameA = a.name();
    const QByteArray nameB = b.name();
    // Empty or equal names are never similar; equal ones are already joined by the name bucket.
    if (nameA.isEmpty() || nameB.isEmpty() || nameA == nameB)
        return false;
    if (!a.given.isEmpty() && !a.surname.isEmpty() && a.given == b.surname && a.surname == b.given)
        return true;
    // Short names differ in a letter at most: "Ann Lee" and "Anne Lee", not "Ann Lee" and "Al Lee".
    const int limit = std::min(nameA.size(), nameB.size()) >= 8 ? 2 : 1;
    // Lengths 7 and 8 give a minimum of 7, so the limit is 1; lengths 8 and 9 allow 2.
    return editDistance(nameA, nameB, limit) <= limit;
}

QList<DuplicateGroup> find(const QList<std::pair<QString, QByteArray>> &contacts,
                           const std::atomic_bool *cancel)
{
    // cancel may be null, meaning the search is never stopped.
    const auto cancelled = [cancel] {
        return cancel && cancel->load();
    };
    std::vector<MatchKeys> keys;
    keys.reserve(std::size_t(contacts.size()));
    QHash<QByteArray, QList<int>> byName;
    QHash<QByteArray, QList<int>> byEmail;
    QHash<QByteArray, QList<int>> byPhone;
    QHash<QByteArray, QList<int>> byCompany;
    // The index i is the contact's identity in every bucket and in Groups.
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        keys.push_back(MatchKeys::unpacked(contacts[i].second));
        const MatchKeys &k = keys.back();
        if (!k.name().isEmpty())
            byName[k.name()].append(int(i));
        for (const QByteArray &email : k.emails)
            byEmail[email].append(int(i));
        for (const QByteArray &phone : k.phones)
            byPhone[phone].append(int(i));
        if (!k.company.isEmpty())
            byCompany[k.company].append(int(i));
    }
    Groups groups(contacts.size());
    joinBuckets(byName, groups, [](const QByteArray &) {
        return QCoreApplication::translate("DuplicateFinder", "Same name");
    });
    joinBuckets(byEmail, groups, [](const QByteArray &email) {
        return QCoreApplication::translate("DuplicateFinder", "Same e-mail address: %1")
            .arg(QString::fromUtf8(email));
    });
    joinBuckets(byPhone, groups, [](const QByteArray &digits) {
        return QCoreApplication::translate("DuplicateFinder", "Same phone number: %1")
            .arg(phoneShown(digits));
    });
    // Cancellation is checked only between companies; the name, e-mail and phone passes always run
    // to the end.
    for (auto it = byCompany.cbegin(); it != byCompany.cend() && !cancelled(); ++it) {
        if (it.value().size() > 1)
            joinSimilarAtCompany(keys, it.value(), groups);
    }

    // Members and reasons by group root.
    QHash<int, DuplicateGroup> byRoot;
    // Each group keeps its reasons once each, in the order they were joined.
    for (const auto &[member, reason] : groups.reasons()) {
        DuplicateGroup &group = byRoot[groups.root(member)];
        if (!group.reasons.contains(reason))
            group.reasons.append(reason);
    }
    // Only contacts whose root has a recorded reason are listed; names are appended in input order
    // and sorted below.
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        const auto it = byRoot.find(groups.root(int(i)));
        if (it != byRoot.end())
            it->fileNames.append(contacts[i].first);
    }
    const QCollator collator = contactCollator();
    QList<DuplicateGroup> found;
    found.reserve(byRoot.size());
    for (DuplicateGroup &group : byRoot) {
        std::sort(group.fileNames.begin(), group.fileNames.end(),
                  [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        found.append(std::move(group));
    }
    // Groups are ordered by their first file name after each group's own sort.
    std::sort(found.begin(), found.end(), [&](const DuplicateGroup &a, const DuplicateGroup &b) {
        return collator.compare(a.fileNames.first(), b.fileNames.first()) < 0;
    });
    return found;
}

} // namespace DuplicateFinder
