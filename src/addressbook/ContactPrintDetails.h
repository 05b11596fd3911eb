#pragma once

#include "storage/ContactRecord.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class PrintTarget;

// What a contact's page prints beyond its fields: the details its kept card lines hold that have
// a value (nickname, birthday, anniversary, job title, the phones and e-mails the fields do not
// show, groups) and its photo. A contact without them prints as it always did.
struct PrintedDetails {
    struct Line {
        QString caption;
        QString value;
        bool operator==(const Line &) const = default;
    };
    QList<Line> lines;
    QImage photo; // null when there is none, or it is no picture

    static PrintedDetails of(const ContactRecord &record, const QStringList &extraLines);
};

namespace ContactPrintout {

// The longest side of the photo on paper: an inch and a half.
inline constexpr qreal kPhotoSide = 2160;

// Two lines per detail, as the fields print: "Caption:  value", then a line of five blanks.
void printDetailLines(PrintTarget &printer, const PrintedDetails &details);
// The photo at the right edge of the printable area, its top at y; nothing without one.
void drawPhoto(PrintTarget &printer, const PrintedDetails &details, qreal y);

} // namespace ContactPrintout
