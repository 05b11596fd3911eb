/*
 * Paints the mail composer's emblem, its three button faces in two looks, and the notice's
 * picture, each through drawnPicture at a fixed size. drawEnvelope is shared by all of them. The
 * button captions are translated at draw time from a table indexed by the MailButton value.
 */
#include "comm/MailPictures.h"

#include "controls/DrawnPicture.h"
#include "controls/Fonts.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace {

// An outlined rectangle with a flap line from both top corners to one pixel below its centre;
// leaves the brush empty.
void drawEnvelope(QPainter &p, const QRectF &r, const QColor &paper, const QColor &line)
{
    p.setPen(QPen(line, 1));
    p.setBrush(paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({r.topLeft(), QPointF(r.center().x(), r.center().y() + 1), r.topRight()}));
}

// A small mark at the left of a button picture: an arrow for Send, a star for New, a cross for
// Exit.
void drawMark(QPainter &p, MailButton button, const QColor &colour)
{
    // Round caps and joins for the strokes; the Send mark overrides the fill with white.
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    switch (button) {
    case MailButton::Send:
        drawEnvelope(p, QRectF(5.5, 6.5, 13, 10), Qt::white, colour);
        break;
    case MailButton::New:
        p.drawLine(QPointF(12, 5), QPointF(12, 18));
        p.drawLine(QPointF(5.5, 11.5), QPointF(18.5, 11.5));
        // The two diagonals cross the upright and level strokes, giving New an eight-pointed star.
        p.drawLine(QPointF(7.5, 7), QPointF(16.5, 16));
        p.drawLine(QPointF(16.5, 7), QPointF(7.5, 16));
        break;
    case MailButton::Exit:
        p.drawLine(QPointF(7, 6.5), QPointF(17, 16.5));
        p.drawLine(QPointF(17, 6.5), QPointF(7, 16.5));
        break;
    }
}

} // namespace

QPixmap mailEmblem()
{
    return drawnPicture({33, 32}, [](QPainter &p) {
        drawEnvelope(p, QRectF(2.5, 7.5, 28, 19), QColor(255, 255, 192), QColor(60, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QPointF(16.5, 17), 3, 3); // the seal
    });
}

QPixmap mailButtonPicture(MailButton button, bool highlighted)
{
    // QT_TRANSLATE_NOOP only marks the captions for translation; the array is indexed by the
    // enum's value, so its order must stay Send, New, Exit.
    static const char *const captions[] = {QT_TRANSLATE_NOOP("frmMAPIOutXpress", "Send"),
                                           QT_TRANSLATE_NOOP("frmMAPIOutXpress", "New"),
                                           QT_TRANSLATE_NOOP("frmMAPIOutXpress", "Exit")};
    return drawnPicture({69, 23}, [button, highlighted](QPainter &p) {
        // The half-pixel offset puts the 1-pixel border on pixel centres, so the 68 x 22 tile
        // fills the 69 x 23 picture crisply.
        const QRectF tile(0.5, 0.5, 68, 22);

        QLinearGradient face(0, 0, 0, 23);
        face.setColorAt(0, highlighted ? QColor(255, 236, 170) : QColor(250, 250, 255));
        face.setColorAt(1, highlighted ? QColor(245, 180, 60) : QColor(190, 200, 230));
        p.setPen(QPen(highlighted ? QColor(200, 110, 0) : QColor(90, 100, 140), 1));
        p.setBrush(face);
        p.drawRoundedRect(tile, 4, 4);

        const QColor ink = highlighted ? QColor(0, 0, 192) : QColor(0, 0, 128);
        drawMark(p, button, ink);
        p.setPen(ink);
        p.setFont(FontDef{"Verdana", 8.25, true}.toFont());
        // The caption box starts at x 22, leaving the left strip for the mark.
        p.drawText(
            QRectF(22, 0, 44, 23), Qt::AlignCenter,
            QCoreApplication::translate("frmMAPIOutXpress", captions[static_cast<int>(button)]));
    });
}

QPixmap noMailProgramPicture()
{
    return drawnPicture({32, 32}, [](QPainter &p) {
        drawEnvelope(p, QRectF(1.5, 9.5, 22, 15), Qt::white, QColor(60, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawEllipse(QPointF(23, 9), 8, 8);
        p.setPen(Qt::white);
        QFont font = FontDef{"Arial", 9, true}.toFont();
        p.setFont(font);
        // The 16 x 16 box from (15, 1) is exactly the bounding square of the circle of radius 8 at
        // (23, 9), so the "?" is centred in it.
        p.drawText(QRectF(15, 1, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    });
}
