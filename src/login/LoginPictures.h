#pragma once

#include <QPixmap>

// The pictures of the login and settings windows, drawn for this program at the size their
// windows show them.

// The emblem of the gate windows: a padlock, 26 x 34 pixels.
QPixmap padlockPicture();

// Their warning sign is shared with the phone notice: controls/WarningSign.h.

// The emblem of the settings window: a blue gear and a spanner, 55 x 33 pixels.
QPixmap gearAndSpannerPicture();
