#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given size goes so that its centre is the centre of over, moved only as
// far as needed to keep it inside area (a screen's available area). A window larger than the area
// keeps its top-left corner in it.
QPoint centredOver(QSize size, const QRect &over, const QRect &area);

// The window a message or progress box belongs to: the window of parent, else the program's
// active window, else its active modal window, else the first of its windows on the screen; null
// when none of them is shown.
QWidget *ownerWindow(QWidget *parent);

// Moves box so that it stands centred over owner (on the screen the owner is on), or centred on
// the primary screen without an owner. A box in a system frame is centred with its frame where
// the platform tells the frame before the box is mapped; elsewhere (X11) the box alone is.
void centreOver(QWidget *box, const QWidget *owner);
