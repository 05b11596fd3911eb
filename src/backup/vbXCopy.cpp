#include "backup/vbXCopy.h"

#include "backup/FileAttributes.h"
#include "backup/FileCopy.h"
#include "backup/XCopyPath.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <filesystem>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;
using FileAttributes::Info;
using enum FileAttributes::Bits;

namespace vbXCopy {

namespace {

// Which names of a folder its file listing gives.
class NamePattern {
public:
    explicit NamePattern(const QString &pattern)
    {
        // "*.*" is the old spelling of "every file", dots or not.
        if (!pattern.isEmpty() && pattern != QLatin1String("*.*"))
            m_match = QRegularExpression::fromWildcard(pattern, XCopyPath::nameCase());
    }
    bool matches(const fs::path &name) const
    {
        return !m_match || m_match->match(XCopyPath::toText(name)).hasMatch();
    }

private:
    std::optional<QRegularExpression> m_match;
};

class Run {
public:
    Run(const XCopyOptions &options, const XCopyCallbacks &callbacks)
        : m_options(options), m_callbacks(callbacks), m_pattern(options.FilePattern)
    {}

    bool copyFiles(const fs::path &source, const fs::path &destination, bool top) const;
    XCopyStatus copyFolder(const fs::path &source, const fs::path &destination, bool top) const;
    void report(const fs::path &path, std::error_code ec, bool endedFolder) const;
    void report(const fs::path &path, const QString &reason, bool endedFolder) const;
    void skip(const fs::path &path, fs::file_type type) const;

private:
    void copyFile(const fs::path &from, const fs::path &to, const Info &source) const;
    bool mayReplace(const fs::path &to) const;

    const XCopyOptions &m_options;
    const XCopyCallbacks &m_callbacks;
    NamePattern m_pattern;
};

void Run::report(const fs::path &path, std::error_code ec, bool endedFolder) const
{
    if (!ec)
        ec = std::make_error_code(std::errc::io_error);
    if (m_callbacks.reportError)
        m_callbacks.reportError(XCopyError{XCopyPath::toText(path),
                                           QString::fromLocal8Bit(ec.message()), endedFolder, ec});
}

// What an entry that is no regular file is, for the list of what was left alone.
QString kindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::symlink:
        return QCoreApplication::translate("vbXCopy", "a symbolic link");
    case fs::file_type::directory:
        return QCoreApplication::translate("vbXCopy", "a folder");
    case fs::file_type::fifo:
        return QCoreApplication::translate("vbXCopy", "a FIFO");
    case fs::file_type::socket:
        return QCoreApplication::translate("vbXCopy", "a socket");
    case fs::file_type::block:
    case fs::file_type::character:
        return QCoreApplication::translate("vbXCopy", "a device");
    default:
        return QCoreApplication::translate("vbXCopy", "not a regular file");
    }
}

// Makes a folder the copies go into. It will hold contacts: its owner's alone, as the data
// folder is.
bool makeFolder(const fs::path &path, std::error_code &ec)
{
#ifdef _WIN32
    return fs::create_directory(path, ec);
#else
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    ec = {errno, std::generic_category()};
    return false;
#endif
}

void Run::report(const fs::path &path, const QString &reason, bool endedFolder) const
{
    if (m_callbacks.reportError)
        m_callbacks.reportError(XCopyError{XCopyPath::toText(path), reason, endedFolder, {}});
}

void Run::skip(const fs::path &path, fs::file_type type) const
{
    if (m_callbacks.reportSkipped)
        m_callbacks.reportSkipped(XCopyPath::toText(path), kindOf(type));
}

