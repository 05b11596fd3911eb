#pragma once

#include "exchange/VCard.h"

#include <QStringList>

// A property as one line of text, so a test table states what was read in a line:
// "item1.TEL;TYPE=cell,voice|555" (components after "|"), "PHOTO;TYPE=JPEG#AAAA" (binary).
inline QString describe(const VCardProperty &p)
{
    QString s = p.group.isEmpty() ? p.name : p.group + u'.' + p.name;
    for (const VCardParam &param : p.params)
        s += u';' + param.name + u'=' + param.values.join(u',');
    if (p.isBinary)
        return s + u'#' + p.rawValue;
    return s + u'|' + p.components.join(u'|');
}

inline QStringList describe(const VCard &card)
{
    QStringList lines;
    for (const VCardProperty &p : card.properties)
        lines.append(describe(p));
    return lines;
}

// One card around the given content lines.
inline QByteArray card(const QByteArray &version, const QByteArray &lines)
{
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + lines + "END:VCARD\r\n";
}
