#include "search/ContactSort.h"

#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <numeric>

namespace {

// What the sort compares, made once per name: the collator's key, which orders as the collator's
// own comparison does at a fraction of its cost per comparison. In the C locale Qt's keys heed
// letter case, so there the case-folded names are compared instead, as the collator compares
// them without regard to case. Making the keys is most of a sort's cost, so a long list has the
// back half of its keys made on another thread, by a collator of its own.
class SortKeys {
public:
    explicit SortKeys(const QStringList &names)
        : m_plain(QLocale().collation().language() == QLocale::C)
    {
        if (m_plain) {
            m_folded.reserve(names.size());
            for (const QString &name : names)
                m_folded.append(name.toCaseFolded());
            return;
        }
        constexpr qsizetype kSplitFrom = 2048;
        m_split = names.size() < kSplitFrom ? names.size() : names.size() / 2;
        QFuture<std::vector<QCollatorSortKey>> back;
        if (m_split < names.size())
            back = QtConcurrent::run(
                [&names, from = m_split] { return keysOf(names, from, names.size()); });
        m_front = keysOf(names, 0, m_split);
        if (m_split < names.size())
            m_back = back.result();
    }

    int compare(qsizetype a, qsizetype b) const
    {
        if (m_plain)
            return m_folded[a].compare(m_folded[b]);
        return key(a).compare(key(b));
    }

private:
    static std::vector<QCollatorSortKey> keysOf(const QStringList &names, qsizetype from,
                                                qsizetype to)
    {
        const QCollator collator = contactCollator();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(std::size_t(to - from));
        for (qsizetype i = from; i < to; ++i)
            keys.push_back(collator.sortKey(names[i]));
        return keys;
    }

    const QCollatorSortKey &key(qsizetype i) const
    {
        return i < m_split ? m_front[std::size_t(i)] : m_back[std::size_t(i - m_split)];
    }

    bool m_plain;
    QStringList m_folded;
    qsizetype m_split = 0;
    std::vector<QCollatorSortKey> m_front;
    std::vector<QCollatorSortKey> m_back;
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
    const SortKeys keys(names);
    // A stable sort gives the order that exchanging unordered neighbours over and over would
    // give, in n log n comparisons.
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys.compare(a, b) < 0; });
    return order;
}

namespace {

// Each name's place among the distinct names, equal for names the collator finds equal: the
// surnames and given names of a list repeat, so their keys are made once per distinct name, and
// the contacts are then sorted by plain numbers.
std::vector<int> collationRanks(const std::vector<QStringView> &names)
{
    QHash<QStringView, int> distinctOf;
    distinctOf.reserve(qsizetype(names.size()));
    QStringList distinct;
    std::vector<int> which(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto it = distinctOf.constFind(names[i]);
        if (it != distinctOf.constEnd()) {
            which[i] = *it;
        } else {
            which[i] = int(distinct.size());
            distinctOf.insert(names[i], int(distinct.size()));
            distinct.append(names[i].toString());
        }
    }
    const SortKeys keys(distinct);
    std::vector<qsizetype> sorted(std::size_t(distinct.size()));
    std::iota(sorted.begin(), sorted.end(), qsizetype(0));
    std::sort(sorted.begin(), sorted.end(),
              [&](qsizetype a, qsizetype b) { return keys.compare(a, b) < 0; });
    std::vector<int> rankOfDistinct(sorted.size());
    int rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && keys.compare(sorted[i - 1], sorted[i]) != 0)
            ++rank;
        rankOfDistinct[std::size_t(sorted[i])] = rank;
    }
    std::vector<int> ranks(which.size());
    for (std::size_t i = 0; i < which.size(); ++i)
        ranks[i] = rankOfDistinct[std::size_t(which[i])];
    return ranks;
}

} // namespace

std::vector<qsizetype> contactSurnameOrder(const std::vector<QStringView> &surnames,
                                           const std::vector<QStringView> &givens,
                                           const std::vector<QStringView> &fileNames)
{
    const std::vector<int> bySurname = collationRanks(surnames);
    const std::vector<int> byGiven = collationRanks(givens);
    // Equal surname and name (rare) are told apart as the first-name order would tell them.
    const QCollator collator = contactCollator();
    std::vector<qsizetype> order(surnames.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const auto x = std::size_t(a);
        const auto y = std::size_t(b);
        if (bySurname[x] != bySurname[y])
            return bySurname[x] < bySurname[y];
        if (byGiven[x] != byGiven[y])
            return byGiven[x] < byGiven[y];
        return collator.compare(fileNames[x], fileNames[y]) < 0;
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
