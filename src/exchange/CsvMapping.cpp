/*
 * Turns CSV rows into mapped contacts, and contact records into CSV rows. Layout looks at the
 * header once. If the header names the surname the way this program's own header() does, each
 * field is bound to its column by a trimmed, case-folded name. Otherwise the rows go to
 * ForeignCsvLayout and are read as cards. fromRows builds one Layout from the first row, maps
 * every later row through contact(), and asks for the unkept columns only after the last row,
 * since they are gathered row by row. row() guards each cell against spreadsheet formulas, and
 * contact() undoes that guard on reading.
 */
#include "exchange/CsvMapping.h"

#include "exchange/Csv.h"
#include "exchange/CsvLayouts.h"
#include "storage/IniDocument.h"

#include <QCoreApplication>

namespace {

QString key(const QString &header)
{
    // Trimming and case folding let " Surname " and "surname" find the same column.
    return header.trimmed().toCaseFolded();
}

} // namespace

namespace CsvMapping {

Layout::Layout(const QStringList &header) : m_header(header), m_filled(header.size(), false)
{
    if (header.isEmpty()) {
        m_refusal = QCoreApplication::translate("CsvMapping", "the file holds no header row");
        return;
    }
    // When two headers fold to the same key, insert keeps the later column.
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < header.size(); ++i)
        index.insert(key(header[i]), i);
    // This program's own layout names the surname so; no other does.
    if (index.contains(key(QString::fromLatin1(fieldInfo(ContactField::Surname).csvColumn)))) {
        // Filled in contactFields() order and read back by the field's number in contact(); a
        // field without a column gets -1.
        for (const ContactFieldInfo &info : contactFields())
            m_fieldColumn.append(index.value(key(QString::fromLatin1(info.csvColumn)), -1));
        return;
    }
    m_foreign = std::make_unique<ForeignCsvLayout>(header);
    // Even the foreign layout refuses when it reads none of the columns, and the refusal lists
    // every header cell found.
    if (!m_foreign->readsAny())
        m_refusal = QCoreApplication::translate(
                        "CsvMapping", "no column names a contact field; the columns found are: %1")
                        .arg(header.join(QStringLiteral(", ")));
}

Layout::~Layout() = default;

MappedContact Layout::contact(const QStringList &row)
{
    if (m_foreign)
        return ContactMapping::fromCard(m_foreign->card(row));
    MappedContact contact;
    for (const ContactFieldInfo &info : contactFields()) {
        // row.value() gives an empty string for a row shorter than the header, so a short row
        // leaves the missing fields empty.
        const qsizetype at = m_fieldColumn[qsizetype(info.field)];
        if (at >= 0)
            contact.record[info.field] = IniDocument::readBack(Csv::unguardFormula(row.value(at)));
    }
    // Only this program's own layout marks filled columns here; the foreign layout keeps its own
    // record.
    for (qsizetype i = 0; i < row.size() && i < m_filled.size(); ++i)
        m_filled[i] = m_filled[i] || !row[i].trimmed().isEmpty();
    ContactMapping::settleName(
        contact, {contact.record[ContactField::Company], contact.record[ContactField::Email]});
    return contact;
}

QStringList Layout::unkeptColumns() const
{
    if (m_foreign)
        return m_foreign->unkeptColumns();
    QStringList out;
    for (qsizetype i = 0; i < m_header.size(); ++i)
        if (m_filled[i] && !m_fieldColumn.contains(i))
            out.append(m_header[i].trimmed());
    return out;
}

Table fromRows(const QList<QStringList> &rows)
{
    Table table;
    // An empty list gives an empty header, which the Layout refuses as holding no header row.
    Layout layout(rows.value(0));
    table.refusal = layout.refusal();
    if (!table.refusal.isEmpty())
        return table;
    for (qsizetype n = 1; n < rows.size(); ++n)
        table.contacts.append(layout.contact(rows[n]));
    table.unkept = layout.unkeptColumns();
    return table;
}

QStringList header()
{
    QStringList header;
    for (const ContactFieldInfo &info : contactFields())
        header.append(QString::fromLatin1(info.csvColumn));
    return header;
}

QStringList row(const ContactRecord &record)
{
    // The file is opened in spreadsheets too: no cell may run there as a formula.
    QStringList cells;
    cells.reserve(qsizetype(record.values.size()));
    for (const QString &value : record.values)
        cells.append(Csv::guardFormula(value));
    return cells;
}

} // namespace CsvMapping
