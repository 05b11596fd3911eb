#include "controls/Fonts.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dalvor Contact Manager"));
    installFontSubstitutions();

    // A new installation gets its data folder and default settings.
    ContactStore store;
    store.ensureDataFolder();
    Settings::writeDefaultsIfMissing();

    QLabel placeholder(
        QStringLiteral("Dalvor Contact Manager: %1 contacts").arg(store.list().size()));
    placeholder.resize(480, 120);
    placeholder.setAlignment(Qt::AlignCenter);
    placeholder.show();
    return QApplication::exec();
}
