#pragma once

#include <QString>

// Where the program keeps its files: everything lives beside the executable.
namespace DB_Module {

// The folder of the program's executable, without a trailing separator (a root keeps its own).
QString AppFolder();

// The data folder, with its trailing separator: a contact's path is this plus its file name.
QString DataFolder();

// The settings file, Settings.ini in the application folder.
QString SettingsFile();

// Points the program at another application folder (tests lay out a folder of their own);
// an empty text goes back to the executable's folder.
void setAppFolder(const QString &folder);

} // namespace DB_Module
