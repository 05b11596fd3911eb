/*
 * Turns contacts' birthdays into iCalendar text and writes it to a file. write first refuses a
 * path that holds something other than a regular file. It then reads the birthdays through
 * BirthdayReader with the birthday cache and, when `only` is given, narrows them to those file
 * names. text renders the calendar header and one VEVENT per valid date through appendEvent. Every
 * line passes through appendLine, which folds it and ends it with CRLF, and every free text passes
 * through escaped. Result::text turns the outcome into lines for the user.
 */
#include "birthdays/BirthdayCalendar.h"

#include "birthdays/BirthdayCache.h"
#include "birthdays/BirthdayReader.h"
#include "exchange/ContactMapping.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>

namespace {

// Events made from contacts' birthdays: their UIDs come from this namespace.
const QUuid kEventSpace(QStringLiteral("{6c1c4a8e-0b5e-4f0e-9a43-2f1c7d2b9e51}"));

// TEXT values: backslash, semicolon and comma escaped, line breaks as "\n".
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A CR LF pair, a lone CR and a lone LF each become one "\n", so "a\r\nb" gives "a\nb" with a
    // literal backslash and n.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            // The LF after a CR is skipped so that a CRLF pair does not give two "\n".
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // Other control characters are not allowed in a content line.
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

// One content line, folded so that no line is longer than 75 octets (the break is never inside a
// UTF-8 sequence), with its CRLF.
void appendLine(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype limit = 75;
    qsizetype from = 0;
    // For a 160-byte ASCII line: the first cut is at 75, the next at 149 (74 more), and the last
    // 11 bytes follow. The result is 75 octets, then a blank and 74 octets, then a blank and 11
    // octets.
    while (bytes.size() - from > limit) {
        qsizetype cut = from + limit;
        // This backs up over continuation bytes (10xxxxxx) so that the cut falls on the first byte
        // of a character. A UTF-8 sequence is at most four bytes, so the cut stays well past
        // `from`.
        while (cut > from && (uchar(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(bytes.sliced(from, cut - from));
        out.append("\r\n ");
        from = cut;
        limit = 74; // the blank that starts a continuation counts
    }
    out.append(bytes.sliced(from));
    out.append("\r\n");
}

QString dateText(int year, int month, int day)
{
    // The date is zero-padded as yyyyMMdd: year 1604, month 3, day 7 gives "16040307".
    return QStringLiteral("%1%2%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

void appendEvent(QByteArray &out, const ContactBirthday &birthday, const QString &stamp)
{
    const CardDate &date = birthday.date;
    // A date without a year takes the leap year 1604, so 29 February still makes a valid QDate.
    const int year = date.hasYear() ? date.year : BirthdayCalendar::kPlaceholderYear;
    const QDate start(year, date.month, date.day);
    // DTEND is the next day and exclusive, so 31 December ends on 1 January of the next year.
    const QDate end = start.addDays(1);
    appendLine(out, QStringLiteral("BEGIN:VEVENT"));
    appendLine(out, QStringLiteral("UID:") + BirthdayCalendar::eventUid(birthday));
    appendLine(out, QStringLiteral("DTSTAMP:") + stamp);
    appendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + dateText(year, date.month, date.day));
    appendLine(out,
               QStringLiteral("DTEND;VALUE=DATE:") + dateText(end.year(), end.month(), end.day()));
    // A leap day is kept on the last day of February, 28 February in a common year: a plain
    // yearly rule would skip three years in four.
    appendLine(out, date.month == 2 && date.day == 29
                        ? QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1")
                        : QStringLiteral("RRULE:FREQ=YEARLY"));
    // The contact's file name is the name shown in the event title.
    appendLine(out, QStringLiteral("SUMMARY:") +
                        escaped(QCoreApplication::translate("BirthdayCalendar", "Birthday: %1")
                                    .arg(birthday.fileName)));
    if (!date.hasYear())
        appendLine(out,
                   QStringLiteral("DESCRIPTION:") +
                       escaped(QCoreApplication::translate(
                                   "BirthdayCalendar", "Year of birth not known: the year %1 only "
                                                       "stands in for it.")
                                   .arg(BirthdayCalendar::kPlaceholderYear)));
    appendLine(out, QStringLiteral("CATEGORIES:BIRTHDAY"));
    appendLine(out, QStringLiteral("TRANSP:TRANSPARENT"));
    appendLine(out, QStringLiteral("END:VEVENT"));
}

} // namespace

namespace BirthdayCalendar {

QString eventUid(const ContactBirthday &birthday)
{
    // Version 5 UUIDs are derived from the namespace and the name, so the same contact UID always
    // gives the same event UID. An empty card UID falls back to one mapped from the file name.
    const QString contact =
        birthday.uid.isEmpty() ? ContactMapping::uidFor(birthday.fileName) : birthday.uid;
    return QUuid::createUuidV5(kEventSpace, contact).toString(QUuid::WithoutBraces);
}

QByteArray text(const QList<ContactBirthday> &birthdays, const QDateTime &stamp)
{
    // DTSTAMP is written in UTC with the trailing Z.
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Dalvor//Dalvor Contact Manager//EN"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    //: The calendar's name, as calendar programs show it.
    appendLine(out, QStringLiteral("X-WR-CALNAME:") +
                        escaped(QCoreApplication::translate("BirthdayCalendar", "Birthdays")));
    for (const ContactBirthday &birthday : birthdays) {
        // Contacts whose date is not valid get no event.
        if (birthday.date.isValid())
            appendEvent(out, birthday, stampText);
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

Result write(const QString &dataFolder, const QString &path, const QStringList &only)
{
    Result result;
    // The path is checked before any contact is read, so a refused path costs no reading.
    if (const std::optional<QString> kind = AtomicFile::nonRegularKind(path)) {
        result.error =
            QCoreApplication::translate("BirthdayCalendar",
                                        "%1 is %2, not a regular file; nothing was written there")
                .arg(path, *kind);
        return result;
    }
    BirthdayReader::Result read = BirthdayReader::read(dataFolder, BirthdayCache::defaultPath());
    // Birthdays are kept by exact file name. An unreadable line is kept when it begins with "name:
    // " for a listed name. The count of undecodable names is dropped, because those files cannot
    // be matched to a listed name.
    if (!only.isEmpty()) {
        read.birthdays.removeIf(
            [&only](const ContactBirthday &b) { return !only.contains(b.fileName); });
        read.unreadable.removeIf([&only](const QString &line) {
            return std::none_of(only.begin(), only.end(), [&line](const QString &name) {
                return line.startsWith(name + QStringLiteral(": "));
            });
        });
        read.undecodable = 0;
    }
    // Failures are reported even when the file is written, so ok() is then false.
    result.failed = read.unreadable;
    if (read.undecodable > 0)
        result.failed.append(QCoreApplication::translate(
            "BirthdayCalendar", "%n contact file(s) whose names are not valid UTF-8", nullptr,
            read.undecodable));
    if (const std::optional<QString> failure = AtomicFile::write(
            path, text(read.birthdays, QDateTime::currentDateTimeUtc()),
            AtomicFile::Mode::KeepOrOwnerOnly, AtomicFile::Target::RegularOrNew)) {
        result.error = *failure;
        return result;
    }
    result.exported = int(read.birthdays.size());
    return result;
}

QString Result::text() const
{
    QStringList lines;
    // The first line is either the export count or the error. Then comes the count of unread
    // contacts and each reason, indented by two spaces.
    if (error.isEmpty())
        lines.append(QCoreApplication::translate("BirthdayCalendar", "Birthdays exported: %1")
                         .arg(exported));
    else
        lines.append(
            QCoreApplication::translate("BirthdayCalendar", "The calendar was not written: %1")
                .arg(error));
    if (!failed.isEmpty()) {
        lines.append(
            QCoreApplication::translate("BirthdayCalendar", "Not read: %1").arg(failed.size()));
        for (const QString &line : failed)
            lines.append(QStringLiteral("  ") + line);
    }
    return lines.join(u'\n');
}

bool isCalendarFile(const QString &path)
{
    // The suffix test ignores case, so "Birthdays.ICS" counts as a calendar file.
    return path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".ical"), Qt::CaseInsensitive);
}

bool isCalendarWord(const QString &word)
{
    return word.compare(u"ics", Qt::CaseInsensitive) == 0 ||
           word.compare(u"icalendar", Qt::CaseInsensitive) == 0;
}

} // namespace BirthdayCalendar
