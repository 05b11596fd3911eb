#pragma once

#include <QPixmap>

// The dialer's picture, drawn for this program: a telephone beside a computer screen. Also the
// dialer window's icon.
QPixmap dialerPicture();
