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

bool copy(const fs::path &from, const fs::path &to, std::error_code &ec)
{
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

// Writes the regular file's copy under `temp`; false with errno set when it cannot.
bool writeRegular(const fs::path &from, const fs::path &temp, bool &tempExists)
{
    // Non-blocking, so a pipe that took the file's place since it was looked at cannot hang us.
    Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.get() < 0)
        return false;
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = ENOTSUP;
        return false;
    }
    Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return false;
    tempExists = true;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return copyContents(in.get(), out.get()) &&
           ::fchmod(out.get(), (st.st_mode & 0777) | S_IWUSR) == 0 &&
           ::futimens(out.get(), times) == 0 && out.close();
}

// Writes the link's copy under `temp`; false with errno set when it cannot.
bool writeLink(const fs::path &from, const struct stat &st, const fs::path &temp, bool &tempExists)
{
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
    if (::symlink(target.data(), temp.c_str()) != 0)
        return false;
    tempExists = true;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return ::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

bool copy(const fs::path &from, const fs::path &to, std::error_code &ec)
{
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0) {
        ec = lastError();
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        ec = std::make_error_code(std::errc::not_supported);
        return false;
    }
    fs::path temp;
    bool tempExists = false;
    bool written = false;
    for (int attempt = 0; attempt <= 100; ++attempt) {
        temp = temporaryBeside(to, static_cast<unsigned long>(::getpid()));
        written = S_ISLNK(st.st_mode) ? writeLink(from, st, temp, tempExists)
                                      : writeRegular(from, temp, tempExists);
        // Only a name taken by someone else is worth another try.
        if (written || tempExists || errno != EEXIST)
            break;
    }
    if (written && ::rename(temp.c_str(), to.c_str()) == 0)
        return true;
    ec = lastError();
    if (tempExists)
        ::unlink(temp.c_str());
    return false;
}

#endif

} // namespace FileCopy
