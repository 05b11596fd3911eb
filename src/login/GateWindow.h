#pragma once

#include "controls/BorderlessWindow.h"
#include "login/LoginCheck.h"

#include <array>

class ImageControl;
class QLabel;
class QLineEdit;
class XPButton;

// What sets the two gate windows apart; the rest of their tables is the same.
struct GateLayout {
    WindowDef window;
    QString heading;
    int bodyHeight = 0;  // of the body's outline Shape2; the filled Shape3 lies 120 twips inside
    ImageDef warning;    // Image1
    LabelDef note;       // Label1
    int userNameTop = 0; // txtUserName; the password box stands 480 twips lower
    QColor passwordBack; // the password box's colour until the user name is touched
    XPButtonDef ok;
    XPButtonDef cancel;
};

// The login window and the first-login window: a user name and a password box that opens once
// the user name has been touched, OK and Cancel. Cancel and the Close image leave the gate, which
// ends the program, since no other window is open then.
class GateWindow : public BorderlessWindow {
    Q_OBJECT

public:
    // Set by a successful login; Cancel and Close set it false. Nothing else reads it.
    bool LoginSucceeded = false;

    QLabel *Label2 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image4 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 2> lblLabels{};
    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    XPButton *XPButton_Ok = nullptr;
    XPButton *XPButton_Cancel = nullptr;

protected:
    GateWindow(const GateLayout &layout, OpenMainWindow openMainWindow, QWidget *parent);

    virtual void XPButton_Ok_Click() = 0;
    void closeAction() override;

    void openMainWindow() const;
    const OpenMainWindow &mainWindowOpener() const { return m_openMainWindow; }
    // Tells the user to try again. Home and Shift+End then go to whichever control has the focus,
    // selecting the text of a box for typing over it.
    void tryAgain(const QString &message);

private:
    void txtUserName_Change();

    OpenMainWindow m_openMainWindow;
};
