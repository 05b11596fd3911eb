#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// RFC 4180 comma-separated values: quoted fields, doubled quotes, line breaks inside quotes.
namespace Csv {
// UTF-8 with or without BOM, else Windows-1252; CRLF, LF or CR line ends. Empty lines are skipped.
QList<QStringList> read(const QByteArray &bytes);
// UTF-8 without BOM, CRLF after each row; a field is quoted when it holds a comma, a quote, a line
// break, or blanks at its ends.
QByteArray write(const QList<QStringList> &rows);
// One row as write() gives it; startsFile: nothing comes before it in the file.
QByteArray writeRow(const QStringList &row, bool startsFile);
} // namespace Csv
