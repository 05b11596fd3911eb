#pragma once

#include <QPixmap>

// The warning sign of the login, first-login and settings windows and of the phone notice, drawn
// for this program: a yellow triangle with an exclamation mark, 32 x 32 pixels.
QPixmap warningPicture();
