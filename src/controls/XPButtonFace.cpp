/*
 * Paints a button face pixel by pixel into a QImage in logical pixels. Redraw picks the disabled,
 * pressed or normal face, adds a hover or focus ring and the border, and then an optional focus
 * mark. It then scales the image for the screen's pixel ratio and draws the caption last. row and
 * pixel clip every write to W x H, which Redraw sets before anything is drawn. shape gives the
 * matching widget mask, cutting one pixel from each corner.
 */
#include "controls/XPButtonFace.h"

#include "controls/FaceScaling.h"
#include "controls/FocusMark.h"

#include <QPainter>

#include <cmath>

namespace {

// Halves go to the even neighbour, as the caption's box has always been placed.
int roundHalfEven(double value)
{
    // Examples: 7.5 floors to 7 with rest 0.5 and gives 8; 6.5 gives 6; -0.5 floors to -1 and
    // gives 0.
    const double below = std::floor(value);
    const double rest = value - below;
    const int whole = static_cast<int>(below);
    if (rest > 0.5)
        return whole + 1;
    if (rest < 0.5)
        return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

struct Rgb {
    int r, g, b;
    QRgb value() const { return qRgb(r, g, b); }
    void lower(int dr, int dg, int db)
    {
        r -= dr;
        g -= dg;
        b -= db;
    }
};

// What clear fills with; rows 1 and 2 of the normal face keep it unless a ring covers them.
const QRgb kBackground = qRgb(255, 255, 255); // the system window colour

} // namespace

QRegion XPButtonFace::shape(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // A 1 x 1 size removes the same pixel four times and leaves an empty region.
    QRegion region(0, 0, w, h);
    region -= QRegion(0, 0, 1, 1);
    region -= QRegion(w - 1, 0, 1, 1);
    region -= QRegion(0, h - 1, 1, 1);
    region -= QRegion(w - 1, h - 1, 1, 1);
    return region;
}

void XPButtonFace::Redraw(int state, const XPButtonLook &look, QSize size, qreal ratio)
{
    m_ratio = ratio;
    W = size.width();
    H = size.height();
    // An empty size leaves a null image; m_ratio is already stored, so paintEvent's ratio check
    // still matches.
    if (W <= 0 || H <= 0) {
        m_image = QImage();
        return;
    }
    // The image is reallocated only when the size changes; each face clears or fills it completely
    // first, so no old pixels remain.
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(1); // the rules draw in logical pixels
    // Converts dots per inch to dots per metre, so a caption font given in points comes out the
    // same size as on the widget. For example, 96 dpi gives qRound(3779.53) = 3780.
    const int dotsPerMeter = qRound(look.dpi / 0.0254);
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);

    if (!look.Enabled) {
        DrawDisabledFace();
    } else if (state == Pressed && look.LastButton == 1) {
        DrawPressedFace();
        DrawBorder();
    } else {
        DrawNormalFace();
        // Hover wins over focus because both rings paint the same rows and columns.
        if (look.Hovering)
            DrawHoverRing();
        else if (look.HasFocus)
            DrawFocusRing();
        DrawBorder();
    }
    if (look.Enabled && look.HasFocus) {
        // The shading alone is too faint to find the focus by; the caption is drawn over the mark.
        QPainter painter(&m_image);
        drawButtonFocusMark(painter, QRect(0, 0, W, H));
    }
    // The caption is drawn after scaling, so its letters are not resampled along with the face.
    if (ratio != 1)
        m_image = scaleFace(m_image, ratio);
    DrawCaption(look);
}

void XPButtonFace::row(int y, int x0, int x1, QRgb colour)
{
    // Rows outside the image are skipped and the span is clamped, so small sizes are handled
    // safely; when x0 > x1, nothing is written.
    if (y < 0 || y >= H)
        return;
    x0 = qMax(x0, 0);
    x1 = qMin(x1, W - 1);
    auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
    for (int x = x0; x <= x1; ++x)
        line[x] = colour;
}

void XPButtonFace::pixel(int x, int y, QRgb colour)
{
    if (x >= 0 && x < W && y >= 0 && y < H)
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = colour;
}

