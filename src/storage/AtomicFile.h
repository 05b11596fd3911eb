#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include <optional>

// Replaces a file whole, or leaves it as it was. The new bytes go into a temporary file in the
// same folder, named ".dalvor-XXXXXX" (hidden and short, so a long target name still fits and the
// listing never takes it for a contact); every write is checked, the temporary is flushed to the
// disk (fsync), renamed over the target and the folder is flushed too. When any step fails (a
// full disk, an input/output error, a refused rename) the reason comes back, the target keeps its
// old bytes and no temporary is left behind. The one exception is a failed flush of the folder
// after the rename: the new file is in place then, but whether it survives a power cut is not
// known, and that is reported as a failure too.
namespace AtomicFile {

// The mode of a file the write creates. An existing target always keeps its own mode, narrowed
// by OwnerOnly to its owner's bits (a mode is never widened).
enum class Mode {
    OwnerOnly,       // 0600, and an existing file loses its group and other bits
    KeepOrOwnerOnly, // an existing file keeps its mode; a new one is 0600
};

// What the write may replace.
enum class Target {
    Anything,     // whatever is at the path is replaced by the new file (a link itself, not its
                  // target)
    RegularOrNew, // only a regular file, or nothing: a link, FIFO, device or folder there is
                  // refused and stays, checked again just before the rename
};

// Writes the bytes as the whole content of the file at path. Returns the reason on failure.
std::optional<QString> write(const QString &path, const QByteArray &bytes, Mode mode,
                             Target target = Target::Anything);

// What is at the path when it is there but no regular file ("a FIFO", "a symbolic link", "a
// device", "a folder", "a socket"), looked at without following a link; nothing for a regular
// file or none.
std::optional<QString> nonRegularKind(const QString &path);

// Writes the bytes as a new file at path, in the same steps as write(), but never replaces a file
// that is there (that fails, and the other file stays as it was). The new file takes the mode of
// the file at modeOf when one is given and there, else 0600. Where the file system can neither
// rename without replacing nor make a second link (exFAT through FUSE), the name is checked to be
// free and the temporary renamed to it: another writer could take the name in that moment.
std::optional<QString> create(const QString &path, const QByteArray &bytes,
                              const QString &modeOf = {});
// Flushes a folder's entries (a rename or a removal in it) to the disk.
std::optional<QString> syncFolder(const QString &folder);

// Whether a name is one this writer gives its temporary files.
bool isTemporaryName(QAnyStringView fileName);
// Removes the temporary files a killed process left in the folder (regular files whose name
// isTemporaryName); returns how many went.
int removeStaleTemporaries(const QString &folder);

// For tests: the steps that touch the disk, which a test may make fail with the errno it gives.
enum class Step { Write, FileSync, Rename, FolderSync };
// The errno a step fails with, or 0 to run it for real. Replaces any earlier hook; an empty
// function removes it.
using FailureHook = int (*)(Step);
void setFailureHookForTests(FailureHook hook);

} // namespace AtomicFile
