#pragma once

#include "exchange/ContactImport.h"
#include "exchange/VCard.h"
#include "storage/ContactStore.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// Csv: this program's own columns; the others the layouts of Google Contacts (now and before)
// and Outlook.
enum class ExportFormat { VCard4, VCard3, Csv, GoogleCsv, GoogleOlderCsv, OutlookCsv };

namespace ContactExport {

// From the file's extension: .vcf and .vcard give vCard 4.0, .csv gives CSV.
std::optional<ExportFormat> formatFromFileName(const QString &fileName);
// From a word: vcard4, vcard3, csv, google-csv, google-old-csv or outlook-csv.
std::optional<ExportFormat> formatFromWord(const QString &word);

// The contacts the entries name, as one file's bytes; a contact that cannot be read is left out.
QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format);

struct Result {
    int exported = 0;
    // Contacts left out of the file: refused by the store (too large, not a regular file,
    // unreadable), gone meanwhile, or listed under a name that is not valid UTF-8.
    int failed = 0;
    QStringList lines;      // one per failure, with its reason
    QString error;          // empty when the file was written
    bool cancelled = false; // stopped before the file was written: no file
    // The file was written with every contact asked for.
    bool ok() const { return error.isEmpty() && !cancelled && failed == 0; }
    QString text() const;
};
// Writes the file whole, atomically; a stopped export leaves no file. The path must name a
// regular file or nothing: a FIFO, a device, a folder or a symbolic link there is refused and
// stays as it is. leftOut: contacts the listing could not name (not valid UTF-8), counted as
// failed.
Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format, const ContactImport::Progress &progress = {}, int leftOut = 0);
// Every contact of the store, those the listing leaves out counted as failed.
Result writeAll(const ContactStore &store, const QString &path, ExportFormat format,
                const ContactImport::Progress &progress = {});

} // namespace ContactExport
