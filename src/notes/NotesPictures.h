#pragma once

#include <QPixmap>

// The notes window's emblem: a ruled note pad with a pencil, 34 x 34 pixels.
QPixmap notesEmblem();
