/*
 * Reads and writes comma-separated records and guards cells against spreadsheet formulas. Reader
 * takes lines from a LineReader and builds a record from them, pulling further lines while a
 * quoted field stays open; when such a record breaks, the lines it pulled go to a queue that
 * nextLine serves before the source, so they are read again as records. read() keeps every whole
 * record until all are seen, because one field that is not UTF-8 makes the whole file
 * Windows-1252. writeRow quotes what needs it, and write joins rows, telling only the first that
 * it starts the file.
 */
#include "exchange/Csv.h"

#include "exchange/TextDecoding.h"
#include "storage/Cp1252.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

bool needsQuotes(const QString &field)
{
    if (field.isEmpty())
        return false;
    if (field.front() == u'\'')
        return true;
    for (const QChar c : field)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return field.front().isSpace() || field.back().isSpace();
}

// Whether the text, past any single quotes at its start, begins as a formula would.
bool startsAsFormula(QStringView text)
{
    // Leading single quotes are skipped so that a cell already guarded still counts: "'=1" starts
    // as a formula, so guardFormula gives "''=1" and unguardFormula turns that back into "'=1".
    while (!text.isEmpty() && text.front() == u'\'')
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return true;
    // After + or -, any character other than digits and " +-()./" makes a formula: "+41 79 000 45
    // 67" stays plain, "-A1" does not, and a lone "+" is plain.
    if (first != u'+' && first != u'-')
        return false;
    for (const QChar c : text)
        if (!c.isDigit() && !QStringView(u" +-()./").contains(c))
            return true;
    return false;
}

} // namespace

