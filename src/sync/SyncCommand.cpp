#include "sync/SyncCommand.h"

#include "storage/DB_Module.h"
#include "sync/CardDavSync.h"
#include "sync/SyncPassword.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace SyncCommand {

int run(QTextStream &out, QTextStream &err)
{
    const SyncSettings settings = readSyncSettings();
    if (settings.addressBook.isEmpty()) {
        //: [CardDAV] and AddressBook name the section and key in the settings file; kept as
        //: they are.
        err << QCoreApplication::translate("SyncCommand",
                                           "Sync failed: no CardDAV address book is set up "
                                           "([CardDAV] AddressBook in %1)")
                   .arg(DB_Module::SettingsFile())
            << '\n';
        return 1;
    }
    const PasswordLookup password = readSyncPassword(settings);
    if (!password.found) {
        err << QCoreApplication::translate("SyncCommand", "Sync failed: %1").arg(password.error)
            << '\n';
        return 1;
    }
    CardDavSync sync(DB_Module::DataFolder());
    SyncSummary summary;
    QEventLoop loop;
    QObject::connect(&sync, &CardDavSync::progress, &sync,
                     [&out](const QString &step, int done, int total) {
                         // One line per step and batch, so a caller sees how far it got.
                         out << step << ' ' << done << '/' << total << '\n';
                         out.flush();
                     });
    QObject::connect(&sync, &CardDavSync::finished, &loop, [&](const SyncSummary &s) {
        summary = s;
        loop.quit();
    });
    sync.start(settings, password.password);
    loop.exec();
    (summary.ok ? out : err) << summary.text() << '\n';
    return summary.ok ? 0 : 1;
}

} // namespace SyncCommand
