#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The ring that shows which control has the keyboard focus, drawn in logical pixels so that it
// scales with the screen.

// The ring of an XPButton, inside its own focus shading: one dark blue line four pixels in from
// the edge, dark enough to stand out against every row of the face.
constexpr QColor kButtonFocusMark(49, 106, 197);
void drawButtonFocusMark(QPainter &painter, QRect face);

// The ring of a picture that acts as a button: a white line along the edge and a black one just
// inside it. Whatever a picture's colours are, one of the two stands out from them.
void drawPictureFocusMark(QPainter &painter, QRect picture);

// The contrast of two colours as the web content accessibility guidelines measure it: from 1 (the
// same brightness) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
