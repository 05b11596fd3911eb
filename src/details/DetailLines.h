#pragma once

#include "exchange/VCard.h"

#include <QList>
#include <QString>
#include <QStringList>

// The kept lines of one contact, one property each, for reading and editing them one at a time.
namespace DetailLines {

// The property of one stored line; a line that is no content line gives a property without a
// name, which nothing selects.
VCardProperty parse(const QString &line);
QList<VCardProperty> parseAll(const QStringList &lines);
// The stored line of one property.
QString lineOf(const VCardProperty &property);

// A photo's image bytes from a PHOTO property (a data: URI or base64 text); empty for a photo
// that is only named by its address.
QByteArray photoBytes(const VCardProperty &property);
// The PHOTO property holding the image bytes as a data: URI of their type.
VCardProperty photoProperty(const QByteArray &image);

// The label Apple's "itemN.X-ABLABEL" gives: "_$!<Mobile>!$_" is "cell", a plain text itself.
QString labelText(const QString &abLabel);

} // namespace DetailLines
