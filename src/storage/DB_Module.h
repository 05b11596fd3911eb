#pragma once

#include <QString>

// Where the program keeps its files: everything lives in one application folder.
// The Windows program's name for this module, kept (see "Names kept from the Windows program" in
// the README).
namespace DB_Module {

// The application folder, without a trailing separator (a root keeps its own): the one set with
// setAppFolder, else the one chooseAppFolder picks (see storage/AppFolder.h).
QString AppFolder();

// The data folder, with its trailing separator: a contact's path is this plus its file name.
QString DataFolder();

// The settings file, Settings.ini in the application folder.
QString SettingsFile();

// Points the program at an application folder: start-up sets the one it chose, tests lay out a
// folder of their own; an empty text goes back to the folder chooseAppFolder picks.
void setAppFolder(const QString &folder);

} // namespace DB_Module
