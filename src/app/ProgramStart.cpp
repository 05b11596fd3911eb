#include "app/ProgramStart.h"

#include "ProgramInfo.h"
#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/BirthdayCommands.h"
#include "addressbook/ImportExportCommands.h"
#include "app/BirthdayOptions.h"
#include "app/ExchangeOptions.h"
#include "controls/AccessibleControls.h"
#include "controls/Fonts.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "exchange/ImportExport.h"
#include "history/ContactHistory.h"
#include "login/frmLogin2.h"
#include "storage/AppFolder.h"
#include "storage/DB_Module.h"
#include "sync/SyncCommand.h"
#include "trash/ContactTrash.h"

#include <QApplication>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

namespace {

const QString kDataDir = QStringLiteral("data-dir");

// The options beyond --help and --version. An option with work of its own (an import, an
// export) is one more row whose run() starts with prepareAppFolderFor() and returns the exit
// code; it runs without a window.
QList<CommandLineOption> programOptions()
{
    QList<CommandLineOption> options = {
        {.names = {kDataDir},
         .description = QCoreApplication::translate(
             "ProgramStart", "Keeps Settings.ini and the contacts in DIR (created when "
                             "missing) instead of the folder chosen by default."),
         .valueName = QStringLiteral("DIR")},
        {.names = {QStringLiteral("sync")},
         .description = QCoreApplication::translate(
             "ProgramStart", "Syncs the contacts with the CardDAV address book set up "
                             "in Settings.ini, prints the summary and ends."),
         .run =
             [](const CommandLineRun &run) {
                 return prepareAppFolderFor(run) ? SyncCommand::run(run.out, run.err) : 1;
             }},
    };
    options += exchangeOptions();
    options += birthdayOptions();
    return options;
}

QString problemText(const AppFolderProblem &problem)
{
    return QCoreApplication::translate("ProgramStart",
                                       "Dalvor Contact Manager cannot keep its data in\n%1\n(%2)."
                                       "\n\nNothing could be saved there, so the program ends.")
        .arg(problem.path, problem.reason);
}

} // namespace

CommandLine programCommandLine()
{
    return CommandLine(QString::fromLatin1(kProgramVersion),
                       QCoreApplication::translate(
                           "ProgramStart", "Dalvor Contact Manager, a desktop address book."),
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
    installAccessibleControls();
    // Cancel or Close on a gate window, or closing every window, ends the program.
    endProgramWhenNoWindowOpen();
}

void useChosenAppFolder(const CommandLine &line)
{
    DB_Module::setAppFolder(chooseAppFolder(line.value(kDataDir)).folder);
    // From here on, every write that replaces a contact keeps what it replaced.
    ContactHistory::install();
}

bool openFirstWindow(const QStringList &filesToImport)
{
    // The stale temporaries go on another thread while the first window lists the contacts;
    // nothing can write before the event loop runs, and by then they are gone.
    std::future<void> cleanup;
    if (const auto problem = prepareAppFolder(&cleanup)) {
        const QString text = problemText(*problem);
        QTextStream(stderr) << text << '\n';
        MsgBox::inform(text, MsgBox::Icon::Critical,
                       QCoreApplication::translate("ProgramStart", " Data Folder"));
        return false;
    }
    // Contacts deleted longer ago than the settings keep them go for good, before anything lists
    // the trash.
    ContactTrash::expireAsSet();
    // Versions beyond what the settings keep go on another thread: thousands of contacts' folders
    // are looked at, and nothing waits for it (a version kept meanwhile is never among them).
    QThreadPool::globalInstance()->start([] { ContactHistory::pruneAsSet(); });
    // The gate comes first: it opens the main window, the first login, or asks itself.
    (new frmLogin2([filesToImport] {
        auto *window = new Address_Contact_Manager;
        window->show();
        // Once the list is up: a birthday today or tomorrow opens the upcoming birthdays.
        QTimer::singleShot(0, window,
                           [window] { window->findChild<BirthdayCommands *>()->showAtStart(); });
        // Files the desktop opened with the program wait in the Import/Export window, once the
        // list is up, for the user to choose what a name that is taken does and press Import.
        if (!filesToImport.isEmpty())
            QTimer::singleShot(0, window, [window, filesToImport] {
                window->findChild<ImportExportCommands *>()->ImportExportWindow()->chooseFiles(
                    filesToImport);
            });
        // For the start-up benchmark: the moment the list is on screen, once the events of
        // showing it have run.
        if (qEnvironmentVariableIntValue("DALVOR_REPORT_SHOWN") == 1)
            QTimer::singleShot(0,
                               [] { QTextStream(stderr) << "dalvor: window shown" << Qt::endl; });
    }))->Form_Load();
    if (cleanup.valid())
        cleanup.wait();
    return true;
}

bool prepareAppFolderFor(const CommandLineRun &run)
{
    const auto problem = prepareAppFolder();
    if (problem)
        run.err << problemText(*problem) << '\n';
    return !problem;
}
