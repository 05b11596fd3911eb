#pragma once

#include <QRect>

class QWidget;

// Places and sizes are written in twips, as the window definitions give them: 15 twips make one
// logical pixel, rounded to the nearest whole pixel.
constexpr int twipsToPx(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// Left, top, width and height of a control in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return {twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height)};
    }
};

void placeTwips(QWidget *widget, int left, int top, int width, int height);
void placeTwips(QWidget *widget, const TwipsRect &place);
