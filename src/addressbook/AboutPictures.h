#pragma once

#include <QPixmap>

// The About window's pictures, drawn for this program.

// A contact card with a person's head and shoulders, 57 x 63 pixels.
QPixmap aboutCardPicture();

// An open address book with index tabs, 100 x 105 pixels.
QPixmap aboutBookPicture();
