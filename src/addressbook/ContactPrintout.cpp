#include "addressbook/ContactPrintout.h"

#include "addressbook/PrintTarget.h"

#include <cmath>

namespace {

struct BlockRow {
    const char *label; // null: the second address line, lined up under the first one's value
    ContactField field;
};

// The captions of the main window's field labels, in the order the page lists the fields.
constexpr BlockRow kBlockRows[] = {
    {"Name", ContactField::Name},
    {"Surname", ContactField::Surname},
    {"Company", ContactField::Company},
    {"Address", ContactField::Address1},
    {nullptr, ContactField::Address2},
    {"Town", ContactField::Town},
    {"County", ContactField::County},
    {"Post Code", ContactField::PostCode},
    {"Email", ContactField::Email},
    {"Phone", ContactField::Phone},
    {"Mobile Phone", ContactField::MobilePhone},
    {"Fax", ContactField::Fax},
    {"Web Site", ContactField::WebSite},
};

// Every this many "0"-widths from the left edge of the printable area stands a tab stop.
constexpr int kTabStopDigits = 10;

void moveToNextTabStop(PrintTarget &printer)
{
    const qreal zero = printer.textWidth(QStringLiteral("0"));
    if (zero <= 0)
        return;
    // Rounded half to even, the default rounding mode.
    const qreal n = std::nearbyint(printer.currentX() / zero);
    printer.setCurrentX(zero * (n - std::fmod(n, qreal(kTabStopDigits)) + kTabStopDigits));
}

} // namespace

namespace ContactPrintout {

void setFieldFont(PrintTarget &printer)
{
    printer.setFont(QStringLiteral("Arial"), 10, false);
}

void printContactBlock(PrintTarget &printer, const ContactRecord &contact)
{
    // Five blanks, then eleven where a label would stand, then the five of the label's separator
    // gap: the second address line's value starts where the others start.
    static const QString addressIndent = kFiveSpaces + QString(11, u' ') + kFiveSpaces;
    for (const BlockRow &row : kBlockRows) {
        const QString lead = row.label
                                 ? kFiveSpaces + QLatin1String(row.label) + QStringLiteral(":  ")
                                 : addressIndent;
        printer.printLine(lead + contact[row.field]);
        printer.printLine(kFiveSpaces);
    }
}

void printNotesHeading(PrintTarget &printer)
{
    printer.printLine(kFiveSpaces + QStringLiteral("Notes: "));
}

bool isSeparator(QChar c)
{
    return c == u' ' || c.category() == QChar::Other_Control;
}

} // namespace ContactPrintout

void Print_Wrapped(PrintTarget &printer, const QString &text, int left, int rightGap)
{
    using ContactPrintout::isSeparator;
    printer.setCurrentX(left);
    const qreal right = printer.printableLeft() + printer.printableWidth() - rightGap;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        const QString word = text.sliced(start, i - start);
        // Tested at the start of a line too: a word wider than the line gets an empty line first.
        if (printer.currentX() + printer.textWidth(word) > right) {
            printer.endLine();
            printer.setCurrentX(left);
        }
        printer.printText(word);
        for (; i < text.size() && isSeparator(text[i]); ++i) {
            switch (text[i].unicode()) {
            case u' ':
                printer.printText(QStringLiteral(" "));
                break;
            case u'\n':
                printer.endLine();
                printer.setCurrentX(left);
                break;
            case u'\t':
                moveToNextTabStop(printer);
                break;
            default: // a carriage return and the other control characters print nothing
                break;
            }
        }
    }
}
