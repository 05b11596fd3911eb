#include "backup/FileAttributes.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#endif

namespace FileAttributes {

#ifdef _WIN32

namespace {

constexpr DWORD ourBits = ReadOnly | Hidden | System | Archive;

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

} // namespace

std::optional<Info> read(const std::filesystem::path &path, std::error_code &ec)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        ec = lastError();
        return std::nullopt;
    }
    ULARGE_INTEGER time;
    time.LowPart = data.ftLastWriteTime.dwLowDateTime;
    time.HighPart = data.ftLastWriteTime.dwHighDateTime;
    // FILETIME counts 100 ns steps from 1601-01-01.
    constexpr qint64 from1601To1970 = 116444736000000000LL;
    Info info;
    info.bits = data.dwFileAttributes & (ourBits | Directory);
    info.modifiedMSecs = (static_cast<qint64>(time.QuadPart) - from1601To1970) / 10000;
    return info;
}

bool write(const std::filesystem::path &path, unsigned bits, std::error_code &ec)
{
    const DWORD now = ::GetFileAttributesW(path.c_str());
    if (now == INVALID_FILE_ATTRIBUTES) {
        ec = lastError();
        return false;
    }
    DWORD wanted = (now & ~ourBits) | (bits & ourBits);
    if (wanted == 0)
        wanted = FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileAttributesW(path.c_str(), wanted)) {
        ec = lastError();
        return false;
    }
    return true;
}

#else

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The modification time to the nanosecond, as the archived mark holds it.
std::string markFor(const struct stat &st)
{
    return std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
}

bool carriesMark(const std::filesystem::path &path, const struct stat &st)
{
    char value[64];
    const ssize_t size = ::lgetxattr(path.c_str(), ArchivedMark, value, sizeof value);
    // No mark, or no extended attributes on this file system: the file is archive-set.
    return size > 0 && std::string_view(value, static_cast<size_t>(size)) == markFor(st);
}

// Sets or clears the archived mark. The kernel lets only a writer change a file's extended
// attributes, so a file without its owner's write bit gets it for the moment of the change.
bool writeMark(const std::filesystem::path &path, const struct stat &st, bool archived)
{
    const mode_t mode = st.st_mode & 07777;
    const bool lend = !S_ISLNK(st.st_mode) && !(mode & S_IWUSR);
    if (lend && ::chmod(path.c_str(), mode | S_IWUSR) != 0)
        return false;
    // Neither chmod nor the mark itself changes the modification time the mark holds.
    const std::string mark = markFor(st);
    const bool done =
        archived ? ::lsetxattr(path.c_str(), ArchivedMark, mark.data(), mark.size(), 0) == 0
                 : ::lremovexattr(path.c_str(), ArchivedMark) == 0 || errno == ENODATA ||
                       errno == ENOTSUP;
    const int error = errno;
    if (lend && ::chmod(path.c_str(), mode) != 0 && done)
        return false;
    errno = error;
    return done;
}

} // namespace

std::optional<Info> read(const std::filesystem::path &path, std::error_code &ec)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        ec = lastError();
        return std::nullopt;
    }
    Info info;
    if (S_ISDIR(st.st_mode))
        info.bits |= Directory;
    if (!(st.st_mode & S_IWUSR))
        info.bits |= ReadOnly;
    if (path.filename().native().starts_with('.'))
        info.bits |= Hidden;
    if (!carriesMark(path, st))
        info.bits |= Archive;
    info.modifiedMSecs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return info;
}

bool write(const std::filesystem::path &path, unsigned bits, std::error_code &ec)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        ec = lastError();
        return false;
    }
    // The mark first: once the write bits are gone, an ordinary user could no longer change it.
    const bool archived = !(bits & Archive);
    if (archived != carriesMark(path, st) && !writeMark(path, st, archived)) {
        ec = lastError();
        return false;
    }
    // A link's own permissions mean nothing and cannot be changed.
    if (!S_ISLNK(st.st_mode)) {
        const mode_t mode = st.st_mode & 07777;
        const mode_t wanted =
            (bits & ReadOnly) ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
        if (wanted != mode && ::chmod(path.c_str(), wanted) != 0) {
            ec = lastError();
            return false;
        }
    }
    return true;
}

#endif

} // namespace FileAttributes
