#pragma once

#include "exchange/CardDate.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One contact's birthday as its file holds it.
struct ContactBirthday {
    QString fileName; // the contact's file, which is also its entry in the main list
    CardDate date;
    QString uid = {}; // the card's UID when the contact has one
};

// A birthday that comes within the days asked for.
struct UpcomingBirthday {
    QString fileName;
    CardDate date; // as the card gives it
    QDate next;    // the day it is kept on next, today or later
    int daysAway = 0;
    int age = 0; // the age turned on that day; 0 when the year is not known

    // "today", "tomorrow", "in 5 days".
    QString daysText() const;
    // "turns 41", or empty without a known age.
    QString ageText() const;
    bool operator==(const UpcomingBirthday &) const = default;
};

namespace BirthdayList {

// The days a list looks ahead unless told otherwise.
inline constexpr int kDefaultDays = 30;
// The most a list looks ahead: a whole year, leap day included, so every birthday is in it once.
inline constexpr int kMaxDays = 366;

// The day the birthday is kept on next, from today on: today itself when it falls today. A
// 29 February birthday is kept on 28 February in a common year (the day that stays within its
// month). Invalid for a date that names no day of the year (31 April, an unknown month).
QDate nextOccurrence(const CardDate &date, QDate today);

// The birthdays kept within the next days (0: today only; days away from 0 up to days), sorted by
// the day, then by name as the main list orders names; a date that names no day is left out, and so
// is a birth year after the day it would be kept on.
QList<UpcomingBirthday> upcoming(const QList<ContactBirthday> &birthdays, QDate today, int days);

// The number of days a command line's word gives: a whole number from 0 to kMaxDays; nothing
// for anything else.
std::optional<int> daysFromText(const QString &text);

} // namespace BirthdayList