bool destinationExists(const fs::path &path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// The day of a file's last change against the cut-off, in local time as the user reads dates.
bool changedBefore(qint64 modifiedMSecs, const QDateTime &cutoff)
{
    return QDateTime(QDateTime::fromMSecsSinceEpoch(modifiedMSecs).date(), QTime(0, 0)) < cutoff;
}

// The filters, in their order, the overwrite question, then the copy itself.
void Run::copyFile(const fs::path &from, const fs::path &to, const Info &source) const
{
    const XCopyOptions &o = m_options;
    if (source.bits & Directory)
        return;
    const bool exists = destinationExists(to);
    if ((o.ArchiveOnly || o.ArchiveReset) && !(source.bits & Archive))
        return;
    if (!o.HiddenSystem && (source.bits & (Hidden | System)))
        return;
    if (o.DateFilter && changedBefore(source.modifiedMSecs, o.CutoffDate))
        return;
    if (o.ExcludeFilter && XCopyPath::toText(to).contains(o.ExcludeText))
        return;
    if (o.ExistingOnly && !exists)
        return;
    if (exists && !mayReplace(to))
        return;

    std::error_code ec;
    const FileCopy::Links links =
        o.RegularFilesOnly ? FileCopy::Links::Refuse : FileCopy::Links::CopyAsLinks;
    if (!FileCopy::copy(from, to, ec, links)) {
        // Turned into something else since it was listed: left alone as such.
        if (o.RegularFilesOnly &&
            (ec == std::errc::too_many_symbolic_link_levels || ec == std::errc::not_supported)) {
            std::error_code ignored;
            skip(from, fs::symlink_status(from, ignored).type());
            return;
        }
        // Nothing was copied, so the source keeps its archive bit for the next run.
        report(to, ec, false);
        return;
    }
    if (o.ArchiveReset && !FileAttributes::write(from, source.bits & ~Archive, ec))
        report(from, ec, false);
    if (o.KeepReadOnly && (source.bits & ReadOnly)) {
        const std::optional<Info> copy = FileAttributes::read(to, ec);
        if (!copy || !FileAttributes::write(to, copy->bits | ReadOnly, ec))
            report(to, ec, false);
    }
}

// The question unless /Y, then the read-only guard unless /R.
bool Run::mayReplace(const fs::path &to) const
{
    if (!m_options.NoPrompt) {
        const QString path = XCopyPath::toText(to);
        if (!m_callbacks.askOverwrite || !m_callbacks.askOverwrite(OverwriteQuestion(path), path))
            return false;
    }
    std::error_code ec;
    const std::optional<Info> existing = FileAttributes::read(to, ec);
    if (!existing) {
        report(to, ec, false);
        return false;
    }
    if (!m_options.ReadOnlyOverwrite && (existing->bits & ReadOnly))
        return false;
    return !m_callbacks.beforeReplace || m_callbacks.beforeReplace(XCopyPath::toText(to));
}

// Whether the entry is a link to a folder that the walk follows as a folder.
bool followedLink(const fs::directory_entry &entry, bool follow)
{
    std::error_code ec;
    return follow && entry.is_symlink(ec) && fs::is_directory(entry.path(), ec);
}

bool Run::copyFiles(const fs::path &source, const fs::path &destination, bool top) const
{
    const bool follow = top && m_options.FollowTopLinks;
    std::error_code ec;
    fs::directory_iterator entry(source, ec);
    if (ec) {
        report(source, ec, true);
        return false;
    }
    bool looking = false; // whether a file has been looked at yet
    for (const fs::directory_iterator end; entry != end;) {
        // The listing's own word on the entry: a link is never looked through.
        const fs::file_type type = entry->symlink_status(ec).type();
        if (m_options.RegularFilesOnly && type != fs::file_type::regular) {
            if (m_pattern.matches(entry->path().filename()))
                skip(entry->path(), type);
        } else if (!XCopyPath::isFolder(*entry) && !followedLink(*entry, follow) &&
                   m_pattern.matches(entry->path().filename())) {
            const fs::path &from = entry->path();
            const std::optional<Info> info = FileAttributes::read(from, ec);
            if (info) {
                looking = true;
                copyFile(from, destination / from.filename(), *info);
            } else if (!looking) {
                report(from, ec, true);
                return false;
            } else {
                // Gone or unreadable since it was listed: nothing to copy.
                report(from, ec, false);
            }
        }
        // A listing that fails part-way ends this folder's files as its end would, rather than
        // handing out the same name again.
        if (entry.increment(ec); ec) {
            report(source, ec, false);
            break;
        }
    }
    return true;
}

// The walkable subfolders' names, collected whole before any of them is handled.
std::optional<std::vector<fs::path>> subfolders(const fs::path &folder, bool followLinks,
                                                std::error_code &ec)
{
    std::vector<fs::path> names;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (!XCopyPath::isFolder(*entry) && !followedLink(*entry, followLinks))
            continue;
        std::error_code ignored;
        const std::optional<Info> info = FileAttributes::read(entry->path(), ignored);
        if (info && !(info->bits & (Hidden | System)))
            names.push_back(entry->path().filename());
    }
    if (ec)
        return std::nullopt;
    return names;
}

