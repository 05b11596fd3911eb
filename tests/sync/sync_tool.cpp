// The command line's sync on an application folder of the caller's: for the test that kills a
// sync halfway. Usage: sync_tool APP_FOLDER
#include "storage/DB_Module.h"
#include "sync/SyncCommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    DB_Module::setAppFolder(app.arguments().at(1));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return SyncCommand::run(out, err);
}
