#pragma once

#include <QString>

class QImage;
class QRectF;

#include <stdexcept>

// Raised by a print target when the printer fails; the run stops where it is.
class PrintFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A printer driven like a line printer: text goes out at a running print position, line by line.
// Every position and width is in twips (1440 per inch), measured from the top-left corner of the
// page's printable area; the target scales them to its device. A line that would pass the bottom
// of the page starts a new page by itself. Any operation may throw PrintFailed.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Prints the text at the print position and moves to x = 0 on the next line.
    virtual void printLine(const QString &text) = 0;
    // Prints the text at the print position and moves x on by the text's width.
    virtual void printText(const QString &text) = 0;
    // Ends the line with nothing on it: an empty line in the current font.
    void endLine() { printLine(QString()); }

    virtual qreal currentX() const = 0;
    virtual qreal currentY() const = 0;
    virtual void setCurrentX(qreal twips) = 0;
    virtual void setCurrentY(qreal twips) = 0;

    // The width of the text in the current font.
    virtual qreal textWidth(const QString &text) const = 0;
    // The printable area across the page.
    virtual qreal printableLeft() const = 0;
    virtual qreal printableWidth() const = 0;
    // The printable area down the page.
    virtual qreal printableHeight() const = 0;
    // Ends the page within the document: the next line starts at the top of a new one.
    virtual void newPage() = 0;
    // Draws the picture into the place (in twips, as the text), from its own pixels at the
    // device's resolution; the print position stays where it was.
    virtual void drawPicture(const QImage &picture, const QRectF &place) = 0;

    virtual void setFont(const QString &name, qreal pointSize, bool bold) = 0;

    // Ends the document: what was printed since the last end goes out, and the next line starts
    // a fresh page at the top.
    virtual void endDocument() = 0;

    // The run is over: sends whatever is still held back (the one file of a print into a file).
    virtual void finish() = 0;
    // The run failed: drops the open document instead of sending part of it.
    virtual void abort() = 0;
};

// Shows the system's print dialog. The target it gives for the chosen printer belongs to the
// chooser and stays valid until the next call; null when the user cancelled.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual PrintTarget *choosePrinter() = 0;
};
