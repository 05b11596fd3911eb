#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What changed between two versions of a contact file, field by field: the fields of the field
// table, then the kept card lines (a phone, a birthday, a group, ...) one by one.
namespace HistoryDiff {

struct Row {
    QString field; // its caption, or the card property's name in words
    QString then;
    QString now;
    bool operator==(const Row &) const = default;
};

// The rows of the fields that differ, in the order of the field table, then the card lines.
// A long value (a photo) is shown shortened.
QList<Row> rows(const QByteArray &then, const QByteArray &now);

} // namespace HistoryDiff
