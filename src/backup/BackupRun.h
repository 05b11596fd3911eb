#pragma once

#include "backup/vbXCopy.h"

#include <QString>

// What the backup and restore window hands the copy engine, kept apart from its widgets.
namespace BackupRun {

// The copy switches of every run: copy every file, hidden ones too, without asking, walk the
// subfolders that are not empty, replace read-only copies and keep copies of read-only files
// read-only. Cut-off date, exclude text and file pattern keep their initial values.
vbXCopy::XCopyOptions switches();

// The switches of a backup: as above, and the data folder is followed where it is a link.
vbXCopy::XCopyOptions backupSwitches();

// The switches of a restore: as switches(), but the chosen folder's regular files alone, no
// subfolders: a link in it (to /etc/shadow, say), a FIFO or a folder is left out and named.
vbXCopy::XCopyOptions restoreSwitches();

// The folder a backup copies, the data folder's parent, so the backup holds a "DalvorData"
// folder; and the folder a restore copies into, the data folder. No trailing separator.
QString backupSource();
QString restoreDestination();

// A folder as the boxes show it: the platform's separators and one at its end.
QString folderText(const QString &folder);

// A box's path as the run hands it to the engine: a separator at its end. Upper-cased only where
// file names ignore case, so it still names the folder the user chose.
QString runPath(const QString &boxText);

// Makes the folder a destination box names, with its missing parents, so a backup can go into a
// new folder; each folder it makes is its owner's alone, as the data folder is. A folder that
// cannot be made, or a relative path, is left for the copy to fail on.
void makeDestination(const QString &boxText);

// Whether a source box names no folder: empty, blank or a lone separator. Copying from there
// would walk the root of the file system.
bool sourceNamesNoFolder(const QString &boxText);

// Whether a destination box names no folder: empty or blank. With its separator added it would
// name the root of the file system, a place the user never chose.
bool destinationNamesNoFolder(const QString &boxText);

} // namespace BackupRun
