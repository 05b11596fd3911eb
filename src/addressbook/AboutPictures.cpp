/*
 * Paints the About window's two pictures with QPainter onto fixed-size pixmaps filled transparent,
 * so anything outside the shapes stays see-through. Both pictures share the navy outline colour
 * and the head-and-shoulders helper, which turns the pen off, so a caller must set a pen again
 * before stroking lines.
 */
#include "addressbook/AboutPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNavy(0, 0, 128);

void drawPerson(QPainter &p, QPointF head, qreal size, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(head, size * 0.5, size * 0.5);
    QPainterPath shoulders;
    shoulders.moveTo(head.x() - size, head.y() + size * 1.6);
    shoulders.cubicTo(head.x() - size, head.y() + size * 0.4, head.x() + size,
                      head.y() + size * 0.4, head.x() + size, head.y() + size * 1.6);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

} // namespace

QPixmap aboutCardPicture()
{
    QPixmap pixmap(57, 63);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 51, 57), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 255));
    p.drawRoundedRect(QRectF(8, 8, 41, 26), 3, 3);
    // Its shoulders end at y 31.4, inside the panel, which ends at y 34.
    drawPerson(p, QPointF(28.5, 17), 9, kNavy);
    p.setPen(QPen(QColor(90, 90, 90), 2, Qt::SolidLine, Qt::RoundCap));
    // The last line ends at x 34 instead of 47.
    for (qreal y : {42.0, 48.0, 54.0})
        p.drawLine(QPointF(10, y), QPointF(y == 54.0 ? 34 : 47, y));
    return pixmap;
}

QPixmap aboutBookPicture()
{
    QPixmap pixmap(100, 105);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The cover behind the pages, then two pages meeting at the spine.
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(QColor(0, 0, 160));
    p.drawRoundedRect(QRectF(2, 10, 90, 88), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 41, 86));
    p.drawRect(QRectF(47, 6, 41, 86));

    // Index tabs down the right edge.
    const QColor tabs[] = {QColor(255, 120, 120), QColor(255, 210, 90), QColor(140, 220, 140),
                           QColor(130, 170, 255)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(tabs[i]);
        // Tabs start at y 12, 32, 52 and 72. They are drawn after the pages, so they cover the
        // right page's edge from x 87.
        p.drawRoundedRect(QRectF(87, 12 + 20 * i, 11, 16), 2, 2);
    }

    // A contact on the left page, written lines on both.
    drawPerson(p, QPointF(26, 24), 8, QColor(128, 128, 255));
    p.setPen(QPen(QColor(150, 150, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The left page's lines start below the figure, whose shoulders end near y 37, giving five
    // lines from 48 to 84. The right page has eight, from 16 to 79.
    for (int y = 48; y <= 84; y += 9)
        p.drawLine(QPointF(11, y), QPointF(42, y));
    for (int y = 16; y <= 84; y += 9)
        p.drawLine(QPointF(52, y), QPointF(83, y));
    return pixmap;
}
