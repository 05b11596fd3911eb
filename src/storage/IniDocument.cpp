#include "storage/IniDocument.h"

#include "storage/Cp1252.h"

#include <QtEndian>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Blanks around names and values are not part of them.
QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

// Line ends shared by every line that has one of these, instead of a copy per line.
const QByteArray kLf("\n");
const QByteArray kCrLf("\r\n");
const QByteArray kCr("\r");

QByteArray lineEndBytes(QByteArrayView eol)
{
    if (eol.isEmpty())
        return {};
    if (eol == kLf)
        return kLf;
    if (eol == kCrLf)
        return kCrLf;
    if (eol == kCr)
        return kCr;
    return eol.toByteArray();
}

// A value must stay on its own line: a line break written into it would start a new line,
// perhaps a section line, and change the file's structure.
QString flattened(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // CR LF is one break; the LF below writes its blank
        out.append((c == u'\r' || c == u'\n') ? QChar(u' ') : c);
    }
    return out;
}

QString unquoted(const QString &v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

// Names differing in length never match: case folding keeps each UTF-16 unit count, so the
// cheap length test spares the comparison for almost every line looked at.
bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument doc;
    QByteArrayView body(bytes);
    if (body.startsWith(kUtf16LeBom)) {
        doc.m_encoding = IniEncoding::Utf16LeBom;
        body = body.sliced(kUtf16LeBom.size());
        if (body.size() % 2 != 0) {
            doc.m_trailer = body.last(1).toByteArray();
            body.chop(1);
        }
    } else if (body.startsWith(kUtf8Bom)) {
        doc.m_encoding = IniEncoding::Utf8Bom;
        body = body.sliced(kUtf8Bom.size());
    }

    const qsizetype unit = doc.m_encoding == IniEncoding::Utf16LeBom ? 2 : 1;
    const auto isUnit = [&](qsizetype pos, char c) {
        return body[pos] == c && (unit == 1 || body[pos + 1] == '\0');
    };
    // Lines point into the file's bytes, kept whole, until one is changed.
    doc.m_source = bytes;
    const qsizetype base = body.data() - bytes.constData();
    QString text; // one decoding buffer for every line
    const auto addLine = [&](qsizetype begin, qsizetype end, qsizetype eolEnd) {
        Line line;
        qsizetype contentEnd = end;
        if (eolEnd > end && contentEnd - begin >= unit && isUnit(contentEnd - unit, '\r'))
            contentEnd -= unit;
        line.from = base + begin;
        line.size = contentEnd - begin;
        line.eol = lineEndBytes(body.sliced(contentEnd, eolEnd - contentEnd));
        decodeInto(doc.m_encoding, body.sliced(begin, line.size), text);
        classify(line, text);
        doc.m_lines.append(std::move(line));
    };

    // Lines end at line feeds (a CR before one is part of the line end); a file without any
    // line feed ends its lines at carriage returns, as old Mac files do and as Windows reads them.
    qsizetype lineFeeds = 0;
    qsizetype carriageReturns = 0;
    for (qsizetype pos = 0; pos < body.size(); pos += unit) {
        lineFeeds += isUnit(pos, '\n');
        carriageReturns += isUnit(pos, '\r');
    }
    const bool hasLineFeed = lineFeeds > 0;
    doc.m_crOnly = !hasLineFeed && carriageReturns > 0;
    const char lineEnd = hasLineFeed ? '\n' : '\r';
    doc.m_lines.reserve((hasLineFeed ? lineFeeds : carriageReturns) + 1);

    qsizetype begin = 0;
    for (qsizetype pos = 0; pos < body.size(); pos += unit) {
        if (isUnit(pos, lineEnd)) {
            if (hasLineFeed) {
                addLine(begin, pos, pos + unit);
            } else {
                addLine(begin, pos, pos);
                doc.m_lines.last().eol = lineEndBytes(body.sliced(pos, unit)); // the CR itself
            }
            begin = pos + unit;
        }
    }
    if (begin < body.size())
        addLine(begin, body.size(), body.size());
    return doc;
}

QByteArrayView IniDocument::rawOf(const Line &line) const
{
    return line.from < 0 ? QByteArrayView(line.raw)
                         : QByteArrayView(m_source).sliced(line.from, line.size);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    if (m_encoding == IniEncoding::Utf16LeBom)
        out += kUtf16LeBom;
    else if (m_encoding == IniEncoding::Utf8Bom)
        out += kUtf8Bom;
    for (const Line &line : m_lines) {
        out += rawOf(line);
        out += line.eol;
    }
    out += m_trailer;
    return out;
}

void IniDocument::classify(Line &line, QStringView text)
{
    const QStringView t = trimmedView(text);
    line.name.clear();
    line.value.clear();
    line.hasEquals = false;
    if (t.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (t.front() == u';') {
        line.kind = Kind::Comment;
    } else if (t.front() == u'[') {
        // The name ends at the first "]"; what follows it is ignored. Without a "]" the name
        // runs to the end of the line.
        line.kind = Kind::Section;
        const qsizetype close = t.indexOf(u']', 1);
        line.name = trimmed(t.sliced(1, (close < 0 ? t.size() : close) - 1));
    } else {
        // A line without "=" is a key without a value.
        line.kind = Kind::Entry;
        const qsizetype eq = t.indexOf(u'=');
        if (eq < 0) {
            line.name = t.toString();
        } else {
            line.hasEquals = true;
            line.name = trimmed(t.first(eq));
            line.value = trimmed(t.sliced(eq + 1));
        }
    }
}

IniDocument::Range IniDocument::findSection(QStringView section) const
{
    // The first section of the name counts; a later one of the same name is never looked at.
    Range range;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Kind::Section)
            continue;
        if (range.first >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(m_lines[i].name, section))
            range.first = i;
    }
    if (range.first >= 0)
        range.end = m_lines.size();
    return range;
}

