#include "exchange/ContactExport.h"

#include "exchange/ContactMapping.h"
#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/ExportFile.h"
#include "exchange/ExtraLines.h"
#include "exchange/ForeignCsvExport.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <functional>

namespace ContactExport {

std::optional<ExportFormat> formatFromFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"vcf" || suffix == u"vcard")
        return ExportFormat::VCard4;
    if (suffix == u"csv")
        return ExportFormat::Csv;
    return std::nullopt;
}

std::optional<ExportFormat> formatFromWord(const QString &word)
{
    if (word == u"vcard4")
        return ExportFormat::VCard4;
    if (word == u"vcard3")
        return ExportFormat::VCard3;
    if (word == u"csv")
        return ExportFormat::Csv;
    if (word == u"google-csv")
        return ExportFormat::GoogleCsv;
    if (word == u"google-old-csv")
        return ExportFormat::GoogleOlderCsv;
    if (word == u"outlook-csv")
        return ExportFormat::OutlookCsv;
    return std::nullopt;
}

namespace {

// One contact's text in the file, or why it has none.
struct Part {
    QByteArray bytes;
    QString failure;
};

std::optional<ForeignCsvExport::Layout> foreignLayout(ExportFormat format)
{
    switch (format) {
    case ExportFormat::GoogleCsv:
        return ForeignCsvExport::Layout::Google;
    case ExportFormat::GoogleOlderCsv:
        return ForeignCsvExport::Layout::GoogleOlder;
    case ExportFormat::OutlookCsv:
        return ForeignCsvExport::Layout::Outlook;
    default:
        return std::nullopt;
    }
}

Part partOf(const ContactStore &store, const QString &entry, ExportFormat format)
{
    // A contact the store cannot read is a failure with its reason: written as empty fields it
    // would look like a contact that was exported.
    const ContactLookup found =
        format == ExportFormat::Csv ? store.lookup(entry) : store.lookupWithExtraLines(entry);
    if (!found.found())
        return {{},
                found.status == ContactLookup::Status::Refused
                    ? found.reason
                    : QCoreApplication::translate("ContactExport",
                                                  "the file was removed while the export ran")};
    if (format == ExportFormat::Csv) // after the header: never the file's start
        return {Csv::writeRow(CsvMapping::row(found.record), false), {}};
    const VCardWriter::Version version =
        format == ExportFormat::VCard3 ? VCardWriter::Version::V3 : VCardWriter::Version::V4;
    const VCard card = ContactMapping::toCard(
        found.record, ExtraLines::toProperties(found.extraLines), store.fileOf(entry));
    if (const std::optional<ForeignCsvExport::Layout> layout = foreignLayout(format))
        return {Csv::writeRow(ForeignCsvExport::row(*layout, card), false), {}};
    Part part;
    VCardWriter::append(part.bytes, VCardWriter::forVersion(card, version), version);
    return part;
}

// Hands the file's bytes to the sink as they are made, with the failures counted into the result;
// false when the progress asks to stop or the sink refuses more.
using Sink = std::function<bool(const QByteArray &)>;
bool collect(const ContactStore &store, const QStringList &entries, ExportFormat format,
             const ContactImport::Progress &progress, Result &result, const Sink &sink)
{
    const qsizetype total = entries.size();
    const auto goOn = [&progress, total](qsizetype done) {
        return !progress || progress(done, total);
    };
    // Each contact's text is made on its own: reading and converting the files is most of the
    // work, and it is spread over the processors a batch at a time. Only one batch is held at a
    // time, so the memory an export takes does not grow with the book.
    const auto part = [&store, format](const QString &entry) {
        return partOf(store, entry, format);
    };
    if (format == ExportFormat::Csv) {
        if (!sink(Csv::writeRow(CsvMapping::header(), true)))
            return false;
    } else if (const std::optional<ForeignCsvExport::Layout> layout = foreignLayout(format)) {
        if (!sink(Csv::writeRow(ForeignCsvExport::header(*layout), true)))
            return false;
    }
    constexpr qsizetype kBatch = 256;
    for (qsizetype start = 0; start < total; start += kBatch) {
        const QStringList batch = entries.sliced(start, std::min(kBatch, total - start));
        const QList<Part> parts = QtConcurrent::blockingMapped(batch, part);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!goOn(start + i))
                return false;
            if (parts[i].failure.isEmpty()) {
                if (!sink(parts[i].bytes))
                    return false;
                ++result.exported;
            } else {
                ++result.failed;
                result.lines.append(QCoreApplication::translate("ContactExport", "%1: failed, %2")
                                        .arg(batch[i].trimmed(), parts[i].failure));
            }
        }
    }
    goOn(total);
    return true;
}

