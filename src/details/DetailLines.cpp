/*
 * Converts between one stored line and one vCard property by passing a single line or property
 * through ExtraLines, and moves photo image bytes into and out of a PHOTO property. It also turns
 * Apple's X-ABLABEL text into the labels the details use.
 */
#include "details/DetailLines.h"

#include "exchange/ExtraLines.h"

namespace DetailLines {

VCardProperty parse(const QString &line)
{
    // Anything other than exactly one property, none or several, gives an empty property.
    const QList<VCardProperty> read = ExtraLines::toProperties({line});
    return read.size() == 1 ? read.first() : VCardProperty{};
}

QList<VCardProperty> parseAll(const QStringList &lines)
{
    QList<VCardProperty> out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out.append(parse(line));
    return out;
}

QString lineOf(const VCardProperty &property)
{
    // An empty string when no line comes back.
    return ExtraLines::fromProperties({property}).value(0);
}

QByteArray photoBytes(const VCardProperty &property)
{
    const QString &raw = property.isBinary ? property.rawValue : property.value();
    // A data: URI is decoded only if ";base64" ends the part before the comma:
    // "data:image/png;base64,AAAA" decodes "AAAA", while a data: URI with no base64 marker gives
    // no bytes.
    if (raw.startsWith(u"data:", Qt::CaseInsensitive)) {
        const qsizetype comma = raw.indexOf(u',');
        if (comma < 0 || !raw.left(comma).endsWith(u";base64", Qt::CaseInsensitive))
            return {};
        return QByteArray::fromBase64(raw.sliced(comma + 1).toLatin1());
    }
    // Binary text with no data: prefix is taken as plain base64.
    if (property.isBinary)
        return QByteArray::fromBase64(raw.toLatin1());
    return {};
}

VCardProperty photoProperty(const QByteArray &image)
{
    QString type = QStringLiteral("image/jpeg");
    // The type is sniffed from the leading bytes of the image; anything that is not PNG or GIF is
    // written as JPEG.
    if (image.startsWith("\x89PNG"))
        type = QStringLiteral("image/png");
    else if (image.startsWith("GIF8"))
        type = QStringLiteral("image/gif");
    VCardProperty p;
    p.name = QStringLiteral("PHOTO");
    p.isBinary = true;
    p.rawValue =
        QStringLiteral("data:%1;base64,%2").arg(type, QString::fromLatin1(image.toBase64()));
    return p;
}

QString labelText(const QString &abLabel)
{
    QString text = abLabel;
    // The text between the four-character markers stays as the label when the wrapped name is none
    // of the known ones.
    if (text.startsWith(u"_$!<") && text.endsWith(u">!$_"))
        text = text.sliced(4, text.size() - 8);
    static const QList<std::pair<QString, QString>> kApple = {
        {QStringLiteral("Mobile"), QStringLiteral("cell")},
        {QStringLiteral("Home"), QStringLiteral("home")},
        {QStringLiteral("Work"), QStringLiteral("work")},
        {QStringLiteral("Other"), QStringLiteral("other")},
        {QStringLiteral("HomeFAX"), QStringLiteral("fax")},
        {QStringLiteral("WorkFAX"), QStringLiteral("fax")},
    };
    // Compared on the whole wrapped form, so "_$!<Mobile>!$_" gives "cell", but a bare "Mobile"
    // stays "Mobile".
    for (const auto &[apple, ours] : kApple)
        if (abLabel == QStringLiteral("_$!<%1>!$_").arg(apple))
            return ours;
    return text;
}

} // namespace DetailLines
