#pragma once

#include "controls/DrawnPicture.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The address book's own pictures, drawn for this program.

// The program's emblem: a card of the address book with a tab and three written lines. Drawn for
// the densest screen unless a ratio is given (the icon files have exactly size pixels).
QPixmap addressBookEmblem(int size, bool backCard = false, qreal ratio = pictureRatio());
// The emblem at the sizes a window's title, task bar and switcher ask for.
QIcon addressBookIcon();
// The picture that opens the About window, and the pointer shown over it.
QPixmap aboutPicture(int size);
QCursor aboutPointer();
// The two decorations of the list's side column: an open address book and a telephone.
QPixmap addressBookPicture(QSize size);
QPixmap telephonePicture(QSize size);
