#include "login/frmFirstLogin.h"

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
        .heading = QStringLiteral("First Login"),
        .bodyHeight = 3375,
        .warning = {.name = "Image1",
                    .place = {840, 1320, 495, 495},
                    .picture = warningPicture(),
                    .stretch = true},
        .note = {.name = "Label1",
                 .place = {1800, 1320, 2895, 1095},
                 .text = QStringLiteral("This is your first login in Dalvor Contact Manager, you "
                                        "have to enter a User Name and Password. "),
                 .font = kBold,
                 .color = kNavy,
                 .align = Qt::AlignHCenter},
        .userNameTop = 2520,
        .passwordBack = sysColor(SysColor::InactiveCaptionText),
        .ok = boldButton("XPButton_Ok", {2400, 3600, 855, 375}, QStringLiteral("OK"),
                         sysColor(SysColor::WindowFrame)),
        .cancel = boldButton("XPButton_Cancel", {3480, 3600, 1095, 375}, QStringLiteral("Cancel"),
                             sysColor(SysColor::WindowFrame)),
    };
}

} // namespace

frmFirstLogin::frmFirstLogin(OpenMainWindow openMainWindow, QWidget *parent)
    : GateWindow(firstLoginLayout(), std::move(openMainWindow), parent)
{}

void frmFirstLogin::XPButton_Ok_Click()
{
    if (txtPassword->text().isEmpty()) {
        tryAgain(QStringLiteral("Please enter User Name and Password, try again!"));
        return;
    }
    // The user name may be empty: a password alone is enough.
    close();
    openMainWindow();
}

void frmFirstLogin::closeEvent(QCloseEvent *event)
{
    // Every way out stores the boxes, once: a window already closed is not stored again.
    if (!m_stored) {
        m_stored = true;
        Settings::writeUserName(txtUserName->text());
        if (txtPassword->text().isEmpty()) {
            Settings::writePassword(QString());
        } else {
            const WaitCursor wait;
            Settings::writePassword(txtPassword->text());
        }
    }
    GateWindow::closeEvent(event);
}
