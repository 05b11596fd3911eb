#pragma once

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

// The contacts the entries name, as one file's bytes.
QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format);

struct Result {
    int exported = 0;
    QString error; // empty when the file was written
    QString text() const;
};
// Writes the file whole, atomically.
Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format);

} // namespace ContactExport
