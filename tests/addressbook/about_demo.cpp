// The About window, to look at under X. Not a test: build it with
//     cmake --build build-test --target about_demo
#include "addressbook/frmAbout.h"

#include "controls/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    (new frmAbout)->show();
    return QApplication::exec();
}
