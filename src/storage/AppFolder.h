#pragma once

#include <QString>

#include <future>
#include <optional>

// Which folder the program keeps Settings.ini and Data/db/DalvorData in. All three choices lay the
// folder out the same way, so backups and the Windows program's files move freely between them.
enum class AppFolderMode {
    Given,     // named on the command line (--data-dir)
    Portable,  // beside the executable, as the Windows program keeps it
    Installed, // the user's own data folder
};

struct AppFolderChoice {
    QString folder; // cleaned, absolute, without a trailing separator
    AppFolderMode mode = AppFolderMode::Installed;
};

// A given folder wins. Otherwise the executable's folder when it holds Settings.ini, a Data folder
// or a "portable" marker; otherwise $XDG_DATA_HOME/dalvor, or <home>/.local/share/dalvor when
// that variable is empty or not an absolute path (the XDG rule for a relative one).
AppFolderChoice chooseAppFolder(const QString &givenFolder, const QString &programFolder,
                                const QString &xdgDataHome, const QString &homeFolder);
// The same for this process: its executable's folder, its environment and home.
AppFolderChoice chooseAppFolder(const QString &givenFolder = {});

// Why the application folder cannot be used, naming the file or folder that failed.
struct AppFolderProblem {
    QString path;
    QString reason;
};

// Readies DB_Module's application folder: creates it and its data folder when missing, writes the
// default Settings.ini when there is none, and checks that the folders and the settings file take
// changes. Empty when the program can work there; a program that goes on regardless would accept
// contacts and settings and lose every one of them.
// Temporary files a killed save left behind are removed before it returns; with cleanup given,
// their removal runs meanwhile on another thread and *cleanup is done once they are gone (the
// program's start lists its contacts in the meantime: the listing never shows a temporary).
std::optional<AppFolderProblem> prepareAppFolder(std::future<void> *cleanup = nullptr);

// Removes the temporary files a killed save left (".dalvor-XXXXXX", see AtomicFile) in DB_Module's
// data folder and in the application folder beside Settings.ini; returns how many went. Run once
// at start-up, by prepareAppFolder: a temporary of a save still running would go too.
int removeStaleTemporaries();
