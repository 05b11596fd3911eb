#include "addressbook/Address_Contact_Manager.h"
#include "controls/Fonts.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dalvor Contact Manager"));
    installFontSubstitutions();
    endProgramWhenNoWindowOpen();

    // A new installation gets its data folder and default settings.
    ContactStore().ensureDataFolder();
    Settings::writeDefaultsIfMissing();

    (new Address_Contact_Manager)->show();
    return QApplication::exec();
}
