/*
 * Runs the command line's birthday actions without a window. printUpcoming reads the folder
 * through BirthdayReader, narrows the result with BirthdayList::upcoming, and writes one
 * tab-separated row per birthday to out; contacts it could not read go to err. exportCalendar
 * hands the folder to BirthdayCalendar and turns its result into an exit code.
 */
#include "birthdays/BirthdayCommand.h"

#include "birthdays/BirthdayCache.h"
#include "birthdays/BirthdayCalendar.h"
#include "birthdays/BirthdayReader.h"

#include <QCoreApplication>

namespace BirthdayCommand {

int printUpcoming(const QString &dataFolder, QDate today, int days, QTextStream &out,
                  QTextStream &err)
{
    // With the default cache path, only files whose stamp differs from the cached entry are parsed
    // again, and the cache is saved when a file was read or one is gone.
    const BirthdayReader::Result read =
        BirthdayReader::read(dataFolder, BirthdayCache::defaultPath());
    const QList<UpcomingBirthday> list = BirthdayList::upcoming(read.birthdays, today, days);
    for (const UpcomingBirthday &b : list) {
        out << b.next.toString(Qt::ISODate) << '\t' << b.fileName << '\t'
            << (b.age > 0 ? QString::number(b.age) : QStringLiteral("-")) << '\t' << b.daysText()
            << '\n';
    }
    if (list.isEmpty())
        out << (days == 0 ? QCoreApplication::translate("BirthdayCommand", "No birthdays today.")
                          : QCoreApplication::translate("BirthdayCommand",
                                                        "No birthdays in the next %n days.",
                                                        nullptr, days))
            << '\n';
    // Their birthdays are unknown, not absent: said apart from the list, which stays as it is.
    for (const QString &line : read.unreadable)
        err << QCoreApplication::translate("BirthdayCommand", "Not read: %1").arg(line) << '\n';
    if (read.undecodable > 0)
        err << QCoreApplication::translate("BirthdayCommand",
                                           "Not read: %n contact file(s) whose names are not "
                                           "valid UTF-8",
                                           nullptr, read.undecodable)
            << '\n';
    out.flush();
    err.flush();
    // Always 0: contacts that could not be read are reported on err but do not fail the command.
    return 0;
}

int exportCalendar(const QString &dataFolder, const QString &path, QTextStream &out)
{
    const BirthdayCalendar::Result result = BirthdayCalendar::write(dataFolder, path);
    out << result.text() << '\n';
    out.flush();
    return result.ok() ? 0 : 1;
}

} // namespace BirthdayCommand
