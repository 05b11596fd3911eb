#pragma once

#include <QImage>

// Spreads a face drawn in logical pixels over the device pixels of a screen whose device pixel
// ratio is ratio. The frame and ring rows and columns along the edges (three at the top, left and
// right, four at the bottom) keep their look: each becomes round(ratio) whole device pixels. The
// rows between them are stretched over the device rows left, each device row taking the colour
// between the two logical rows it falls between, so a gradient stays a gradient. The result
// carries the ratio as its device pixel ratio. Ratio 1 gives the face back as it is.
QImage scaleFace(const QImage &face, qreal ratio);

// The face's size in device pixels at the ratio.
QSize deviceSize(QSize logical, qreal ratio);