std::optional<qint64> countEntries(const fs::path &folder, std::error_code &ec)
{
    qint64 count = 0;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        ++count;
    if (ec)
        return std::nullopt;
    return count;
}

XCopyStatus Run::copyFolder(const fs::path &source, const fs::path &destination, bool top) const
{
    const XCopyOptions &o = m_options;
    if (!o.TreeOnly && !copyFiles(source, destination, top))
        return XCopyFailed;
    if (!o.SubDirs && !o.EmptyDirs && !o.TreeOnly)
        return XCopyDone;

    std::error_code ec;
    const bool follow = top && o.FollowTopLinks;
    const std::optional<std::vector<fs::path>> names = subfolders(source, follow, ec);
    if (!names) {
        report(source, ec, true);
        return XCopyFailed;
    }
    for (const fs::path &name : *names) {
        const fs::path from = source / name;
        const fs::path to = destination / name;
        // A followed link may lead to where the copies go.
        if (follow && XCopyPath::isSameOrInside(to, from)) {
            report(to,
                   QCoreApplication::translate("vbXCopy",
                                               "The destination lies inside the source folder"),
                   true);
            return XCopyFailed;
        }
        const std::optional<qint64> entries = countEntries(from, ec);
        if (!entries) {
            report(from, ec, true);
            return XCopyFailed;
        }
        if (*entries == 0 && !o.EmptyDirs && !o.TreeOnly)
            continue;
        // An existing folder fails too: that is how a second backup onto the same disk is refused.
        if (!makeFolder(to, ec)) {
            report(to, ec ? ec : std::make_error_code(std::errc::file_exists), true);
            return XCopyFailed;
        }
        // A subfolder's own failure ends only its own walk.
        if (*entries != 0)
            copyFolder(from, to, false);
    }
    return XCopyDone;
}

} // namespace

QString OverwriteQuestion(const QString &destinationFile)
{
    return QCoreApplication::translate("vbXCopy",
                                       "The file %1 already exists. Do you wish to overwrite it?")
        .arg(destinationFile);
}

XCopyStatus XCopyFolder(const QString &source, const QString &destination,
                        const XCopyOptions &options, const XCopyCallbacks &callbacks)
{
    const Run run(options, callbacks);
    const fs::path from = XCopyPath::toPath(source);
    const fs::path to = XCopyPath::toPath(destination);
    // An empty path would put the copies in whatever folder the program was started from.
    if (destination.isEmpty()) {
        run.report(to, QCoreApplication::translate("vbXCopy", "No destination folder given"), true);
        return XCopyFailed;
    }
    // Else the walk would descend into the folders it has just made.
    if (XCopyPath::isSameOrInside(to, from)) {
        run.report(
            to,
            QCoreApplication::translate("vbXCopy", "The destination lies inside the source folder"),
            true);
        return XCopyFailed;
    }
    return run.copyFolder(from, to, true);
}

bool XCopyFiles(const QString &source, const QString &destination, const XCopyOptions &options,
                const XCopyCallbacks &callbacks)
{
    const Run run(options, callbacks);
    if (destination.isEmpty()) {
        run.report({}, QCoreApplication::translate("vbXCopy", "No destination folder given"), true);
        return false;
    }
    return run.copyFiles(XCopyPath::toPath(source), XCopyPath::toPath(destination), true);
}

std::optional<qint64> CountEntries(const QString &folder)
{
    std::error_code ec;
    return countEntries(XCopyPath::toPath(folder), ec);
}

} // namespace vbXCopy
