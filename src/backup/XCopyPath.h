#pragma once

#include <QString>

#include <filesystem>

// The engine's paths: std::filesystem inside, text for the caller. On POSIX systems a name is
// bytes; QFile's encoding turns it into text and back without loss where the locale allows.
namespace XCopyPath {

std::filesystem::path toPath(const QString &text);
QString toText(const std::filesystem::path &path);

// How names compare on this platform's file systems.
Qt::CaseSensitivity nameCase();

// A folder of its own: a symbolic link is never walked into, whatever it points at.
bool isFolder(const std::filesystem::directory_entry &entry);

// Whether `inner` is the folder `outer` or lies somewhere below it, links resolved and folders
// compared by identity, so another name for the same folder is caught too. `inner` need not exist.
bool isSameOrInside(const std::filesystem::path &inner, const std::filesystem::path &outer);

} // namespace XCopyPath
