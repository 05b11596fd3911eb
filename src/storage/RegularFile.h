#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a file that is meant to be a small text file, safely: the file is opened without
// blocking (a FIFO or a device never stalls the program), judged on the open descriptor (only a
// regular file is read; a symbolic link counts when it ends at one) and refused when larger than
// the limit, so a link to /dev/zero or a huge file never exhausts the memory.
namespace RegularFile {

// The largest file the program reads or writes as a contact or settings file: 4 MiB, so a card
// from a phone with its photo (20-500 KB, more in base64) fits whole. What a window shows of a
// contact is bounded apart from this, field by field (ContactRecord's kMaxShownFieldChars): the
// file's size alone never reaches a text box. Every writer checks the same limit, so nothing is
// written that would then be refused when read.
inline constexpr qint64 kMaxBytes = qint64{4} * 1024 * 1024;

// The reason a file of that size is refused, for the user.
QString tooLargeReason(qint64 size, qint64 limit = kMaxBytes);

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
