#pragma once

#include "exchange/CardDate.h"

#include <QHash>
#include <QString>

#include <optional>

// What a contact file was when its birthday was read: a file rewritten since (the program's
// atomic writes give it a new inode; any write changes its change time) no longer matches.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // The stamp of the file the path ends at (a link followed); nothing when it cannot be looked
    // at.
    static std::optional<FileStamp> of(const QString &path);
    // The same for a name in the open folder (one step of lookup instead of the whole path).
    static std::optional<FileStamp> at(int folder, const QString &name);
    bool operator==(const FileStamp &) const = default;
};

struct CachedBirthday {
    FileStamp stamp;
    CardDate date; // invalid: the file holds none
    QString uid;
};

// The birthdays found in the contact files, kept beside Settings.ini (never in the data folder,
// where every file is a contact) so that the next list only reads the files that changed: a look
// at each file's stamp instead of its text. A cache that is missing, damaged, of another data
// folder or too large is simply not used.
namespace BirthdayCache {

// Beside Settings.ini in the program's application folder; empty while none is chosen.
QString defaultPath();

// The largest cache read or written: the birthdays of far more contacts than a folder holds.
inline constexpr qint64 kMaxBytes = qint64{64} * 1024 * 1024;

QHash<QString, CachedBirthday> load(const QString &path, const QString &dataFolder);
// Replaces the cache atomically; a cache that would pass kMaxBytes is not written. Whether it
// was written.
bool save(const QString &path, const QString &dataFolder,
          const QHash<QString, CachedBirthday> &entries);

} // namespace BirthdayCache
