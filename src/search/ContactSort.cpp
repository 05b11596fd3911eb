#include "search/ContactSort.h"

#include <QFuture>
#include <QHash>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <unicode/ucol.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstring>
#include <string_view>

QLocale contactCollationLocale()
{
    const QLocale locale = QLocale().collation();
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QCollator contactCollator()
{
    QCollator collator(contactCollationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// ICU set up as QCollator sets it for contactCollator(): the collation locale's name with '_',
// normalisation on, secondary strength (letter case ignored), digits as text, punctuation kept.
// Where QCollator has no collator (a locale ICU cannot open) it compares case-folded UTF-16, and
// so does this.
struct ContactCollation::Private {
    UCollator *collator = nullptr;

    ~Private()
    {
        if (collator)
            ucol_close(collator);
    }
};

namespace {

UCollator *openCollator()
{
    const QLocale locale = contactCollationLocale();
    const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY},
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto &[attribute, value] : settings) {
        status = U_ZERO_ERROR;
        ucol_setAttribute(collator, attribute, value, &status);
    }
    return collator;
}

} // namespace

ContactCollation::ContactCollation() : d(std::make_unique<Private>())
{
    d->collator = openCollator();
}

ContactCollation::ContactCollation(const ContactCollation &other) : d(std::make_unique<Private>())
{
    if (!other.d->collator)
        return;
    UErrorCode status = U_ZERO_ERROR;
#if U_ICU_VERSION_MAJOR_NUM >= 71
    UCollator *clone = ucol_clone(other.d->collator, &status);
#else
    UCollator *clone = ucol_safeClone(other.d->collator, nullptr, nullptr, &status);
#endif
    d->collator = U_SUCCESS(status) ? clone : openCollator();
}

ContactCollation::~ContactCollation() = default;

int ContactCollation::compare(QStringView a, QStringView b) const
{
    // As QCollator: an empty text comes before every other, whatever the collation says.
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    if (!d->collator)
        return a.compare(b, Qt::CaseInsensitive);
    const UCollationResult result =
        ucol_strcoll(d->collator, reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
                     reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::size_t ContactCollation::writeKey(QStringView text, char *to, std::size_t room) const
{
    // An empty text's key is a lone zero byte: below every other key, as compare() puts it.
    if (text.isEmpty()) {
        if (room >= 1)
            *to = '\0';
        return 1;
    }
    if (!d->collator) {
        // The folded code units, high byte first, then a zero unit: byte order is then the
        // code-unit order that compare() uses.
        const QString folded = text.toString().toCaseFolded();
        const std::size_t size = std::size_t(folded.size()) * 2 + 2;
        if (size <= room) {
            for (const QChar c : folded) {
                *to++ = char(c.unicode() >> 8);
                *to++ = char(c.unicode() & 0xff);
            }
            *to++ = '\0';
            *to = '\0';
        }
        return size;
    }
    // ICU's keys end in a zero byte and hold no other.
    return std::size_t(ucol_getSortKey(d->collator, reinterpret_cast<const UChar *>(text.utf16()),
                                       int32_t(text.size()), reinterpret_cast<uint8_t *>(to),
                                       int32_t(std::min<std::size_t>(room, INT32_MAX))));
}

namespace {

// The sort keys of many names in one buffer.
class KeyTable {
public:
    std::string_view key(std::size_t i) const
    {
        const quint32 from = i == 0 ? 0 : m_ends[i - 1];
        return {m_bytes.data() + from, m_ends[i] - from};
    }

    void add(const ContactCollation &collation, const NameAt &nameAt, qsizetype from, qsizetype to)
    {
        // The buffer grows in large steps, and what is unused at its end is written over
        // rather than cleared for each key.
        m_bytes.resize(std::size_t(to - from) * 24 + 64);
        m_ends.reserve(std::size_t(to - from));
        std::size_t used = 0;
        for (qsizetype i = from; i < to; ++i) {
            const QStringView name = nameAt(i);
            for (;;) {
                const std::size_t size =
                    collation.writeKey(name, m_bytes.data() + used, m_bytes.size() - used);
                if (size <= m_bytes.size() - used) {
                    used += size;
                    break;
                }
                m_bytes.resize(std::max(m_bytes.size() * 2, used + size));
            }
            m_ends.push_back(quint32(used));
        }
    }

private:
    std::string m_bytes;
    std::vector<quint32> m_ends; // where each key ends in m_bytes
};

// A name's place and the first bytes of its key as one number: most comparisons end there,
// without reaching into the keys.
struct Ranked {
    quint64 head;
    qsizetype index;
};

quint64 headOf(std::string_view key)
{
    quint64 head = 0;
    for (std::size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < key.size() ? quint64(static_cast<unsigned char>(key[i])) : 0);
    return head;
}

// Keys are never the beginning of one another, so the first differing byte decides.
int compareKeys(std::string_view a, std::string_view b)
{
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c != 0 ? c : int(a.size() > b.size()) - int(a.size() < b.size());
}

// The keys of all names, and the places ordered by them (equal keys by place, so the sort is
// stable). Making the keys is most of the cost, so a long list has its back half keyed and
// sorted on another thread, by a collator of its own, and the two halves merged.
class SortKeys {
public:
    SortKeys(qsizetype count, const NameAt &nameAt, SortThreads threads = SortThreads::Two)
    {
        const ContactCollation collation;
        constexpr qsizetype kSplitFrom = 2048;
        m_split = count < kSplitFrom || threads == SortThreads::CallerOnly ? count : count / 2;
        std::vector<Ranked> back;
        QFuture<void> backDone;
        if (m_split < count)
            backDone = QtConcurrent::run([this, &collation, &nameAt, &back, count] {
                // A collator of its own: one collator is not used from two threads at once.
                // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
                const ContactCollation own(collation);
                m_back.add(own, nameAt, m_split, count);
                back = sorted(m_split, count);
            });
        m_front.add(collation, nameAt, 0, m_split);
        std::vector<Ranked> front = sorted(0, m_split);
        backDone.waitForFinished();
        std::vector<Ranked> all(front.size() + back.size());
        std::merge(front.begin(), front.end(), back.begin(), back.end(), all.begin(),
                   [this](const Ranked &a, const Ranked &b) { return before(a, b); });
        m_order.resize(all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            m_order[i] = all[i].index;
    }

    std::string_view key(qsizetype i) const
    {
        return i < m_split ? m_front.key(std::size_t(i)) : m_back.key(std::size_t(i - m_split));
    }

    const std::vector<qsizetype> &order() const { return m_order; }

private:
    std::vector<Ranked> sorted(qsizetype from, qsizetype to) const
    {
        std::vector<Ranked> ranked(static_cast<std::size_t>(to - from));
        for (qsizetype i = from; i < to; ++i)
            ranked[std::size_t(i - from)] = {headOf(key(i)), i};
        std::sort(ranked.begin(), ranked.end(),
                  [this](const Ranked &a, const Ranked &b) { return before(a, b); });
        return ranked;
    }

    bool before(const Ranked &a, const Ranked &b) const
    {
        if (a.head != b.head)
            return a.head < b.head;
        // Equal heads are equal first bytes: the rest decides.
        const std::string_view x = key(a.index);
        const std::string_view y = key(b.index);
        const int c = compareKeys(x.substr(std::min<std::size_t>(8, x.size())),
                                  y.substr(std::min<std::size_t>(8, y.size())));
        return c != 0 ? c < 0 : a.index < b.index;
    }

    qsizetype m_split = 0;
    KeyTable m_front;
    KeyTable m_back;
    std::vector<qsizetype> m_order;
};

} // namespace

std::vector<qsizetype> contactSortOrder(qsizetype count, const NameAt &nameAt)
{
    return SortKeys(count, nameAt).order();
}

std::vector<qsizetype> contactSortOrder(const QStringList &names)
{
    return contactSortOrder(names.size(), [&names](qsizetype i) { return QStringView(names[i]); });
}

namespace {

// Each name's place among the distinct names, equal for names the collation finds equal: the
// surnames and given names of a list repeat, so their keys are made once per distinct name, and
// the contacts are then sorted by plain numbers.
std::vector<quint32> collationRanks(qsizetype count, const NameAt &nameAt, SortThreads threads)
{
    QHash<QStringView, int> distinctOf;
    distinctOf.reserve(count);
    std::vector<QStringView> distinct;
    std::vector<int> which(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView name = nameAt(i);
        const auto it = distinctOf.constFind(name);
        if (it != distinctOf.constEnd()) {
            which[std::size_t(i)] = *it;
        } else {
            which[std::size_t(i)] = int(distinct.size());
            distinctOf.insert(name, int(distinct.size()));
            distinct.push_back(name);
        }
    }
    const qsizetype distinctCount = qsizetype(distinct.size());
    const SortKeys keys(
        distinctCount, [&distinct](qsizetype i) { return distinct[std::size_t(i)]; }, threads);
    const std::vector<qsizetype> &sorted = keys.order();
    std::vector<quint32> rankOfDistinct(sorted.size());
    quint32 rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && compareKeys(keys.key(sorted[i - 1]), keys.key(sorted[i])) != 0)
            ++rank;
        rankOfDistinct[std::size_t(sorted[i])] = rank;
    }
    std::vector<quint32> ranks(which.size());
    for (std::size_t i = 0; i < which.size(); ++i)
        ranks[i] = rankOfDistinct[std::size_t(which[i])];
    return ranks;
}

} // namespace

std::vector<qsizetype> contactSurnameOrder(qsizetype count, const NameAt &surnameAt,
                                           const NameAt &givenAt, const NameAt &fileNameAt,
                                           SortThreads threads)
{
    const std::vector<quint32> bySurname = collationRanks(count, surnameAt, threads);
    const std::vector<quint32> byGiven = collationRanks(count, givenAt, threads);
    std::vector<Ranked> ranked(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const auto at = std::size_t(i);
        ranked[at] = {quint64(bySurname[at]) << 32 | byGiven[at], i};
    }
    // Equal surname and name (rare) are told apart as the first-name order would tell them.
    const ContactCollation collation;
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked &a, const Ranked &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = collation.compare(fileNameAt(a.index), fileNameAt(b.index));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = ranked[i].index;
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
