#pragma once

#include "login/GateWindow.h"

// The first-login window: the user sets the user name and password the login window asks for
// from then on. Whenever it closes, by OK, Cancel or Close, it stores what the two boxes hold.
class frmFirstLogin : public GateWindow {
    Q_OBJECT

public:
    explicit frmFirstLogin(OpenMainWindow openMainWindow, QWidget *parent = nullptr);

protected:
    void XPButton_Ok_Click() override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_stored = false;
};
