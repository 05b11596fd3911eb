#pragma once

#include "controls/BorderlessWindow.h"

class ImageControl;
class QLabel;
class XPButton;

// The notice the mail composer shows when nothing on the computer takes a message to send: a
// white borderless window without a task-bar button, closed by its OK button.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class msgBoxNotInstalled : public BorderlessWindow {
    Q_OBJECT

public:
    explicit msgBoxNotInstalled(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // the heading
    ImageControl *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    XPButton *XPButton_OK = nullptr;
};
