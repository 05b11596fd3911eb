#pragma once

#include "search/ContactFileStamp.h"
#include "search/ContactIndex.h"
#include "storage/FileNameList.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// What the list's index holds of its data folder: each contact listed, with the stamp of its file
// as its fields were read. Taken on the GUI thread, compared with the folder off it.
struct FolderSnapshot {
    QString dataFolder;                   // with its trailing separator
    FileNameList files;                   // the contacts listed
    std::vector<ContactFileStamp> stamps; // same place: unknown where the fields are not read
    quint64 generation = 0;               // the list the snapshot is of (a new list is another)
};

// What another program did in the data folder since a snapshot: the contacts to list anew (added
// or changed, read off the GUI thread) and those no longer there.
struct FolderChanges {
    std::vector<std::pair<QString, IndexedContact>> written;
    QStringList removed; // only from a listing known to be whole
    quint64 generation = 0;
    bool isEmpty() const { return written.empty() && removed.isEmpty(); }
};
