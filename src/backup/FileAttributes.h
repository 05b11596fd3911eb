#pragma once

#include <QtGlobal>

#include <filesystem>
#include <optional>
#include <system_error>

// A file's attributes as one value of the Windows bits, whatever the platform keeps.
//
// On Windows these are the real bits. Elsewhere: read-only is a missing owner write permission,
// hidden is a name starting with ".", system is never set, and the archive bit is emulated. A file
// counts as archived (bit clear) only while it carries the extended attribute
// user.dalvor.archived holding its current modification time, so any change to the file sets the
// bit again. Where the file system keeps no extended attributes, every file is archive-set.
//
// Symbolic links are looked at themselves, never followed.
namespace FileAttributes {

enum Bits : unsigned {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
};

// The extended attribute that clears the emulated archive bit.
inline constexpr char ArchivedMark[] = "user.dalvor.archived";

struct Info {
    unsigned bits = 0;
    qint64 modifiedMSecs = 0; // last change, milliseconds since 1970-01-01 UTC
};

// What one look at a file gives; empty (with ec set) when the file cannot be looked at.
std::optional<Info> read(const std::filesystem::path &path, std::error_code &ec);

// Gives the file the attributes of the value. Outside Windows only read-only and archive can
// change: hidden and system follow from the name. False (with ec set) when the file refuses.
bool write(const std::filesystem::path &path, unsigned bits, std::error_code &ec);

} // namespace FileAttributes
