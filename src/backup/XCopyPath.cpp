/*
 * Converts between QString and std::filesystem paths, using wide strings on Windows and
 * locale-encoded bytes elsewhere. It also answers two questions about paths: whether an entry is a
 * real folder, and whether one path lies inside another.
 */
#include "backup/XCopyPath.h"

#include <QFile>

namespace fs = std::filesystem;

namespace XCopyPath {

fs::path toPath(const QString &text)
{
#ifdef _WIN32
    return fs::path(text.toStdWString());
#else
    return fs::path(QFile::encodeName(text).toStdString());
#endif
}

QString toText(const fs::path &path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

Qt::CaseSensitivity nameCase()
{
#ifdef _WIN32
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool isFolder(const fs::directory_entry &entry)
{
    std::error_code ec;
    // The symlink check comes first because is_directory looks through links.
    return !entry.is_symlink(ec) && entry.is_directory(ec);
}

bool isSameOrInside(const fs::path &inner, const fs::path &outer)
{
    std::error_code ec;
    const fs::path top = fs::canonical(outer, ec);
    if (ec)
        return false; // a source that cannot be found fails its own listing
    // weakly_canonical resolves the existing part of the path and keeps a missing tail as written.
    const fs::path lowest = fs::weakly_canonical(fs::absolute(inner, ec), ec);
    if (ec)
        return false;
    // For inner "/a/b/new" and outer "/a", the loop tests "/a/b/new", then "/a/b", then "/a",
    // where it finds a match. equivalent compares by file identity.
    for (fs::path folder = lowest; !folder.empty(); folder = folder.parent_path()) {
        std::error_code missing; // a part of `inner` that does not exist yet
        if (fs::equivalent(folder, top, missing))
            return true;
        // At the root, parent_path returns the same path, so the loop stops there.
        if (folder == folder.parent_path())
            break;
    }
    return false;
}

} // namespace XCopyPath
