// The login windows' captions fit in every shipped language, and each language is shown.
#include "CaptionFit.h"
#include "login/frmFirstLogin.h"
#include "login/frmLogin2.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return CaptionFit::run(argc, argv,
                           {{QStringLiteral("login"),
                             [] {
                                 return std::make_unique<frmLogin2>(OpenMainWindow{});
                             }},
                            {QStringLiteral("first-login"), [] {
                                 return std::make_unique<frmFirstLogin>(OpenMainWindow{});
                             }}});
}
