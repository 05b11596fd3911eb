#pragma once

#include "cli/CommandLine.h"

// The program's command line: --help, --version and one row per option of programOptions().
CommandLine programCommandLine();

// Once the QApplication exists: the names and icon the desktop knows the program by, the fonts,
// and the rule that ends the program when no window is left.
void setUpDesktopApplication();

// Points the program at the application folder that the line and the environment choose.
void useChosenAppFolder(const CommandLine &line);

// Readies the application folder and opens the login gate. When the folder cannot be used, says
// so in a message box (and on stderr) naming the folder and the reason, opens nothing and returns
// false: the program must end rather than accept changes it cannot keep. Once the user is in, the
// main window imports filesToImport as files dropped on its list.
bool openFirstWindow(const QStringList &filesToImport = {});

// For an option with work of its own: readies the application folder, or says on err why it
// cannot and returns false.
bool prepareAppFolderFor(const CommandLineRun &run);
