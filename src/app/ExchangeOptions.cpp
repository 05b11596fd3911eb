/*
 * Describes the import, export and open-import options of the command line, and carries out the
 * first two without a window. Each run checks its words first, then prepares the data folder, then
 * hands the work to ExchangeCommands or, for a birthday calendar, to BirthdayCommand, and returns
 * their exit code. The option names are constants so that the rows and the lookups in the runs use
 * one spelling.
 */
#include "app/ExchangeOptions.h"

#include "app/ProgramStart.h"
#include "birthdays/BirthdayCalendar.h"
#include "birthdays/BirthdayCommand.h"
#include "duplicates/ContactMerge.h"
#include "exchange/ExchangeCommands.h"
#include <QCoreApplication>

namespace {

const QString kImport = QStringLiteral("import");
const QString kOnDuplicate = QStringLiteral("on-duplicate");
const QString kExport = QStringLiteral("export");
const QString kFormat = QStringLiteral("format");
const QString kOpenImport = QStringLiteral("open-import");
const QString kFiles = QStringLiteral("FILE...");

int importFiles(const CommandLineRun &run)
{
    const QStringList files = run.line.arguments();
    if (files.isEmpty())
        return run.refuse(
            QCoreApplication::translate("ExchangeOptions", "--import needs at least one file."));
    // An absent --on-duplicate reads as the empty string and is taken as skip; a refusal quotes
    // the word as the user typed it.
    const QString word = run.line.value(kOnDuplicate);
    const std::optional<DuplicateChoice> choice =
        ExchangeCommands::duplicateChoiceFrom(word.isEmpty() ? QStringLiteral("skip") : word);
    if (!choice)
        return run.refuse(QCoreApplication::translate(
                              "ExchangeOptions",
                              "--on-duplicate must be skip, replace, keep-both or merge, not '%1'.")
                              .arg(word));
    if (!prepareAppFolderFor(run))
        return 1;
    // ContactMerge::cardIntoStored is handed over as the way to merge a card into a stored
    // contact, and the store is a fresh ContactStore over the folder just prepared.
    return ExchangeCommands::runImport(ContactStore(), files, *choice, run.out,
                                       &ContactMerge::cardIntoStored);
}

int exportContacts(const CommandLineRun &run)
{
    const QString file = run.line.value(kExport);
    const QString format = run.line.value(kFormat);
    // A calendar of the birthdays rather than the contacts.
    if (BirthdayCalendar::isCalendarWord(format) ||
        (format.isEmpty() && BirthdayCalendar::isCalendarFile(file))) {
        // Reached for a calendar format word, or with no format at all when FILE looks like a
        // calendar; any other format word sends even a calendar-looking FILE the contacts' way.
        if (!prepareAppFolderFor(run))
            return 1;
        return BirthdayCommand::exportCalendar(ContactStore().dataFolder(), file, run.out);
    }
    QString problem;
    // exportFormat settles the format from the word or from the file's extension, and fills in
    // problem when it cannot; the refusal adds the closing full stop.
    if (!ExchangeCommands::exportFormat(file, run.line.value(kFormat), &problem))
        return run.refuse(problem + u'.');
    if (!prepareAppFolderFor(run))
        return 1;
    return ExchangeCommands::runExport(ContactStore(), file, run.line.value(kFormat), run.out);
}

} // namespace

QList<CommandLineOption> exchangeOptions()
{
    // Rows with partOf only qualify another option and have no run. --open-import has no run
    // either, so it does not end the program, and filesToOpen reads its files.
    return {
        {.names = {kImport},
         .description = QCoreApplication::translate(
             "ExchangeOptions", "Imports the vCard or CSV files into the contacts, prints "
                                "a summary and ends: 0 when nothing failed, 1 otherwise."),
         .argumentsName = kFiles,
         .run = importFiles},
        {.names = {kOnDuplicate},
         .description = QCoreApplication::translate(
             "ExchangeOptions", "With --import: what a contact whose name is taken does: "
                                "skip (the default), replace, keep-both or merge."),
         .valueName = QStringLiteral("WORD"),
         .partOf = kImport},
        {.names = {kExport},
         .description = QCoreApplication::translate(
             "ExchangeOptions", "Exports all contacts to FILE, prints a summary and ends."),
         .valueName = QStringLiteral("FILE"),
         .run = exportContacts},
        {.names = {kFormat},
         .description = QCoreApplication::translate(
             "ExchangeOptions", "With --export: vcard4, vcard3, csv (this program's columns), "
                                "google-csv, google-old-csv, outlook-csv, or ics for a calendar of "
                                "the birthdays; by default from FILE's extension (.vcf, .vcard: "
                                "vcard4; .ics: the calendar)."),
         .valueName = QStringLiteral("WORD"),
         .partOf = kExport},
        {.names = {kOpenImport},
         .description = QCoreApplication::translate(
             "ExchangeOptions", "Opens the program as usual and, once logged in, the "
                                "Import/Export window with the files chosen, to import "
                                "them with the choice made there."),
         .argumentsName = kFiles},
    };
}

QStringList filesToOpen(const CommandLine &line)
{
    // The files are the command line's plain arguments, the same list --import reads; they count
    // as files to open only when --open-import is set.
    return line.isSet(kOpenImport) ? line.arguments() : QStringList();
}
