#include "search/ContactSort.h"

#include <algorithm>
#include <numeric>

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
    // A stable sort gives the order that exchanging unordered neighbours over and over would
    // give, in n log n comparisons. (Sort keys would be no faster here, and in the C locale they
    // ignore the case setting.)
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int first = collator.compare(names[a], names[b]);
        if (first != 0 || thenBy.isEmpty())
            return first < 0;
        return collator.compare(thenBy[a], thenBy[b]) < 0;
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
