#pragma once

#include <filesystem>
#include <system_error>

namespace FileCopy {

// Copies one file to `to`, replacing whatever file is there. A symbolic link is copied as a link
// holding the same target, never followed.
//
// The copy is written in the destination folder as a file without a name (or, where the file
// system has no such files, under a hidden temporary name) and only named once it is complete;
// an existing file is replaced by renaming over it. So `to` is at every moment either the old
// file or the whole new one: a restore cut short never leaves half a contact behind. The copy
// keeps the source's modification time; its permissions are the source's, writable by the owner
// (read-only is the caller's business). Anything but a regular file or a link (a pipe, a device)
// is refused rather than read.
//
// False (with ec set) when nothing was copied; no temporary file is left behind then.
//
// With Links::Refuse a symbolic link is not copied either (ec is ELOOP): only a regular file is,
// judged on the opened file itself, so a name swapped for a link meanwhile is never read through.
enum class Links { CopyAsLinks, Refuse };
bool copy(const std::filesystem::path &from, const std::filesystem::path &to, std::error_code &ec,
          Links links = Links::CopyAsLinks);

} // namespace FileCopy
