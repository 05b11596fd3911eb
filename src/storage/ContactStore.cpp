/*
 * Reads and writes contact files in the data folder. Each write by file name passes the name check
 * first. Most writes then go through ContactFileGuard::update: one read, a change made to the
 * IniDocument, one atomic replace, with the replaced bytes handed to ReplacedVersions::keep. Two
 * writes take other paths: a brand-new file is composed directly and created atomically, and a
 * rename to another file creates the new file before it removes the old one. Lookups turn a list
 * entry into its file through fileOf and read it with RegularFile. A given Expected digest makes a
 * change depend on the file still holding the bytes it was read with; a mismatch reports Changed.
 */
#include "storage/ContactStore.h"

#include "storage/AtomicFile.h"
#include "storage/ContactFileGuard.h"
#include "storage/ContactFileName.h"
#include "storage/ContactIniLayout.h"
#include "storage/RegularFile.h"
#include "storage/clsIniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

using ContactFileGuard::Change;
using ContactFileGuard::nativePath;
using Kind = ContactFileGuard::Entry::Kind;

// Why a contact may not be written under that name, or nothing when it may.
std::optional<StoreResult> refusedName(const QString &fileName)
{
    return ContactStore::nameRefusal(fileName);
}

// A contact's new file, made in one pass (nothing to read, nothing to keep) and written
// atomically; with onlyWhileMissing, never over a file another writer made meanwhile.
StoreResult writeNewFile(const QString &path, const ContactFile &contact, bool onlyWhileMissing)
{
    const QByteArray bytes = ContactIniLayout::newFileBytes(contact);
    // Never write what the next read would refuse.
    if (bytes.size() > RegularFile::kMaxBytes)
        return StoreResult::failed(RegularFile::tooLargeReason(bytes.size()));
    // The folder is checked first, so that a missing folder is named in the message.
    const QFileInfo info(path);
    if (!info.dir().exists())
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "the folder %1 does not exist")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
    // create never writes over an existing entry. write replaces one, keeping the old file's mode,
    // or else owner-only.
    const std::optional<QString> failure =
        onlyWhileMissing ? AtomicFile::create(path, bytes)
                         : AtomicFile::write(path, bytes, AtomicFile::Mode::KeepOrOwnerOnly);
    if (!failure)
        return {};
    // After a failed create, an entry now at the path means another writer made it first, so the
    // result is Changed, not Failed.
    if (onlyWhileMissing && ContactFileGuard::entryAt(path).kind != Kind::None)
        return {StoreResult::Status::Changed,
                QCoreApplication::translate(
                    "ContactStore", "the file was changed by another program since it was read")};
    return StoreResult::failed(*failure);
}

std::function<void(IniDocument &)> setValues(const QList<IniWrite> &writes)
{
    // The writes are captured by value, so the closure does not depend on the list it was made
    // from.
    return [writes](IniDocument &doc) {
        for (const IniWrite &w : writes)
            doc.setValue(w.section, w.key, w.value);
    };
}

} // namespace

StoreResult ContactStore::update(const QString &fileName,
                                 const std::function<void(IniDocument &)> &change,
                                 const Expected &expected) const
{
    return ContactFileGuard::update(
        pathOf(fileName), change, expected, [this, &fileName](const QByteArray &before) {
            // The hook keeps the bytes about to be replaced as a version; the old and the new name
            // are the same here. keep's answer is passed back as the hook's answer.
            return ReplacedVersions::keep({dataFolder(), fileName, fileName, before, m_why});
        });
}

std::optional<StoreResult> ContactStore::nameRefusal(const QString &fileName)
{
    // Example: fileNameFor("", "") gives " ", which trims to empty and is refused here, before
    // isPlainName is asked.
    if (ContactFileName::trimBlanks(fileName).isEmpty())
        return StoreResult::failed(QCoreApplication::translate(
            "ContactStore", "the contact has neither a name nor a surname"));
    if (!ContactFileName::isPlainName(fileName))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "the name is not a valid file name"));
    return std::nullopt;
}

