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
// One row as write() gives it; startsFile: nothing comes before it in the file. A field that
// begins with a single quote is quoted too, so the quote is seen as part of the cell.
QByteArray writeRow(const QStringList &row, bool startsFile);

// A cell that a spreadsheet would run as a formula gets a single quote in front, which makes the
// spreadsheet show it as text: one that begins with = or @, a tab or a carriage return, or with +
// or - unless it is a plain number or phone number (digits, blanks and "+-()./" only: nothing to
// run, and "+41 79 000 45 67" stays as it is). A cell that already begins with single quotes
// followed by such a start gets one more, so that unguardFormula() gives every cell back as it was.
QString guardFormula(const QString &cell);
// The cell as it was before guardFormula(): one single quote less where guardFormula() added one.
QString unguardFormula(const QString &cell);
} // namespace Csv
