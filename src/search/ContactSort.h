#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The locale whose collation orders the list: the user's, or where that names none (the C locale
// of LANG=C.UTF-8) English, whose collation is ICU's root one: the Unicode order without any
// language's own rules, so that É, Ç, Ł and Ø sort beside E, C, L and O, not after Z.
QLocale contactCollationLocale();

// The collator of the contact list: contactCollationLocale(), letter case ignored.
QCollator contactCollator();

// The same collation as contactCollator(), driven directly, so that a long list's sort keys go
// into one buffer instead of two heap blocks per name. It compares as contactCollator() does.
class ContactCollation {
public:
    ContactCollation();
    ContactCollation(const ContactCollation &other); // a collator of its own, for another thread
    ContactCollation &operator=(const ContactCollation &) = delete;
    ~ContactCollation();

    int compare(QStringView a, QStringView b) const;
    // Writes the sort key of text to to when it fits in room bytes; returns its size either way.
    // Keys compare byte by byte (memcmp, then the shorter first) as compare() compares their
    // texts; no key is the beginning of another.
    std::size_t writeKey(QStringView text, char *to, std::size_t room) const;

private:
    struct Private;
    std::unique_ptr<Private> d; // no collator where ICU opens none: case-folded text is compared
};

// A list of names, by place: what the sorts below read.
using NameAt = std::function<QStringView(qsizetype)>;

// Whether a long list's sort keys are also made on a second thread (of Qt's global pool), which
// the caller then waits for. A thread of a pool sorts alone: it would otherwise sit waiting on a
// thread of the pool that painting an image waits on.
enum class SortThreads { Two, CallerOnly };

// The order of the contact list: names compared without regard to letter case by the collation of
// the user's locale; names that compare equal keep the order they had. The result is the index,
// in names, of the entry for each position of the sorted list.
std::vector<qsizetype> contactSortOrder(qsizetype count, const NameAt &nameAt);
std::vector<qsizetype> contactSortOrder(const QStringList &names);

// The surname order: by surnames, then givens, then fileNames (each of the same length) as
// contactSortOrder compares names. It is the order a stable sort by surname and given name of the
// first-name order gives, without making that order first.
std::vector<qsizetype> contactSurnameOrder(qsizetype count, const NameAt &surnameAt,
                                           const NameAt &givenAt, const NameAt &fileNameAt,
                                           SortThreads threads = SortThreads::Two);

QStringList sortedContactNames(const QStringList &names);
