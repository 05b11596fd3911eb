// The notes window for a sample contact in a temporary program folder, to look at under X. Not a
// test: build it with  cmake --build build-test --target notes_demo
#include "notes/NotesCommand.h"

#include "controls/Fonts.h"
#include "support/TempAppFolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    TempAppFolder folder;
    folder.writeContact(QStringLiteral("Alice Jones"),
                        crlfLines({"[Name]", "Name=Alice", "[Notes]",
                                   "Notes=Met¬at¬the¬trade¬fair.¬Prefers¬calls¬after¬six;¬"
                                   "ask¬about¬the¬new¬catalogue¬before¬the¬end¬of¬the¬month."}));
    NotesCommand command;
    command.run(QStringLiteral("Alice Jones"));
    return QApplication::exec();
}
