#include "controls/FocusMark.h"

#include <QPainter>

#include <cmath>

namespace {

// Drawn without smoothing, so that at ratio 1 every ring pixel carries the ring colour itself.
void outline(QPainter &painter, QRect box, const QColor &colour)
{
    if (box.width() < 1 || box.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel rectangle's outline covers its own left and top edge; the right and bottom ones
    // are inside it too once the box is one pixel narrower.
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

double linear(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

} // namespace

void drawButtonFocusMark(QPainter &painter, QRect face)
{
    outline(painter, face.adjusted(4, 4, -4, -4), kButtonFocusMark);
}

void drawPictureFocusMark(QPainter &painter, QRect picture)
{
    outline(painter, picture, Qt::white);
    outline(painter, picture.adjusted(1, 1, -1, -1), Qt::black);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
