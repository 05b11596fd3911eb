// Opens the phone dialer and the phone notice as the Phone command does, for looking at them under
// a real X server against fake_modem. Not shipped and not a test: build it with
//     cmake --build build-test --target dialer_demo
// and run it as dialer_demo <program folder> [number]; the folder's Settings.ini names the modem.
#include "comm/PhoneCall.h"
#include "controls/Fonts.h"
#include "controls/WindowLifetime.h"
#include "storage/DB_Module.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    if (argc > 1)
        DB_Module::setAppFolder(QString::fromLocal8Bit(argv[1]));
    endProgramWhenNoWindowOpen();
    PhoneCall::openDialer(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("0123"));
    return QApplication::exec();
}
