/*
 * Backs the command-line import and export. Each run function checks its arguments, hands the work
 * to ContactImport or ContactExport, prints the summary to out and flushes it, then turns the
 * outcome into an exit code. exportFormat() is shared by runExport and can also be called alone to
 * check a format before anything is written.
 */
#include "exchange/ExchangeCommands.h"

#include <QCoreApplication>

namespace ExchangeCommands {

std::optional<DuplicateChoice> duplicateChoiceFrom(const QString &word)
{
    // Only these exact lower-case words match; any other word, "Skip" included, gives nothing.
    if (word == u"skip")
        return DuplicateChoice::Skip;
    if (word == u"replace")
        return DuplicateChoice::Replace;
    if (word == u"keep-both")
        return DuplicateChoice::KeepBoth;
    if (word == u"merge")
        return DuplicateChoice::Merge;
    return std::nullopt;
}

int runImport(const ContactStore &store, const QStringList &files, DuplicateChoice choice,
              QTextStream &out, const ContactImport::Merger &merger)
{
    // An empty list is a wrong command and gives 2, before any import object is made.
    if (files.isEmpty()) {
        out << QCoreApplication::translate("ExchangeCommands", "No file to import was given")
            << '\n';
        return 2;
    }
    ContactImport import(store, choice);
    import.setMerger(merger);
    // The summary covers every file; a single failed item is enough for exit code 1.
    const ImportSummary summary = import.run(files);
    out << summary.text() << '\n';
    out.flush();
    return summary.failed == 0 ? 0 : 1;
}

std::optional<ExportFormat> exportFormat(const QString &file, const QString &word, QString *problem)
{
    // A given word wins over the extension: "out.txt" with "csv" gives CSV, while "out.txt" with
    // no word gives nothing.
    const std::optional<ExportFormat> chosen = word.isEmpty()
                                                   ? ContactExport::formatFromFileName(file)
                                                   : ContactExport::formatFromWord(word);
    if (!file.isEmpty() && chosen)
        return chosen;
    // problem is written only on failure, so it must be non-null whenever that can happen. An
    // empty file name is reported even when the word is valid.
    if (file.isEmpty())
        *problem =
            QCoreApplication::translate("ExchangeCommands", "No file to export to was given");
    else
        *problem =
            word.isEmpty()
                ? QCoreApplication::translate(
                      "ExchangeCommands", "The file name must end in .vcf, .vcard or .csv, "
                                          "or a format be given (vcard4, vcard3, csv, google-csv, "
                                          "google-old-csv, outlook-csv)")
                : QCoreApplication::translate("ExchangeCommands",
                                              "The format must be vcard4, vcard3, csv, google-csv, "
                                              "google-old-csv or outlook-csv");
    return std::nullopt;
}

int runExport(const ContactStore &store, const QString &file, const QString &format,
              QTextStream &out)
{
    QString problem;
    const std::optional<ExportFormat> chosen = exportFormat(file, format, &problem);
    if (!chosen) {
        out << problem << '\n';
        out.flush();
        return 2;
    }
    // The format is already settled here, so any failure comes from writing and gives 1, not 2.
    const ContactExport::Result result = ContactExport::writeAll(store, file, *chosen);
    out << result.text() << '\n';
    out.flush();
    return result.ok() ? 0 : 1;
}

} // namespace ExchangeCommands
