#include "birthdays/BirthdayReader.h"

#include "birthdays/BirthdayCache.h"
#include "exchange/ExtraLines.h"
#include "search/CardLineText.h"
#include "storage/ContactFolder.h"
#include "storage/ContactIniLayout.h"
#include "storage/IniDocument.h"
#include "storage/RegularFile.h"

#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Lines longer than this (a photo, a long note) are cut to their key when they hold no "BDAY":
// the INI engine then has little to decode.
constexpr qsizetype kLongLine = 256;

bool isBdayAt(const char *p)
{
    // Case-insensitive: only 'B'/'b', 'D'/'d', 'A'/'a' and 'Y'/'y' give these with the 0x20 bit.
    return (p[0] | 0x20) == 'b' && (p[1] | 0x20) == 'd' && (p[2] | 0x20) == 'a' &&
           (p[3] | 0x20) == 'y';
}

bool holdsBday(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const qsizetype end = bytes.size() - 3;
    for (qsizetype i = 0; i < end; ++i) {
        if (isBdayAt(p + i))
            return true;
    }
    return false;
}

bool isUtf16(QByteArrayView bytes)
{
    return bytes.size() >= 2 && ((uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) ||
                                 (uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF));
}

// The file with every long line that holds no "BDAY" cut after its "=": each key stays where it
// stood (so the engine finds the same first key and section), only values that cannot be a
// birthday are dropped. 8-bit files with line feeds only; others are read as they are.
QByteArray withoutLongValues(QByteArrayView bytes)
{
    if (isUtf16(bytes) || !std::memchr(bytes.data(), '\n', size_t(bytes.size())))
        return bytes.toByteArray();
    QByteArray out;
    out.reserve(std::min<qsizetype>(bytes.size(), qsizetype(64) * 1024));
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        const void *nl = std::memchr(bytes.data() + begin, '\n', size_t(bytes.size() - begin));
        const qsizetype end = nl ? static_cast<const char *>(nl) - bytes.data() + 1 : bytes.size();
        const QByteArrayView line = bytes.sliced(begin, end - begin);
        begin = end;
        if (line.size() <= kLongLine || holdsBday(line)) {
            out.append(line);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        out.append(eq < 0 ? line : line.first(eq + 1));
        out.append('\n');
    }
    return out;
}

// "BDAY:...", "BDAY;VALUE=date:..." or with a group, "item1.BDAY:...".
bool isBdayLine(QStringView line)
{
    qsizetype stop = 0;
    while (stop < line.size() && line[stop] != u':' && line[stop] != u';')
        ++stop;
    const QStringView name = line.first(stop);
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.sliced(dot + 1).compare(u"BDAY", Qt::CaseInsensitive) == 0;
}

// The year an X-APPLE-OMIT-YEAR parameter says stands for none; 0 without one.
int omittedYearIn(QStringView params)
{
    constexpr QStringView kName = u"X-APPLE-OMIT-YEAR=";
    const qsizetype at = params.indexOf(kName, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    QStringView value = params.sliced(at + kName.size());
    if (value.startsWith(u'"'))
        value = value.sliced(1);
    qsizetype digits = 0;
    while (digits < value.size() && value[digits].isDigit())
        ++digits;
    return value.first(digits).toInt();
}

// One thread's share of the files: each one's stamp looked at, and the file read only when the
// cache has no entry of that stamp.
struct Chunk {
    qsizetype from = 0;
    qsizetype to = 0;
    QList<ContactBirthday> birthdays;
    QStringList unreadable;
    QList<std::pair<QString, CachedBirthday>> entries; // every file read or found in the cache
    bool changed = false;                              // a file was read
};

void readChunk(const ContactFolder &folder, int folderFd, const QStringList &files,
               const QHash<QString, CachedBirthday> &cache, Chunk &chunk)
{
    for (qsizetype i = chunk.from; i < chunk.to; ++i) {
        const QString &name = files[i];
        const QString path = folder.pathOf(name);
        const std::optional<FileStamp> stamp =
            folderFd >= 0 ? FileStamp::at(folderFd, name) : FileStamp::of(path);
        CachedBirthday entry;
        const auto cached = stamp ? cache.constFind(name) : cache.cend();
        if (cached != cache.cend() && cached->stamp == *stamp) {
            entry = *cached;
        } else {
            const RegularFile::ReadResult file = RegularFile::read(path);
            if (!file.ok()) {
                // Gone since the listing: nothing to say of it.
                if (file.status != RegularFile::ReadResult::Status::Missing)
                    chunk.unreadable.append(name + QStringLiteral(": ") + file.reason);
                continue;
            }
            chunk.changed = true;
            entry.date = BirthdayReader::birthdayIn(file.bytes, &entry.uid);
            entry.stamp = stamp.value_or(FileStamp{});
        }
        if (entry.date.isValid())
            chunk.birthdays.append({.fileName = name, .date = entry.date, .uid = entry.uid});
        // A file that could not be looked at is read again every time.
        if (stamp)
            chunk.entries.append({name, std::move(entry)});
    }
}

} // namespace

