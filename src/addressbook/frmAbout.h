#pragma once

#include "controls/BorderlessWindow.h"

class ImageControl;
class QLabel;
class ShapeControl;
class XPButton;

// The About window: the program's name, its copyright notice and where to reach its makers. It
// stays above every other window, has no title strip and is closed with OK.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmAbout : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *LabelVersion = nullptr; // the program's version, under its name
    QLabel *Label1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    XPButton *XPButton_Ok = nullptr;
};
