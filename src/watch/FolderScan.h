#pragma once

#include "search/FolderChanges.h"
#include "storage/FileNameList.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

// One look at the data folder against what the list's index holds of it: which contacts to read
// (new, or their file's stamp differs) and which are no longer there. Cheap: a listing and a
// look at each file's stamp, no file read. Runs off the GUI thread.
struct FolderScan {
    FileNameList toRead;
    QStringList removed;
    // Whether the listing, and the look at every file in it, went through. When not (a folder
    // that cannot be listed, a file that cannot be looked at), nothing is taken for removed: a
    // file not seen is not a file deleted.
    bool complete = true;
    quint64 generation = 0;

    static FolderScan of(const FolderSnapshot &snapshot);
    // The same look at only the names a watch reported (their bytes as on disk): no listing, so
    // its cost follows what changed, not the size of the book. A name not there any more is a
    // contact removed; one that cannot be looked at stays as it was.
    static FolderScan ofNames(const FolderSnapshot &snapshot, const QSet<QByteArray> &names);
};
