#pragma once

#include "exchange/ContactMapping.h"

#include <QList>
#include <QStringList>

#include <memory>

class ForeignCsvLayout;

// Between CSV rows and contacts. The header row decides: this program's own columns (the field
// names), or the layouts Google Contacts and Outlook export (see CsvLayouts.h), whose rows are
// read as cards.
namespace CsvMapping {

// How the rows under one header become contacts.
class Layout {
public:
    explicit Layout(const QStringList &header);
    ~Layout();

    // Set when no column of the header names a field: says which columns were found.
    const QString &refusal() const { return m_refusal; }
    MappedContact contact(const QStringList &row);
    // The columns that held something in a row read so far that no field or kept line takes.
    QStringList unkeptColumns() const;

private:
    QStringList m_header;
    QList<qsizetype> m_fieldColumn; // this program's own layout: each field's column, or -1
    std::unique_ptr<ForeignCsvLayout> m_foreign;
    QList<bool> m_filled; // own layout: columns that held something
    QString m_refusal;
};

struct Table {
    QList<MappedContact> contacts;
    // Set when no column of the header names a field: says which columns were found.
    QString refusal;
    QStringList unkept;
};

Table fromRows(const QList<QStringList> &rows);
// The header naming every field (its own CSV column); then one row per contact.
QStringList header();
QStringList row(const ContactRecord &record);

} // namespace CsvMapping
