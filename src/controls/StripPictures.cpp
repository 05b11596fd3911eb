/*
 * Draws the title strip's three tile pictures and the move pointer with QPainter instead of
 * loading image files. stripPicture passes drawStripPicture to drawnPicture with a 25 x 25 size.
 * Each kind paints drawTile first and then its symbol over it, so the symbol sets its own pen and
 * brush after the tile's. The four-way arrow path is shared by the Move tile and the pointer,
 * which draws it larger on a transparent 32 x 32 pixmap.
 */
#include "controls/StripPictures.h"

#include "controls/DrawnPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Side of a tile in pixels; the symbol coordinates below assume it, with 12.5 as the centre.
constexpr int kTile = 25;

// A raised rounded tile: a light rim, a face shading from light to dark, a dark outline.
void drawTile(QPainter &p, const QColor &light, const QColor &dark)
{
    // Inset by half a pixel so the 1-pixel pen falls on whole pixels: the outline covers pixels 0
    // to 24 exactly.
    const QRectF outer(0.5, 0.5, kTile - 1, kTile - 1);
    QLinearGradient face(0, 0, 0, kTile);
    face.setColorAt(0, light);
    face.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(150), 1));
    p.setBrush(face);
    p.drawRoundedRect(outer, 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.setBrush(Qt::NoBrush);
    // The rim sits one pixel inside the outline, with a radius one smaller so it follows the outer
    // curve.
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 3, 3);
}

// A four-way arrow centred on (cx, cy): a cross of bars with an arrow head at each end.
QPainterPath fourWayArrow(qreal cx, qreal cy, qreal reach, qreal bar, qreal head)
{
    QPainterPath path;
    // Winding fill keeps the region where bars and heads overlap filled; under odd-even fill the
    // crossing would become a hole.
    path.setFillRule(Qt::WindingFill);
    // Bars stop where the heads begin: with reach 9 and head 3.5, the horizontal bar runs from
    // cx-5.5 to cx+5.5.
    path.addRect(cx - reach + head, cy - bar / 2, 2 * (reach - head), bar);
    path.addRect(cx - bar / 2, cy - reach + head, bar, 2 * (reach - head));
    const qreal h = head;
    path.addPolygon(
        QPolygonF({{cx - reach, cy}, {cx - reach + h, cy - h}, {cx - reach + h, cy + h}}));
    path.addPolygon(
        QPolygonF({{cx + reach, cy}, {cx + reach - h, cy - h}, {cx + reach - h, cy + h}}));
    path.addPolygon(
        QPolygonF({{cx, cy - reach}, {cx - h, cy - reach + h}, {cx + h, cy - reach + h}}));
    path.addPolygon(
        QPolygonF({{cx, cy + reach}, {cx - h, cy + reach - h}, {cx + h, cy + reach - h}}));
    // Merges the pieces into one outline, so the pen strokes only the outer edge and not the seams
    // between bars and heads.
    return path.simplified();
}

void drawStripPicture(QPainter &p, StripImageKind kind)
{
    switch (kind) {
    case StripImageKind::Move:
        drawTile(p, QColor(150, 222, 120), QColor(40, 140, 40));
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(QColor(205, 205, 205));
        // Centred on the tile, with the tips 9 pixels out, from 3.5 to 21.5.
        p.drawPath(fourWayArrow(12.5, 12.5, 9, 2.5, 3.5));
        break;
    case StripImageKind::Minimize:
        drawTile(p, QColor(130, 170, 250), QColor(20, 70, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 16, 8, 3));
        break;
    case StripImageKind::Close:
        drawTile(p, QColor(225, 140, 120), QColor(170, 60, 45));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(8, 8), QPointF(17, 17));
        p.drawLine(QPointF(17, 8), QPointF(8, 17));
        break;
    }
}

} // namespace

QPixmap stripPicture(StripImageKind kind)
{
    return drawnPicture({kTile, kTile}, [kind](QPainter &p) { drawStripPicture(p, kind); });
}

QCursor movePointer()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    // A white edge around a black arrow keeps it visible over both light and dark backgrounds.
    p.drawPath(fourWayArrow(15.5, 15.5, 12, 3, 5));
    p.end();
    // Hot spot at pixel (15, 15), the pixel under the arrow's centre at 15.5.
    return QCursor(pixmap, 15, 15);
}
