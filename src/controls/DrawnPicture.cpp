#include "controls/DrawnPicture.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

qreal pictureRatio()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? qGuiApp->devicePixelRatio()
               : 1.0;
}

QPixmap drawnPicture(QSize logical, const std::function<void(QPainter &)> &draw, qreal ratio)
{
    // Whole device pixels: a fractional ratio rounds the picture up rather than cutting it.
    QPixmap pixmap(int(std::ceil(logical.width() * ratio)),
                   int(std::ceil(logical.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}
