/*
 * Parses the header of a vCard content line, the part before the value. EndScanner finds the ":"
 * that ends it, fed text that grows as lines arrive. parse() splits the header on ";" outside
 * quotes and checks the group and name. It then reads each parameter's values and moves CHARSET
 * and ENCODING into the header's transfer fields instead of its parameters. encodeParamValue()
 * works the other way, escaping and quoting one value for writing.
 */
#include "exchange/VCardHeader.h"

#include "exchange/TextDecoding.h"

namespace {

using VCardHeader::Header;
using VCardHeader::Transfer;

bool isNameChar(char c)
{
    // ASCII letters, digits, '-' and '_' only.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool isName(QByteArrayView s)
{
    if (s.isEmpty())
        return false;
    for (const char c : s)
        if (!isNameChar(c))
            return false;
    return true;
}

// "a^nb" becomes "a", a newline, "b"; a '^' before any other character stays as it is.
QString undoCaret(const QString &value)
{
    if (!value.contains(u'^'))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        if (c == u'^' && (next == u'n' || next == u'N')) {
            out.append(u'\n');
            ++i;
        } else if (c == u'^' && next == u'^') {
            out.append(u'^');
            ++i;
        } else if (c == u'^' && next == u'\'') {
            out.append(u'"');
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

// The values of one parameter, from just after "=" (or the start of a bare one) to its end:
// items split on "," outside quotes; a quote opens only at an item's start and, left unclosed,
// counts as an ordinary character.
QStringList parseValues(QByteArrayView s, bool caretEscapes, bool splitQuoted)
{
    QStringList values;
    // So "X=" gives no values, while X="" gives one empty value.
    if (s.isEmpty())
        return values;
    qsizetype i = 0;
    while (true) {
        QByteArray item;
        bool quoted = false;
        // A quote counts only at an item's start and only when a closing quote follows.
        if (i < s.size() && s[i] == '"') {
            const qsizetype close = s.indexOf('"', i + 1);
            if (close >= 0) {
                // For "a,b"c,d the bytes after the closing quote join the item: the values are
                // "a,bc" and "d".
                item = s.sliced(i + 1, close - i - 1).toByteArray();
                quoted = true;
                i = close + 1;
            }
        }
        const qsizetype comma = s.indexOf(',', i);
        const qsizetype stop = comma < 0 ? s.size() : comma;
        item.append(s.sliced(i, stop - i));
        // Each item is decoded on its own: UTF-8 when valid, else Windows-1252.
        QString text = TextDecoding::decodeDefault(item);
        if (caretEscapes)
            text = undoCaret(text);
        // Only TYPE splits a quoted item: TYPE="work,voice" gives two values.
        if (quoted && splitQuoted)
            values.append(text.split(u','));
        else
            values.append(text);
        if (comma < 0)
            break;
        i = comma + 1;
    }
    return values;
}

// Takes an ENCODING or CHARSET parameter into the header's transfer fields; false when the
// parameter is to be kept.
bool takeTransfer(Header &h, const QString &name, const QStringList &values)
{
    if (name == u"CHARSET") {
        // Only the first value is kept; a CHARSET with no values is still taken, leaving the
        // charset empty.
        h.charset = values.value(0);
        return true;
    }
    // An ENCODING with several values, or one not listed below, stays as an ordinary parameter.
    if (name != u"ENCODING" || values.size() != 1)
        return false;
    const QString v = values.front().toUpper();
    if (v == u"QUOTED-PRINTABLE")
        h.transfer = Transfer::QuotedPrintable;
    else if (v == u"B" || v == u"BASE64")
        h.transfer = Transfer::Base64;
    else if (v == u"8BIT" || v == u"7BIT")
        h.transfer = Transfer::Plain;
    else
        return false;
    return true;
}

// A 2.1 bare parameter ("CELL", "QUOTED-PRINTABLE", "INLINE") as the named one it stands for.
QString bareParamName(const QString &value)
{
    const QString v = value.toUpper();
    if (v == u"QUOTED-PRINTABLE" || v == u"BASE64" || v == u"B" || v == u"8BIT" || v == u"7BIT")
        return QStringLiteral("ENCODING");
    if (v == u"INLINE" || v == u"URL" || v == u"CONTENT-ID" || v == u"CID")
        return QStringLiteral("VALUE");
    // Anything else, such as "CELL" or "HOME", is a TYPE.
    return QStringLiteral("TYPE");
}

} // namespace

namespace VCardHeader {

void EndScanner::feed(QByteArrayView line)
{
    // m_pos and m_end persist between calls, so each call is to pass the same text grown at its
    // end, and the scan resumes where it stopped.
    for (; m_end < 0 && m_pos < line.size(); ++m_pos) {
        const char c = line[m_pos];
        if (m_inQuote) {
            if (c == '"')
                m_inQuote = false;
        } else if (c == ':') {
            m_end = m_pos;
        } else if (c == '"' && (m_prev == '=' || m_prev == ',')) {
            m_inQuote = true;
        }
        m_prev = c;
    }
}

Header parse(QByteArrayView header, bool caretEscapes)
{
    Header h;
    // Split on ";" outside quoted values, with the same quote rule as EndScanner.
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    bool inQuote = false;
    char prev = 0;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const char c = header[i];
        if (inQuote) {
            if (c == '"')
                inQuote = false;
        } else if (c == ';') {
            parts.append(header.sliced(start, i - start));
            start = i + 1;
        } else if (c == '"' && (prev == '=' || prev == ',') && header.indexOf('"', i + 1) >= 0) {
            inQuote = true;
        }
        prev = c;
    }
    parts.append(header.sliced(start));

    // The name follows the last dot: "a.b.TEL" gives group "a.b" and name "TEL".
    const QByteArrayView fullName = parts.front().trimmed();
    const qsizetype dot = fullName.lastIndexOf('.');
    const QByteArrayView name = dot < 0 ? fullName : fullName.sliced(dot + 1);
    const QByteArrayView group = dot < 0 ? QByteArrayView() : fullName.first(dot);
    if (!isName(name))
        return h;
    for (const char c : group)
        if (!isNameChar(c) && c != '.')
            return h;
    h.valid = true;
    h.group = QString::fromLatin1(group);
    h.name = QString::fromLatin1(name).toUpper();

    for (qsizetype p = 1; p < parts.size(); ++p) {
        const QByteArrayView part = parts[p];
        const qsizetype eq = part.indexOf('=');
        QString paramName;
        QStringList values;
        if (eq < 0) {
            // Empty parts, as in ";;", are skipped.
            if (part.trimmed().isEmpty())
                continue;
            values = parseValues(part, caretEscapes, true);
            for (QString &v : values)
                v = v.trimmed();
            // Several bare values are TYPEs. A single one maps by its spelling, and ENCODING and
            // VALUE values are upper-cased so takeTransfer() recognises them.
            paramName = values.size() == 1 ? bareParamName(values.front()) : QStringLiteral("TYPE");
            if (paramName != u"TYPE")
                values = {values.front().toUpper()};
        } else {
            // Names are kept to the name characters, so that what the writer puts back is read
            // the same way (a quote in a name would start a quoted value).
            if (!isName(part.first(eq).trimmed())) {
                // One bad parameter name makes the whole header invalid.
                h.valid = false;
                return h;
            }
            paramName = QString::fromLatin1(part.first(eq).trimmed()).toUpper();
            values = parseValues(part.sliced(eq + 1), caretEscapes, paramName == u"TYPE");
        }
        if (!takeTransfer(h, paramName, values))
            h.params.append({paramName, values});
    }
    return h;
}

QByteArray encodeParamValue(const QString &value)
{
    QString v;
    v.reserve(value.size());
    // An empty value is quoted, so it reads back as one empty value rather than none.
    bool quote = value.isEmpty();
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'^') {
            v.append(u"^^");
        } else if (c == u'"') {
            v.append(u"^'");
        } else if (c == u'\r' || c == u'\n') {
            // CR LF becomes a single ^n, like a lone CR or LF.
            v.append(u"^n");
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
        } else {
            quote = quote || c == u':' || c == u';' || c == u',';
            v.append(c);
        }
    }
    const QByteArray bytes = v.toUtf8();
    // "a:b" is written quoted; "a^b" is written a^^b unquoted.
    return quote ? '"' + bytes + '"' : bytes;
}

} // namespace VCardHeader
