#include "exchange/VCard.h"

#include "exchange/CardDate.h"
#include "exchange/VCardHeader.h"
#include "exchange/VCardValue.h"

#include <algorithm>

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

bool isMedia(const QString &name)
{
    return name == u"PHOTO" || name == u"LOGO" || name == u"SOUND" || name == u"KEY";
}

bool namedParam(const VCardParam &param, QStringView name)
{
    return param.name.compare(name, Qt::CaseInsensitive) == 0;
}

// The media type a 3.0 TYPE names ("JPEG" of a PHOTO: image/jpeg); without one, the kind the
// base64 data's first bytes show for the usual pictures.
QString mediaTypeOf(const VCardProperty &p)
{
    for (const VCardParam &param : p.params) {
        if (!namedParam(param, u"TYPE") || param.values.isEmpty())
            continue;
        QString type = param.values.front().toLower();
        if (type.contains(u'/'))
            return type;
        if (p.name == u"KEY")
            return type == u"pgp"    ? QStringLiteral("application/pgp-keys")
                   : type == u"x509" ? QStringLiteral("application/pkix-cert")
                                     : QStringLiteral("application/") + type;
        if (p.name == u"SOUND")
            return QStringLiteral("audio/") + type;
        return QStringLiteral("image/") + (type == u"jpg" ? QStringLiteral("jpeg") : type);
    }
    if (p.rawValue.startsWith(u"/9j/"))
        return QStringLiteral("image/jpeg");
    if (p.rawValue.startsWith(u"iVBORw0KGgo"))
        return QStringLiteral("image/png");
    if (p.rawValue.startsWith(u"R0lGOD"))
        return QStringLiteral("image/gif");
    return QStringLiteral("application/octet-stream");
}

// 3.0's base64 value with its format in TYPE, as a 4.0 data: URI.
void toDataUri(VCardProperty &p)
{
    const QString uri = QStringLiteral("data:%1;base64,%2").arg(mediaTypeOf(p), p.rawValue);
    p.params.removeIf([](const VCardParam &param) {
        return namedParam(param, u"TYPE") ||
               (namedParam(param, u"VALUE") && param.values.size() == 1 &&
                param.values.front().compare(u"BINARY", Qt::CaseInsensitive) == 0);
    });
    p.rawValue = uri;
}

// A 4.0 data: URI holding base64, as 3.0's base64 value with its format in TYPE. A URI that is
// not base64 stays as it is.
void toBase64(VCardProperty &p)
{
    const qsizetype comma = p.rawValue.indexOf(u',');
    if (comma < 0)
        return;
    const QStringList header = p.rawValue.sliced(5, comma - 5).split(u';');
    if (!header.sliced(1).contains(QStringLiteral("base64"), Qt::CaseInsensitive))
        return;
    const QString mediaType = header.front().trimmed();
    const bool typed = std::any_of(p.params.cbegin(), p.params.cend(), [](const VCardParam &param) {
        return namedParam(param, u"TYPE");
    });
    p.params.removeIf([](const VCardParam &param) { return namedParam(param, u"VALUE"); });
    const qsizetype slash = mediaType.indexOf(u'/');
    if (!typed && slash > 0 && mediaType != u"application/octet-stream")
        p.params.append({QStringLiteral("TYPE"), {mediaType.sliced(slash + 1).toUpper()}});
    p.rawValue = p.rawValue.sliced(comma + 1);
}

bool hasValueParam(const VCardProperty &p, QStringView value)
{
    return std::any_of(p.params.cbegin(), p.params.cend(), [value](const VCardParam &param) {
        return namedParam(param, u"VALUE") && param.values.size() == 1 &&
               param.values.front().compare(value, Qt::CaseInsensitive) == 0;
    });
}

bool isDateProperty(const QString &name)
{
    return name == u"BDAY" || name == u"ANNIVERSARY" || name == u"X-ANNIVERSARY";
}

