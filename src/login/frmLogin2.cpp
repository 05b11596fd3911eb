#include "login/frmLogin2.h"

#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/WarningSign.h"
#include "login/LoginLook.h"
#include "login/LoginPictures.h"
#include "login/WaitCursor.h"
#include "login/frmFirstLogin.h"
#include "storage/Settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>

namespace {

GateLayout loginLayout()
{
    using namespace LoginLook;
    return {
        .window = {.name = "frmLogin2",
                   .caption = QString::fromLatin1(kGateTitle),
                   .width = 5325,
                   .height = 4230},
        .heading = frmLogin2::tr("Login"),
        .bodyHeight = 3135,
        .warning = {.name = "Image1", .place = {840, 1440, 480, 480}, .picture = warningPicture()},
        .note = {.name = "Label1",
                 // Two lines high: the caption wraps in our stand-in for MS Sans Serif, which
                 // is wider than the original, and in longer languages.
                 .place = {2160, 1800, 2535, 480},
                 //: Follows the check box "Show login dialog" on the same line; the leading blank
                 //: is kept.
                 .text = frmLogin2::tr(" on start-up of program"),
                 .font = kBold,
                 .color = kNavy},
        .userNameTop = 2280,
        .passwordBack = sysColor(SysColor::Menu),
        .ok = boldButton("XPButton_Ok", {2640, 3360, 735, 375},
                         //: Spelt "Ok" in English as the Windows program does; not a model to copy.
                         frmLogin2::tr("Ok"), sysColor(SysColor::ButtonText)),
        .cancel = boldButton("XPButton_Cancel", {3480, 3360, 1095, 375}, frmLogin2::tr("Cancel"),
                             sysColor(SysColor::ButtonText)),
    };
}

} // namespace

frmLogin2::frmLogin2(OpenMainWindow openMainWindow, QWidget *parent)
    : GateWindow(loginLayout(), std::move(openMainWindow), parent)
{
    Check1 = addWidget<QCheckBox>("Check1", {1920, 1440, 2775, 375});
    LoginLook::styleCheckBox(Check1, tr("Show login dialog"), true);
}

void frmLogin2::Form_Load()
{
    if (!LoginCheck::asksForLogin()) {
        Check1->setChecked(false);
        openMainWindow();
        close();
        return;
    }
    Check1->setChecked(true);
    if (LoginCheck::firstLoginDue()) {
        (new frmFirstLogin(mainWindowOpener()))->show();
        close();
        return;
    }
    show();
}

void frmLogin2::XPButton_Ok_Click()
{
    bool succeeded = false;
    if (!txtPassword->text().isEmpty()) {
        const WaitCursor wait;
        succeeded = LoginCheck::tryLogin(txtUserName->text(), txtPassword->text());
    }
    if (!succeeded) {
        tryAgain(tr("Invalid User Name or Password, try again!"));
        return;
    }
    LoginSucceeded = true;
    openMainWindow();
    close();
}

void frmLogin2::closeEvent(QCloseEvent *event)
{
    // Every way out stores the box, so unticking it and leaving in any way skips the next login. A
    // refused write is told only when the user saw the box (not on the roads that pass the gate
    // unseen), and keeps no one in or out: the gate goes either way.
    QString error;
    if (!Settings::writeFlag(Settings::kLogon, Check1->isChecked(), &error) && isVisible())
        MsgBox::informSettingsNotSaved(error, this);
    GateWindow::closeEvent(event);
}
