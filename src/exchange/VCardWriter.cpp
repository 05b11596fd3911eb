#include "exchange/VCard.h"

#include "exchange/VCardHeader.h"
#include "exchange/VCardValue.h"

namespace {

constexpr qsizetype kLineOctets = 75;

// Appends a content line folded at 75 octets: each continuation starts with a blank, and no cut
// falls inside a UTF-8 sequence.
void appendFolded(QByteArray &out, QByteArrayView line)
{
    qsizetype start = 0;
    qsizetype room = kLineOctets;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.sliced(start, cut - start));
        out.append("\r\n ");
        start = cut;
        room = kLineOctets - 1;
    }
    out.append(line.sliced(start));
    out.append("\r\n");
}

// ENCODING and CHARSET describe bytes the writer chooses itself (UTF-8, base64 marked by
// ENCODING=b); the ones the reader would take as such are left out.
bool describesBytes(const VCardParam &param)
{
    if (param.name.compare(u"CHARSET", Qt::CaseInsensitive) == 0)
        return true;
    if (param.name.compare(u"ENCODING", Qt::CaseInsensitive) != 0 || param.values.size() != 1)
        return false;
    const QString v = param.values.front().toUpper();
    return v == u"QUOTED-PRINTABLE" || v == u"B" || v == u"BASE64" || v == u"8BIT" || v == u"7BIT";
}

void appendProperty(QByteArray &out, const VCardProperty &p)
{
    // The line goes straight into the output; only a line longer than a content line may be
    // is taken back out and folded.
    const qsizetype start = out.size();
    if (!p.group.isEmpty()) {
        out += p.group.toUtf8();
        out += '.';
    }
    const QString name = p.name.toUpper();
    out += name.toUtf8();
    QList<VCardParam> params;
    params.reserve(p.params.size());
    for (const VCardParam &param : p.params) {
        if (describesBytes(param))
            continue;
        params.append({param.name.toUpper(), param.values});
        out += ';';
        out += params.back().name.toUtf8();
        out += '=';
        for (qsizetype i = 0; i < param.values.size(); ++i) {
            if (i > 0)
                out += ',';
            out += VCardHeader::encodeParamValue(param.values[i]);
        }
    }
    if (p.isBinary) {
        if (!VCardValue::isDataUri(name, params, p.rawValue))
            out += ";ENCODING=b";
        out += ':';
        out += p.rawValue.toUtf8();
    } else {
        QString value = VCardValue::join(p.components, VCardValue::kindOf(name, params));
        if (VCardValue::isDataUri(name, params, value))
            value.prepend(u'\\');
        out += ':';
        out += value.toUtf8();
    }
    if (out.size() - start > kLineOctets) {
        const QByteArray line = out.sliced(start);
        out.truncate(start);
        appendFolded(out, line);
    } else {
        out += "\r\n";
    }
}

} // namespace

namespace VCardWriter {

void append(QByteArray &out, const VCard &card, Version version)
{
    out += "BEGIN:VCARD\r\n";
    out += version == Version::V3 ? "VERSION:3.0\r\n" : "VERSION:4.0\r\n";
    for (const VCardProperty &p : card.properties)
        appendProperty(out, p);
    out += "END:VCARD\r\n";
}

QByteArray write(const QList<VCard> &cards, Version version)
{
    QByteArray out;
    for (const VCard &card : cards)
        append(out, card, version);
    return out;
}

} // namespace VCardWriter
