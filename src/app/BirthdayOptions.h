#pragma once

#include "cli/CommandLine.h"

// The command line's --birthdays [DAYS]: the upcoming birthdays printed, without a window.
QList<CommandLineOption> birthdayOptions();
