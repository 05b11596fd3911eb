#include "controls/BorderlessWindow.h"
#include "controls/Fonts.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmLogin2.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <QApplication>
#include <QLabel>

namespace {

// Stands in for the main window until it joins the program.
void openMainWindow()
{
    auto *window = new BorderlessWindow({.name = "Address_Contact_Manager",
                                         .caption = QStringLiteral("Dalvor Contact Manager"),
                                         .width = 6000,
                                         .height = 2400,
                                         .inTaskBar = true});
    auto *label = new QLabel(
        QStringLiteral("Dalvor Contact Manager: %1 contacts").arg(ContactStore().list().size()),
        window);
    label->setStyleSheet(QStringLiteral("color: white"));
    label->setGeometry(20, 20, 360, 40);
    auto *exit = new XPButton(window);
    exit->setCaption(QStringLiteral("Exit"));
    exit->setGeometry(300, 110, 80, 25);
    QObject::connect(exit, &XPButton::Click, &closeAllWindows);
    window->show();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dalvor Contact Manager"));
    installFontSubstitutions();

    // A new installation gets its data folder and default settings.
    ContactStore store;
    store.ensureDataFolder();
    Settings::writeDefaultsIfMissing();

    // Cancel or Close on a gate window, or closing every window, ends the program.
    endProgramWhenNoWindowOpen();
    (new frmLogin2(&openMainWindow))->Form_Load();
    return QApplication::exec();
}
