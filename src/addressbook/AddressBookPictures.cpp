/*
 * Paints the program's pictures as vector drawings on fixed design grids, scaling the painter from
 * the requested size so one drawing serves every size. Each function hands drawnPicture a size and
 * a painting lambda. The grids are 32 by 32 for the emblem and the About picture, 100 by 120 for
 * the book and 57 by 63 for the telephone. The icon gathers the emblem at several sizes.
 */
#include "addressbook/AddressBookPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kCream(255, 255, 192);
const QColor kLilac(128, 128, 255);

// With backCard only a lilac card is drawn, up and to the left of the front card's place.
// Otherwise it draws a cream card with a green tab above its top and three lines, the last ending
// at x 19.
void drawEmblem(QPainter &p, bool backCard)
{
    p.setPen(QPen(Qt::white, 1.5));
    if (backCard) {
        p.setBrush(kLilac);
        p.drawRoundedRect(QRectF(2, 4, 26, 22), 3, 3);
        return;
    }
    p.setBrush(kCream);
    p.drawRoundedRect(QRectF(4, 7, 26, 22), 3, 3);
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(QRectF(7, 3, 9, 6), 2, 2);
    p.setPen(QPen(kNavy, 2));
    for (const int y : {14, 19, 24})
        p.drawLine(QPointF(9, y), QPointF(y == 24 ? 19 : 25, y));
}

} // namespace

QPixmap addressBookEmblem(int size, bool backCard, qreal ratio)
{
    return drawnPicture(
        {size, size},
        [&](QPainter &p) {
            // On the 32-unit grid, size 48 gives a scale of 1.5, so the card's x 4 to 30 lands at
            // 6 to 45 pixels.
            p.scale(size / 32.0, size / 32.0);
            drawEmblem(p, backCard);
        },
        ratio);
}

QIcon addressBookIcon()
{
    QIcon icon;
    // Ratio 1 makes each pixmap exactly that many pixels, so there is one entry per listed size.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(addressBookEmblem(size, false, 1));
    return icon;
}

QPixmap aboutPicture(int size)
{
    return drawnPicture({size, size}, [size](QPainter &p) {
        p.scale(size / 32.0, size / 32.0);
        p.setPen(QPen(kNavy, 2));
        p.setBrush(kLilac);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 7, 4.5, 4.5));
        p.drawRoundedRect(QRectF(14, 13.5, 4.5, 12), 1.5, 1.5);
    });
}

QCursor aboutPointer()
{
    // A hand over the picture tells that it opens something.
    return QCursor(Qt::PointingHandCursor);
}

QPixmap addressBookPicture(QSize size)
{
    return drawnPicture(size, [size](QPainter &p) {
        // The book keeps clear of the button below it.
        p.scale(size.width() / 100.0, size.height() / 120.0);
        // Cover, then two pages, each with written lines; rings down the middle.
        p.setPen(QPen(kNavy, 2));
        p.setBrush(kLilac);
        // Width and height scale apart, so a size not in a 100:120 proportion stretches the book.
        // Its shapes end at y 94, leaving the lowest 26 units empty.
        p.drawRoundedRect(QRectF(4, 14, 92, 80), 6, 6);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(10, 8, 38, 80), 3, 3);
        p.drawRoundedRect(QRectF(52, 8, 38, 80), 3, 3);
        p.setPen(QPen(kLilac, 2));
        for (int i = 0; i < 6; ++i) {
            const qreal y = 22 + i * 10;
            p.drawLine(QPointF(16, y), QPointF(42, y));
            // Odd rows end at 76 and even rows at 84, so the right page's lines are uneven.
            p.drawLine(QPointF(58, y), QPointF(i % 2 ? 76 : 84, y));
        }
        p.setPen(QPen(QColor(0, 128, 0), 2.5));
        p.setBrush(Qt::NoBrush);
        // Five rings, 14 units apart from y 16, straddle the gap between the pages at x 48 to 52.
        // With no brush they stay hollow.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QRectF(45, 16 + i * 14, 10, 6));
    });
}

QPixmap telephonePicture(QSize size)
{
    return drawnPicture(size, [size](QPainter &p) {
        p.scale(size.width() / 57.0, size.height() / 63.0);
        p.setPen(QPen(kNavy, 2));
        // Body with a dial, and the handset resting on top.
        p.setBrush(QColor(192, 0, 0));
        QPainterPath body;
        body.moveTo(10, 30);
        body.lineTo(47, 30);
        body.lineTo(53, 58);
        // This is a trapezoid, 37 units wide at y 30 and 49 at its base.
        body.lineTo(4, 58);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(19, 35, 19, 19));
        p.setBrush(kNavy);
        // The navy centre shares the dial's centre at (28.5, 44.5).
        p.drawEllipse(QRectF(26, 42, 5, 5));
        p.setBrush(QColor(192, 0, 0));
        // The handset's bar and its two ends are painted after the body, above its top at y 30.
        p.drawRoundedRect(QRectF(3, 12, 51, 10), 5, 5);
        p.drawRoundedRect(QRectF(3, 8, 12, 18), 4, 4);
        p.drawRoundedRect(QRectF(42, 8, 12, 18), 4, 4);
    });
}
