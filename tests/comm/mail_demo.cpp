// The mail composer for a sample contact, and with "notice" also the no-mail-program notice, to
// look at under X. Not a test: build it with  cmake --build build-test --target mail_demo
#include "comm/EmailCommand.h"
#include "comm/msgBoxNotInstalled.h"

#include "controls/Fonts.h"
#include "support/TempAppFolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    TempAppFolder folder;
    folder.writeContact(QStringLiteral("Alice Jones"),
                        crlfLines({"[Email]", "Email=alice@example.org"}));
    EmailCommand command;
    command.run(QStringLiteral("Alice Jones"));
    if (app.arguments().contains(QStringLiteral("notice")))
        (new msgBoxNotInstalled)->show();
    return QApplication::exec();
}
