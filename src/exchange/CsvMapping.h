#pragma once

#include "exchange/ContactMapping.h"

#include <QList>
#include <QStringList>

// Between CSV rows and contacts. The header row decides: this program's own columns (the field
// names), or the layouts Google Contacts and Outlook export.
namespace CsvMapping {

struct Table {
    QList<MappedContact> contacts;
    // Set when no column of the header names a field: says which columns were found.
    QString refusal;
};

Table fromRows(const QList<QStringList> &rows);
// The header naming the fourteen fields; then one row per contact.
QStringList header();
QStringList row(const ContactRecord &record);

} // namespace CsvMapping
