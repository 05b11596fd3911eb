/*
 * Builds the About window once, in its constructor, from descriptions of shapes, pictures, labels
 * and a button, each placed by left, top, width and height in twips. Three nested boxes make the
 * frame: a coloured ground, a white rounded panel inset 120 on each side, and a pale rounded box
 * inside that holds the two pictures. The name, version and contact lines share one right-aligned
 * edge, and the notice runs along the foot. OK or Escape closes the window.
 */
#include "addressbook/frmAbout.h"

#include "ProgramInfo.h"
#include "addressbook/AddressBookPictures.h"

#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/XPButton.h"

#include <QLabel>

namespace {

// One navy is shared by the shapes' borders and the notice's text.
const QColor kNavy(0, 0, 128);
const FontDef kHeadingFont{"Comic Sans MS", 12};
const FontDef kNoticeFont{"Comic Sans MS", 9.75};

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : BorderlessWindow({.name = "frmAbout",
                        .caption = tr("About Contacts Manager"),
                        .width = 5310,
                        .height = 3990,
                        .topMost = true},
                       parent)
{
    Shape1 = addShape({.name = "Shape1",
                       .place = {0, 0, 5295, 3975},
                       .fill = QColor(128, 128, 255),
                       .border = kNavy,
                       .borderWidth = 4});
    // Inset 120 from Shape1 on every side: 120 + 5055 = 5175 leaves 120 to Shape1's 5295, and 120
    // + 3735 = 3855 leaves 120 to its 3975.
    Shape2 = addShape({.name = "Shape2",
                       .place = {120, 120, 5055, 3735},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = QColor(Qt::white),
                       .border = kNavy,
                       .borderWidth = 2});
    // A further 120 in. Both pictures fit inside it: the larger one ends at 1440 + 1500 = 2940
    // across and 1080 + 1575 = 2655 down, within 240 + 2775 = 3015 and 240 + 2535 = 2775.
    Shape3 = addShape({.name = "Shape3",
                       .place = {240, 240, 2775, 2535},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = QColor(255, 255, 192),
                       .border = kNavy});
    Image2 = addImage(
        {.name = "Image2", .place = {480, 480, 855, 945}, .picture = telephonePicture({57, 63})});
    Image1 = addImage({.name = "Image1",
                       .place = {1440, 1080, 1500, 1575},
                       .picture = addressBookPicture({100, 105})});

    // The program's name, right-aligned over two lines; its makers are named in the notice below.
    const QColor highlight = sysColor(SysColor::Highlight);
    // Its right edge, 3480 + 1575 = 5055, is the line the right-aligned texts end on; Label2
    // reaches the same line from 2880 + 2175.
    Label3 = addLabel({.name = "Label3",
                       .place = {3480, 480, 1575, 375},
                       .text = tr("Dalvor"),
                       .font = kHeadingFont,
                       .color = highlight,
                       .align = Qt::AlignRight});
    Label2 = addLabel({.name = "Label2",
                       .place = {2880, 960, 2175, 375},
                       .text = tr("Contact Manager"),
                       .font = kHeadingFont,
                       .color = highlight,
                       .align = Qt::AlignRight});
    // The version fills the gap between the name and the contact details.
    LabelVersion = addLabel({.name = "LabelVersion",
                             .place = {3480, 1380, 1575, 255},
                             .text = tr("Version %1").arg(kProgramVersion),
                             .align = Qt::AlignRight});
    Label7 = addLabel({.name = "Label7",
                       .place = {3480, 1680, 1575, 255},
                       .text = QStringLiteral("dcm@example.org"),
                       .align = Qt::AlignRight});
    // This box ends at 3000 + 2175 = 5175, Shape2's right edge; the right margin of 5175 - 5055 =
    // 120 twips brings its text back to 5055.
    Label8 = addLabel({.name = "Label8",
                       .place = {3000, 1920, 2175, 255},
                       .text = QStringLiteral("www.example.org/dalvor"),
                       .align = Qt::AlignRight});
    // Its box reaches the panel's edge; the text ends in line with those above.
    Label8->setContentsMargins(0, 0, twipsToPx(5175 - 5055), 0);

    // The copyright notice: the word ends a blank before the sign.
    Label1 = addLabel({.name = "Label1",
                       .place = {360, 2880, 990, 255},
                       .text = tr("Copyright"),
                       .font = kNoticeFont,
                       .color = kNavy,
                       .align = Qt::AlignRight});
    // The word before it ends at 360 + 990 = 1350, so the sign starts 1425 - 1350 = 75 further on.
    Label6 = addLabel({.name = "Label6",
                       .place = {1425, 2880, 0, 0},
                       .text = QStringLiteral("\u00A9"),
                       .font = FontDef{"MS Sans Serif", 12},
                       .color = kNavy});
    Label4 = addLabel({.name = "Label4",
                       .place = {1680, 2880, 0, 0},
                       .text = tr("The Dalvor Contact Manager developers"),
                       .font = kNoticeFont,
                       .color = kNavy});
    Label5 = addLabel({.name = "Label5",
                       .place = {480, 3240, 3135, 375},
                       .text = tr("All rights reserved."),
                       .font = kNoticeFont,
                       .color = kNavy});

    // Sits on the same row as the notice's last line (top 3240) and ends at 4320 + 615 = 4935,
    // inside the white panel.
    XPButton_Ok = addXPButton({.name = "XPButton_Ok",
                               .place = {4320, 3240, 615, 375},
                               .caption = tr("OK"),
                               .foreColor = sysColor(SysColor::WindowFrame),
                               .foreHover = QColor(0, 0, 192),
                               .font = FontDef{"MS Sans Serif", 9.75, true}});
    // With no title strip, OK and Escape are the ways to close the window.
    connect(XPButton_Ok, &XPButton::Click, this, &QWidget::close);
    onEscape(this, [this] { close(); });
}
