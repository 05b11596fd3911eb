#pragma once

#include "login/GateWindow.h"

class QCheckBox;

// The login window, the program's first window. Its load decides, before anything is displayed,
// whether start-up opens the main window at once, the first-login window, or shows this window to
// ask for the user name and password. Whenever it closes it stores "Show login dialog" as the
// "logon" flag.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmLogin2 : public GateWindow {
    Q_OBJECT

public:
    explicit frmLogin2(OpenMainWindow openMainWindow, QWidget *parent = nullptr);

    // The start-up decision; the window shows itself only when it is the one to ask.
    void Form_Load();

    QCheckBox *Check1 = nullptr;

protected:
    void XPButton_Ok_Click() override;
    void closeEvent(QCloseEvent *event) override;
};
