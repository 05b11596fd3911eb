#include "birthdays/BirthdayReader.h"

#include "exchange/ExtraLines.h"
#include "storage/ContactFolder.h"
#include "storage/ContactIniLayout.h"
#include "storage/IniDocument.h"
#include "storage/RegularFile.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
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
    out.reserve(std::min<qsizetype>(bytes.size(), 64 * 1024));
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

void readChunk(const ContactFolder &folder, const QStringList &files, qsizetype from, qsizetype to,
               QList<ContactBirthday> &birthdays, QStringList &unreadable)
{
    for (qsizetype i = from; i < to; ++i) {
        const RegularFile::ReadResult file = RegularFile::read(folder.pathOf(files[i]));
        if (!file.ok()) {
            // Gone since the listing: nothing to say of it.
            if (file.status != RegularFile::ReadResult::Status::Missing)
                unreadable.append(files[i] + QStringLiteral(": ") + file.reason);
            continue;
        }
        QString uid;
        const CardDate date = BirthdayReader::birthdayIn(file.bytes, &uid);
        if (date.isValid())
            birthdays.append({.fileName = files[i], .date = date, .uid = uid});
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

Result read(const QString &dataFolder)
{
    const ContactFolder folder(dataFolder);
    Result result;
    const QStringList files = folder.list(&result.undecodable);

    // Chunks of files, each read by one thread into its own slot, then joined in listing order.
    // The threads are the read's own, not a shared pool's: a read started from a pool thread
    // would otherwise wait on work queued behind itself (and the painting that uses the pool).
    struct Chunk {
        qsizetype from = 0;
        qsizetype to = 0;
        QList<ContactBirthday> birthdays;
        QStringList unreadable;
    };
    constexpr qsizetype kChunk = 256;
    std::vector<Chunk> chunks;
    for (qsizetype from = 0; from < files.size(); from += kChunk)
        chunks.push_back({.from = from,
                          .to = std::min(files.size(), from + kChunk),
                          .birthdays = {},
                          .unreadable = {}});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t c = next++; c < chunks.size(); c = next++)
            readChunk(folder, files, chunks[c].from, chunks[c].to, chunks[c].birthdays,
                      chunks[c].unreadable);
    };
    const int threads =
        int(std::min<std::size_t>(std::max(1, QThread::idealThreadCount()), chunks.size()));
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    for (Chunk &chunk : chunks) {
        result.birthdays += std::move(chunk.birthdays);
        result.unreadable += std::move(chunk.unreadable);
    }
    return result;
}

} // namespace BirthdayReader
