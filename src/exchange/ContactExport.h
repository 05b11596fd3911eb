#pragma once

#include "exchange/ContactImport.h"
#include "exchange/VCard.h"
#include "storage/ContactStore.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

enum class ExportFormat { VCard4, VCard3, Csv };

namespace ContactExport {

// From the file's extension: .vcf and .vcard give vCard 4.0, .csv gives CSV.
std::optional<ExportFormat> formatFromFileName(const QString &fileName);
// From a word: vcard4, vcard3 or csv.
std::optional<ExportFormat> formatFromWord(const QString &word);

// The card of the contact the entry names, with its extra section.
VCard cardOf(const ContactStore &store, const QString &entry);

// The contacts the entries name, as one file's bytes.
QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format);
// The same, told after each contact read; nothing when the progress asks to stop.
std::optional<QByteArray> bytes(const ContactStore &store, const QStringList &entries,
                                ExportFormat format, const ContactImport::Progress &progress);

struct Result {
    int exported = 0;
    QString error;          // empty when the file was written
    bool cancelled = false; // stopped before the file was written: no file
    QString text() const;
};
// Writes the file whole, atomically; a stopped export leaves no file.
Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format, const ContactImport::Progress &progress = {});

} // namespace ContactExport
