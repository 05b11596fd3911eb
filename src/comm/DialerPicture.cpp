/*
 * Paints the dialer's 64 x 64 picture through drawnPicture: the computer screen first, then the
 * telephone over it, so where they overlap the telephone covers the screen's foot and case. Each
 * helper sets its own pen and brush before each shape, so their calls can stand in either order
 * without carrying state from one to the other.
 */
#include "comm/DialerPicture.h"

#include "controls/DrawnPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The case gradient runs from y 4 to y 40, shading the case from top to bottom; its brush is kept
// for the neck and foot drawn last.
void drawScreen(QPainter &p)
{
    // Case, blue glass with a highlight, neck and foot.
    QLinearGradient casing(0, 4, 0, 40);
    casing.setColorAt(0, QColor(235, 235, 228));
    casing.setColorAt(1, QColor(170, 170, 160));
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.setBrush(casing);
    p.drawRoundedRect(QRectF(22, 5, 39, 32), 3, 3);
    QLinearGradient glass(0, 9, 0, 33);
    glass.setColorAt(0, QColor(90, 160, 255));
    glass.setColorAt(1, QColor(20, 60, 170));
    p.setPen(QPen(QColor(40, 40, 70), 1));
    p.setBrush(glass);
    p.drawRect(QRectF(26, 9, 31, 23));
    // The highlight is white at alpha 90 with no pen, so it lightens the top-left of the glass
    // without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    QPainterPath shine;
    shine.moveTo(27, 10);
    shine.lineTo(45, 10);
    shine.lineTo(27, 24);
    shine.closeSubpath();
    p.drawPath(shine);
    // Pen and brush are restored after the highlight cleared them; the neck spans y 37 to 42,
    // joining the case's bottom edge to the foot.
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.setBrush(casing);
    p.drawRect(QRectF(37, 37, 9, 5));
    p.drawRoundedRect(QRectF(30, 42, 23, 5), 2, 2);
}

void drawTelephone(QPainter &p)
{
    // A desk telephone in front of the screen: body with a dial, handset resting on top.
    QLinearGradient body(0, 36, 0, 61);
    body.setColorAt(0, QColor(230, 50, 40));
    body.setColorAt(1, QColor(140, 15, 10));
    p.setPen(QPen(QColor(70, 10, 5), 1.2));
    p.setBrush(body);
    QPainterPath base;
    // A trapezoid wider at the bottom: x 8 to 34 at the top, x 3 to 39 at the bottom.
    base.moveTo(8, 42);
    base.lineTo(34, 42);
    base.lineTo(39, 60);
    base.lineTo(3, 60);
    base.closeSubpath();
    p.drawPath(base);

    // The dial: a light disc of radius 6 with a dark centre of radius 1.8, both at (21, 51).
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(QPointF(21, 51), 6, 6);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(21, 51), 1.8, 1.8);

    p.setBrush(body);
    QPainterPath handset;
    handset.moveTo(2, 40);
    handset.cubicTo(2, 31, 40, 31, 40, 40);
    handset.lineTo(33, 43);
    handset.cubicTo(30, 38, 12, 38, 9, 43);
    handset.closeSubpath();
    p.drawPath(handset);
}

} // namespace

QPixmap dialerPicture()
{
    return drawnPicture({64, 64}, [](QPainter &p) {
        drawScreen(p);
        drawTelephone(p);
    });
}
