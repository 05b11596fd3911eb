#pragma once

#include <QString>
#include <QtGlobal>

// What tells that a file changed without reading it: its inode, size, modification and change
// times. A file rewritten in place keeps its inode but not its times; one replaced by a rename
// (as every writer here and most file-sync tools do) gets another inode.
struct ContactFileStamp {
    qint64 inode = -1; // -1: unknown (the file could not be looked at)
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool known() const { return inode >= 0; }
    bool operator==(const ContactFileStamp &) const = default;

    // The stamp of the file at path, following a symbolic link; unknown when it cannot be looked
    // at. *gone, when given, says whether that is because nothing is there.
    // *regular, when given, says whether it ends at a regular file.
    static ContactFileStamp of(const QString &path, bool *gone = nullptr, bool *regular = nullptr);
};
