/*
 * Builds small folder trees from entry lines and reads them back as sorted lines, for the copy
 * engine's tests. make takes the entries in order: it makes folders, links and files, and passes
 * each file entry to makeFile. makeFile writes "<tag>:<name>" into the file and then applies the
 * file's flags. read walks the tree without following links. It reports each file's contents as
 * "src", "old" or "?<bytes>", which is why make's tag must be "src" or "old" for a file to read
 * back cleanly.
 */
#include "XCopyTree.h"

#include "backup/FileAttributes.h"
#include "support/TempAppFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace fs = std::filesystem;

namespace XCopyTree {

namespace {

void makeFile(const QString &root, const QString &entry, const QString &tag)
{
    // Flags are looked up with contains, so their order does not matter: "a|ro|old" and "a|old|ro"
    // give the same file.
    QStringList parts = entry.split('|');
    const QString name = parts.takeFirst();
    const QString path = root + '/' + name;
    // Missing parent folders are made here, so "sub/a" works without a separate "sub/" entry.
    QDir().mkpath(QFileInfo(path).path());
    TempAppFolder::writeFile(path, (tag + ':' + name).toUtf8());
    if (parts.contains("old")) {
        QFile file(path);
        // Any failure to date the file aborts the whole test run.
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(12, 0)),
                              QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(path));
    }
    // The mark holds the modification time, so it comes after any change of that.
    std::error_code ec;
    if (parts.contains("archived") && !FileAttributes::write(path.toStdString(), 0, ec))
        qFatal("cannot mark %s archived: %s", qPrintable(path), ec.message().c_str());
    // Write permission is removed last, because the ReadWrite open used for dating would fail on a
    // file already read-only.
    if (parts.contains("ro"))
        fs::permissions(path.toStdString(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
}

} // namespace

void make(const QString &root, const QStringList &entries, const QString &tag)
{
    QDir().mkpath(root);
    for (const QString &entry : entries) {
        if (entry.endsWith('/')) {
            QDir().mkpath(root + '/' + entry);
        } else if (entry.contains(" -> ")) {
            const QStringList link = entry.split(" -> ");
            // The target is stored exactly as written and is never checked. The link's own folder
            // must already exist, since create_symlink makes no parents.
            fs::create_symlink(link[1].toStdString(), (root + '/' + link[0]).toStdString());
        } else {
            makeFile(root, entry, tag);
        }
    }
}

QStringList read(const QString &root)
{
    QStringList lines;
    const fs::path top = root.toStdString();
    // The iterator does not follow links to folders, so such a link is listed once and its
    // contents are not repeated.
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(top)) {
        const QString name = QString::fromStdString(entry.path().lexically_relative(top).string());
        // symlink_status classifies a link as a link whether its target is a file, a folder or
        // missing.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            lines << name + " -> " + QString::fromStdString(fs::read_symlink(entry.path()));
        } else if (fs::is_directory(status)) {
            lines << name + '/';
        } else {
            const QByteArray bytes = TempAppFolder::readFile(root + '/' + name);
            QString line = name + '=';
            // Contents must match exactly: "sub/a" holding "src:sub/a" reads back as "sub/a=src".
            if (bytes == "src:" + name.toUtf8())
                line += "src";
            else if (bytes == "old:" + name.toUtf8())
                line += "old";
            else
                line += '?' + QString::fromUtf8(bytes);
            if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
                line += "|ro";
            lines << line;
        }
    }
    // Sorting makes the result independent of the directory iteration order.
    lines.sort();
    return lines;
}

} // namespace XCopyTree
