/*
 * Sets a widget's geometry from twips, converted through TwipsRect::toPixels.
 */
#include "controls/Twips.h"

#include <QWidget>

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    placeTwips(widget, TwipsRect{left, top, width, height});
}

void placeTwips(QWidget *widget, const TwipsRect &place)
{
    widget->setGeometry(place.toPixels());
}
