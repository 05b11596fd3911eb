/*
 * Prints contacts as a four-column table, one row each. The caller makes a ContactListPrintout on
 * a PrintTarget and calls add for each contact. add starts a page, with title, page number and
 * caption row, on the first call and whenever the next row might not fit. printRow then places
 * each cell at its column start, cut to its width. The tallest row seen so far drives the
 * page-break test, and rows follow the printer's current y from call to call.
 */
#include "addressbook/ContactPrintList.h"

#include <QCoreApplication>

#include "addressbook/PrintTarget.h"

#include <algorithm>

namespace {

// Where each column starts, as parts of the printable width.
constexpr qreal kColumnStarts[] = {0, 0.27, 0.55, 0.82};
// The blank between two columns.
constexpr qreal kColumnGap = 120;
// A cell is cut to this many characters before it is measured: no column holds more.
constexpr qsizetype kMostCharacters = 160;

// Trims each part and drops empty ones before joining with ", ": {"555", " "} gives "555", and
// all-empty parts give "".
QString joined(const QStringList &parts)
{
    QStringList filled;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            filled.append(p.trimmed());
    return filled.join(QStringLiteral(", "));
}

// The text cut with "…" to fit the width, or as it is when it fits.
QString fitted(const PrintTarget &printer, QString text, qreal width)
{
    // Line feeds would break the row, so they become blanks.
    text.replace(u'\n', u' ');
    // A text over kMostCharacters is cut and always gets the ellipsis without measuring the whole
    // text; a shorter one that fits is returned unchanged.
    if (text.size() > kMostCharacters)
        text.truncate(kMostCharacters);
    else if (printer.textWidth(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // Drops one character at a time until the text plus "…" fits; if even "…" alone is too wide,
    // the text empties and the result is "…".
    while (!text.isEmpty() && printer.textWidth(text + ellipsis) > width)
        text.chop(1);
    return text.trimmed() + ellipsis;
}

} // namespace

ContactListPrintout::ContactListPrintout(PrintTarget &printer) : m_printer(printer) {}

QStringList ContactListPrintout::captions()
{
    return {QCoreApplication::translate("ContactPrintout", "Name"),
            QCoreApplication::translate("ContactPrintout", "Phones"),
            QCoreApplication::translate("ContactPrintout", "Email"),
            QCoreApplication::translate("ContactPrintout", "Town")};
}

QStringList ContactListPrintout::cellsOf(const ContactRecord &c)
{
    // Name and surname are joined by a blank, then trimmed, so a surname alone prints without a
    // leading blank.
    return {joined({c[ContactField::Name] + u' ' + c[ContactField::Surname]}),
            joined({c[ContactField::Phone], c[ContactField::MobilePhone]}),
            c[ContactField::Email].trimmed(), c[ContactField::Town].trimmed()};
}

void ContactListPrintout::add(const ContactRecord &contact)
{
    // Room for the line and one to spare: the printer never breaks a page of the list itself.
    if (m_page == 0 || m_printer.currentY() + 2 * m_rowHeight > m_printer.printableHeight())
        startPage();
    printRow(cellsOf(contact));
}

void ContactListPrintout::startPage()
{
    // Page 1 uses the page already open; later pages ask for a new one first.
    if (m_page > 0)
        m_printer.newPage();
    ++m_page;
    m_printer.setFont(QStringLiteral("Arial"), 12, true);
    m_printer.setCurrentX(m_printer.printableLeft());
    m_printer.printText(QCoreApplication::translate("ContactPrintout", "Contacts"));
    const QString number = QCoreApplication::translate("ContactPrintout", "Page %1").arg(m_page);
    // The page number is placed so it ends at the printable area's right edge.
    m_printer.setCurrentX(m_printer.printableLeft() + m_printer.printableWidth() -
                          m_printer.textWidth(number));
    m_printer.printLine(number);
    m_printer.endLine();
    m_printer.setFont(QStringLiteral("Arial"), 9, true);
    // Captions print in bold 9 pt, then the font returns to regular for the contact rows.
    printRow(captions());
    m_printer.setFont(QStringLiteral("Arial"), 9, false);
}

void ContactListPrintout::printRow(const QStringList &cells)
{
    const qreal left = m_printer.printableLeft();
    const qreal width = m_printer.printableWidth();
    const qsizetype columns = std::size(kColumnStarts);
    const qreal top = m_printer.currentY();
    for (qsizetype i = 0; i < columns; ++i) {
        const qreal start = left + width * kColumnStarts[i];
        // The last column runs to the right edge. With a width of 10000, column 1 spans 2700 to
        // 5500, leaving 2800 − 120 = 2680 for its text.
        const qreal end = i + 1 < columns ? left + width * kColumnStarts[i + 1] : left + width;
        m_printer.setCurrentX(start);
        const QString text = fitted(m_printer, cells.value(i), end - start - kColumnGap);
        // Only the last cell ends the line, so all four cells share one row.
        if (i + 1 < columns)
            m_printer.printText(text);
        else
            m_printer.printLine(text);
    }
    // The row's height is how far y moved; the tallest row is kept.
    m_rowHeight = std::max(m_rowHeight, m_printer.currentY() - top);
}
