/*
 * Builds the shared look of the sync windows. It makes a borderless window 7470 twips wide that
 * shows in the task bar, and a tool frame with the emblem and heading sized from the panel's
 * bottom. Helpers add labels, buttons and messages in fixed fonts and colours.
 */
#include "sync/SyncFrame.h"

#include "controls/ImageControl.h"
#include "controls/ShapeControl.h"
#include "controls/ToolFrame.h"
#include "controls/XPButton.h"

#include <QLabel>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(192, 0, 0);
const QColor kHoverBlue(0, 0, 192);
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
    // The panel's outline starts at 960 twips and ends 120 below panelBottom.
    takeToolFrame(this, addToolFrame(logo, heading, panelBottom + 120 - 960));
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
    // Only the text colour is changed, and it is set on every call, so a label goes back from red
    // to navy with the next message that is not a failure.
    palette.setColor(QPalette::WindowText, failure ? kRed : kNavy);
    label->setPalette(palette);
    label->setText(text);
}
