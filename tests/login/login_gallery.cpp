// The login, first-login and settings windows side by side, to look at under X. Works in a
// temporary program folder, so nothing it does reaches the real settings.
#include "controls/Fonts.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"
#include "login/frmSettings.h"
#include "storage/DB_Module.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QTemporaryDir folder;
    DB_Module::setAppFolder(folder.path());

    auto *login = new frmLogin2({});
    login->show();
    login->move(20, 20);
    auto *first = new frmFirstLogin({});
    first->show();
    first->move(400, 20);
    auto *settings = new frmSettings;
    settings->show();
    settings->move(20, 340);
    return QApplication::exec();
}
