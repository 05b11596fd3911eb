/*
 * Builds the phone notice, a fixed-size borderless window on a navy back, with a cream rounded
 * panel, a warning picture, the note, a check box and OK and Cancel. Form_Load must run before the
 * window is shown: it reads the saved flag, sets the check box from it and tells the caller
 * whether to show the notice. OK writes the check box back to the flag and closes. Cancel and
 * Escape close without writing.
 */
#include "comm/frmPhoneMsg.h"

#include "comm/DialerPicture.h"
#include "controls/CheckBoxLook.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/WarningSign.h"
#include "controls/XPButton.h"
#include "storage/Settings.h"

#include <QCheckBox>

namespace {

const FontDef kBold{"MS Sans Serif", 9.75, true};
const QColor kNavy(0, 0, 128);
const QColor kCream(255, 255, 192);

} // namespace

frmPhoneMsg::frmPhoneMsg()
    : BorderlessWindow({.name = "frmPhoneMsg",
                        .caption = tr("Dalvor Contact Manager Login"),
                        .width = 4845,
                        .height = 4110,
                        .inTaskBar = true,
                        .backColor = kNavy})
{
    // The dialer picture serves as both the window icon and the emblem in the title strip.
    setWindowIcon(dialerPicture());
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 4575, 615},
                                            .move = "Image3",
                                            .close = "Image2"});
    Shape1 = strip.outline;
    Image3 = strip.move;
    Image2 = strip.close;
    Shape2 = addShape({.name = "Shape2", .place = {120, 960, 4575, 3015}, .border = Qt::white});
    Shape3 = addShape({.name = "Shape3",
                       .place = {240, 1080, 4335, 2775},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = kCream});

    Image4 = addImage({.name = "Image4",
                       .place = {240, 165, 600, 600},
                       .picture = dialerPicture(),
                       .stretch = true});
    Label2 = addLabel({.name = "Label2",
                       .place = {840, 240, 2775, 495},
                       .text = tr("Phone Message"),
                       .font = FontDef{"Comic Sans MS", 12, true},
                       .color = QColor(Qt::white),
                       .align = Qt::AlignHCenter});
    Image1 =
        addImage({.name = "Image1", .place = {480, 1560, 480, 480}, .picture = warningPicture()});
    Label1 = addLabel({.name = "Label1",
                       .place = {1320, 1440, 3015, 1200}, // five lines, down to the check box
                       .text = tr("Note:  Phone dialer will only work if a data-fax "
                                  "modem is installed on your PC and a microphone and "
                                  "speakers."),
                       .font = kBold,
                       .color = kNavy});

    // From further left than it was: its English caption ran into the rounded edge.
    Check1 = addWidget<QCheckBox>("Check1", {480, 2640, 4080, 375});
    styleCheckBox(Check1, tr("Do not show this message again."), true, kBold, kNavy, kCream);

    // Both buttons take the system's window-frame color for their text and turn a brighter navy
    // under the pointer.
    const QColor frame = sysColor(SysColor::WindowFrame);
    const QColor hover(0, 0, 192);
    XPButton_Ok = addXPButton({.name = "XPButton_Ok",
                               .place = {2160, 3240, 735, 375},
                               .caption = tr("OK"),
                               .foreColor = frame,
                               .foreHover = hover,
                               .font = kBold});
    XPButton_Cancel = addXPButton({.name = "XPButton_Cancel",
                                   .place = {3120, 3240, 1200, 375}, // room for "Abbrechen"
                                   .caption = tr("Cancel"),
                                   .foreColor = frame,
                                   .foreHover = hover,
                                   .font = kBold});

    // Only OK saves the check box; Cancel closes the notice and leaves the stored flag as it was.
    connect(XPButton_Ok, &XPButton::Click, this, &frmPhoneMsg::XPButton_Ok_Click);
    connect(XPButton_Cancel, &XPButton::Click, this, &frmPhoneMsg::close);
    // Escape goes through the Cancel button, so it behaves exactly as a click on Cancel.
    onEscape(this, [this] { XPButton_Cancel->press(); });
}

bool frmPhoneMsg::Form_Load()
{
    // Only a stored 2 asks for the notice; a file that never held the flag has not switched it
    // off either, so a missing or unreadable value shows it too. Any other number switches it off.
    switch (Settings::readFlag(Settings::kPhoneNoticeOff)) {
    // For example, a stored 2 or an empty value leaves the box unticked and returns true, while a
    // stored 1 or 7 ticks it and returns false.
    case Settings::FlagValue::Two:
    case Settings::FlagValue::NotANumber:
        Check1->setChecked(false);
        return true;
    case Settings::FlagValue::One:
    case Settings::FlagValue::OtherNumber:
        break;
    }
    Check1->setChecked(true);
    return false;
}

void frmPhoneMsg::XPButton_Ok_Click()
{
    // A refused write is told; the notice still goes, so the call it stands before goes on.
    QString error;
    // The stored flag follows the tick as it stands when OK is pressed, so unticking an earlier
    // tick switches the notice back on.
    if (!Settings::writeFlag(Settings::kPhoneNoticeOff, Check1->isChecked(), &error))
        MsgBox::informSettingsNotSaved(error, this);
    close();
}
