#include "search/ContactSort.h"

#include <algorithm>
#include <numeric>

namespace {

// What the sort compares, made once per name: the collator's key, which orders as the collator's
// own comparison does at a fraction of its cost per comparison. In the C locale Qt's keys heed
// letter case, so there the case-folded names are compared instead, as the collator compares
// them without regard to case.
class SortKeys {
public:
    SortKeys(const QCollator &collator, const QStringList &names)
        : m_plain(collator.locale().language() == QLocale::C)
    {
        if (m_plain) {
            m_folded.reserve(names.size());
            for (const QString &name : names)
                m_folded.append(name.toCaseFolded());
            return;
        }
        m_keys.reserve(std::size_t(names.size()));
        for (const QString &name : names)
            m_keys.push_back(collator.sortKey(name));
    }

    int compare(qsizetype a, qsizetype b) const
    {
        if (m_plain)
            return m_folded[a].compare(m_folded[b]);
        return m_keys[std::size_t(a)].compare(m_keys[std::size_t(b)]);
    }

private:
    bool m_plain;
    QStringList m_folded;
    std::vector<QCollatorSortKey> m_keys;
};

} // namespace

QCollator contactCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::vector<qsizetype> contactSortOrder(const QStringList &names)
{
    return contactSortOrder(names, {});
}

std::vector<qsizetype> contactSortOrder(const QStringList &names, const QStringList &thenBy)
{
    const QCollator collator = contactCollator();
    const SortKeys first(collator, names);
    const SortKeys second(collator, thenBy);
    // A stable sort gives the order that exchanging unordered neighbours over and over would
    // give, in n log n comparisons.
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byName = first.compare(a, b);
        if (byName != 0 || thenBy.isEmpty())
            return byName < 0;
        return second.compare(a, b) < 0;
    });
    return order;
}

QStringList sortedContactNames(const QStringList &names)
{
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : contactSortOrder(names))
        sorted.append(names[i]);
    return sorted;
}