ContactStore::ContactStore(QString dataFolder) : m_folder(std::move(dataFolder)) {}

ContactStore::ContactStore() = default;

ContactLookup ContactStore::lookupIn(const QString &entryText, Read read) const
{
    ContactLookup result;
    const QString fileName = fileOf(entryText);
    // An atomic writer's temporary is never read as a contact. An unusable name returns the result
    // untouched.
    if (!ContactFileName::isPlainName(fileName) || AtomicFile::isTemporaryName(fileName))
        return result;
    const RegularFile::ReadResult file = RegularFile::read(pathOf(fileName));
    switch (file.status) {
    case RegularFile::ReadResult::Status::Read:
        break;
    // A missing file also gives the untouched result, with no reason text.
    case RegularFile::ReadResult::Status::Missing:
        return result;
    case RegularFile::ReadResult::Status::NotRegular:
    case RegularFile::ReadResult::Status::TooLarge:
    case RegularFile::ReadResult::Status::Failed:
        result.status = ContactLookup::Status::Refused;
        result.reason = file.reason;
        return result;
    }
    const IniDocument doc = IniDocument::fromBytes(file.bytes);
    result.record = ContactIniLayout::recordOf(doc);
    result.status = ContactLookup::Status::Found;
    // Extra lines come with WithExtraLines and Whole; the digest only with Whole. The digest is
    // taken of the exact bytes read, so a later write can pass it as Expected.
    if (read != Read::Fields)
        result.extraLines = ContactIniLayout::extraLinesOf(doc);
    if (read == Read::Whole)
        result.digest = clsIniFile::digestOf(file.bytes);
    return result;
}

ContactLookup ContactStore::lookup(const QString &entryText) const
{
    return lookupIn(entryText, Read::Fields);
}

ContactLookup ContactStore::lookupWhole(const QString &entryText) const
{
    return lookupIn(entryText, Read::Whole);
}

ContactLookup ContactStore::lookupWithExtraLines(const QString &entryText) const
{
    return lookupIn(entryText, Read::WithExtraLines);
}

StoreResult ContactStore::write(const QString &fileName, const ContactRecord &record,
                                const Expected &expected) const
{
    if (const std::optional<StoreResult> refused = refusedName(fileName))
        return *refused;
    // Only the main fields are set. The notes, the extra section and other programs' sections keep
    // their text.
    return update(fileName, setValues(ContactIniLayout::mainFieldWrites(record)), expected);
}

StoreResult ContactStore::writeWhole(const QString &fileName, const ContactFile &contact,
                                     const Expected &expected) const
{
    if (const std::optional<StoreResult> refused = refusedName(fileName))
        return *refused;
    // A new file has nothing to keep: it is made in one pass, with no document to search.
    if ((!expected || expected->isEmpty()) &&
        ContactFileGuard::entryAt(pathOf(fileName)).kind == Kind::None)
        return writeNewFile(pathOf(fileName), contact, expected.has_value());
    // Otherwise the file's own document is changed, so the sections putWhole leaves alone keep
    // their text.
    return update(
        fileName, [&contact](IniDocument &doc) { ContactIniLayout::putWhole(doc, contact); },
        expected);
}

StoreResult ContactStore::rewriteExtraLines(const QString &fileName,
                                            const ContactIniLayout::ExtraLineRewrite &rewrite,
                                            const Expected &expected) const
{
    // Extra lines are rewritten only under a name that could be written at all.
    if (const std::optional<StoreResult> refused = refusedName(fileName))
        return *refused;
    return update(
        fileName,
        [&rewrite](IniDocument &doc) { ContactIniLayout::rewriteExtraLines(doc, rewrite); },
        expected);
}

