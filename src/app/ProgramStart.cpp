#include "app/ProgramStart.h"

#include "ProgramInfo.h"
#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/Fonts.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "login/frmLogin2.h"
#include "storage/AppFolder.h"
#include "storage/DB_Module.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kDataDir = QStringLiteral("data-dir");

// The options beyond --help and --version. An option with work of its own (an import, an
// export) is one more row whose run() starts with prepareAppFolderFor() and returns the exit
// code; it runs without a window.
QList<CommandLineOption> programOptions()
{
    return {
        {.names = {kDataDir},
         .description = QStringLiteral("Keeps Settings.ini and the contacts in DIR (created when "
                                       "missing) instead of the folder chosen by default."),
         .valueName = QStringLiteral("DIR")},
    };
}

QString problemText(const AppFolderProblem &problem)
{
    return QStringLiteral("Dalvor Contact Manager cannot keep its data in\n%1\n(%2).\n\nNothing "
                          "could be saved there, so the program ends.")
        .arg(problem.path, problem.reason);
}

} // namespace

CommandLine programCommandLine()
{
    return CommandLine(QString::fromLatin1(kProgramVersion),
                       QStringLiteral("Dalvor Contact Manager, a desktop address book."),
                       programOptions());
}

void setUpDesktopApplication()
{
    QApplication::setApplicationName(QStringLiteral("Dalvor Contact Manager"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // Lets the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(addressBookIcon());
    installFontSubstitutions();
    // Cancel or Close on a gate window, or closing every window, ends the program.
    endProgramWhenNoWindowOpen();
}

void useChosenAppFolder(const CommandLine &line)
{
    DB_Module::setAppFolder(chooseAppFolder(line.value(kDataDir)).folder);
}

bool openFirstWindow()
{
    if (const auto problem = prepareAppFolder()) {
        const QString text = problemText(*problem);
        QTextStream(stderr) << text << '\n';
        MsgBox::inform(text, MsgBox::Icon::Critical, QStringLiteral(" Data Folder"));
        return false;
    }
    // The gate comes first: it opens the main window, the first login, or asks itself.
    (new frmLogin2([] {
        (new Address_Contact_Manager)->show();
        // For the start-up benchmark: the moment the list is on screen, once the events of
        // showing it have run.
        if (qEnvironmentVariableIntValue("DALVOR_REPORT_SHOWN") == 1)
            QTimer::singleShot(0,
                               [] { QTextStream(stderr) << "dalvor: window shown" << Qt::endl; });
    }))->Form_Load();
    return true;
}

bool prepareAppFolderFor(const CommandLineRun &run)
{
    const auto problem = prepareAppFolder();
    if (problem)
        run.err << problemText(*problem) << '\n';
    return !problem;
}
