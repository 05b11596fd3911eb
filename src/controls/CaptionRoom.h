#pragma once

#include "controls/XPButton.h"

#include <QFontMetrics>
#include <QList>

// Room for a translated caption on a row of owner-drawn buttons. A caption wider than its face
// (a longer word in another language) widens its button, and the buttons after it on the row
// move along; a row that would then pass rightEdge (in the host's pixels) moves back left as a
// whole. Captions that fit, as every English one does, leave the row where it was.
inline void makeRoomForCaptions(const QList<XPButton *> &row, int rightEdge)
{
    int shift = 0;
    for (XPButton *button : row) {
        const QFontMetrics metrics(button->font());
        QString shown = button->caption();
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        shown.remove(QLatin1Char('&'));
        const int need = metrics.horizontalAdvance(shown) + 2 * metrics.averageCharWidth();
        button->move(button->x() + shift, button->y());
        if (need > button->width()) {
            shift += need - button->width();
            button->resize(need, button->height());
        }
    }
    if (row.isEmpty() || shift == 0)
        return;
    const int over = row.last()->geometry().right() + 1 - rightEdge;
    if (over > 0)
        for (XPButton *button : row)
            button->move(button->x() - over, button->y());
}
