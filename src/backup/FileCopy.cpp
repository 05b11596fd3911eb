#include "backup/FileCopy.h"

#include <atomic>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace fs = std::filesystem;

namespace FileCopy {

namespace {

// A hidden name beside the destination that no other copy of this process uses.
fs::path temporaryBeside(const fs::path &to, unsigned long processId)
{
    static std::atomic<unsigned long> serial{0};
    return to.parent_path() /
           (".dalvor-copy-" + std::to_string(processId) + '-' + std::to_string(++serial));
}

} // namespace

#ifdef _WIN32

namespace {

std::error_code lastError()
{
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

void clearReadOnly(const fs::path &path)
{
    const DWORD bits = ::GetFileAttributesW(path.c_str());
    if (bits != INVALID_FILE_ATTRIBUTES && (bits & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesW(path.c_str(), bits & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

} // namespace

bool copy(const fs::path &from, const fs::path &to, std::error_code &ec, Links links)
{
    if (links == Links::Refuse && fs::is_symlink(fs::symlink_status(from, ec))) {
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        return false;
    }
    fs::path temp;
    for (int attempt = 0;; ++attempt) {
        temp = temporaryBeside(to, ::GetCurrentProcessId());
        // CopyFileEx keeps the last-write time.
        if (::CopyFileExW(from.c_str(), temp.c_str(), nullptr, nullptr, nullptr,
                          COPY_FILE_FAIL_IF_EXISTS | COPY_FILE_COPY_SYMLINK))
            break;
        if (::GetLastError() != ERROR_FILE_EXISTS || attempt == 100) {
            ec = lastError();
            return false;
        }
    }
    clearReadOnly(temp);
    clearReadOnly(to);
    if (!::MoveFileExW(temp.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ec = lastError();
        ::DeleteFileW(temp.c_str());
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

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now, so a failed close (a full disk may show only here) can be seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool copyContents(int in, int out)
{
    // The kernel copies without a trip through user space where it can; some file systems and
    // pairs of them refuse, then we read and write.
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n > 0)
            continue;
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
            errno != EPERM)
            return false;
        break;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                return false;
            if (put > 0)
                done += put;
        }
    }
}

// The folder a file goes into, for calls that want it by name.
fs::path folderOf(const fs::path &path)
{
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Gives a finished file that has no name yet the name `path`; fails where `path` exists.
bool linkUnnamed(int fd, const fs::path &path)
{
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno != ENOENT && errno != EPERM)
        return false;
    // Without the right to name a file by its descriptor, its name under /proc does it.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Moves a finished file from its temporary name over `to` in one step, or removes it.
bool renameInto(const fs::path &temp, const fs::path &to)
{
    if (::rename(temp.c_str(), to.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
}

// Runs `make` on fresh temporary names beside `to` until one is free, then renames the result
// over `to`. `make` returns false with errno set; EEXIST means the name was taken.
template <typename Make> bool throughTemporary(const fs::path &to, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = temporaryBeside(to, static_cast<unsigned long>(::getpid()));
        if (make(temp))
            return renameInto(temp, to);
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Writes the contents, permissions and times of the open source into `out`.
bool fill(int in, const struct stat &st, int out)
{
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return copyContents(in, out) && ::fchmod(out, (st.st_mode & 0777) | S_IWUSR) == 0 &&
           ::futimens(out, times) == 0;
}

bool copyRegular(int in, const struct stat &st, const fs::path &to)
{
    // A file without a name until it is complete: nothing half-written can ever be seen, and a
    // copy cut short leaves nothing behind at all.
    Descriptor unnamed(::open(folderOf(to).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.get() >= 0) {
        if (!fill(in, st, unnamed.get()))
            return false;
        if (linkUnnamed(unnamed.get(), to))
            return true;
        return errno == EEXIST && throughTemporary(to, [&](const fs::path &temp) {
                   return linkUnnamed(unnamed.get(), temp);
               });
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
    // A file system without unnamed files: a hidden temporary name instead.
    return throughTemporary(to, [&](const fs::path &temp) {
        Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (out.get() < 0)
            return false;
        if (fill(in, st, out.get()) && out.close())
            return true;
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error == EEXIST ? EIO : error; // not a name clash: no other try
        return false;
    });
}

bool copyLink(const fs::path &from, const fs::path &to)
{
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        return false;
    std::vector<char> target(size_t(st.st_size) + 1);
    for (;;) {
        const ssize_t size = ::readlink(from.c_str(), target.data(), target.size());
        if (size < 0)
            return false;
        if (size_t(size) < target.size()) {
            target[size_t(size)] = '\0';
            break;
        }
        target.resize(target.size() * 2); // the link changed since it was looked at
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return throughTemporary(to, [&](const fs::path &temp) {
        if (::symlink(target.data(), temp.c_str()) != 0)
            return false;
        if (::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0)
            return true;
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error == EEXIST ? EIO : error;
        return false;
    });
}

} // namespace

bool copy(const fs::path &from, const fs::path &to, std::error_code &ec, Links links)
{
    // Non-blocking, so a pipe in the source cannot hang us; a link refuses to open.
    const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    bool copied = false;
    struct stat st;
    if (in.get() < 0)
        copied = errno == ELOOP && links == Links::CopyAsLinks && copyLink(from, to);
    else if (::fstat(in.get(), &st) != 0)
        copied = false;
    else if (!S_ISREG(st.st_mode))
        errno = ENOTSUP;
    else
        copied = copyRegular(in.get(), st, to);
    if (!copied)
        ec = lastError();
    return copied;
}

#endif

} // namespace FileCopy