namespace Csv {

QString guardFormula(const QString &cell)
{
    return startsAsFormula(cell) ? u'\'' + cell : cell;
}

QString unguardFormula(const QString &cell)
{
    // "'abc" is left alone, since guardFormula never adds a quote to text that does not start as a
    // formula.
    return cell.startsWith(u'\'') && startsAsFormula(cell) ? cell.sliced(1) : cell;
}

Reader::Reader(QIODevice *device, qint64 maxTotal) : m_source(device, kMaxRecordBytes, maxTotal) {}

Reader::Reader(const QByteArray &bytes) : m_source(bytes, kMaxRecordBytes) {}

bool Reader::nextLine(Line &line)
{
    // Lines put back by a broken record are served before any new line from the source, in file
    // order.
    if (!m_again.empty()) {
        line = std::move(m_again.front());
        m_again.pop_front();
        return true;
    }
    if (m_source.atEnd())
        return false;
    line.text = m_source.peek().toByteArray();
    line.end = m_source.peekEnd().toByteArray();
    line.truncated = m_source.truncated();
    m_source.take();
    line.number = m_source.lineNumber();
    return true;
}

bool Reader::next(Record &record)
{
    record = {};
    Line line;
    // Skips empty lines: no field started, none ended.
    do {
        if (!nextLine(line))
            return false;
    } while (line.text.isEmpty() && !line.truncated);
    record.line = line.number;

    QList<Line> taken; // the lines after the first, kept to be read again if the record breaks
    QByteArray field;
    qsizetype size = 0;
    bool spanned = false; // a quoted field ran past a line end
    const auto broken = [&](const QString &why) {
        record.fields.clear();
        record.error = why;
        // Pushed to the front in reverse, so the lines come back in file order ahead of anything
        // queued already; the first line is not put back and stands as the broken record.
        for (auto it = taken.rbegin(); it != taken.rend(); ++it)
            m_again.push_front(std::move(*it));
        return true;
    };
    if (line.truncated)
        return broken(QCoreApplication::translate("Csv", "the row is longer than %1")
                          .arg(QLocale::c().formattedDataSize(kMaxRecordBytes)));

    qsizetype i = 0;
    for (;;) {
        const QByteArray &text = line.text;
        const qsizetype n = text.size();
        if (i < n && text[i] == '"') {
            // A quoted field, to its closing quote; a doubled quote is one quote.
            ++i;
            for (;;) {
                const qsizetype quote = text.indexOf('"', i);
                if (quote < 0) {
                    field.append(QByteArrayView(text).sliced(i));
                    Line following;
                    if (!nextLine(following)) {
                        // With no line after, an open quote is lenient only on a line that has no
                        // line end, the file's last: a final "ab with no newline reads ab; the
                        // same after a line end, or after spanning lines, is broken.
                        if (spanned || !line.end.isEmpty())
                            return broken(QCoreApplication::translate(
                                "Csv", "a quote in the row is never closed"));
                        i = text.size(); // the file's last line, its quote left open: lenient
                        break;
                    }
                    spanned = true;
                    // The previous line's own end bytes go into the field, so a CRLF inside quotes
                    // stays CRLF; size counts only the pulled lines and their ends, against
                    // kMaxRecordBytes.
                    field.append(line.end);
                    size += following.text.size() + line.end.size();
                    taken.append(following);
                    line = std::move(following);
                    if (line.truncated || size > kMaxRecordBytes)
                        return broken(QCoreApplication::translate(
                            "Csv", "a quote in the row is never closed"));
                    i = 0;
                    continue;
                }
                field.append(QByteArrayView(text).sliced(i, quote - i));
                i = quote + 1;
                // An inner "" adds one quote and the scan goes on inside the field.
                if (i < text.size() && text[i] == '"') {
                    field.append('"');
                    ++i;
                    continue;
                }
                break;
            }
            const QByteArray &now = line.text;
            // Once the field has spanned lines, anything but a comma after the closing quote
            // breaks the record.
            if (spanned && i < now.size() && now[i] != ',')
                return broken(QCoreApplication::translate(
                    "Csv", "a quote in the row is not closed where a field ends"));
            // Text after a closing quote on the quote's own line belongs to the field.
            const qsizetype comma = now.indexOf(',', i);
            const qsizetype stop = comma < 0 ? now.size() : comma;
            field.append(QByteArrayView(now).sliced(i, stop - i));
            i = stop;
        } else {
            const qsizetype comma = text.indexOf(',', i);
            const qsizetype stop = comma < 0 ? n : comma;
            field.append(QByteArrayView(text).sliced(i, stop - i));
            i = stop;
        }
        record.fields.append(field);
        field.clear();
        // Past a comma that ends the line an empty last field is added: "a," gives ["a", ""].
        if (i < line.text.size()) {
            ++i; // the comma: another field follows, empty when the line ends here
            if (i == line.text.size()) {
                record.fields.append(QByteArray());
                break;
            }
            continue;
        }
        break;
    }
    // Only records that spanned lines are checked, against the field count of the first whole
    // record; m_columns is set only after this check, so that record is never checked against
    // itself.
    if (spanned && m_columns >= 0 && record.fields.size() > m_columns)
        return broken(
            QCoreApplication::translate("Csv", "a quote in the row takes in the lines after it"));
    if (m_columns < 0)
        m_columns = record.fields.size();
    return true;
}

bool isUtf8(const Record &record)
{
    for (const QByteArray &field : record.fields)
        if (!TextDecoding::isUtf8(field))
            return false;
    return true;
}

QStringList decode(const Record &record, bool utf8)
{
    QStringList out;
    out.reserve(record.fields.size());
    for (const QByteArray &field : record.fields)
        out.append(utf8 ? TextDecoding::decodeDefault(field) : Cp1252::decode(field));
    return out;
}

QList<QStringList> read(const QByteArray &bytes)
{
    QList<Record> records;
    // Decided over the whole file: one field that is not UTF-8 anywhere decodes every record as
    // Windows-1252, which is why every whole record is held until the end. Broken records are
    // dropped and do not count.
    bool utf8 = true;
    Reader reader(bytes);
    for (Record r; reader.next(r);) {
        if (!r.error.isEmpty())
            continue;
        utf8 = utf8 && isUtf8(r);
        records.append(std::move(r));
    }
    QList<QStringList> rows;
    for (const Record &r : records)
        rows.append(decode(r, utf8));
    return rows;
}

QByteArray writeRow(const QStringList &row, bool startsFile)
{
    QString text;
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            text.append(u',');
        const QString &field = row[i];
        // A row of one empty field is written "" so that it is not read as an empty line, and
        // a first field starting with U+FEFF is quoted so that it is not read as a BOM.
        const bool first = startsFile && i == 0;
        if (needsQuotes(field) || (row.size() == 1 && field.isEmpty()) ||
            (first && field.startsWith(QChar(0xFEFF)))) {
            text.append(u'"');
            // Inner quotes are doubled: a"b is written "a""b".
            text.append(QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")));
            text.append(u'"');
        } else {
            text.append(field);
        }
    }
    text.append(u"\r\n");
    return text.toUtf8();
}

QByteArray write(const QList<QStringList> &rows)
{
    QByteArray out;
    for (const QStringList &row : rows)
        out += writeRow(row, out.isEmpty());
    return out;
}

} // namespace Csv
