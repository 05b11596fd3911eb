#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that is meant to be a small text file, safely: the file is opened without
// blocking (a FIFO or a device never stalls the program), judged on the open descriptor (only a
// regular file is read; a symbolic link counts when it ends at one) and refused when larger than
// the limit, so a link to /dev/zero or a huge file never exhausts the memory.
namespace RegularFile {

// The largest file the program reads as a contact or settings file. Measured (bench_storage,
// "windows with the largest contact"): with a contact of this size the view, the notes window
// and printing each stay responsive.
inline constexpr qint64 kMaxBytes = 256 * 1024;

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

} // namespace RegularFile