void XPButtonFace::clear()
{
    m_image.fill(kBackground);
}

void XPButtonFace::DrawNormalFace()
{
    clear();
    Rgb c{255, 255, 253};
    // Blue starts at 253 and each row darkens by one step while blue is at least 230. After 24
    // rows the colour holds at (231, 231, 229).
    for (int y = 3; y <= H - 3; ++y) {
        row(y, 0, W - 2, c.value());
        if (c.b >= 230)
            c.lower(1, 1, 1);
    }
    // These three rows overwrite the loop's last rows with a darker bottom edge.
    row(H - 2, 0, W - 2, qRgb(214, 208, 197));
    row(H - 3, 0, W - 2, qRgb(226, 223, 214));
    row(H - 4, 0, W - 2, qRgb(236, 235, 230));
}

void XPButtonFace::DrawPressedFace()
{
    clear();
    // Each band is four rows thick, from two rows above its centre row to one below, so the bands
    // from row 1 down to row H-2 meet without a gap.
    Rgb c{226, 225, 218};
    // Example with H 23: centre rows 3, 7, 11, 15 and 19 give bands covering rows 1 to 20. Blue is
    // lowered once, after the first band, so later bands share (225, 224, 217).
    for (int y = 3; y <= H - 2; y += 4) {
        for (int band = y - 2; band <= y + 1; ++band)
            row(band, 0, W - 2, c.value());
        if (c.b >= 218)
            c.lower(1, 1, 1);
    }
    // Rows 1, 2, H-3 and H-2 are then repainted over the bands as the sunken edges.
    row(1, 0, W - 2, qRgb(209, 204, 192));
    row(2, 0, W - 2, qRgb(220, 216, 207));
    row(H - 3, 0, W - 2, qRgb(234, 233, 227));
    row(H - 2, 0, W - 2, qRgb(242, 241, 238));
}

void XPButtonFace::DrawDisabledFace()
{
    // Grey corners replace the blue border: first the frame, then three softer pixels at each
    // corner, then two lighter pixels just inside each corner.
    m_image.fill(qRgb(245, 244, 234));
    const QRgb frame = qRgb(201, 199, 186);
    row(0, 0, W - 1, frame);
    row(H - 1, 0, W - 1, frame);
    for (int y = 0; y < H; ++y) {
        pixel(0, y, frame);
        pixel(W - 1, y, frame);
    }
    const QRgb outer = qRgb(216, 213, 199);
    for (auto [x, y] : {std::pair{0, 1},
                        {1, 1},
                        {1, 0},
                        {W - 2, 0},
                        {W - 2, 1},
                        {W - 1, 1},
                        {0, H - 2},
                        {1, H - 2},
                        {1, H - 1},
                        {W - 1, H - 2},
                        {W - 2, H - 2},
                        {W - 2, H - 1}})
        pixel(x, y, outer);
    const QRgb inner = qRgb(234, 233, 222);
    for (auto [x, y] : {std::pair{1, 2},
                        {2, 1},
                        {W - 3, 1},
                        {W - 2, 2},
                        {1, H - 3},
                        {2, H - 2},
                        {W - 2, H - 3},
                        {W - 3, H - 2}})
        pixel(x, y, inner);
}

void XPButtonFace::DrawBorder()
{
    // The frame's own corner pixels are painted too, but shape's mask cuts them away.
    const QRgb frame = qRgb(0, 60, 116);
    row(0, 0, W - 1, frame);
    row(H - 1, 0, W - 1, frame);
    for (int y = 0; y < H; ++y) {
        pixel(0, y, frame);
        pixel(W - 1, y, frame);
    }
    const QRgb soft = qRgb(122, 149, 168);
    // Eight lighter pixels beside the cut corners, plus one mid-blue pixel diagonally inside each
    // corner, round off the outline.
    for (auto [x, y] : {std::pair{0, 1},
                        {1, 0},
                        {W - 2, 0},
                        {W - 1, 1},
                        {0, H - 2},
                        {1, H - 1},
                        {W - 1, H - 2},
                        {W - 2, H - 1}})
        pixel(x, y, soft);
    const QRgb inner = qRgb(37, 87, 131);
    for (auto [x, y] : {std::pair{1, 1}, {W - 2, 1}, {1, H - 2}, {W - 2, H - 2}})
        pixel(x, y, inner);
}

