/*
 * A painted rectangle widget: each setter stores its value and schedules a repaint, and paintEvent
 * builds the shape from the current kind, fill and border.
 */
#include "controls/ShapeControl.h"

#include <QPainter>
#include <QPainterPath>

ShapeControl::ShapeControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void ShapeControl::setFill(std::optional<QColor> fill)
{
    m_fill = fill;
    update();
}

void ShapeControl::setBorder(std::optional<QColor> border)
{
    m_border = border;
    update();
}

void ShapeControl::setBorderWidth(int pixels)
{
    // A width of zero or less becomes 1.
    m_borderWidth = qMax(1, pixels);
    update();
}

// An eighth of the shorter side, held between 2 and 12: a 100x40 shape gets 40/8 = 5, and a
// 200x200 one gets 12.
int ShapeControl::cornerRadius(QSize size)
{
    return qBound(2, qMin(size.width(), size.height()) / 8, 12);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Hard edges, as the rest of the program's drawing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int radius = m_kind == RoundedRectangle ? cornerRadius(size()) : 0;

    QPainterPath outer;
    outer.addRoundedRect(QRectF(rect()), radius, radius);
    if (m_border) {
        const int w = m_borderWidth;
        QPainterPath inner;
        // The border is the ring between the outer shape and one inset by the width on each side;
        // a 10x10 control with width 6 gets an invalid inner rectangle, so the ring covers the
        // whole shape and no fill shows.
        const QRectF innerRect = QRectF(rect()).adjusted(w, w, -w, -w);
        if (innerRect.isValid())
            inner.addRoundedRect(innerRect, qMax(0, radius - w), qMax(0, radius - w));
        painter.fillPath(outer.subtracted(inner), *m_border);
        if (m_fill)
            painter.fillPath(inner, *m_fill);
    } else if (m_fill) {
        painter.fillPath(outer, *m_fill);
    }
}
