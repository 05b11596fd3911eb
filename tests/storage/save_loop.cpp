// For tst_ContactStore: saves one contact over and over until it is killed. Its argument is the
// application folder. Says "ready" on its standard output after the first save.
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    DB_Module::setAppFolder(QString::fromLocal8Bit(argv[1]));
    ContactStore store;
    store.ensureDataFolder();
    ContactRecord record;
    record[ContactField::Name] = QStringLiteral("Ann");
    record[ContactField::Surname] = QStringLiteral("Lee");
    record[ContactField::WebSite] = QStringLiteral("example.org");
    // A long note makes each save take a while, so the kill often lands in the middle of one.
    const QString notes = QString(60000, u'n') + QStringLiteral(" end");
    for (long i = 0;; ++i) {
        record[ContactField::Phone] = QString::number(i);
        if (!store.write(QStringLiteral("Ann Lee"), record).ok())
            return 1;
        if (!store.writeNotes(QStringLiteral("Ann Lee"), notes).ok())
            return 1;
        if (i == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