StoreResult ContactStore::rename(const QString &fromEntry, const QString &to,
                                 const ContactRecord &record, const Expected &expected) const
{
    // The source is a list entry, which may carry the blanks typed around a given name. The target
    // is a file name as made.
    const QString from = fileOf(fromEntry);
    if (!ContactFileName::isPlainName(from))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "no contact is named"));
    if (const std::optional<StoreResult> refused = refusedName(to))
        return *refused;
    // A target shaped like an atomic writer's temporary would be hidden from the listing and
    // deleted by removeStaleTemporaries.
    if (AtomicFile::isTemporaryName(to))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "the name is not a valid file name"));
    // The same name is a plain write: no file is made or removed.
    if (from == to)
        return write(from, record, expected);
    const QString oldPath = pathOf(from);
    const QString newPath = pathOf(to);
    // Only a link or a read-only regular file is refused as the source.
    if (const std::optional<QString> why =
            ContactFileGuard::refusal(ContactFileGuard::entryAt(oldPath), Change::Rename))
        return StoreResult::failed(*why);

    // existsApartFrom is false for another spelling of the same file, which exists() then catches
    // below.
    if (existsApartFrom(to, from))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "a contact named %1 is there already")
                .arg(to));
    // Example: "ann smith" to "Ann Smith" on a case-ignoring file system, where both reach one
    // file. The content is written under the old spelling, then the entry takes the new case. A
    // failed rename leaves the new content under the old spelling.
    if (exists(to)) {
        // Another spelling of the same file, on a file system that ignores letter case: the
        // contents are replaced in place first, then the name takes its new case.
        if (StoreResult written = write(from, record, expected); !written.ok())
            return written;
        std::error_code ec;
        std::filesystem::rename(nativePath(oldPath), nativePath(newPath), ec);
        if (ec)
            return StoreResult::failed(QString::fromStdString(ec.message()));
        // The folder is synced so that the new name reaches the disk.
        AtomicFile::syncFolder(dataFolder());
        return {};
    }

    const RegularFile::ReadResult old = RegularFile::read(oldPath);
    // A missing or unreadable file is compared as an empty digest. A caller expecting an empty
    // digest passes this check and then fails below.
    if (expected && *expected != (old.ok() ? clsIniFile::digestOf(old.bytes) : QByteArray()))
        return {
            StoreResult::Status::Changed,
            old.status == RegularFile::ReadResult::Status::Missing
                ? QCoreApplication::translate(
                      "ContactStore", "the file was removed or renamed by another program since "
                                      "it was read")
                : QCoreApplication::translate(
                      "ContactStore", "the file was changed by another program since it was read")};
    // An empty reason text is taken to mean the file is gone.
    if (!old.ok())
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "the file cannot be read: %1")
                .arg(old.reason.isEmpty()
                         ? QCoreApplication::translate("ContactStore", "it is gone")
                         : old.reason));
    // Everything but the main fields (the notes, the extra section, sections of other programs)
    // comes along unchanged.
    IniDocument doc = IniDocument::fromBytes(old.bytes);
    for (const IniWrite &w : ContactIniLayout::mainFieldWrites(record))
        doc.setValue(w.section, w.key, w.value);
    const QByteArray renamed = doc.toBytes();
    // The same limit as the read: a larger file would be refused by the next lookup.
    if (renamed.size() > RegularFile::kMaxBytes)
        return StoreResult::failed(RegularFile::tooLargeReason(renamed.size()));
    // The old bytes are kept as a version under both names before anything on disk changes. If
    // keeping fails, nothing is renamed.
    if (const std::optional<QString> notKept =
            ReplacedVersions::keep({dataFolder(), from, to, old.bytes, m_why}))
        return StoreResult::failed(*notKept);
    // create never writes over an entry at newPath, so a file made there since the check above
    // stays as it was.
    if (const std::optional<QString> failure = AtomicFile::create(newPath, renamed, oldPath))
        return StoreResult::failed(*failure);
    // The new file is whole and on the disk before the old one goes: a crash from here on leaves
    // both files, never neither.
    QFile oldFile(oldPath);
    // If the old file cannot be removed, the new one is removed again, so the contact does not
    // stay under two names. The caller gets the old file's removal error.
    if (!oldFile.remove()) {
        const QString why = oldFile.errorString();
        QFile::remove(newPath);
        AtomicFile::syncFolder(dataFolder());
        return StoreResult::failed(why);
    }
    // A removal that does not reach the disk only brings the old file back beside the new one.
    AtomicFile::syncFolder(dataFolder());
    return {};
}

