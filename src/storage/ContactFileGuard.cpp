/*
 * Looks at what a contact file's path names without following a link, turns that into a refusal of
 * a replace, rename or remove, and runs the guarded replace through clsIniFile. entryAt gives the
 * Entry that refusal judges. update calls both before clsIniFile reads anything, then hands
 * clsIniFile the path, the expected digest and the beforeReplace hook; clsIniFile's stale flag
 * tells a changed file from a failed write.
 */
#include "storage/ContactFileGuard.h"

#include "storage/clsIniFile.h"

#include <QCoreApplication>
#include <QFile>

#include <system_error>

namespace fs = std::filesystem;

namespace ContactFileGuard {

fs::path nativePath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

Entry entryAt(const QString &path)
{
    std::error_code ec;
    // symlink_status reports the link itself, not its target. A path it cannot look at gives type
    // none, which falls to Other below; a missing path gives not_found, which is None.
    const fs::file_status status = fs::symlink_status(nativePath(path), ec);
    Entry entry;
    switch (status.type()) {
    case fs::file_type::not_found:
        entry.kind = Entry::Kind::None;
        break;
    case fs::file_type::regular:
        entry.kind = Entry::Kind::Regular;
        break;
    case fs::file_type::symlink:
        entry.kind = Entry::Kind::Link;
        break;
    case fs::file_type::directory:
        entry.kind = Entry::Kind::Folder;
        break;
    default:
        entry.kind = Entry::Kind::Other;
        break;
    }
    // perms::unknown, given when the status could not be read, has every bit set, so such an entry
    // counts as owner-writable.
    entry.ownerWritable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    return entry;
}

std::optional<QString> refusal(const Entry &entry, Change change)
{
    using Kind = Entry::Kind;
    // Replace and Rename fall through to the shared link check, so a link is never replaced or
    // renamed. Remove returns before that check, so a link may be removed.
    switch (change) {
    case Change::Replace:
        break;
    case Change::Rename:
        if (entry.kind == Kind::Regular && !entry.ownerWritable)
            return QCoreApplication::translate("ContactFileGuard", "the file is read-only");
        break;
    case Change::Remove:
        // A link itself may go: removing it never touches what it points at.
        if (entry.kind == Kind::Folder)
            return QCoreApplication::translate("ContactFileGuard",
                                               "it is a folder, not a contact file");
        // Only a Regular or Other entry without the owner's write bit is refused here; a link or a
        // missing entry never is.
        if (entry.kind != Kind::Link && entry.kind != Kind::None && !entry.ownerWritable)
            return QCoreApplication::translate("ContactFileGuard", "the file is read-only");
        return std::nullopt;
    }
    if (entry.kind == Kind::Link)
        return QCoreApplication::translate("ContactFileGuard",
                                           "the contact file is a symbolic link");
    return std::nullopt;
}

StoreResult update(const QString &path, const std::function<void(IniDocument &)> &change,
                   const ExpectedDigest &expected,
                   const std::function<std::optional<QString>(const QByteArray &)> &beforeReplace)
{
    // For Replace only a link is refused. It ends here with Status::Failed, before anything is
    // read.
    if (const std::optional<QString> why = refusal(entryAt(path), Change::Replace))
        return StoreResult::failed(*why);
    clsIniFile ini;
    ini.setFile(path);
    // Without a digest the replace goes ahead whatever the file holds now.
    if (expected)
        ini.expectDigest(*expected);
    ini.setBeforeReplace(beforeReplace);
    QString error;
    if (!ini.Update(change, &error))
        return {ini.Stale() ? StoreResult::Status::Changed : StoreResult::Status::Failed, error};
    return {};
}

} // namespace ContactFileGuard