// Why the path may not be written over: anything there but a regular file. A link is never
// followed, so the file it points at stays as it is too.
std::optional<QString> refusedTarget(const QString &path)
{
    const std::optional<QString> kind = AtomicFile::nonRegularKind(path);
    if (!kind)
        return std::nullopt;
    return QCoreApplication::translate("ContactExport",
                                       "%1 is %2, not a regular file; nothing was written there")
        .arg(path, *kind);
}

} // namespace

QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format)
{
    Result ignored;
    QByteArray out;
    collect(store, entries, format, {}, ignored, [&out](const QByteArray &bytes) {
        out += bytes;
        return true;
    });
    return out;
}

Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format, const ContactImport::Progress &progress, int leftOut)
{
    Result result;
    // Told before any contact is read; the write checks again just before it renames.
    if (const std::optional<QString> refusal = refusedTarget(path)) {
        result.error = *refusal;
        return result;
    }
    if (leftOut > 0) {
        result.failed = leftOut;
        const QString &folder = store.dataFolder();
        result.lines.append(
            leftOut == 1
                ? QCoreApplication::translate("ContactExport",
                                              "1 contact was left out: its file name in %1 is "
                                              "not valid UTF-8; rename it to export it")
                      .arg(folder)
                : QCoreApplication::translate("ContactExport",
                                              "%n contacts were left out: their file names in %2 "
                                              "are not valid UTF-8; rename them to export them",
                                              nullptr, leftOut)
                      .arg(folder));
    }
    // Written as it is made, flushed and checked before it replaces anything, so a full disk is
    // told by name and a file already there stays as it was.
    ExportFile file(path);
    const auto failed = [&result, &path](const QString &failure) {
        result.error = failure.startsWith(path) ? failure : path + QStringLiteral(": ") + failure;
        result.exported = 0; // nothing reached the file
        return result;
    };
    if (const std::optional<QString> failure = file.open())
        return failed(*failure);
    const bool whole = collect(store, entries, format, progress, result,
                               [&file](const QByteArray &bytes) { return file.write(bytes); });
    if (file.failure())
        return failed(*file.failure());
    if (!whole) {
        result.cancelled = true;
        return result;
    }
    if (const std::optional<QString> failure = file.commit())
        return failed(*failure);
    return result;
}

Result writeAll(const ContactStore &store, const QString &path, ExportFormat format,
                const ContactImport::Progress &progress)
{
    int undecodable = 0;
    const QStringList entries = store.list(&undecodable);
    return write(store, entries, path, format, progress, undecodable);
}

QString Result::text() const
{
    if (!error.isEmpty())
        return QCoreApplication::translate("ContactExport", "Export failed: %1").arg(error);
    if (cancelled)
        return QCoreApplication::translate("ContactExport", "Export stopped: no file was written");
    if (failed == 0)
        return QCoreApplication::translate("ContactExport", "Exported: %1").arg(exported);
    QStringList out{QCoreApplication::translate("ContactExport", "Exported: %1").arg(exported),
                    QCoreApplication::translate("ContactExport", "Failed: %1").arg(failed)};
    out.append(lines);
    return out.join(u'\n');
}

} // namespace ContactExport
