#pragma once

#include <QPixmap>

// The pictures of the mail composer and its notice, drawn for this program.

// The composer's emblem: a closed envelope, 33 x 32 pixels.
QPixmap mailEmblem();

// The composer's three picture buttons, 69 x 23 pixels, in their normal look and their
// highlighted look (shown while the pointer is over them).
enum class MailButton { Send, New, Exit };
QPixmap mailButtonPicture(MailButton button, bool highlighted);

// The notice's picture: an envelope with a question mark, 32 x 32 pixels.
QPixmap noMailProgramPicture();
