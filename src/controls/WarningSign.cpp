/*
 * Paints the 32 x 32 warning sign: a yellow triangle with a dark rounded outline, then a black
 * exclamation mark on top.
 */
#include "controls/WarningSign.h"

#include "controls/DrawnPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

void drawWarningSign(QPainter &p)
{
    const QPolygonF triangle({{16, 2}, {30.5, 29}, {1.5, 29}});
    QLinearGradient yellow(0, 2, 0, 29);
    yellow.setColorAt(0, QColor(255, 240, 90));
    yellow.setColorAt(1, QColor(250, 200, 0));
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(yellow);
    p.drawPolygon(triangle);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The bar tapers from 3.6 pixels wide at row 10 to 2 pixels at row 21.
    p.drawPolygon(QPolygonF({{14.2, 10}, {17.8, 10}, {17, 21}, {15, 21}}));
    // The dot sits 1.6 pixels below the bar's end.
    p.drawEllipse(QPointF(16, 24.5), 1.9, 1.9);
}

} // namespace

QPixmap warningPicture()
{
    return drawnPicture({32, 32}, drawWarningSign);
}
