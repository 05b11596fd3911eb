#include "exchange/ImportIndex.h"

#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "storage/AtomicFile.h"
#include "storage/ContactStore.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kMagic = QByteArrayLiteral("Dalvor import index 1");

// Reading the files of fewer than this many contacts again costs less than writing the index.
constexpr qsizetype kWorthKeeping = 16;

quint64 uidKey(const QString &uid)
{
    return qHash(uid, size_t(0x5DA1C0DE));
}

// A stamp folded into 64 bits, never 0 (0 stands for none).
quint64 fold(std::initializer_list<quint64> parts)
{
    quint64 h = 0xCBF29CE484222325ULL;
    for (quint64 part : parts) {
        part ^= part >> 33;
        part *= 0xFF51AFD7ED558CCDULL;
        part ^= part >> 33;
        h = (h ^ part) * 0x100000001B3ULL;
    }
    return h == 0 ? 1 : h;
}

bool isAscii(QByteArrayView raw)
{
    return std::all_of(raw.begin(), raw.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString ImportIndex::defaultPath()
{
    // No application folder chosen (a tool over a folder of its own): no index kept.
    const QString folder = DB_Module::AppFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Import-index");
}

ImportIndex::~ImportIndex()
{
#ifndef Q_OS_WIN
    if (m_folderFd >= 0)
        ::close(m_folderFd);
#endif
}

quint64 ImportIndex::stampOf(QByteArrayView name, bool *recent) const
{
    if (recent)
        *recent = false;
#ifdef Q_OS_WIN
    const QFileInfo info(m_dataFolder + QFile::decodeName(name.toByteArray()));
    if (!info.exists())
        return 0;
    return fold({quint64(info.size()), quint64(info.lastModified().toMSecsSinceEpoch()),
                 quint64(info.metadataChangeTime().toMSecsSinceEpoch())});
#else
    // Looked up in the open folder: one step instead of the whole path.
    // A listed name ends in a NUL (the listing's own); any other is copied to get one.
    const QByteArray owned = name.data()[name.size()] == '\0' ? QByteArray() : name.toByteArray();
    struct stat st {};
    if (m_folderFd < 0 ||
        ::fstatat(m_folderFd, owned.isNull() ? name.data() : owned.constData(), &st, 0) != 0)
        return 0;
    // File times move in coarse steps: a change in the same step as this look would leave the
    // stamp as it is. A file changed that recently is read again next time.
    if (recent)
        *recent = qint64(st.st_ctim.tv_sec) >= QDateTime::currentSecsSinceEpoch() - 1;
    return fold({quint64(st.st_dev), quint64(st.st_ino), quint64(st.st_size),
                 quint64(st.st_mtim.tv_sec), quint64(st.st_mtim.tv_nsec),
                 quint64(st.st_ctim.tv_sec), quint64(st.st_ctim.tv_nsec)});
#endif
}

void ImportIndex::add(QByteArrayView name, quint64 stamp, quint64 uid)
{
    m_byUid.insert(uid, quint32(m_entries.size()));
    m_entries.push_back({stamp, uid, quint32(m_names.size()), quint32(name.size())});
    m_names += name;
}

void ImportIndex::build(const ContactStore &store, const QString &keptPath)
{
    m_keptPath = keptPath;
    m_dataFolder = store.dataFolder();
#ifndef Q_OS_WIN
    m_folderFd =
        ::open(QFile::encodeName(m_dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif

    // The kept index: each name's stamp and UID, looked up by the name's bytes.
    QHash<QByteArrayView, std::pair<quint64, quint64>> kept;
    QByteArray keptBytes;
    if (!keptPath.isEmpty()) {
        RegularFile::ReadResult file = RegularFile::read(keptPath, kMaxKeptBytes);
        keptBytes = std::move(file.bytes);
        QDataStream in(keptBytes);
        QByteArray magic;
        QString folder;
        quint32 count = 0;
        in >> magic >> folder >> count;
        if (in.status() == QDataStream::Ok && magic == kMagic && folder == m_dataFolder) {
            // Names point into the bytes read, which live until the end of the build.
            qsizetype at = keptBytes.size() - in.device()->bytesAvailable();
            kept.reserve(qsizetype(std::min<quint64>(count, quint64(keptBytes.size() / 20))));
            for (quint32 i = 0; i < count; ++i) {
                if (keptBytes.size() - at < 20)
                    break;
                const quint64 stamp = qFromBigEndian<quint64>(keptBytes.constData() + at);
                const quint64 uid = qFromBigEndian<quint64>(keptBytes.constData() + at + 8);
                const quint32 size = qFromBigEndian<quint32>(keptBytes.constData() + at + 16);
                at += 20;
                if (size > quint64(keptBytes.size() - at))
                    break;
                kept.insert(QByteArrayView(keptBytes.constData() + at, size), {stamp, uid});
                at += size;
            }
        }
    }

    RegularFile::forEachEntry(m_dataFolder, [&](const RegularFile::FolderEntry &entry) {
        if (!entry.endsAtRegular)
            return;
        QString name; // decoded only when needed
        if (isAscii(entry.name)) {
            if (AtomicFile::isTemporaryName(QLatin1StringView(entry.name)))
                return;
        } else {
            // A name that is no valid UTF-8 cannot be reached by its text: left out, as the
            // list leaves it out.
            name = QFile::decodeName(entry.name.toByteArray());
            if (QFile::encodeName(name) != entry.name)
                return;
            const QString normal = name.normalized(QString::NormalizationForm_C);
            if (normal != name)
                m_unnormalised.insert(normal, name);
        }
        bool recent = false;
        const quint64 stamp = stampOf(entry.name, &recent);
        const auto was = kept.constFind(entry.name);
        if (stamp != 0 && was != kept.cend() && was->first == stamp) {
            add(entry.name, stamp, was->second);
            return;
        }
        if (name.isEmpty())
            name = QString::fromLatin1(entry.name);
        ++m_filesRead;
        // A contact without a stored UID has the one its file name gives: the UID its export
        // carried. One that cannot be read is matched to no card, and never written over.
        const ContactLookup contact = store.lookupWithExtraLines(name);
        if (!contact.found())
            return;
        const QString stored = ExtraLines::uidIn(contact.extraLines);
        add(entry.name, recent ? 0 : stamp,
            uidKey(stored.isEmpty() ? ContactMapping::uidFor(name) : stored));
    });
}

QString ImportIndex::fileOf(const QString &uid) const
{
    const auto at = m_byUid.constFind(uidKey(uid));
    if (at == m_byUid.cend())
        return {};
    const Entry &e = m_entries[*at];
    return QFile::decodeName(QByteArray(m_names.constData() + e.nameAt, e.nameSize));
}

void ImportIndex::written(const QString &fileName, const QString &uid)
{
    ++m_filesWritten;
    const QByteArray raw = QFile::encodeName(fileName);
    add(raw, stampOf(raw), uidKey(uid.isEmpty() ? ContactMapping::uidFor(fileName) : uid));
}

void ImportIndex::keep() const
{
    if (m_keptPath.isEmpty() || m_filesRead + m_filesWritten < kWorthKeeping)
        return;
    // Written a piece at a time: a large book's index is never held whole in memory. A name
    // written twice (a contact updated) comes twice; the later entry is the one read back.
    QSaveFile file(m_keptPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray chunk;
    {
        QDataStream head(&chunk, QIODevice::WriteOnly);
        head << kMagic << m_dataFolder << quint32(m_entries.size());
    }
    qint64 total = 0;
    const auto flush = [&] {
        total += chunk.size();
        const bool written = total <= kMaxKeptBytes && file.write(chunk) == chunk.size();
        chunk.clear();
        return written;
    };
    for (const Entry &e : m_entries) {
        char fixed[20];
        qToBigEndian<quint64>(e.stamp, fixed);
        qToBigEndian<quint64>(e.uid, fixed + 8);
        qToBigEndian<quint32>(e.nameSize, fixed + 16);
        chunk.append(fixed, sizeof fixed);
        chunk.append(m_names.constData() + e.nameAt, e.nameSize);
        if (chunk.size() >= qsizetype(64) * 1024 && !flush()) {
            file.cancelWriting();
            return;
        }
    }
    if (!flush()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}
