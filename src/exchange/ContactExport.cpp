#include "exchange/ContactExport.h"

#include "exchange/ContactMapping.h"
#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/ExtraLines.h"

#include <QFileInfo>
#include <QSaveFile>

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
    if (format == ExportFormat::Csv) {
        QList<ContactRecord> records;
        records.reserve(total);
        for (const QString &entry : entries) {
            if (!goOn(records.size()))
                return std::nullopt;
            records.append(store.read(entry));
        }
        goOn(total);
        return Csv::write(CsvMapping::toRows(records));
    }
    QList<VCard> cards;
    cards.reserve(total);
    for (const QString &entry : entries) {
        if (!goOn(cards.size()))
            return std::nullopt;
        cards.append(cardOf(store, entry));
    }
    goOn(total);
    return VCardWriter::write(cards, format == ExportFormat::VCard3 ? VCardWriter::Version::V3
                                                                    : VCardWriter::Version::V4);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() || !file.commit()) {
        result.error = file.errorString();
        file.cancelWriting();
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
