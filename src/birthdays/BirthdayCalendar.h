#pragma once

#include "birthdays/BirthdayList.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The birthdays as an iCalendar file (RFC 5545) for a calendar program: one all-day event per
// contact, kept every year.
namespace BirthdayCalendar {

// The year a birthday without one starts in: a leap year, so a leap day without a year is a day
// of it, and far enough back that no calendar shows the event as a first birthday.
inline constexpr int kPlaceholderYear = 1604;

// The calendar's text: CRLF line ends, lines folded at 75 octets, texts escaped. stamp: the
// moment the file is made (DTSTAMP).
QByteArray text(const QList<ContactBirthday> &birthdays, const QDateTime &stamp);

// The event's UID: the same at every export of the contact, from its card's UID (or its file
// name when it has none).
QString eventUid(const ContactBirthday &birthday);

struct Result {
    int exported = 0;
    QStringList failed; // contacts that could not be read, with the reason
    QString error;      // empty when the file was written
    bool ok() const { return error.isEmpty() && failed.isEmpty(); }
    QString text() const;
};

// Reads the birthdays of every contact in the data folder (or of the contacts only names, when
// given) and writes them to path, whole and atomically. Only a regular file or a new name is
// written: a FIFO, a device, a folder or a symbolic link at the path is refused and stays as it
// is.
Result write(const QString &dataFolder, const QString &path, const QStringList &only = {});

// Whether the file name or the format word asks for a calendar: ".ics", "ics" or "icalendar".
bool isCalendarFile(const QString &path);
bool isCalendarWord(const QString &word);

} // namespace BirthdayCalendar
