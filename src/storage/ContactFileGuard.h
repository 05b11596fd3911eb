#pragma once

#include "storage/IniDocument.h"
#include "storage/StoreResult.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

// The checks every change of a contact file passes, in one place: what is at the path, looked at
// without following a link, decides whether it may be replaced, renamed or removed. A link in
// the data folder (a restored backup may bring one) never turns a save into a write over whatever
// file it points at. Reads are RegularFile's, which reads regular files only.
namespace ContactFileGuard {

// What is at a path, as the folder's own entry tells it.
struct Entry {
    enum class Kind {
        None,    // nothing of that name
        Regular, // a regular file
        Link,    // a symbolic link, wherever it ends
        Folder,
        Other, // a FIFO, a device, a socket, or what could not be looked at
    };
    Kind kind = Kind::None;
    bool ownerWritable = true; // the owner's write bit (set when it could not be looked at)
};
Entry entryAt(const QString &path);

// The change a caller means to make to the file.
enum class Change {
    Replace, // its content replaced in place
    Rename,  // its content moved to a new name, then the old name removed
    Remove,
};
// Why the entry may not undergo the change, for the user; nothing when it may.
std::optional<QString> refusal(const Entry &entry, Change change);

// Replaces the file with the change made to its document, in one read and one atomic replace,
// unless refusal() refuses to replace it; with an expected digest, only while the file still
// holds those bytes (otherwise Status::Changed, and nothing is written).
// beforeReplace gets the bytes about to be replaced (see clsIniFile::setBeforeReplace).
StoreResult
update(const QString &path, const std::function<void(IniDocument &)> &change,
       const ExpectedDigest &expected,
       const std::function<std::optional<QString>(const QByteArray &)> &beforeReplace = {});

// The path as the file system functions take it.
std::filesystem::path nativePath(const QString &path);

} // namespace ContactFileGuard