namespace BirthdayReader {

CardDate birthdayIn(QByteArrayView fileBytes, QString *uid)
{
    if (!isUtf16(fileBytes) && !holdsBday(fileBytes))
        return {};
    const IniDocument doc = IniDocument::fromBytes(withoutLongValues(fileBytes));
    const QStringList extra = ContactIniLayout::extraLinesOf(doc);
    // A card has one birthday; the first counts.
    const auto bday = std::find_if(extra.begin(), extra.end(),
                                   [](const QString &line) { return isBdayLine(line); });
    if (bday == extra.end())
        return {};
    CardDate date;
    for (const VCardProperty &property : ExtraLines::toProperties({*bday})) {
        if (property.name == u"BDAY")
            date = CardDate::of(property);
    }
    if (date.isValid() && uid)
        *uid = ExtraLines::uidIn(extra);
    return date;
}

QList<ContactBirthday> fromLines(const QList<std::pair<QString, QString>> &lines)
{
    // Taken apart in place rather than as properties: tens of thousands of lines are listed
    // while the user waits for the window.
    QList<ContactBirthday> birthdays;
    for (const auto &[fileName, line] : lines) {
        const std::optional<CardLineText::Parts> parts = CardLineText::split(line);
        if (!parts || parts->name.compare(u"BDAY", Qt::CaseInsensitive) != 0)
            continue;
        const CardDate date = CardDate::parse(parts->value, omittedYearIn(parts->params));
        if (date.isValid())
            birthdays.append({.fileName = fileName, .date = date});
    }
    return birthdays;
}

QThreadPool *pool()
{
    // Kept for the program's life; its one thread ends on its own when idle.
    static QThreadPool *const threads = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return threads;
}

Result read(const QString &dataFolder, const QString &cachePath)
{
    const ContactFolder folder(dataFolder);
    Result result;
    const QStringList files = folder.list(&result.undecodable);
    const QHash<QString, CachedBirthday> cache =
        cachePath.isEmpty() ? QHash<QString, CachedBirthday>()
                            : BirthdayCache::load(cachePath, folder.dataFolder());

    // Chunks of files, each read by one thread into its own slot, then joined in listing order.
    // The threads are the read's own, not a shared pool's: a read started from a pool thread
    // would otherwise wait on work queued behind itself (and the painting that uses the pool).
    constexpr qsizetype kChunk = 256;
    std::vector<Chunk> chunks;
    for (qsizetype from = 0; from < files.size(); from += kChunk)
        chunks.push_back({.from = from,
                          .to = std::min(files.size(), from + kChunk),
                          .birthdays = {},
                          .unreadable = {},
                          .entries = {},
                          .changed = false});
    // Each file's stamp is looked up from the folder itself, not along the whole path.
    const int folderFd = cachePath.isEmpty()
                             ? -1
                             : ::open(QFile::encodeName(folder.dataFolder()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t c = next++; c < chunks.size(); c = next++)
            readChunk(folder, folderFd, files, cache, chunks[c]);
    };
    const int threads =
        int(std::min<std::size_t>(std::max(1, QThread::idealThreadCount()), chunks.size()));
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    if (folderFd >= 0)
        ::close(folderFd);

    QHash<QString, CachedBirthday> entries;
    entries.reserve(files.size());
    bool changed = false;
    for (Chunk &chunk : chunks) {
        result.birthdays += std::move(chunk.birthdays);
        result.unreadable += std::move(chunk.unreadable);
        changed = changed || chunk.changed;
        for (auto &[name, entry] : chunk.entries)
            entries.insert(name, entry);
    }
    // Kept for the next list when a file was read or one is gone.
    if (!cachePath.isEmpty() && (changed || entries.size() != cache.size()))
        BirthdayCache::save(cachePath, folder.dataFolder(), entries);
    return result;
}

} // namespace BirthdayReader
