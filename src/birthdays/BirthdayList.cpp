/*
 * Turns the contacts' card dates into the birthdays that fall within a window of days.
 * nextOccurrence places a date in this year or the next, and upcoming keeps those close enough,
 * adds the age turned and sorts them by day and name. daysFromText checks the day count given on
 * the command line.
 */
#include "birthdays/BirthdayList.h"

#include "search/ContactSort.h"

#include <algorithm>

#include <QCoreApplication>

QString UpcomingBirthday::daysText() const
{
    if (daysAway == 0)
        return QCoreApplication::translate("BirthdayList", "today");
    if (daysAway == 1)
        return QCoreApplication::translate("BirthdayList", "tomorrow");
    return QCoreApplication::translate("BirthdayList", "in %n days", nullptr, daysAway);
}

QString UpcomingBirthday::ageText() const
{
    return age > 0 ? QCoreApplication::translate("BirthdayList", "turns %n", nullptr, age)
                   : QString();
}

namespace BirthdayList {

namespace {

// Gives an invalid QDate for a day the month lacks, such as 31 April, and nextOccurrence passes
// that on.
QDate dayIn(int year, const CardDate &date)
{
    // A leap-day birthday in a common year: the last day of February.
    if (date.month == 2 && date.day == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, date.month, date.day);
}

} // namespace

QDate nextOccurrence(const CardDate &date, QDate today)
{
    if (!date.isValid() || !today.isValid())
        return {};
    QDate next = dayIn(today.year(), date);
    // A day already past this year moves to next year: with today 10 March, a 5 March birthday
    // gives 5 March next year, while a 10 March one stays today.
    if (next.isValid() && next < today)
        next = dayIn(today.year() + 1, date);
    return next;
}

QList<UpcomingBirthday> upcoming(const QList<ContactBirthday> &birthdays, QDate today, int days)
{
    QList<UpcomingBirthday> found;
    for (const ContactBirthday &birthday : birthdays) {
        const QDate next = nextOccurrence(birthday.date, today);
        if (!next.isValid())
            continue;
        // Never negative, since next is today or later; with days 0, only today's birthdays pass
        // the check below.
        const qint64 away = today.daysTo(next);
        if (away > days)
            continue;
        // Born 1984 with next on a day in 2025: turns 41.
        const int age = birthday.date.hasYear() ? next.year() - birthday.date.year : 0;
        // Born after the day: a mistyped year, no birthday to keep.
        if (age < 0)
            continue;
        found.append({.fileName = birthday.fileName,
                      .date = birthday.date,
                      .next = next,
                      .daysAway = int(away),
                      .age = age});
    }
    // Names on the same day in the order the main list gives them.
    const QCollator collator = contactCollator();
    std::stable_sort(found.begin(), found.end(),
                     [&collator](const UpcomingBirthday &a, const UpcomingBirthday &b) {
                         if (a.next != b.next)
                             return a.next < b.next;
                         return collator.compare(a.fileName, b.fileName) < 0;
                     });
    return found;
}

std::optional<int> daysFromText(const QString &text)
{
    // Digits only: no sign, no blanks, no "1e3".
    if (text.isEmpty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // At most three digits reach here: "400" parses but is over kMaxDays and gives nothing, while
    // "366" is kept.
    const int days = text.toInt();
    if (days > kMaxDays)
        return std::nullopt;
    return days;
}

} // namespace BirthdayList
