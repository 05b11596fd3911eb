// The backup and restore window on its own, to look at under X: backup_demo [application folder]
#include "backup/BackupRestore.h"
#include "controls/Fonts.h"
#include "storage/DB_Module.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    if (argc > 1)
        DB_Module::setAppFolder(QString::fromLocal8Bit(argv[1]));
    auto *window = new BackupRestore();
    window->show();
    return QApplication::exec();
}
