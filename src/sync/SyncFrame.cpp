#include "sync/SyncFrame.h"

#include "controls/ImageControl.h"
#include "controls/ShapeControl.h"
#include "controls/XPButton.h"

#include <QLabel>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(192, 0, 0);
const QColor kLightYellow(255, 255, 192);
const QColor kHoverBlue(0, 0, 192);
constexpr FontDef kHeadingFont{"Comic Sans MS", 15.75, true};
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
constexpr FontDef kLabelFont{"MS Sans Serif", 8.25, true};

} // namespace

SyncFrame::SyncFrame(const char *name, const QString &caption, int height, QWidget *parent)
    : BorderlessWindow(
          {.name = name, .caption = caption, .width = 7470, .height = height, .inTaskBar = true},
          parent)
{}

void SyncFrame::buildFrame(const QPixmap &logo, const QString &heading, int panelBottom)
{
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape2",
                                            .outline = {120, 120, 7215, 615},
                                            .move = "Image3",
                                            .close = "Image1"});
    Shape2 = strip.outline;
    Image3 = strip.move;
    Image1 = strip.close;
    Image2 = addImage(
        {.name = "Image2", .place = {240, 170, 510, 510}, .picture = logo, .stretch = true});
    Label3 = addLabel({.name = "Label3",
                       .place = {1320, 240, 4455, 495},
                       .text = heading,
                       .font = kHeadingFont,
                       .color = Qt::white,
                       .align = Qt::AlignHCenter});
    Shape3 = addShape({.name = "Shape3",
                       .place = {120, 960, 7215, panelBottom + 120 - 960},
                       .border = Qt::white});
    Shape1 = addShape({.name = "Shape1",
                       .place = {240, 1080, 6975, panelBottom - 1080},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = kLightYellow,
                       .border = kLightYellow});
}

QLabel *SyncFrame::addNavyLabel(const char *name, const TwipsRect &place, const QString &text)
{
    QLabel *label =
        addLabel({.name = name, .place = place, .text = text, .font = kLabelFont, .color = kNavy});
    label->setWordWrap(true);
    return label;
}

XPButton *SyncFrame::addButton(const char *name, const TwipsRect &place, const QString &caption,
                               bool leaves)
{
    return addXPButton({.name = name,
                        .place = place,
                        .caption = caption,
                        .foreColor = leaves ? QColor(255, 0, 0) : sysColor(SysColor::WindowFrame),
                        .foreHover = leaves ? QColor(0, 192, 0) : kHoverBlue,
                        .font = kLargeFont});
}

void SyncFrame::showMessage(QLabel *label, const QString &text, bool failure)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, failure ? kRed : kNavy);
    label->setPalette(palette);
    label->setText(text);
}
