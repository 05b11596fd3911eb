#pragma once

#include "exchange/ContactImport.h"
#include "storage/ContactStore.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

// The command line's import and export, without a window: each prints its summary and gives the
// exit code, 0 when nothing failed, 1 otherwise, 2 when the command itself was wrong.
namespace ExchangeCommands {

// skip, replace or keep-both.
std::optional<DuplicateChoice> duplicateChoiceFrom(const QString &word);

int runImport(const ContactStore &store, const QStringList &files, DuplicateChoice choice,
              QTextStream &out);
// The format from the word (vcard4, vcard3, csv), or from the file's extension when it is empty.
int runExport(const ContactStore &store, const QString &file, const QString &format,
              QTextStream &out);

} // namespace ExchangeCommands
