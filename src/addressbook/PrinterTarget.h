#pragma once

#include "addressbook/PrintTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <memory>

class QPrinter;
class QWidget;

// Prints through QPrinter and QPainter, every position kept in twips and scaled to the printer's
// resolution. A real printer gets one job per document. A print into a file gets one file for the
// whole run, each document from a new page: a job per document would make each one overwrite the
// file the one before it wrote.
class PrinterTarget final : public PrintTarget {
public:
    enum class Jobs { OnePerDocument, OneForTheRun };
    // One for the run when the printer writes into a file, else one per document.
    static Jobs jobsFor(const QPrinter &printer);

    explicit PrinterTarget(QPrinter &printer);
    PrinterTarget(QPrinter &printer, Jobs jobs);
    ~PrinterTarget() override;
    PrinterTarget(const PrinterTarget &) = delete;
    PrinterTarget &operator=(const PrinterTarget &) = delete;

    void printLine(const QString &text) override;
    void printText(const QString &text) override;
    qreal currentX() const override { return m_x; }
    qreal currentY() const override { return m_y; }
    void setCurrentX(qreal twips) override { m_x = twips; }
    void setCurrentY(qreal twips) override { m_y = twips; }
    qreal textWidth(const QString &text) const override;
    qreal printableLeft() const override { return 0; }
    qreal printableWidth() const override;
    qreal printableHeight() const override;
    void newPage() override;
    void drawPicture(const QImage &picture, const QRectF &place) override;
    void setFont(const QString &name, qreal pointSize, bool bold) override;
    void endDocument() override;
    void finish() override;
    void abort() override;

private:
    void print(const QString &text, bool endsLine);
    void open();
    void endJob();
    qreal toDevice(qreal twips) const { return twips * m_deviceUnitsPerTwip; }
    qreal toTwips(qreal device) const { return device / m_deviceUnitsPerTwip; }

    QPrinter &m_printer;
    Jobs m_jobs;
    qreal m_deviceUnitsPerTwip;
    QPainter m_painter;
    QFont m_font;
    QFontMetricsF m_metrics; // of m_font on the printer, in device units
    qreal m_x = 0;
    qreal m_y = 0;
    bool m_pageEnded = false; // one job for the run: the next document starts a new page
};

// The system's print dialog over one printer, which keeps the user's choice from run to run.
class PrintDialogChooser : public PrinterChooser {
public:
    explicit PrintDialogChooser(QWidget *parent);
    ~PrintDialogChooser() override;

    PrintTarget *choosePrinter() override;

private:
    QWidget *m_parent;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterTarget> m_target;
};
