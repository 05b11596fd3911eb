#include "login/LoginPictures.h"

#include "controls/DrawnPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

// A gear of the given number of teeth centred on (cx, cy), with a hole in its hub.
QPainterPath gear(qreal cx, qreal cy, qreal outer, qreal inner, qreal hole, int teeth)
{
    QPolygonF rim;
    const qreal step = 2 * std::numbers::pi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        // Each tooth: a flat top over the middle half of its step, flanks down to the root circle.
        for (const auto &[angle, radius] :
             {std::pair{a - step * 0.30, inner}, std::pair{a - step * 0.18, outer},
              std::pair{a + step * 0.18, outer}, std::pair{a + step * 0.30, inner}})
            rim << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(rim);
    path.closeSubpath();
    QPainterPath hub;
    hub.addEllipse(QPointF(cx, cy), hole, hole);
    return path.subtracted(hub);
}

// An open-ended spanner lying along the x axis from 0 to length, its jaw at the origin.
QPainterPath spanner(qreal length, qreal shaft, qreal head)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), head, head);
    path.addRoundedRect(QRectF(0, -shaft / 2, length, shaft), shaft / 2, shaft / 2);
    QPainterPath jaw;
    jaw.addRect(QRectF(-head - 1, -head * 0.35, head * 1.3, head * 0.7));
    return path.simplified().subtracted(jaw);
}

} // namespace

QPixmap padlockPicture()
{
    return drawnPicture({26, 34}, [](QPainter &p) {
        // The shackle: a steel bow standing on the body.
        p.setPen(QPen(QColor(90, 90, 100), 4.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5.5, 2.5, 15, 16), 0, 180 * 16);
        p.drawLine(QPointF(5.5, 10.5), QPointF(5.5, 16));
        p.drawLine(QPointF(20.5, 10.5), QPointF(20.5, 16));
        p.setPen(QPen(QColor(200, 200, 210), 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(5.5, 2.5, 15, 16), 30 * 16, 120 * 16);

        // The body: brass, lit from the top left.
        QLinearGradient brass(0, 15, 26, 33);
        brass.setColorAt(0, QColor(255, 232, 120));
        brass.setColorAt(0.5, QColor(226, 176, 40));
        brass.setColorAt(1, QColor(150, 100, 10));
        p.setPen(QPen(QColor(110, 70, 0), 1));
        p.setBrush(brass);
        p.drawRoundedRect(QRectF(1.5, 15.5, 23, 17), 3, 3);

        // The keyhole.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 0));
        p.drawEllipse(QPointF(13, 22), 2.6, 2.6);
        p.drawPolygon(QPolygonF({{11.4, 23}, {14.6, 23}, {15.4, 29}, {10.6, 29}}));
    });
}

QPixmap gearAndSpannerPicture()
{
    return drawnPicture({55, 33}, [](QPainter &p) {
        QLinearGradient blue(0, 0, 0, 33);
        blue.setColorAt(0, QColor(120, 170, 255));
        blue.setColorAt(1, QColor(20, 70, 190));
        p.setPen(QPen(QColor(10, 30, 110), 1));
        p.setBrush(blue);
        p.drawPath(gear(17, 16.5, 15.5, 11.5, 5, 10));

        // The spanner lies across the gear's right side, jaw up and to the right.
        QTransform place;
        place.translate(47, 8);
        place.rotate(140);
        QLinearGradient steel(20, 0, 50, 33);
        steel.setColorAt(0, QColor(235, 235, 240));
        steel.setColorAt(1, QColor(140, 140, 150));
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(steel);
        p.drawPath(place.map(spanner(34, 5.5, 7)));
    });
}
