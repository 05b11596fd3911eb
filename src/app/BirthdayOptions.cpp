/*
 * Supplies the --birthdays row of the command line. Its run checks the optional day count before
 * it prepares the data folder and prints the list.
 */
#include "app/BirthdayOptions.h"

#include "app/ProgramStart.h"
#include "birthdays/BirthdayCommand.h"
#include "birthdays/BirthdayList.h"
#include "storage/ContactStore.h"

#include <QCoreApplication>

namespace {

int printBirthdays(const CommandLineRun &run)
{
    const QStringList words = run.line.arguments();
    // More than one word is refused; %n picks the plural form for the count given.
    if (words.size() > 1)
        return run.refuse(QCoreApplication::translate(
            "BirthdayOptions", "--birthdays takes one number of days, not %n words.", nullptr,
            int(words.size())));
    int days = BirthdayList::kDefaultDays;
    if (!words.isEmpty()) {
        // The range check lives in daysFromText: an empty optional means the text was not a whole
        // number from 0 to kMaxDays.
        const std::optional<int> given = BirthdayList::daysFromText(words.constFirst());
        if (!given)
            return run.refuse(
                QCoreApplication::translate("BirthdayOptions",
                                            "DAYS must be a whole number from 0 to %1, not '%2'.")
                    .arg(BirthdayList::kMaxDays)
                    .arg(words.constFirst()));
        days = *given;
    }
    // Reached only once the arguments are accepted, so a refused run exits before the data folder
    // is prepared.
    if (!prepareAppFolderFor(run))
        return 1;
    return BirthdayCommand::printUpcoming(ContactStore().dataFolder(), QDate::currentDate(), days,
                                          run.out, run.err);
}

} // namespace

QList<CommandLineOption> birthdayOptions()
{
    return {
        {.names = {QStringLiteral("birthdays")},
         .description = QCoreApplication::translate(
             "BirthdayOptions",
             "Prints the birthdays of the next DAYS days (30 unless given), today first: the "
             "day, the name, the age turned and how far away, one contact a line, and ends."),
         .argumentsName = QStringLiteral("DAYS"),
         .run = printBirthdays},
    };
}
