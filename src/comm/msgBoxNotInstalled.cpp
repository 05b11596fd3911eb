/*
 * Builds the notice as a white borderless window with a heading, a picture, two lines of text and
 * an OK button, each placed in twips from a table row through the base class's add helpers. OK
 * closes the window, and the base class destroys a window when it is closed.
 */
#include "comm/msgBoxNotInstalled.h"

#include "comm/MailPictures.h"

#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QLabel>

namespace {

// The body-text font that Label2 and Label3 both use.
const FontDef kText{"Comic Sans MS", 12};

} // namespace

// Width and height are in twips; the base class converts them to pixels and fixes the window at
// that size.
msgBoxNotInstalled::msgBoxNotInstalled(QWidget *parent)
    : BorderlessWindow({.name = "msgBoxNotInstalled",
                        .caption = tr("Dalvor Contact Manager"),
                        .width = 5790,
                        .height = 2895,
                        .backColor = QColor(Qt::white)},
                       parent)
{
    Label1 = addLabel({.name = "Label1",
                       .place = {360, 240, 5055, 375},
                       .text = tr("Dalvor Contact Manager"),
                       .font = FontDef{"Comic Sans MS", 14.25, true},
                       .align = Qt::AlignHCenter});
    Image1 = addImage(
        {.name = "Image1", .place = {240, 960, 480, 480}, .picture = noMailProgramPicture()});
    // A place with zero width and height makes addLabel turn off word wrap and size the label to
    // its text, so this line stays on one line starting at 1080, 1080.
    Label2 = addLabel({.name = "Label2",
                       .place = {1080, 1080, 0, 0},
                       .text = tr("No email account found on this computer."),
                       .font = kText});
    // "suport": kept as the Windows program shows it.
    Label3 = addLabel({.name = "Label3",
                       .place = {240, 1680, 5295, 735},
                       //: "suport" is the Windows program's own spelling of "support".
                       .text = tr("If you think that this is a program error, please "
                                  "contact your vendor's technical suport."),
                       .font = kText});
    XPButton_OK = addXPButton({.name = "XPButton_OK",
                               .place = {4920, 2280, 615, 375},
                               .caption = tr("OK"),
                               .foreColor = sysColor(SysColor::WindowFrame),
                               .foreHover = QColor(0, 0, 192),
                               .font = FontDef{"MS Sans Serif", 9.75, true}});
    // Because the base class sets WA_DeleteOnClose, this click also deletes the window, so no
    // pointer to it may be used after the click.
    connect(XPButton_OK, &XPButton::Click, this, &QWidget::close);
}
