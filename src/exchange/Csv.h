#pragma once

#include "exchange/LineReader.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <deque>
#include <limits>

class QIODevice;

// RFC 4180 comma-separated values: quoted fields, doubled quotes, line breaks inside quotes.
namespace Csv {

// The most text one record may take; a longer one is reported, never held.
inline constexpr qsizetype kMaxRecordBytes = qsizetype{16} * 1024 * 1024;

// One record of a file: its fields as bytes, quotes undone. A broken record has no fields and
// says why.
struct Record {
    QList<QByteArray> fields;
    int line = 0; // where it begins, 1-based
    QString error;
};

// The records of a file one at a time, in little memory. CRLF, LF or CR line ends; empty lines
// are skipped; a UTF-8 byte order mark is dropped and UTF-16 with one is read as UTF-8.
// A quoted field may hold line breaks. One whose quote is never closed, or closed where no field
// can end (text after the closing quote), or that gives its record more fields than the first
// record has, took lines that cannot continue a record: that record is reported broken, and the
// lines after the one it began on are read again as records of their own. A quote that is not
// closed on its own line is only lenient where it stays on that line ("a"b reads ab).
class Reader {
public:
    Reader(QIODevice *device, qint64 maxTotal = std::numeric_limits<qint64>::max());
    explicit Reader(const QByteArray &bytes);

    // The next record, whole or broken; false once the file is read.
    bool next(Record &record);
    // Why the file could not be read to its end (a read error, too large); empty when it was.
    const QString &error() const { return m_source.error(); }

private:
    struct Line {
        QByteArray text;
        QByteArray end;
        int number = 0;
        bool truncated = false;
    };
    bool nextLine(Line &line);

    LineReader m_source;
    std::deque<Line> m_again; // lines to be read again after a broken record
    qsizetype m_columns = -1; // fields of the first record
};

// Whether every field is text in UTF-8 (ASCII is); a file whose fields all are is UTF-8, any other
// is read as Windows-1252.
bool isUtf8(const Record &record);
QStringList decode(const Record &record, bool utf8);

// The whole records of the bytes, decoded as UTF-8 when the file is UTF-8, else Windows-1252;
// broken records are left out.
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
