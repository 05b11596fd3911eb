#include "exchange/ContactExport.h"

#include "exchange/ContactMapping.h"
#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/ExtraLines.h"
#include "storage/AtomicFile.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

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
    return std::nullopt;
}

VCard cardOf(const ContactStore &store, const QString &entry)
{
    const ContactFile contact = store.readWhole(entry);
    return ContactMapping::toCard(contact.record, ExtraLines::toProperties(contact.extraLines),
                                  store.fileOf(entry));
}

QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format)
{
    return *bytes(store, entries, format, {});
}

std::optional<QByteArray> bytes(const ContactStore &store, const QStringList &entries,
                                ExportFormat format, const ContactImport::Progress &progress)
{
    const qsizetype total = entries.size();
    const auto goOn = [&progress, total](qsizetype done) {
        return !progress || progress(done, total);
    };
    const VCardWriter::Version version =
        format == ExportFormat::VCard3 ? VCardWriter::Version::V3 : VCardWriter::Version::V4;
    // Each contact's text is made on its own: reading and converting the files is most of the
    // work, and it is spread over the processors a batch at a time.
    const auto part = [&store, format, version](const QString &entry) {
        if (format == ExportFormat::Csv) // after the header: never the file's start
            return Csv::writeRow(CsvMapping::row(store.read(entry)), false);
        QByteArray out;
        VCardWriter::append(out, cardOf(store, entry), version);
        return out;
    };
    QByteArray out;
    if (format == ExportFormat::Csv)
        out = Csv::writeRow(CsvMapping::header(), true);
    constexpr qsizetype kBatch = 256;
    for (qsizetype start = 0; start < total; start += kBatch) {
        const QStringList batch = entries.sliced(start, std::min(kBatch, total - start));
        const QList<QByteArray> parts = QtConcurrent::blockingMapped(batch, part);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!goOn(start + i))
                return std::nullopt;
            out += parts[i];
        }
    }
    goOn(total);
    return out;
}

Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format, const ContactImport::Progress &progress)
{
    Result result;
    const std::optional<QByteArray> data = bytes(store, entries, format, progress);
    if (!data) {
        result.cancelled = true;
        return result;
    }
    // The store's own whole-file write: flushed and checked before it replaces anything, so a
    // full disk is told by name and a file already there stays as it was.
    if (const std::optional<QString> failure =
            AtomicFile::write(path, *data, AtomicFile::Mode::KeepOrOwnerOnly)) {
        result.error = *failure;
        return result;
    }
    result.exported = int(entries.size());
    return result;
}

QString Result::text() const
{
    if (!error.isEmpty())
        return QStringLiteral("Export failed: %1").arg(error);
    if (cancelled)
        return QStringLiteral("Export stopped: no file was written");
    return QStringLiteral("Exported: %1").arg(exported);
}

} // namespace ContactExport
