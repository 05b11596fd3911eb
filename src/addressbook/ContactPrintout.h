#pragma once

#include "storage/ContactRecord.h"

#include <QString>

class PrintTarget;

// The page of one contact: labelled plain-text lines, written line by line like a line printer.
namespace ContactPrintout {

// Five blanks: the left margin of every line and the blank line between two fields.
inline const QString kFiveSpaces = QStringLiteral("     ");

// "Arial" 10 pt, not bold: the font of every field line.
void setFieldFont(PrintTarget &printer);

// Two lines per field of the block, in the table's order: the value as the field prints
// (captioned, or under the one above), then a line of five blanks. The notes print apart.
void printContactBlock(PrintTarget &printer, const ContactRecord &contact);

// The line above the notes: their caption.
void printNotesHeading(PrintTarget &printer);

// Whether the character ends a word: the blank and every control character do.
bool isSeparator(QChar c);

} // namespace ContactPrintout

// Prints a free text word-wrapped from the current line on, from left to the printable width less
// rightGap (both in twips). Blanks print as they are, a line feed starts a new line at left, a
// tab moves to the next stop of ten "0"-widths; a carriage return and other control characters
// print nothing. The last line is left open.
void Print_Wrapped(PrintTarget &printer, const QString &text, int left, int rightGap);
