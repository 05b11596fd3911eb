/*
 * Resizes and moves XPButtons and option buttons so that their captions fit on one line.
 * oneLineWidth measures the caption as drawn, plus two average character widths. widen, spreadRow
 * and makeRoom use that measure to grow one button, lay out a row between two edges, or push a row
 * to the right and then back inside an edge. flowOptions wraps option buttons onto further rows.
 * Each function returns without changing anything when everything already fits.
 */
#include "controls/CaptionRoom.h"

#include "controls/XPButton.h"

#include <QAbstractButton>
#include <QFontMetrics>

#include <algorithm>

namespace CaptionRoom {

namespace {

QString shownCaption(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

bool fits(const XPButton *button)
{
    return oneLineWidth(button) <= button->width();
}

} // namespace

int oneLineWidth(const XPButton *button)
{
    const QFontMetrics metrics(button->font());
    return metrics.horizontalAdvance(shownCaption(button->caption())) +
           2 * metrics.averageCharWidth();
}

void widen(XPButton *button, int right)
{
    if (fits(button))
        return;
    // The button grows only as far as the right edge and never shrinks. For example, with x 100,
    // right 250 and a need of 200, the width becomes 150.
    const int width = std::min(oneLineWidth(button), right - button->x());
    button->resize(std::max(width, button->width()), button->height());
}

void spreadRow(const QList<XPButton *> &row, int left, int right)
{
    if (row.isEmpty() || std::all_of(row.begin(), row.end(), fits))
        return;
    QList<int> widths;
    int total = 0;
    for (const XPButton *button : row) {
        widths.append(std::max(button->width(), oneLineWidth(button)));
        total += widths.last();
    }
    const int gaps = int(row.size()) - 1;
    constexpr int kLeastGap = 6;
    // The first attempt keeps each button at least its current width. If those widths plus 6-pixel
    // gaps overflow the room, every button falls back to its caption width plus an equal share of
    // whatever room is left.
    if (total + gaps * kLeastGap > right - left) {
        // Even that is too wide: every button as wide as its caption, the room left shared out.
        total = 0;
        for (qsizetype i = 0; i < row.size(); ++i)
            total += widths[i] = oneLineWidth(row[i]);
        const int share = std::max(0, right - left - total - gaps * kLeastGap) / int(row.size());
        for (int &width : widths)
            width += share;
        total += share * int(row.size());
    }
    // The gap is at least 2 pixels, so buttons that are too wide run past the right edge instead
    // of overlapping. Example: left 0, right 300 and three buttons totalling 240 give a gap of 30.
    const int gap = gaps > 0 ? std::max(2, (right - left - total) / gaps) : 0;
    int x = left;
    for (qsizetype i = 0; i < row.size(); ++i) {
        row[i]->setGeometry(x, row[i]->y(), widths[i], row[i]->height());
        x += widths[i] + gap;
    }
}

int flowOptions(const QList<QAbstractButton *> &options, int right, int rowStep)
{
    const auto fitsOption = [](const QAbstractButton *o) {
        return o->sizeHint().width() <= o->width();
    };
    if (options.size() < 2 || std::all_of(options.begin(), options.end(), fitsOption))
        return 0;
    const int left = options.first()->x();
    // The spacing between the first two options sets the gap, with 8 as the least.
    const int gap =
        std::max(8, options.at(1)->x() - options.first()->x() - options.first()->width());
    int x = left;
    int y = options.first()->y();
    const int top = y;
    for (QAbstractButton *option : options) {
        const int width = std::max(option->width(), option->sizeHint().width());
        // The x != left test means an option wider than the room goes on a row of its own instead
        // of leaving an empty row. The function returns the height added by wrapping.
        if (x != left && x + width > right) {
            x = left;
            y += rowStep;
        }
        option->setGeometry(x, y, width, option->height());
        x += width + gap;
    }
    return y - top;
}

void makeRoom(const QList<XPButton *> &row, int rightEdge)
{
    int shift = 0;
    for (XPButton *button : row) {
        const int need = oneLineWidth(button);
        button->move(button->x() + shift, button->y());
        // shift adds up each button's growth, so every later button moves right by what the
        // earlier ones gained.
        if (need > button->width()) {
            shift += need - button->width();
            button->resize(need, button->height());
        }
    }
    if (row.isEmpty() || shift == 0)
        return;
    // If the last button ends past rightEdge, the whole row moves left by that overflow.
    const int over = row.last()->geometry().right() + 1 - rightEdge;
    if (over > 0)
        for (XPButton *button : row)
            button->move(button->x() - over, button->y());
}

} // namespace CaptionRoom
