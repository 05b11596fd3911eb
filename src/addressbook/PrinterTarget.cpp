#include "addressbook/PrinterTarget.h"

#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr qreal kTwipsPerInch = 1440;
constexpr qreal kTwipsPerPoint = 20;

QFont makeFont(const QString &name, qreal pointSize, bool bold)
{
    QFont font(name);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

PrinterTarget::Jobs PrinterTarget::jobsFor(const QPrinter &printer)
{
    return printer.outputFileName().isEmpty() ? Jobs::OnePerDocument : Jobs::OneForTheRun;
}

PrinterTarget::PrinterTarget(QPrinter &printer) : PrinterTarget(printer, jobsFor(printer)) {}

// The printer's own font before a document sets one is Arial 10 pt, like the field lines.
PrinterTarget::PrinterTarget(QPrinter &printer, Jobs jobs)
    : m_printer(printer), m_jobs(jobs), m_deviceUnitsPerTwip(printer.resolution() / kTwipsPerInch),
      m_font(makeFont(QStringLiteral("Arial"), 10, false)), m_metrics(m_font, &printer)
{}

PrinterTarget::~PrinterTarget()
{
    // A run that neither finished nor failed left its document open: it is not sent.
    abort();
}

void PrinterTarget::printLine(const QString &text)
{
    print(text, true);
}

void PrinterTarget::printText(const QString &text)
{
    print(text, false);
}

qreal PrinterTarget::textWidth(const QString &text) const
{
    return toTwips(m_metrics.horizontalAdvance(text));
}

qreal PrinterTarget::printableWidth() const
{
    return m_printer.pageRect(QPrinter::Point).width() * kTwipsPerPoint;
}

qreal PrinterTarget::printableHeight() const
{
    return m_printer.pageRect(QPrinter::Point).height() * kTwipsPerPoint;
}

void PrinterTarget::setFont(const QString &name, qreal pointSize, bool bold)
{
    m_font = makeFont(name, pointSize, bold);
    m_metrics = QFontMetricsF(m_font, &m_printer);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void PrinterTarget::print(const QString &text, bool endsLine)
{
    open();
    const qreal lineHeight = toTwips(m_metrics.lineSpacing());
    if (m_y > 0 && m_y + lineHeight > printableHeight()) {
        if (!m_printer.newPage())
            throw PrintFailed("the printer refused a new page");
        m_y = 0;
    }
    // Text hangs from the print position; the painter writes on the baseline.
    if (!text.isEmpty())
        m_painter.drawText(QPointF(toDevice(m_x), toDevice(m_y) + m_metrics.ascent()), text);
    if (m_printer.printerState() == QPrinter::Error)
        throw PrintFailed("the printer failed");
    if (endsLine) {
        m_x = 0;
        m_y += lineHeight;
    } else {
        m_x += textWidth(text);
    }
}

void PrinterTarget::newPage()
{
    open();
    if (!m_printer.newPage())
        throw PrintFailed("the printer refused a new page");
    m_x = 0;
    m_y = 0;
}

void PrinterTarget::drawPicture(const QImage &picture, const QRectF &place)
{
    open();
    // The picture's own pixels go to the device, scaled there: on a printer of 1200 dpi a photo
    // stays as sharp as it was taken, never first cut down to a screen's resolution.
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(QRectF(toDevice(place.x()), toDevice(place.y()), toDevice(place.width()),
                               toDevice(place.height())),
                        picture);
    m_painter.restore();
    if (m_printer.printerState() == QPrinter::Error)
        throw PrintFailed("the printer failed");
}

void PrinterTarget::open()
{
    if (m_painter.isActive()) {
        if (m_pageEnded) {
            m_pageEnded = false;
            if (!m_printer.newPage())
                throw PrintFailed("the printer refused a new page");
        }
        return;
    }
    if (!m_painter.begin(&m_printer))
        throw PrintFailed("the printer could not be opened");
    m_painter.setFont(m_font);
}

void PrinterTarget::endDocument()
{
    m_x = 0;
    m_y = 0;
    if (!m_painter.isActive())
        return;
    if (m_jobs == Jobs::OneForTheRun)
        m_pageEnded = true;
    else
        endJob();
}

void PrinterTarget::finish()
{
    m_pageEnded = false;
    if (m_painter.isActive())
        endJob();
}

void PrinterTarget::endJob()
{
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
        throw PrintFailed("the printer failed at the end of the document");
}

void PrinterTarget::abort()
{
    m_pageEnded = false;
    if (!m_painter.isActive())
        return;
    m_printer.abort();
    m_painter.end();
    // Where the engine cannot take back what it wrote, a file is at least not left half written.
    if (!m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}

PrintDialogChooser::PrintDialogChooser(QWidget *parent) : m_parent(parent) {}

PrintDialogChooser::~PrintDialogChooser() = default;

PrintTarget *PrintDialogChooser::choosePrinter()
{
    m_target.reset();
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(m_printer.get(), m_parent);
    // Only the printer is chosen here: every run prints all it has, from the first page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    m_target = std::make_unique<PrinterTarget>(*m_printer);
    return m_target.get();
}
