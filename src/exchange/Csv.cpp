#include "exchange/Csv.h"

#include "exchange/TextDecoding.h"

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
    while (!text.isEmpty() && text.front() == u'\'')
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return true;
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
    return cell.startsWith(u'\'') && startsAsFormula(cell) ? cell.sliced(1) : cell;
}

QList<QStringList> read(const QByteArray &bytes)
{
    const QString text = TextDecoding::decodeDefault(TextDecoding::toUtf8(bytes));
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool fieldStarted = false; // an empty line (no field started, none ended) is no row
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto endRow = [&] {
        if (fieldStarted || !row.isEmpty()) {
            row.append(field);
            rows.append(row);
        }
        row.clear();
        field.clear();
        fieldStarted = false;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == u'"' && field.isEmpty() && !fieldStarted) {
            // A quoted field runs to the next lone quote; an unclosed one takes the rest.
            fieldStarted = true;
            for (++i; i < n; ++i) {
                if (text[i] != u'"') {
                    field.append(text[i]);
                } else if (i + 1 < n && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (c == u',') {
            row.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            field.append(c);
            fieldStarted = true;
        }
        ++i;
    }
    endRow();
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
