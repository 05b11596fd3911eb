// The command line's import on a data folder of the caller's: for the test that kills an import
// halfway. Usage: import_tool DATA_FOLDER FILE...
#include "exchange/ExchangeCommands.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const ContactStore store(args.takeFirst() + u'/');
    QTextStream out(stdout);
    return ExchangeCommands::runImport(store, args, DuplicateChoice::Skip, out);
}
