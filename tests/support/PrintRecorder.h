#pragma once

#include "addressbook/ContactPrinting.h"
#include "addressbook/PrintTarget.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// A print target that records every text with its place and font instead of printing it. Its
// metrics are simple, so a test can work positions out by hand: at 10 pt every character is 100
// twips wide and a line 240 twips high (both grow with the point size).
class PrintRecorder : public PrintTarget {
public:
    struct Font {
        QString name;
        qreal pointSize = 0;
        bool bold = false;
        bool operator==(const Font &) const = default;
    };
    struct Item {
        QString text;
        qreal x = 0;
        qreal y = 0;
        Font font;
        bool endsLine = false;
        int document = 0; // how many documents had ended before it
        int page = 0;     // within its document, from 0
    };

    // A picture drawn, with its place.
    struct Picture {
        QSize size;
        QRectF place;
        int document = 0;
        int page = 0;
    };

    // The printer's font before a document sets one; the page's printable area.
    Font startFont{QStringLiteral("Courier New"), 12, false};
    qreal left = 0;
    qreal width = 11000;
    qreal height = 15000;

    void printLine(const QString &text) override { print(text, true); }
    void printText(const QString &text) override { print(text, false); }
    qreal currentX() const override { return m_x; }
    qreal currentY() const override { return m_y; }
    void setCurrentX(qreal twips) override { m_x = twips; }
    void setCurrentY(qreal twips) override { m_y = twips; }
    qreal textWidth(const QString &text) const override;
    qreal printableLeft() const override { return left; }
    qreal printableWidth() const override { return width; }
    qreal printableHeight() const override { return height; }
    void newPage() override
    {
        ++m_page;
        m_x = 0;
        m_y = 0;
    }
    void drawPicture(const QImage &picture, const QRectF &place) override
    {
        m_pictures.append({picture.size(), place, m_documents, m_page});
    }
    const QList<Picture> &pictures() const { return m_pictures; }
    void setFont(const QString &name, qreal pointSize, bool bold) override;
    void endDocument() override;
    void finish() override { ++m_finished; }
    void abort() override;

    // Makes the print after that many recorded items throw PrintFailed, as a failing printer.
    void failAfter(int items) { m_failAfter = items; }

    const QList<Item> &items() const { return m_items; }
    int documentsEnded() const { return m_documents; }
    int finished() const { return m_finished; }
    int aborted() const { return m_aborted; }
    qreal lineHeight() const;

    // The lines of one document as they would read on paper: each line's texts joined, with
    // "@x " in front of each run of text that starts where the one before it did not end.
    QStringList lines(int document) const;

private:
    void print(const QString &text, bool endsLine);
    const Font &font() const { return m_fontSet ? m_font : startFont; }

    QList<Item> m_items;
    QList<Picture> m_pictures;
    Font m_font;
    bool m_fontSet = false;
    qreal m_x = 0;
    qreal m_y = 0;
    int m_page = 0;
    int m_documents = 0;
    int m_finished = 0;
    int m_aborted = 0;
    int m_failAfter = -1;
};

// Stands in for the print dialog: counts its showings and answers with the target, or cancels.
class ScriptedPrinterChooser : public PrinterChooser {
public:
    explicit ScriptedPrinterChooser(PrintTarget *target = nullptr) : target(target) {}
    PrintTarget *choosePrinter() override
    {
        ++shown;
        return cancel ? nullptr : target;
    }

    PrintTarget *target;
    bool cancel = false;
    int shown = 0;
};

// Stands in for the main window's contact list: the entries, the selected one, what was selected
// and the pointer's changes.
class FakePrintHost : public PrintHost {
public:
    explicit FakePrintHost(QStringList entries = {}) : entries(std::move(entries)) {}
    QString entryText() const override { return selected >= 0 ? entries.at(selected) : QString(); }
    int entryCount() const override { return int(entries.size()); }
    void selectEntry(int index) override
    {
        selected = index;
        selections.append(index);
    }
    void setBusy(bool busy) override { busyChanges.append(busy); }

    QStringList entries;
    int selected = -1;
    QList<int> selections;
    QList<bool> busyChanges;
};
