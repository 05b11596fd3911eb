#include "search/ContactSort.h"

#include <QFuture>
#include <QHash>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

QCollator contactCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// ICU set up as QCollator sets it for contactCollator(): the collation locale's name with '_',
// normalisation on, secondary strength (letter case ignored), digits as text, punctuation kept.
// Where QCollator has no collator (the C locale, or a locale ICU cannot open) it compares
// case-folded UTF-16, and so does this.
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
    const QLocale locale = QLocale().collation();
    if (locale.language() == QLocale::C)
        return nullptr;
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
    UCollator *clone = ucol_clone(other.d->collator, &status);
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

void ContactCollation::appendKey(QStringView text, std::string &keys) const
{
    // An empty text's key is a lone zero byte: below every other key, as compare() puts it.
    if (text.isEmpty()) {
        keys.push_back('\0');
        return;
    }
    if (!d->collator) {
        // The folded code units, high byte first, then a zero unit: byte order is then the
        // code-unit order that compare() uses.
        for (const QChar c : text.toString().toCaseFolded()) {
            keys.push_back(char(c.unicode() >> 8));
            keys.push_back(char(c.unicode() & 0xff));
        }
        keys.append(2, '\0');
        return;
    }
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    const std::size_t at = keys.size();
    // ICU's keys end in a zero byte and hold no other.
    std::size_t room = std::size_t(text.size()) * 3 + 16;
    for (;;) {
        keys.resize(at + room);
        const int32_t size =
            ucol_getSortKey(d->collator, source, int32_t(text.size()),
                            reinterpret_cast<uint8_t *>(keys.data() + at), int32_t(room));
        if (std::size_t(size) <= room) {
            keys.resize(at + std::size_t(size));
            return;
        }
        room = std::size_t(size);
    }
}

namespace {

// The sort keys of many names in one buffer.
struct KeyTable {
    std::string bytes;
    std::vector<quint32> ends; // where each key ends in bytes

    std::string_view key(std::size_t i) const
    {
        const quint32 from = i == 0 ? 0 : ends[i - 1];
        return {bytes.data() + from, ends[i] - from};
    }

    void add(const ContactCollation &collation, const NameAt &nameAt, qsizetype from, qsizetype to)
    {
        bytes.reserve(std::size_t(to - from) * 24);
        ends.reserve(std::size_t(to - from));
        for (qsizetype i = from; i < to; ++i) {
            collation.appendKey(nameAt(i), bytes);
            ends.push_back(quint32(bytes.size()));
        }
    }
};

// The keys of all names: making them is most of a sort's cost, so a long list has the back half
// made on another thread, by a collator of its own.
class SortKeys {
public:
    SortKeys(qsizetype count, const NameAt &nameAt)
    {
        const ContactCollation collation;
        constexpr qsizetype kSplitFrom = 2048;
        m_split = count < kSplitFrom ? count : count / 2;
        QFuture<void> back;
        if (m_split < count)
            back = QtConcurrent::run([this, &collation, &nameAt, count] {
                const ContactCollation own(collation);
                m_back.add(own, nameAt, m_split, count);
            });
        m_front.add(collation, nameAt, 0, m_split);
        back.waitForFinished();
    }

    std::string_view key(qsizetype i) const
    {
        return i < m_split ? m_front.key(std::size_t(i)) : m_back.key(std::size_t(i - m_split));
    }

private:
    qsizetype m_split = 0;
    KeyTable m_front;
    KeyTable m_back;
};

// Keys are never the beginning of one another, so the first differing byte decides.
int compareKeys(std::string_view a, std::string_view b)
{
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c != 0 ? c : int(a.size() > b.size()) - int(a.size() < b.size());
}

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

// The places 0..count-1 ordered by key, equal keys by place (so the sort is stable).
std::vector<qsizetype> orderByKeys(const SortKeys &keys, qsizetype count)
{
    std::vector<Ranked> ranked(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        ranked[std::size_t(i)] = {headOf(keys.key(i)), i};
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked &a, const Ranked &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = compareKeys(keys.key(a.index), keys.key(b.index));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = ranked[i].index;
    return order;
}

} // namespace

std::vector<qsizetype> contactSortOrder(qsizetype count, const NameAt &nameAt)
{
    const SortKeys keys(count, nameAt);
    return orderByKeys(keys, count);
}

std::vector<qsizetype> contactSortOrder(const QStringList &names)
{
    return contactSortOrder(names.size(), [&names](qsizetype i) { return QStringView(names[i]); });
}

namespace {

// Each name's place among the distinct names, equal for names the collation finds equal: the
// surnames and given names of a list repeat, so their keys are made once per distinct name, and
// the contacts are then sorted by plain numbers.
std::vector<quint32> collationRanks(qsizetype count, const NameAt &nameAt)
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
    const SortKeys keys(distinctCount,
                        [&distinct](qsizetype i) { return distinct[std::size_t(i)]; });
    const std::vector<qsizetype> sorted = orderByKeys(keys, distinctCount);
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
                                           const NameAt &givenAt, const NameAt &fileNameAt)
{
    const std::vector<quint32> bySurname = collationRanks(count, surnameAt);
    const std::vector<quint32> byGiven = collationRanks(count, givenAt);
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

std::vector<qsizetype> contactSurnameOrder(const std::vector<QStringView> &surnames,
                                           const std::vector<QStringView> &givens,
                                           const std::vector<QStringView> &fileNames)
{
    const auto from = [](const std::vector<QStringView> &names) {
        return [&names](qsizetype i) {
            return names[std::size_t(i)];
        };
    };
    return contactSurnameOrder(qsizetype(surnames.size()), from(surnames), from(givens),
                               from(fileNames));
}

QStringList sortedContactNames(const QStringList &names)
{
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : contactSortOrder(names))
        sorted.append(names[i]);
    return sorted;
}
