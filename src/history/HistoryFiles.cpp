#include "history/HistoryFiles.h"

#include "storage/AtomicFile.h"
#include "storage/ContactFileGuard.h"
#include "storage/ContactFolder.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace HistoryFiles {

namespace {

const QRegularExpression &versionPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}T\\d{9}-[0-9a-f]{1,16}\\.[a-z-]{1,20}$"));
    return pattern;
}

// A second name for the contact file's inode, when that is the version asked for.
bool linked(const QString &from, const QByteArray &bytes, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    struct stat st {};
    // A file others may read would lend its mode to the version; a link is no regular file.
    if (::lstat(source.constData(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) != 0)
        return false;
    if (::link(source.constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // Another writer may have replaced the file since it was read: the link must hold the bytes
    // the write is about to replace, or it is no version of them.
    const RegularFile::ReadResult kept = RegularFile::read(to);
    if (kept.ok() && kept.bytes == bytes)
        return true;
    QFile::remove(to);
    return false;
}

} // namespace

std::optional<QString> ensureFolder(const QString &folder)
{
    const QString history = QFileInfo(folder).absolutePath();
    for (const QString &path : {history, folder})
        if (!ContactFolder::makePrivateFolder(path) ||
            ContactFileGuard::entryAt(path).kind != ContactFileGuard::Entry::Kind::Folder)
            return QCoreApplication::translate("HistoryFiles",
                                               "the history folder %1 cannot be made")
                .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

std::optional<QString> makeVersion(const QString &from, const QByteArray &bytes, const QString &to)
{
    if (!linked(from, bytes, to))
        return AtomicFile::create(to, bytes);
    return AtomicFile::syncFolder(QFileInfo(to).absolutePath());
}

QStringList versionNames(const QString &folder)
{
    QStringList names;
    RegularFile::forEachEntry(folder, [&names](const RegularFile::FolderEntry &entry) {
        if (!entry.regular)
            return;
        const QString name = QString::fromUtf8(entry.name);
        if (versionPattern().match(name).hasMatch())
            names.append(name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

QStringList keyFolders(const QString &historyFolder)
{
    return QDir(historyFolder)
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
}

} // namespace HistoryFiles
