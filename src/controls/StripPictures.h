#pragma once

#include <QCursor>
#include <QPixmap>

// The pictures of the title strip's images, drawn for this program: 25 x 25 pixel rounded tiles.
enum class StripImageKind { Move, Minimize, Close };

QPixmap stripPicture(StripImageKind kind);

// The pointer shown over a Move image: a four-way arrow of the program's own.
QCursor movePointer();
