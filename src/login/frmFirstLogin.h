#pragma once

#include "login/GateWindow.h"

// The first-login window: the user sets the user name and password the login window asks for
// from then on. Whenever it closes, by OK, Cancel or Close, it stores what the two boxes hold.
// A store that fails is reported with its reason; OK then keeps the window open instead of
// opening the main window as if the password were set.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmFirstLogin : public GateWindow {
    Q_OBJECT

public:
    explicit frmFirstLogin(OpenMainWindow openMainWindow, QWidget *parent = nullptr);

protected:
    void XPButton_Ok_Click() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Stores the user name and password; on failure tells the user why. Whether it worked.
    bool store();

    bool m_stored = false;
};
