#include "app/ExchangeOptions.h"
#include "app/ProgramStart.h"
#include "app/Translations.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The line is read before any application object, so --help, --version and a refused option
    // need no display and open no window.
    const QStringList arguments = CommandLine::argumentsOf(argc, argv);
    CommandLine line = programCommandLine();
    const CommandLine::Next next = line.parse(arguments);
    if (next != CommandLine::Next::OpenWindow) {
        QCoreApplication core(argc, argv);
        Translations::install();
        // The help and the refusals are made again now that the user's language is loaded; the
        // first line only told whether a window is needed.
        CommandLine told = programCommandLine();
        told.parse(arguments);
        useChosenAppFolder(told);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return next == CommandLine::Next::Answer ? told.answer(out, err) : told.runOption(out, err);
    }

    // A fractional scale factor (1.25, 1.5) is used as it stands, not rounded to a whole one: the
    // button faces and pictures are drawn for the screen's own device pixels.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    QApplication app(argc, argv);
    Translations::install();
    setUpDesktopApplication();
    useChosenAppFolder(line);
    if (!openFirstWindow(filesToOpen(line)))
        return 1;
    return QApplication::exec();
}
