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

QByteArray bytes(const ContactStore &store, const QStringList &entries, ExportFormat format)
{
    if (format == ExportFormat::Csv) {
        QList<ContactRecord> records;
        records.reserve(entries.size());
        for (const QString &entry : entries)
            records.append(store.read(entry));
        return Csv::write(CsvMapping::toRows(records));
    }
    QList<VCard> cards;
    cards.reserve(entries.size());
    for (const QString &entry : entries) {
        const ContactFile contact = store.readWhole(entry);
        cards.append(ContactMapping::toCard(
            contact.record, ExtraLines::toProperties(contact.extraLines), store.fileOf(entry)));
    }
    return VCardWriter::write(cards, format == ExportFormat::VCard3 ? VCardWriter::Version::V3
                                                                    : VCardWriter::Version::V4);
}

Result write(const ContactStore &store, const QStringList &entries, const QString &path,
             ExportFormat format)
{
    Result result;
    const QByteArray data = bytes(store, entries, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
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
    return QStringLiteral("Exported: %1").arg(exported);
}

} // namespace ContactExport
