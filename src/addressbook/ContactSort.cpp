#include "addressbook/ContactSort.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

std::vector<qsizetype> contactSortOrder(const QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One key per name, so each comparison is a cheap byte compare: a stable sort with keys gives
    // the order of comparing neighbours over and over, in n log n steps.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const QString &name : names)
        keys.push_back(collator.sortKey(name));

    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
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
