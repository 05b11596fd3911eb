#pragma once

#include "cli/CommandLine.h"

// The command line's import and export rows: --import FILE... with --on-duplicate, --export FILE
// with --format, both without a window, and --open-import FILE... that opens the program and
// imports the files in its window, as the desktop's "Open With" does.
QList<CommandLineOption> exchangeOptions();

// The files --open-import names, for the window to import once the login gate lets the user in;
// empty without the option.
QStringList filesToOpen(const CommandLine &line);
