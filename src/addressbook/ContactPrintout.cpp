#include "addressbook/ContactPrintout.h"

#include "addressbook/PrintTarget.h"

#include <QCoreApplication>

#include <cmath>

namespace {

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
    // gap: a value under the one above starts where the others start.
    static const QString underAboveIndent = kFiveSpaces + QString(11, u' ') + kFiveSpaces;
    for (const ContactFieldInfo &info : contactFields()) {
        if (info.print == FieldPrint::AsNotes)
            continue;
        const QString lead = info.print == FieldPrint::Captioned
                                 ? kFiveSpaces +
                                       QCoreApplication::translate("ContactFields", info.caption) +
                                       QStringLiteral(":  ")
                                 : underAboveIndent;
        printer.printLine(lead + contact[info.field]);
        printer.printLine(kFiveSpaces);
    }
}

void printNotesHeading(PrintTarget &printer)
{
    printer.printLine(
        kFiveSpaces +
        QCoreApplication::translate("ContactFields", fieldInfo(ContactField::Notes).caption) +
        QStringLiteral(": "));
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
