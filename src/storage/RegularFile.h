#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a file that is meant to be a small text file, safely: the file is opened without
// blocking (a FIFO or a device never stalls the program), judged on the open descriptor (only a
// regular file is read; a symbolic link counts when it ends at one) and refused when larger than
// the limit, so a link to /dev/zero or a huge file never exhausts the memory.
namespace RegularFile {

// The largest file the program reads as a contact or settings file: 64 KiB. Measured with
// bench/bench_largecontact (Debug build with AddressSanitizer, offscreen, a loaded machine), a
// contact of 64 KiB all in its notes: look-up 13 ms, View 39 ms, the notes window shown 315 ms, a
// keystroke in it 195 ms, its Save 200 ms, printing it with its notes into a PDF 3.1 s (the
// busy pointer is up). At 128 KiB a keystroke took 487 ms and the window 1 s to show; at 50 MB
// the notes window hangs for minutes. A real contact's notes are a few KiB.
inline constexpr qint64 kMaxBytes = 64 * 1024;

struct ReadResult {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason; // for NotRegular, TooLarge and Failed: why, to show the user

    bool ok() const { return status == Status::Read; }
};

ReadResult read(const QString &path, qint64 limit = kMaxBytes);

// Whether the path ends at a regular file (following symbolic links).
bool isRegular(const QString &path);

// One entry of a folder listing: its name's bytes and its type as the listing tells it.
struct FolderEntry {
    QByteArrayView name;
    bool regular = false;       // a regular file itself, not a link
    bool endsAtRegular = false; // a regular file, or a link that ends at one
};
// Each entry of the folder but "." and "..", in the order the folder holds them, with no look at
// the disk beyond the listing for any but links (the program lists tens of thousands of contacts
// at every start); false when the folder cannot be read.
bool forEachEntry(const QString &folder, const std::function<void(const FolderEntry &)> &visit);

} // namespace RegularFile
