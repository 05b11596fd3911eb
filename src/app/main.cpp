#include "addressbook/Address_Contact_Manager.h"
#include "controls/Fonts.h"
#include "controls/WindowLifetime.h"
#include "login/frmLogin2.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dalvor Contact Manager"));
    installFontSubstitutions();
    // Cancel or Close on a gate window, or closing every window, ends the program.
    endProgramWhenNoWindowOpen();

    // A new installation gets its data folder and default settings; temporary files a killed
    // save left behind go.
    const ContactStore store;
    store.ensureDataFolder();
    store.removeStaleTemporaries();
    Settings::writeDefaultsIfMissing();

    // The gate comes first: it opens the main window, the first login, or asks itself.
    (new frmLogin2([] { (new Address_Contact_Manager)->show(); }))->Form_Load();
    return QApplication::exec();
}
