#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>
#include <system_error>

// The copy engine behind backup and restore: copies the files of one folder into another and can
// walk its subfolders, under switches named after those of the command-line copy tool. It knows
// nothing of windows: the caller answers the overwrite question and shows the outcome.
//
// Runs synchronously on the caller's thread. The two folders named are followed where they are
// links; below them symbolic links are copied as links and never followed (but see
// FollowTopLinks). Every file is written under a temporary name and renamed into place.
// The Windows program's name for this module, kept (see "Names kept from the Windows program" in
// the README).
namespace vbXCopy {

struct XCopyOptions {
    bool SubDirs = false;           // /S  walk subfolders; make only those that are not empty
    bool EmptyDirs = false;         // /E  walk subfolders and make the empty ones too
    bool ArchiveOnly = false;       // /A  copy only files whose archive bit is set
    bool ArchiveReset = false;      // /M  as /A, then clear the bit on the source after the copy
    bool DateFilter = false;        // /D  skip files last changed on a day before CutoffDate
    bool HiddenSystem = false;      // /H  copy hidden and system files too
    bool ReadOnlyOverwrite = false; // /R  replace a destination file even when it is read-only
    bool ExistingOnly = false;      // /U  copy only files that already exist in the destination
    bool NoPrompt = false;          // /Y  never ask before replacing a destination file
    bool KeepReadOnly = false;      // /K  a read-only source file gives a read-only copy
    bool ExcludeFilter = false;     // /EXCLUDE  skip files whose destination path holds ExcludeText
    bool TreeOnly = false;          // /T  make the folder tree, empty folders included; no files
    // No switch of the tool: a link to a folder lying in the source folder itself is walked as
    // that folder (the data folder may be a link to where the contacts really are); links further
    // down stay links.
    bool FollowTopLinks = false;
    // No switch of the tool either: only regular files are copied. Links (never followed, nor
    // copied), FIFOs, devices, sockets and folders are skipped and told to reportSkipped.
    bool RegularFilesOnly = false;

    // The zero date, 30 December 1899, lets every file through /D.
    QDateTime CutoffDate{QDate(1899, 12, 30), QTime(0, 0)};
    // Found in every path when empty, so /EXCLUDE then skips every file.
    QString ExcludeText;
    // Names of the files to copy, with "*" and "?"; empty (or "*.*") means every file.
    QString FilePattern;
};

// A value below zero is a failure.
enum XCopyStatus : int { XCopyFailed = -1, XCopyDone = 1 };

struct XCopyError {
    QString path;   // the file or folder concerned
    QString reason; // the system's words for what went wrong
    // True when the error ended the walk of a folder. Only such an error at the top folder's own
    // level fails the run; the others are passed over, as are failures of single files.
    bool endedFolder = false;
    std::error_code code = {}; // the system's error, when it was one
};

struct XCopyCallbacks {
    // Asked before an existing destination file is replaced while /Y is off, with the question's
    // text and the file's path; true means Yes. Without it every such file is skipped, as for No.
    std::function<bool(const QString &question, const QString &destinationFile)> askOverwrite;
    // Told of every error, whether it failed the run or was passed over; optional.
    std::function<void(const XCopyError &error)> reportError;
    // With RegularFilesOnly: told of each entry left alone and what it is ("a symbolic link",
    // "a FIFO", "a folder", ...); optional.
    std::function<void(const QString &path, const QString &kind)> reportSkipped = {};
    // Told of an existing destination file once it may be replaced, just before it is; false
    // leaves it as it is and the file is not copied. Optional.
    std::function<bool(const QString &destinationFile)> beforeReplace = {};
};

// "The file <path> already exists. Do you wish to overwrite it?"
QString OverwriteQuestion(const QString &destinationFile);

// Copies the files of `source` into `destination` (unless /T), then, with /S, /E or /T, every
// subfolder that is neither hidden nor system, depth first; `destination` is expected to exist.
// A subfolder is made in the destination before it is walked, and making it fails when it exists.
// XCopyFailed when an error ended the work at the top folder's own level, or when `destination`
// is or lies inside `source` (links resolved): then nothing at all is copied.
// Both paths name folders; a trailing separator is welcome but not needed.
XCopyStatus XCopyFolder(const QString &source, const QString &destination,
                        const XCopyOptions &options, const XCopyCallbacks &callbacks = {});

// The files (no subfolders) of one folder, under the options. False when the folder cannot be
// listed or its first file not looked at; failures after that are passed over.
bool XCopyFiles(const QString &source, const QString &destination, const XCopyOptions &options,
                const XCopyCallbacks &callbacks = {});

// Entries of the folder (files and folders, hidden ones too), or nothing when it cannot be listed.
std::optional<qint64> CountEntries(const QString &folder);

} // namespace vbXCopy