void XPButtonFace::DrawFocusRing()
{
    row(1, 2, W - 3, qRgb(206, 231, 251));
    row(2, 1, W - 2, qRgb(188, 212, 246));
    // Each side stroke is two columns wide (the centre column and the one left of it) and two rows
    // tall; the next row's stroke paints over the lower half.
    Rgb c{186, 211, 246};
    // Blue falls by one per row from 246 while it is at least 228. On a button at least 25 rows
    // tall, that is 19 steps, ending at (110, 154, 227).
    for (int y = 3; y <= H - 4; ++y) {
        for (int x : {1, 2, W - 3, W - 2}) {
            pixel(x, y, c.value());
            pixel(x, y + 1, c.value());
        }
        if (c.b >= 228)
            c.lower(4, 3, 1);
    }
    // The bottom row takes the sides' final colour, so it meets them without a step.
    row(H - 3, 1, W - 3, c.value());
    pixel(2, H - 2, qRgb(77, 125, 193));
    row(H - 2, 3, W - 4, qRgb(97, 125, 229));
    pixel(W - 3, H - 2, qRgb(77, 125, 193));
}

void XPButtonFace::DrawHoverRing()
{
    row(1, 2, W - 3, qRgb(255, 240, 207));
    row(2, 1, W - 2, qRgb(253, 216, 137));
    Rgb outer{254, 223, 154};
    // The outer columns start at row 2 and the inner ones at row 3. Outer blue drops by 7 while it
    // is at least 49, which is 16 steps to (238, 175, 42) on a tall enough button.
    for (int y = 2; y <= H - 3; ++y) {
        pixel(1, y, outer.value());
        pixel(W - 2, y, outer.value());
        if (outer.b >= 49)
            outer.lower(1, 3, 7);
    }
    Rgb inner{252, 210, 121};
    for (int y = 3; y <= H - 3; ++y) {
        pixel(2, y, inner.value());
        pixel(W - 3, y, inner.value());
        // Inner blue drops by 8 while it is at least 57, which is nine steps to (243, 174, 49).
        if (inner.b >= 57)
            inner.lower(1, 4, 8);
    }
    // Row H-3 reuses the inner columns' last colour, so the bottom joins the sides.
    row(H - 3, 3, W - 2, inner.value());
    // The darkest orange row closes the ring at the bottom.
    row(H - 2, 2, W - 3, qRgb(229, 151, 0));
}

void XPButtonFace::DrawCaption(const XPButtonLook &look)
{
    QColor colour = look.ForeColor;
    if (!look.Enabled)
        colour = QColor(161, 161, 146);
    else if (look.Hovering)
        colour = look.ForeHover;

    // Drawn without smoothing, so every letter pixel carries the caption colour itself; unhinted
    // outlines keep the letters evenly spaced at these small sizes. On a denser screen the letters
    // are smoothed: hard-edged strokes there come out unevenly thick at fractional ratios.
    QFont font = look.Font;
    if (m_ratio == 1)
        font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);

    QPainter painter(&m_image);
    painter.setFont(font);
    painter.setPen(colour);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Measured with wrapping in a box as wide as the button and practically unbounded in height,
    // so a wrapped caption counts all of its lines.
    const int h = painter.boundingRect(QRect(0, 0, W, 1 << 20), flags, look.Caption).height();
    // Centres the text vertically. With H 23 and h 13, top is 5 and bottom is 18. With h 14, 4.5
    // rounds to 4 and 18.5 to 18, keeping the box 14 tall.
    const int top = roundHalfEven(H / 2.0 - h / 2.0);
    const int bottom = roundHalfEven(H / 2.0 + h / 2.0);
    const QRect box(0, top, W, bottom - top);
    // Text running past the measured box is cut off at its edges.
    painter.setClipRect(box);
    painter.drawText(box, flags, look.Caption);
}