// A birthday or anniversary in the version's own form ("19850315", "--0315" in 4.0;
// "1985-03-15", "--03-15" in 3.0), a year Apple marks as none taken out. A value with a time, a
// text ("circa 1800") or anything else that is no plain date stays as it came.
void settleDate(VCardProperty &p, VCardWriter::Version version)
{
    const QString value = p.value();
    if (p.isBinary || hasValueParam(p, u"text") || value.contains(u'T'))
        return;
    const CardDate date = CardDate::of(p);
    if (!date.isValid())
        return;
    p.params.removeIf([](const VCardParam &param) {
        return namedParam(param, u"X-APPLE-OMIT-YEAR") ||
               (namedParam(param, u"VALUE") && param.values.size() == 1 &&
                param.values.front().compare(u"date", Qt::CaseInsensitive) == 0);
    });
    const QString text =
        date.text(version == VCardWriter::Version::V3 ? CardDate::Form::V3 : CardDate::Form::V4);
    p.components = {text};
    p.rawValue = text;
}

// A 4.0 "tel:" URI as the plain number 3.0 cards carry.
void toPlainNumber(VCardProperty &p)
{
    if (!hasValueParam(p, u"uri") || !p.value().startsWith(u"tel:", Qt::CaseInsensitive))
        return;
    p.params.removeIf([](const VCardParam &param) { return namedParam(param, u"VALUE"); });
    const QString number = p.value().sliced(4);
    p.components = {number};
    p.rawValue = number;
}

// 4.0's PREF=1 as the TYPE=pref 3.0 knows; a lower preference, which 3.0 cannot say, stays.
void toPrefType(VCardProperty &p)
{
    const qsizetype before = p.params.size();
    p.params.removeIf([](const VCardParam &param) {
        return namedParam(param, u"PREF") && param.values == QStringList{QStringLiteral("1")};
    });
    if (p.params.size() == before || p.hasType(QStringLiteral("PREF")))
        return;
    for (VCardParam &param : p.params)
        if (namedParam(param, u"TYPE")) {
            param.values.append(QStringLiteral("pref"));
            return;
        }
    p.params.append({QStringLiteral("TYPE"), {QStringLiteral("pref")}});
}

bool hasProperty(const VCard &card, QStringView name)
{
    return std::any_of(card.properties.cbegin(), card.properties.cend(),
                       [name](const VCardProperty &p) { return p.name == name; });
}

// The wedding day: ANNIVERSARY is 4.0's; 3.0 writers (Apple, Evolution) use X-ANNIVERSARY. One
// already there under the other name is left as it is.
void renameAnniversary(VCard &card, VCardWriter::Version version)
{
    const QString from = version == VCardWriter::Version::V3 ? QStringLiteral("ANNIVERSARY")
                                                             : QStringLiteral("X-ANNIVERSARY");
    const QString to = version == VCardWriter::Version::V3 ? QStringLiteral("X-ANNIVERSARY")
                                                           : QStringLiteral("ANNIVERSARY");
    if (hasProperty(card, to))
        return;
    for (VCardProperty &p : card.properties)
        if (p.name == from && p.group.isEmpty())
            p.name = to;
}

} // namespace

namespace VCardWriter {

VCard forVersion(const VCard &card, Version version)
{
    VCard out = card;
    renameAnniversary(out, version);
    for (VCardProperty &p : out.properties) {
        if (isDateProperty(p.name))
            settleDate(p, version);
        if (version == Version::V3 && (p.name == u"TEL" || p.name == u"EMAIL" || p.name == u"ADR" ||
                                       p.name == u"URL" || p.name == u"IMPP"))
            toPrefType(p);
        if (version == Version::V3 && p.name == u"TEL")
            toPlainNumber(p);
        if (!p.isBinary || !isMedia(p.name.toUpper()))
            continue;
        const bool dataUri = VCardValue::isDataUri(p.name.toUpper(), p.params, p.rawValue);
        if (version == Version::V4 && !dataUri)
            toDataUri(p);
        else if (version == Version::V3 && dataUri)
            toBase64(p);
    }
    return out;
}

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