StoreResult ContactStore::writeNotes(const QString &entryText, const QString &notes,
                                     const Expected &expected) const
{
    const QString fileName = fileOf(entryText);
    if (!ContactFileName::isPlainName(fileName))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "no contact is named"));
    // The notes belong to a contact that is there: a save never makes a stray file.
    const QString path = pathOf(fileName);
    // With a digest the file the caller read has gone, so the result is Changed; without one it is
    // Failed.
    if (ContactFileGuard::entryAt(path).kind == Kind::None)
        return {expected ? StoreResult::Status::Changed : StoreResult::Status::Failed,
                QStringLiteral("\"%1\" could not be found").arg(entryText)};
    return update(fileName, setValues({ContactIniLayout::notesWrite(notes)}), expected);
}

StoreResult ContactStore::replaceWith(const QString &fileName, const QByteArray &bytes,
                                      const QList<ContactField> &keepFields,
                                      const ContactRecord &current, const Expected &expected) const
{
    if (const std::optional<StoreResult> refused = refusedName(fileName))
        return *refused;
    if (ContactFileGuard::entryAt(pathOf(fileName)).kind == Kind::None)
        return {expected ? StoreResult::Status::Changed : StoreResult::Status::Failed,
                QStringLiteral("\"%1\" could not be found").arg(fileName)};
    return update(
        fileName,
        [&](IniDocument &doc) {
            // The whole document becomes the given bytes. Then only the fields named in keepFields
            // get back their values from current. The guard still checks the file on disk against
            // expected and keeps its old bytes.
            doc = IniDocument::fromBytes(bytes);
            // The main field writes come in the order of the field table.
            const QList<IniWrite> writes = ContactIniLayout::mainFieldWrites(current);
            // Index i of the writes is row i of the table, because mainFieldWrites walks the
            // leading rows in order. The notes are not among them.
            for (qsizetype i = 0; i < writes.size(); ++i)
                if (keepFields.contains(contactFields()[std::size_t(i)].field))
                    doc.setValue(writes[i].section, writes[i].key, writes[i].value);
        },
        expected);
}

StoreResult ContactStore::remove(const QString &entryText, const Expected &expected) const
{
    const QString fileName = fileOf(entryText);
    if (!ContactFileName::isPlainName(fileName))
        return StoreResult::failed(
            QCoreApplication::translate("ContactStore", "no contact is named"));
    const QString path = pathOf(fileName);
    const ContactFileGuard::Entry entry = ContactFileGuard::entryAt(path);
    // An absent file is AlreadyGone, not an error, with or without a digest.
    if (entry.kind == Kind::None)
        return {StoreResult::Status::AlreadyGone, {}};
    // A link is removed itself and never its target; a folder or a read-only file is refused.
    if (const std::optional<QString> why = ContactFileGuard::refusal(entry, Change::Remove))
        return StoreResult::failed(*why);
    if (expected) {
        // With a digest the file is read and compared first; a file that cannot be read fails the
        // removal.
        const RegularFile::ReadResult now = RegularFile::read(path);
        if (!now.ok())
            return StoreResult::failed(now.reason);
        if (clsIniFile::digestOf(now.bytes) != *expected)
            return {
                StoreResult::Status::Changed,
                QCoreApplication::translate(
                    "ContactStore", "the file was changed by another program since it was read")};
    }
    QFile file(path);
    if (!file.remove())
        return StoreResult::failed(file.errorString());
    return {};
}
