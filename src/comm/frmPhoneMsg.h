#pragma once

#include "controls/BorderlessWindow.h"

class QCheckBox;

// The phone notice: before dialling it tells the user that the dialer needs a data-fax modem, a
// microphone and speakers, until the user ticks "Do not show this message again." and presses
// OK. Whether it is shown at all is the flag CheckedYN of the settings file.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmPhoneMsg : public BorderlessWindow {
    Q_OBJECT

public:
    frmPhoneMsg();

    // Reads the flag and sets Check1 from it; true when the notice is to be shown, false when it
    // is switched off and must close unseen.
    bool Form_Load();

    ImageControl *Image4 = nullptr;
    QLabel *Label2 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QCheckBox *Check1 = nullptr;
    XPButton *XPButton_Ok = nullptr;
    XPButton *XPButton_Cancel = nullptr;
    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;

private:
    void XPButton_Ok_Click();
};
