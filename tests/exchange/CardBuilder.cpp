/*
 * Builds VCardProperty and VCard values in code for the exchange tests, turns properties back into
 * text for failure messages, and makes a phone-style vCard 3.0 byte string with a generated JPEG
 * photo.
 */
#include "CardBuilder.h"

#include <QRandomGenerator>

VCardProperty prop(const QString &name, const QStringList &components, const QStringList &params,
                   const QString &group)
{
    VCardProperty p;
    p.group = group;
    p.name = name;
    // Each parameter is split at its '=' and its value list at commas. ENCODING=b, in any case,
    // only sets the binary flag and is not kept as a parameter.
    for (const QString &param : params) {
        const qsizetype eq = param.indexOf(u'=');
        if (param.compare(u"ENCODING=b", Qt::CaseInsensitive) == 0)
            p.isBinary = true;
        else
            p.params.append({param.first(eq), param.sliced(eq + 1).split(u',')});
    }
    p.rawValue = components.join(u';');
    // A binary property keeps only its raw text, and its components stay empty.
    if (!p.isBinary)
        p.components = components;
    return p;
}

VCard card(const QList<VCardProperty> &properties)
{
    // Every card built here is version 4.0.
    return VCard{QStringLiteral("4.0"), properties};
}

QString shown(const VCardProperty &p)
{
    QString text = p.group.isEmpty() ? p.name : p.group + u'.' + p.name;
    for (const VCardParam &param : p.params)
        text += u';' + param.name + u'=' + param.values.join(u',');
    return text + u':' + p.components.join(u';');
}

QStringList shown(const QList<VCardProperty> &properties)
{
    QStringList out;
    for (const VCardProperty &p : properties)
        out.append(shown(p));
    return out;
}

QByteArray phoneCard(const QByteArray &family, const QByteArray &given, qsizetype photoBytes)
{
    // The photo starts with the JPEG start bytes and is filled from a fixed seed, so every run
    // builds the same card. A size under 4 still leaves those four bytes.
    QByteArray jpeg("\xFF\xD8\xFF\xE0", 4);
    QRandomGenerator random(42);
    while (jpeg.size() < photoBytes)
        jpeg.append(char(random.bounded(256)));
    const QByteArray photo = "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg.toBase64();
    QByteArray folded;
    // The photo line is cut into 74-character pieces, and each continuation starts with a space.
    // For example, 200 characters become lines of 74, 74 and 52, the last two prefixed by a space.
    for (qsizetype at = 0; at < photo.size(); at += 74)
        folded += (at == 0 ? "" : " ") + photo.mid(at, 74) + "\r\n";
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ";" + given + ";;;\r\nFN:" + given + " " +
           family + "\r\nTEL;TYPE=CELL:+48 600 000 000\r\n" + folded + "END:VCARD\r\n";
}
