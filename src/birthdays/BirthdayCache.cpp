/*
 * Keeps one record per contact file in a binary file, keyed by file name: the stamp of the file
 * when it was read, its birthday as year, month and day, and its card UID. The file starts with a
 * header of magic text, the data folder and an entry count, and the entries follow. save builds
 * that layout with QDataStream and hands it to AtomicFile::write. load reads at most kMaxBytes
 * back with the same stream version, and any fault yields an empty hash. FileStamp::of and at take
 * a file's stamp with fstatat.
 */
#include "birthdays/BirthdayCache.h"

#include "storage/AtomicFile.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QByteArray kMagic = QByteArrayLiteral("Dalvor birthdays 1");

QDataStream &operator<<(QDataStream &out, const FileStamp &s)
{
    // This order must match operator>> field for field, because a cache written with one order is
    // read back with the other.
    return out << s.device << s.inode << s.size << s.modifiedNs << s.changedNs;
}

QDataStream &operator>>(QDataStream &in, FileStamp &s)
{
    return in >> s.device >> s.inode >> s.size >> s.modifiedNs >> s.changedNs;
}

} // namespace

std::optional<FileStamp> FileStamp::of(const QString &path)
{
    return at(AT_FDCWD, path);
}

std::optional<FileStamp> FileStamp::at(int folder, const QString &name)
{
    struct stat st {};
    // Flag 0 follows a symbolic link at the name. Through `of`, AT_FDCWD makes a relative path
    // resolve against the working folder.
    if (::fstatat(folder, QFile::encodeName(name).constData(), &st, 0) != 0)
        return std::nullopt;
    // Both times become nanoseconds, so 2 s and 5 ns give 2000000005. The defaulted == compares
    // all five fields.
    return FileStamp{.device = quint64(st.st_dev),
                     .inode = quint64(st.st_ino),
                     .size = qint64(st.st_size),
                     .modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     .changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

namespace BirthdayCache {

QString defaultPath()
{
    // No application folder chosen (a tool over a folder of its own): no cache.
    const QString folder = DB_Module::AppFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Birthdays-cache");
}

QHash<QString, CachedBirthday> load(const QString &path, const QString &dataFolder)
{
    const RegularFile::ReadResult file = RegularFile::read(path, kMaxBytes);
    if (!file.ok())
        return {};
    QDataStream in(file.bytes);
    // save fixes the same stream version, so the encoding does not change with the Qt version
    // running.
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray magic;
    QString folder;
    quint32 count = 0;
    in >> magic >> folder >> count;
    // A short header, other magic text or a cache made for another data folder gives an empty
    // hash, and every contact file is then read again.
    if (in.status() != QDataStream::Ok || magic != kMagic || folder != dataFolder)
        return {};
    QHash<QString, CachedBirthday> entries;
    // Never more entries than the bytes could hold: a damaged count reserves nothing.
    entries.reserve(qsizetype(std::min<quint64>(count, quint64(file.bytes.size() / 48))));
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        CachedBirthday entry;
        qint32 year = 0;
        qint32 month = 0;
        qint32 day = 0;
        in >> name >> entry.stamp >> year >> month >> day >> entry.uid;
        // One truncated or damaged entry throws away the whole cache, including the entries
        // already read.
        if (in.status() != QDataStream::Ok)
            return {};
        entry.date = {year, month, day};
        // When a name comes twice, insert keeps the later entry.
        entries.insert(name, entry);
    }
    return entries;
}

bool save(const QString &path, const QString &dataFolder,
          const QHash<QString, CachedBirthday> &entries)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << dataFolder << quint32(entries.size());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const CachedBirthday &e = it.value();
            out << it.key() << e.stamp << qint32(e.date.year) << qint32(e.date.month)
                << qint32(e.date.day) << e.uid;
        }
    }
    // What could not be read back is not written.
    if (bytes.size() > kMaxBytes)
        return false;
    // AtomicFile::write gives a message only on failure, so an empty optional means the cache was
    // written.
    return !AtomicFile::write(path, bytes, AtomicFile::Mode::OwnerOnly).has_value();
}

} // namespace BirthdayCache
