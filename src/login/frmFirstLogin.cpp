#include "login/frmFirstLogin.h"

#include "controls/MsgBox.h"
#include "controls/WarningSign.h"
#include "login/LoginLook.h"
#include "login/LoginPictures.h"
#include "login/WaitCursor.h"
#include "storage/Settings.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace {

GateLayout firstLoginLayout()
{
    using namespace LoginLook;
    return {
        .window = {.name = "frmFirstLogin",
                   .caption = QString::fromLatin1(kGateTitle),
                   .width = 5310,
                   .height = 4470},
        .heading = frmFirstLogin::tr("First Login"),
        .bodyHeight = 3375,
        .warning = {.name = "Image1",
                    .place = {840, 1320, 495, 495},
                    .picture = warningPicture(),
                    .stretch = true},
        .note = {.name = "Label1",
                 .place = {1800, 1320, 2895, 1095},
                 .text =
                     frmFirstLogin::tr("This is your first login in Dalvor Contact Manager, you "
                                       "have to enter a User Name and Password. "),
                 .font = kBold,
                 .color = kNavy,
                 .align = Qt::AlignHCenter},
        .userNameTop = 2520,
        .passwordBack = sysColor(SysColor::InactiveCaptionText),
        .ok = boldButton("XPButton_Ok", {2400, 3600, 855, 375}, frmFirstLogin::tr("OK"),
                         sysColor(SysColor::WindowFrame)),
        .cancel = boldButton("XPButton_Cancel", {3480, 3600, 1095, 375},
                             frmFirstLogin::tr("Cancel"), sysColor(SysColor::WindowFrame)),
    };
}

} // namespace

frmFirstLogin::frmFirstLogin(OpenMainWindow openMainWindow, QWidget *parent)
    : GateWindow(firstLoginLayout(), std::move(openMainWindow), parent)
{}

void frmFirstLogin::XPButton_Ok_Click()
{
    if (txtPassword->text().isEmpty()) {
        tryAgain(tr("Please enter User Name and Password, try again!"));
        return;
    }
    // The user name may be empty: a password alone is enough. A password that could not be
    // stored is never taken as set: the window stays, so the user can try again or cancel.
    if (!store())
        return;
    close();
    openMainWindow();
}

bool frmFirstLogin::store()
{
    QString error;
    bool stored = false;
    {
        const WaitCursor wait; // hashing a password takes a noticeable moment
        stored = Settings::writeLogin(txtUserName->text(), txtPassword->text(), &error);
    }
    if (!stored) {
        tryAgain(tr("The user name and password could not be saved! (%1) "
                    "No password is set.")
                     .arg(error));
        return false;
    }
    m_stored = true;
    return true;
}

void frmFirstLogin::closeEvent(QCloseEvent *event)
{
    // Every way out stores the boxes, once: a window already closed is not stored again. A
    // failure is reported; the window closes all the same (Cancel and Close end the program).
    if (!m_stored) {
        m_stored = true;
        QString error;
        bool stored = false;
        {
            const WaitCursor wait;
            stored = Settings::writeLogin(txtUserName->text(), txtPassword->text(), &error);
        }
        if (!stored)
            MsgBox::inform(tr("The user name and password could not be saved! (%1) "
                              "No password is set.")
                               .arg(error),
                           MsgBox::Icon::None, QString::fromLatin1(LoginLook::kGateTitle), this);
    }
    GateWindow::closeEvent(event);
}
