#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

// The button's state and properties that its face shows.
struct XPButtonLook {
    bool Enabled = true;
    bool Hovering = false;
    bool HasFocus = false;
    qint16 LastButton = 0;
    QString Caption;
    QColor ForeColor;
    QColor ForeHover;
    QFont Font;
    int dpi = 96; // the screen's logical resolution, for the caption's point size
};

// The face of an XPButton: an off-screen image of its client area, painted whole by every redraw
// and shown as it stands whenever the button is painted. Every colour is set pixel by pixel, so
// nothing is ever blended.
class XPButtonFace {
public:
    enum State { Normal = 0, Pressed = 1 };

    // Paints the whole face for the look at the given client size. Pressed shows the sunken face
    // only when the last press came from the left button. On a screen of a higher device pixel
    // ratio the rules still run in logical pixels, but the face is spread over the device pixels
    // (FaceScaling) and the caption is drawn at the device's own resolution.
    void Redraw(int state, const XPButtonLook &look, QSize size, qreal ratio = 1);

    // At ratio 1 one pixel per logical pixel; else device pixels, carrying the ratio.
    const QImage &image() const { return m_image; }
    qreal ratio() const { return m_ratio; }

    // The button's outline: the client rectangle less its four corner pixels.
    static QRegion shape(QSize size);

private:
    void clear();
    void DrawNormalFace();
    void DrawPressedFace();
    void DrawDisabledFace();
    void DrawFocusRing();
    void DrawHoverRing();
    void DrawBorder();
    void DrawCaption(const XPButtonLook &look);

    void row(int y, int x0, int x1, QRgb colour);
    void pixel(int x, int y, QRgb colour);

    QImage m_image;
    qreal m_ratio = 1;
    int W = 0;
    int H = 0;
};
