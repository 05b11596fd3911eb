#include "storage/ContactFolder.h"

#include "storage/AtomicFile.h"
#include "storage/ContactFileGuard.h"
#include "storage/ContactFileName.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

bool isAscii(QByteArrayView raw)
{
    return std::all_of(raw.begin(), raw.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The name as the listing gives it, when its bytes are valid UTF-8 (and so map back to the same
// bytes); nothing when they are not: such a file could not be reached by its listed text.
std::optional<QString> decodedName(QByteArrayView raw)
{
    if (isAscii(raw)) // the same in every encoding the names may be in
        return QString::fromLatin1(raw);
    const QString decoded = QFile::decodeName(raw.toByteArray());
    if (QFile::encodeName(decoded) != raw)
        return std::nullopt;
    return decoded;
}

} // namespace

ContactFolder::ContactFolder(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

ContactFolder::ContactFolder() : ContactFolder(DB_Module::DataFolder()) {}

bool ContactFolder::ensureDataFolder() const
{
    return makePrivateFolder(m_dataFolder);
}

bool ContactFolder::makePrivateFolder(const QString &path)
{
#ifdef Q_OS_WIN
    return QDir().mkpath(path);
#else
    // Each missing folder, from the top down, is made 0700 (the umask may narrow it further).
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString folder = target; !QFileInfo::exists(folder);
         folder = QFileInfo(folder).absolutePath()) {
        missing.prepend(folder);
        if (QFileInfo(folder).absolutePath() == folder)
            break;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(target).isDir();
#endif
}

int ContactFolder::removeStaleTemporaries() const
{
    return AtomicFile::removeStaleTemporaries(m_dataFolder);
}

QStringList ContactFolder::list(int *undecodable) const
{
    return listNames(undecodable).toStringList();
}

std::optional<QString> ContactFolder::listedName(QByteArrayView raw)
{
    std::optional<QString> name = decodedName(raw);
    if (name && AtomicFile::isTemporaryName(*name))
        return std::nullopt;
    return name;
}

FileNameList ContactFolder::listNames(int *undecodable, bool *complete) const
{
    FileNameList names;
    int leftOut = 0;
    // The entry type comes with the listing; only symbolic links cost a look at the target, and
    // a link counts when it ends at a regular file.
    const bool listed =
        RegularFile::forEachEntry(m_dataFolder, [&](const RegularFile::FolderEntry &entry) {
            if (!entry.endsAtRegular)
                return;
            if (isAscii(entry.name)) { // the same in every encoding the names may be in
                const QLatin1StringView name(entry.name);
                if (!AtomicFile::isTemporaryName(name))
                    names.appendLatin1(name);
                return;
            }
            const std::optional<QString> name = decodedName(entry.name);
            if (!name)
                ++leftOut;
            else if (!AtomicFile::isTemporaryName(*name))
                names.append(*name);
        });
    if (undecodable)
        *undecodable = leftOut;
    if (complete)
        *complete = listed;
    return names;
}

bool ContactFolder::exists(const QString &fileName) const
{
    if (!ContactFileName::isPlainName(fileName))
        return false;
    return ContactFileGuard::entryAt(pathOf(fileName)).kind != ContactFileGuard::Entry::Kind::None;
}

bool ContactFolder::existsApartFrom(const QString &fileName, const QString &self) const
{
    if (!exists(fileName) || fileName == self)
        return false;
    if (!ContactFileName::isPlainName(self))
        return true;
    std::error_code ec;
    if (std::filesystem::equivalent(ContactFileGuard::nativePath(pathOf(fileName)),
                                    ContactFileGuard::nativePath(pathOf(self)), ec))
        return false;
    if (fileName.compare(self, Qt::CaseInsensitive) != 0)
        return true;
    // Some file systems that ignore case (exFAT through FUSE) give each spelling of a name its
    // own inode number: there, a spelling that no entry of the folder holds is self's.
    const QByteArray wanted = QFile::encodeName(fileName);
    bool listed = false;
    const bool read =
        RegularFile::forEachEntry(m_dataFolder, [&](const RegularFile::FolderEntry &e) {
            listed = listed || e.name == QByteArrayView(wanted);
        });
    return !read || listed;
}

QString ContactFolder::fileOf(const QString &entryText) const
{
    return ContactFileName::fileOf(entryText, [this](const QString &name) { return exists(name); });
}
