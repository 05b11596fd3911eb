#include "exchange/ExtraLines.h"

#include "exchange/ContactMapping.h"

namespace {

bool isFrame(const QString &line)
{
    return line.isEmpty() || line.compare(u"BEGIN:VCARD", Qt::CaseInsensitive) == 0 ||
           line.compare(u"END:VCARD", Qt::CaseInsensitive) == 0 ||
           line.startsWith(u"VERSION:", Qt::CaseInsensitive);
}

} // namespace

namespace ExtraLines {

QStringList fromProperties(const QList<VCardProperty> &properties)
{
    if (properties.isEmpty())
        return {};
    // Kept as 4.0 lines in 4.0's own form: a photo from a 3.0 card becomes a data: URI, so the
    // kept line is the one a 4.0 export writes, and that export imported again keeps it alike.
    const QByteArray bytes =
        VCardWriter::write({VCardWriter::forVersion(VCard{QStringLiteral("4.0"), properties},
                                                    VCardWriter::Version::V4)},
                           VCardWriter::Version::V4);
    // Unfolded and split as bytes, each line decoded alone: the writer's text is whole UTF-8 and
    // its folds never split a character, so this is the text the whole decoded would give, for
    // less work than decoding a photo's folded lines and moving them about again.
    QByteArray unfolded = bytes;
    unfolded.replace("\r\n ", QByteArrayView());
    unfolded.replace("\r\n\t", QByteArrayView());
    QStringList lines;
    const QByteArrayView all(unfolded);
    for (qsizetype at = 0; at <= all.size();) {
        qsizetype end = all.indexOf("\r\n", at);
        if (end < 0)
            end = all.size();
        const QString line = QString::fromUtf8(all.sliced(at, end - at));
        if (!isFrame(line))
            lines.append(line);
        at = end + 2;
    }
    return lines;
}

QList<VCardProperty> toProperties(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // Plain lines, nearly every line a contact keeps, are taken one by one.
    if (std::optional<QList<VCardProperty>> plain = VCardReader::readPlainLines(lines))
        return std::move(*plain);
    const QString text = QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n") +
                         lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VCARD\r\n");
    const VCardReadResult read = VCardReader::read(text.toUtf8());
    return read.cards.isEmpty() ? QList<VCardProperty>() : read.cards.first().properties;
}

QString uidIn(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.startsWith(u"UID:", Qt::CaseInsensitive) ||
            line.startsWith(u"UID;", Qt::CaseInsensitive))
            return ContactMapping::uidOf(toProperties({line}));
    }
    return {};
}

} // namespace ExtraLines
