/*
 * Reads and writes a card's birthday or anniversary. parse trims the text, drops anything from a
 * 'T' on, and takes one of four shapes: "--MMDD", "--MM-DD", "YYYYMMDD" or "YYYY-MM-DD". It reads
 * the digit runs and hands them to made, which returns an invalid date for any impossible day. of
 * passes an X-APPLE-OMIT-YEAR value to parse as the year that means none. text and shown format a
 * valid date back.
 */
#include "exchange/CardDate.h"

#include <QLocale>

namespace {

// The number of the digits at text[from, from + count), or -1 when any is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    // A run past the end, like a non-digit, gives -1, which validDay then rejects as a month or
    // day below 1.
    if (from + count > text.size())
        return -1;
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A day that is a day of its month: 29 February counts without a year, since a birthday
// without one may well be a leap day.
bool validDay(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    // With no year, February is checked against 2000, a leap year, so "--0229" is valid while
    // "2023-02-29" is not.
    if (year == 0)
        return day <= QDate(2000, month, 1).daysInMonth();
    return QDate(year, month, day).isValid();
}

CardDate made(int year, int month, int day)
{
    if (!validDay(year, month, day))
        return {};
    return {year, month, day};
}

} // namespace

CardDate CardDate::parse(QStringView text, int omittedYear)
{
    text = text.trimmed();
    // A time or zone after the date says nothing about the day.
    const qsizetype t = text.indexOf(u'T');
    // "19850315T000000Z" is cut to "19850315".
    if (t >= 0)
        text = text.first(t);
    if (text.startsWith(u"--")) {
        const QStringView rest = text.sliced(2);
        if (rest.size() == 4)
            return made(0, digits(rest, 0, 2), digits(rest, 2, 2));
        if (rest.size() == 5 && rest[2] == u'-')
            return made(0, digits(rest, 0, 2), digits(rest, 3, 2));
        return {};
    }
    int year = -1;
    int month = -1;
    int day = -1;
    // Any other length leaves year at -1, so the date is invalid.
    if (text.size() == 8) {
        year = digits(text, 0, 4);
        month = digits(text, 4, 2);
        day = digits(text, 6, 2);
    } else if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        year = digits(text, 0, 4);
        month = digits(text, 5, 2);
        day = digits(text, 8, 2);
    }
    if (year < 1)
        return {};
    // With an omitted year of 1604, "1604-03-15" becomes 15 March with no year.
    if (omittedYear > 0 && year == omittedYear)
        year = 0;
    return made(year, month, day);
}

CardDate CardDate::of(const VCardProperty &property)
{
    int omitted = 0;
    for (const VCardParam &p : property.params)
        if (p.name == u"X-APPLE-OMIT-YEAR" && !p.values.isEmpty())
            omitted = p.values.first().toInt();
    return parse(property.value(), omitted);
}

CardDate CardDate::fromDate(QDate date)
{
    // Years below 1 are refused, since a year of 0 means "no year".
    if (!date.isValid() || date.year() < 1)
        return {};
    return {date.year(), date.month(), date.day()};
}

QString CardDate::text(Form form) const
{
    if (!isValid())
        return {};
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    const QString dd = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    // For 15 March 1985, V4 gives "19850315" and V3 gives "1985-03-15"; without the year they are
    // "--0315" and "--03-15".
    if (form == Form::V4)
        return hasYear() ? QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + mm + dd
                         : QStringLiteral("--") + mm + dd;
    return hasYear() ? QStringLiteral("%1-%2-%3").arg(year, 4, 10, QLatin1Char('0')).arg(mm, dd)
                     : QStringLiteral("--%1-%2").arg(mm, dd);
}

QString CardDate::shown() const
{
    if (!isValid())
        return {};
    const QLocale locale;
    const QString monthName = locale.monthName(month, QLocale::LongFormat);
    const QString dayMonth = QStringLiteral("%1 %2").arg(day).arg(monthName);
    return hasYear() ? dayMonth + u' ' + QString::number(year) : dayMonth;
}
