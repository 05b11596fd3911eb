#pragma once

#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "storage/ContactStore.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

// The command line's import and export, without a window: each prints its summary and gives the
// exit code, 0 when nothing failed, 1 otherwise, 2 when the command itself was wrong.
namespace ExchangeCommands {

// skip, replace, keep-both or merge.
std::optional<DuplicateChoice> duplicateChoiceFrom(const QString &word);

// merger: for DuplicateChoice::Merge (see ContactImport::setMerger).
int runImport(const ContactStore &store, const QStringList &files, DuplicateChoice choice,
              QTextStream &out, const ContactImport::Merger &merger = {});
// The export's format: from the word (vcard4, vcard3, csv, google-csv, ...), or from the file's
// extension when the word is empty. Nothing, with the reason in problem, when neither names one.
std::optional<ExportFormat> exportFormat(const QString &file, const QString &word,
                                         QString *problem);
// The format as exportFormat() finds it.
int runExport(const ContactStore &store, const QString &file, const QString &format,
              QTextStream &out);

} // namespace ExchangeCommands