qsizetype IniDocument::findKey(const Range &range, QStringView key) const
{
    for (qsizetype i = range.first + 1; i < range.end; ++i) {
        if (m_lines[i].kind == Kind::Entry && sameName(m_lines[i].name, key))
            return i;
    }
    return -1;
}

QString IniDocument::value(const QString &section, const QString &key) const
{
    const Range range = findSection(trimmedView(section));
    if (range.first < 0)
        return {};
    const qsizetype at = findKey(range, trimmedView(key));
    if (at < 0)
        return {};
    return unquoted(m_lines[at].value);
}

QString IniDocument::readBack(const QString &value)
{
    return unquoted(trimmed(flattened(value)));
}

QString IniDocument::oneLine(const QString &value)
{
    return flattened(value);
}

void IniDocument::removeSection(const QString &section)
{
    const Range range = findSection(trimmedView(section));
    if (range.first >= 0)
        m_lines.remove(range.first, range.end - range.first);
}

void IniDocument::removeKey(const QString &section, const QString &key)
{
    const Range range = findSection(trimmedView(section));
    if (range.first < 0)
        return;
    const qsizetype at = findKey(range, trimmed(flattened(key)));
    if (at >= 0)
        m_lines.remove(at);
}

QStringList IniDocument::sectionEntries(const QString &section) const
{
    QStringList entries;
    const Range range = findSection(trimmedView(section));
    for (qsizetype i = range.first + 1; range.first >= 0 && i < range.end; ++i) {
        const Line &line = m_lines[i];
        if (line.kind != Kind::Entry)
            continue;
        entries.append(line.hasEquals ? line.name + u'=' + line.value : line.name);
    }
    return entries;
}

QStringList IniDocument::sectionKeys(const QString &section) const
{
    QStringList keys;
    const Range range = findSection(trimmedView(section));
    // Only lines with a value part name a key, as GetPrivateProfileString lists them; a line
    // without "=" is left out (sectionEntries still lists it bare).
    for (qsizetype i = range.first + 1; range.first >= 0 && i < range.end; ++i) {
        if (m_lines[i].kind == Kind::Entry && m_lines[i].hasEquals)
            keys.append(m_lines[i].name);
    }
    return keys;
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString sec = trimmed(flattened(section));
    const QString k = trimmed(flattened(key));
    const QString v = flattened(value);
    if (m_encoding == IniEncoding::Ansi &&
        !(Cp1252::canEncode(sec) && Cp1252::canEncode(k) && Cp1252::canEncode(v)))
        convertToUtf16();

    const Range range = findSection(sec);
    if (range.first >= 0) {
        const qsizetype at = findKey(range, k);
        if (at >= 0) {
            // Only the value changes; the key keeps its spelling in the file.
            Line &line = m_lines[at];
            line = makeLine(line.name + u'=' + v, line.eol);
            return;
        }
    }

    // A new key goes after the last non-blank line of its section; a new section at the end.
    qsizetype pos = m_lines.size();
    if (range.first >= 0) {
        pos = range.end;
        while (pos - 1 > range.first && m_lines[pos - 1].kind == Kind::Blank)
            --pos;
    }
    if (pos > 0 && m_lines[pos - 1].eol.isEmpty())
        m_lines[pos - 1].eol = lineEnd();
    if (range.first < 0)
        m_lines.insert(pos++, makeLine(u'[' + sec + u']', lineEnd()));
    m_lines.insert(pos, makeLine(k + u'=' + v, lineEnd()));
}

IniDocument::Line IniDocument::makeLine(const QString &text, const QByteArray &eol) const
{
    Line line;
    line.raw = encode(text);
    line.eol = eol;
    classify(line, text);
    return line;
}

QByteArray IniDocument::lineEnd() const
{
    // A file whose lines end at carriage returns gets its new lines ended the same way: a line
    // feed would make the whole file one line at the next read.
    return encode(m_crOnly ? QStringLiteral("\r") : QStringLiteral("\r\n"));
}

QByteArray IniDocument::encode(IniEncoding encoding, const QString &text)
{
    switch (encoding) {
    case IniEncoding::Ansi:
        // setValue converts the document before any text that does not fit arrives here.
        return Cp1252::encode(text).value_or(QByteArray());
    case IniEncoding::Utf8Bom:
        return text.toUtf8();
    case IniEncoding::Utf16LeBom: {
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
        return bytes;
    }
    }
    return {};
}

void IniDocument::decodeInto(IniEncoding encoding, QByteArrayView raw, QString &text)
{
    if (encoding == IniEncoding::Ansi) {
        Cp1252::decodeInto(raw, text);
        return;
    }
    text = decode(encoding, raw.toByteArray());
}

QString IniDocument::decode(IniEncoding encoding, const QByteArray &raw)
{
    switch (encoding) {
    case IniEncoding::Ansi:
        return Cp1252::decode(raw);
    case IniEncoding::Utf8Bom:
        return QString::fromUtf8(raw);
    case IniEncoding::Utf16LeBom: {
        QString text(raw.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(raw.constData(), text.size(), text.data());
        return text;
    }
    }
    return {};
}

void IniDocument::convertToUtf16()
{
    // Windows-1252 decodes losslessly, so every line, understood or not, survives the change.
    for (Line &line : m_lines) {
        line.raw = encode(IniEncoding::Utf16LeBom, decode(rawOf(line).toByteArray()));
        line.from = -1;
        line.eol = encode(IniEncoding::Utf16LeBom, decode(line.eol));
    }
    m_encoding = IniEncoding::Utf16LeBom;
}
