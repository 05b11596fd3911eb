#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

// The command line's birthdays, without a window.
namespace BirthdayCommand {

// Prints the birthdays of the next days from today, one line each: the day (YYYY-MM-DD), the
// name, the age turned ("-" when the year is not known) and how far away ("today", "tomorrow",
// "in 5 days"), separated by tabs. Contacts that could not be read are named on err. Returns 0.
int printUpcoming(const QString &dataFolder, QDate today, int days, QTextStream &out,
                  QTextStream &err);

// Writes the calendar of every birthday to path and prints the summary: 0 when every contact was
// read and the file written, 1 otherwise.
int exportCalendar(const QString &dataFolder, const QString &path, QTextStream &out);

} // namespace BirthdayCommand
