#pragma once

#include "controls/BorderlessWindow.h"

class ImageControl;
class QCheckBox;
class QLabel;
class XPButton;

// The settings window: whether start-up asks for the login, and whether printing one contact or
// all contacts also prints the notes. It loads the three flags when it is made and writes them
// only on OK; Cancel and Close drop the changes.
class frmSettings : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmSettings(QWidget *parent = nullptr);

    ImageControl *Image4 = nullptr;
    QLabel *Label2 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    XPButton *XPButton_Ok = nullptr;
    XPButton *XPButton_Cancel = nullptr;

private:
    void Form_Load();
    void XPButton_Ok_Click();
};
