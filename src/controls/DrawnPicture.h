#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

// The device pixel ratio pictures drawn in code are drawn for: the highest of the screens', so a
// picture is never enlarged from fewer pixels; 1 where there is no screen.
qreal pictureRatio();

// A picture drawn in code: draw paints it in logical pixels, with smoothing, on a transparent
// pixmap that has logical size times ratio device pixels and carries the ratio, so it is shown
// at its logical size and as sharp as the screen allows.
QPixmap drawnPicture(QSize logical, const std::function<void(QPainter &)> &draw,
                     qreal ratio = pictureRatio());
