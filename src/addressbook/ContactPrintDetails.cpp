/*
 * Turns a contact's kept card lines into captioned detail lines and a photo, then prints them.
 * PrintedDetails::of parses the lines into properties once and walks them by name in a fixed
 * order: nickname, dates, job title, phones, e-mails, groups, photo. On the way it drops values
 * that are blank or that the record's fields already print. printDetailLines and drawPhoto then
 * write the result to a PrintTarget, and the caller chooses where the photo's top goes.
 */
#include "addressbook/ContactPrintDetails.h"

#include "addressbook/ContactPrintout.h"
#include "addressbook/PrintTarget.h"
#include "controls/ShownText.h"
#include "exchange/CardDate.h"
#include "exchange/ExtraLines.h"

#include <QCoreApplication>
#include <QRectF>

namespace {

// Strips a leading "tel:" in any letter case, so "TEL:+1 555" becomes "+1 555" and can match the
// number a field shows.
QString withoutTel(const QString &value)
{
    return value.startsWith(u"tel:", Qt::CaseInsensitive) ? value.sliced(4) : value;
}

// The kind a phone or e-mail is marked with, as the user named it: its label, else its type.
QString kindOf(const VCardProperty &p, const QList<VCardProperty> &all)
{
    // A label in the same property group wins over the type, as "item1.X-ABLABEL" does for
    // "item1.TEL". Group names compare without letter case, and the first matching label is used.
    if (!p.group.isEmpty())
        for (const VCardProperty &other : all)
            if (other.name == u"X-ABLABEL" &&
                other.group.compare(p.group, Qt::CaseInsensitive) == 0)
                return other.value();
    // The arrays are parallel: types[i] is shown as kindNames[i]. Their order sets priority, so a
    // number typed both CELL and WORK shows as "mobile".
    static const char *const types[] = {"CELL", "FAX", "PAGER", "WORK", "HOME"};
    static const char *const kindNames[] = {
        QT_TRANSLATE_NOOP("ContactPrintout", "mobile"), QT_TRANSLATE_NOOP("ContactPrintout", "fax"),
        QT_TRANSLATE_NOOP("ContactPrintout", "pager"), QT_TRANSLATE_NOOP("ContactPrintout", "work"),
        QT_TRANSLATE_NOOP("ContactPrintout", "home")};
    for (std::size_t i = 0; i < std::size(types); ++i)
        if (p.hasType(QString::fromLatin1(types[i])))
            return QCoreApplication::translate("ContactPrintout", kindNames[i]);
    // With no label and none of these types the kind is empty, so the caption stands alone.
    return {};
}

QString captioned(const char *caption, const QString &kind)
{
    const QString c = QCoreApplication::translate("ContactPrintout", caption);
    // For example, "Phone" with kind "work" gives "Phone (work)", and with an empty kind just
    // "Phone".
    return kind.isEmpty() ? c : QStringLiteral("%1 (%2)").arg(c, kind);
}

// The picture of a data: URI's base64, or a null one.
QImage pictureOf(const VCardProperty &p)
{
    const QString &raw = p.rawValue;
    const qsizetype comma = raw.indexOf(u',');
    // Only base64 data URIs are read: the part before the first comma must contain ";base64". Any
    // other value gives a null image, and so does data QImage cannot decode.
    if (!raw.startsWith(u"data:", Qt::CaseInsensitive) || comma < 0 ||
        !raw.first(comma).contains(QStringLiteral(";base64"), Qt::CaseInsensitive))
        return {};
    return QImage::fromData(QByteArray::fromBase64(raw.sliced(comma + 1).toLatin1()));
}

} // namespace

