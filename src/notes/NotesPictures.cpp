#include "notes/NotesPictures.h"

#include "controls/DrawnPicture.h"

#include <QPainter>
#include <QPolygonF>

QPixmap notesEmblem()
{
    return drawnPicture({34, 34}, [](QPainter &p) {
        // The pad: a pale yellow sheet under a red binding strip, ruled in blue.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(255, 255, 192));
        p.drawRect(QRectF(4.5, 4.5, 22, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(5, 5, 21, 4));
        p.setPen(QPen(QColor(90, 120, 220), 1));
        for (int y = 14; y <= 28; y += 4)
            p.drawLine(QPointF(7, y + 0.5), QPointF(24, y + 0.5));

        // The pencil, lying across the pad's right edge.
        const QPolygonF pencil({{31, 9}, {33, 11}, {19, 25}, {16, 26}, {17, 23}});
        p.setPen(QPen(QColor(120, 80, 0), 1));
        p.setBrush(QColor(250, 190, 40));
        p.drawPolygon(pencil);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(QPolygonF({{16, 26}, {17.2, 23.8}, {18.2, 24.8}}));
    });
}
