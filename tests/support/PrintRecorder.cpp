/*
 * Lays text out as a printer would, with fixed metrics. Each print() records an Item at the
 * current position and then advances x, or moves to the next line when the text ends a line. A new
 * page starts when the next line would pass the printable height. lines() joins the items of one
 * document back into readable lines.
 */
#include "support/PrintRecorder.h"

namespace {

qreal widthIn(const PrintRecorder::Font &font, const QString &text)
{
    // Example: "abc" at 12 pt is 3 × 12 × 10 = 360 twips wide.
    return text.size() * font.pointSize * 10;
}

} // namespace

qreal PrintRecorder::textWidth(const QString &text) const
{
    return widthIn(font(), text);
}

qreal PrintRecorder::lineHeight() const
{
    return font().pointSize * 24;
}

void PrintRecorder::setFont(const QString &name, qreal pointSize, bool bold)
{
    m_font = {name, pointSize, bold};
    m_fontSet = true;
}

void PrintRecorder::print(const QString &text, bool endsLine)
{
    if (m_failAfter >= 0 && m_items.size() >= m_failAfter)
        throw PrintFailed("the recorder was told to fail");
    // Because the test needs m_y > 0, each page gets at least one line, even a line taller than
    // the page.
    if (m_y > 0 && m_y + lineHeight() > height) {
        ++m_page;
        m_y = 0;
    }
    m_items.append({text, m_x, m_y, font(), endsLine, m_documents, m_page});
    if (endsLine) {
        m_x = 0;
        m_y += lineHeight();
    } else {
        m_x += textWidth(text);
    }
}

void PrintRecorder::endDocument()
{
    ++m_documents;
    m_page = 0;
    m_x = 0;
    m_y = 0;
}

void PrintRecorder::abort()
{
    ++m_aborted;
    // What the open document held is dropped, as a printer that cancels its job.
    m_items.removeIf([this](const Item &item) { return item.document == m_documents; });
}

QStringList PrintRecorder::lines(int document) const
{
    QStringList out;
    bool lineOpen = false;
    qreal lineY = 0;
    int linePage = 0;
    qreal runEnd = 0;
    for (const Item &item : m_items) {
        if (item.document != document)
            continue;
        if (!lineOpen || item.y != lineY || item.page != linePage) {
            out.append(QString());
            lineY = item.y;
            linePage = item.page;
            // Setting runEnd to -1 makes the first text of a new line get its prefix; a line
            // starting at x 0 begins with "@0 ".
            runEnd = -1;
        }
        if (!item.text.isEmpty()) {
            if (item.x != runEnd)
                out.last() += QStringLiteral("@%1 ").arg(item.x);
            out.last() += item.text;
            runEnd = item.x + widthIn(item.font, item.text);
        }
        // A text that does not end its line leaves the line open, so the next item joins it if its
        // y and page match.
        lineOpen = !item.endsLine;
    }
    return out;
}
