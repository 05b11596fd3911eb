#pragma once

#include <QPixmap>

// The warning sign of the login window and the phone notice, drawn for this program: a yellow
// triangle with a black exclamation mark, 32 x 32 pixels on a transparent ground.
QPixmap warningSignPicture();