PrintedDetails PrintedDetails::of(const ContactRecord &record, const QStringList &extraLines)
{
    PrintedDetails out;
    // No kept lines means no detail lines and no photo.
    if (extraLines.isEmpty())
        return out;
    const QList<VCardProperty> props = ExtraLines::toProperties(extraLines);
    // Whitespace-only values add no line; kept values are cut to kMaxShownFieldChars.
    const auto add = [&out](const QString &caption, const QString &value) {
        if (!value.trimmed().isEmpty())
            out.lines.append({caption, ShownText::cut(value, kMaxShownFieldChars)});
    };
    // Visits properties with exactly this name in card order, so each repeated property gives its
    // own line.
    const auto each = [&props](const char *name, const auto &take) {
        for (const VCardProperty &p : props)
            if (p.name == QLatin1StringView(name))
                take(p);
    };
    each("NICKNAME", [&](const VCardProperty &p) {
        add(QCoreApplication::translate("ContactPrintout", "Nickname"),
            p.components.join(QStringLiteral(", ")));
    });
    for (const auto &dated :
         {std::pair{"BDAY", QT_TRANSLATE_NOOP("ContactPrintout", "Birthday")},
          std::pair{"ANNIVERSARY", QT_TRANSLATE_NOOP("ContactPrintout", "Anniversary")}})
        each(dated.first, [&, caption = dated.second](const VCardProperty &p) {
            // A date CardDate can read prints as it shows one; otherwise the raw value prints, so
            // an unreadable date is not lost.
            const CardDate date = CardDate::of(p);
            add(QCoreApplication::translate("ContactPrintout", caption),
                date.isValid() ? date.shown() : p.value());
        });
    each("TITLE", [&](const VCardProperty &p) {
        add(QCoreApplication::translate("ContactPrintout", "Job Title"), p.value());
    });
    // The phones and e-mails the fields do not show already.
    const QStringList shownPhones{record[ContactField::Phone], record[ContactField::MobilePhone],
                                  record[ContactField::Fax]};
    each("TEL", [&](const VCardProperty &p) {
        const QString number = withoutTel(p.value());
        // Compared as exact strings after "tel:" is stripped, so the same number written with
        // other spacing prints again.
        if (!shownPhones.contains(number))
            add(captioned(QT_TRANSLATE_NOOP("ContactPrintout", "Phone"), kindOf(p, props)), number);
    });
    each("EMAIL", [&](const VCardProperty &p) {
        // Also an exact, case-sensitive comparison with the e-mail field.
        if (p.value() != record[ContactField::Email])
            add(captioned(QT_TRANSLATE_NOOP("ContactPrintout", "Email"), kindOf(p, props)),
                p.value());
    });
    // Every CATEGORIES property feeds one "Groups" line; with none, the empty join is dropped by
    // add.
    QStringList groups;
    each("CATEGORIES", [&](const VCardProperty &p) { groups += p.components; });
    add(QCoreApplication::translate("ContactPrintout", "Groups"),
        groups.join(QStringLiteral(", ")));
    each("PHOTO", [&](const VCardProperty &p) {
        // The first photo that decodes is kept; a later one is tried only while the photo is still
        // null.
        if (out.photo.isNull())
            out.photo = pictureOf(p);
    });
    return out;
}

namespace ContactPrintout {

void printDetailLines(PrintTarget &printer, const PrintedDetails &details)
{
    for (const PrintedDetails::Line &line : details.lines) {
        printer.printLine(kFiveSpaces + line.caption + QStringLiteral(":  ") + line.value);
        // A blank line follows each detail, as it does each field.
        printer.printLine(kFiveSpaces);
    }
}

void drawPhoto(PrintTarget &printer, const PrintedDetails &details, qreal y)
{
    const QImage &photo = details.photo;
    if (photo.isNull() || photo.width() <= 0 || photo.height() <= 0)
        return;
    // Scales the longer side to kPhotoSide and keeps the aspect ratio: a 400×200 image gives scale
    // 5.4, so it prints 2160×1080.
    const qreal scale = kPhotoSide / std::max(photo.width(), photo.height());
    const qreal width = photo.width() * scale;
    const qreal height = photo.height() * scale;
    // Right-aligned: its right edge meets the printable area's right edge.
    const qreal left = printer.printableLeft() + printer.printableWidth() - width;
    printer.drawPicture(photo, QRectF(left, y, width, height));
}

} // namespace ContactPrintout
