#pragma once

#include "storage/ContactFile.h"
#include "storage/ContactFolder.h"
#include "storage/ContactIniLayout.h"
#include "storage/ReplacedVersions.h"
#include "storage/StoreResult.h"

#include <QString>
#include <QStringList>

#include <optional>

// The address book on disk: one INI file per contact in the data folder, named after the contact.
// Combines the folder (ContactFolder), the name rules (ContactFileName), the layout of one file
// (ContactIniLayout) and the guarded changes (ContactFileGuard) into reads and writes of whole
// contacts. Knows nothing of windows; every operation reports its outcome instead of showing it.
class ContactStore {
public:
    explicit ContactStore(QString dataFolder);
    // The data folder of the program's application folder.
    ContactStore();

    // What the writes of this store are, for the earlier versions they keep (see
    // ReplacedVersions): every write that replaces a contact file hands the bytes it replaces to
    // the keeper first, and a failure to keep them fails the write, leaving the file as it was.
    using Why = ReplacedVersions::Why;
    ContactStore withWhy(Why why) const
    {
        ContactStore store = *this;
        store.m_why = why;
        return store;
    }
    Why why() const { return m_why; }

    // The folder the contacts are in; the questions below that only concern it are its own.
    const ContactFolder &folder() const { return m_folder; }
    const QString &dataFolder() const { return m_folder.dataFolder(); }
    QString pathOf(const QString &fileName) const { return m_folder.pathOf(fileName); }
    bool ensureDataFolder() const { return m_folder.ensureDataFolder(); }
    QStringList list(int *undecodable = nullptr) const { return m_folder.list(undecodable); }
    FileNameList listNames(int *undecodable = nullptr) const
    {
        return m_folder.listNames(undecodable);
    }
    bool exists(const QString &fileName) const { return m_folder.exists(fileName); }
    bool existsApartFrom(const QString &fileName, const QString &self) const
    {
        return m_folder.existsApartFrom(fileName, self);
    }
    QString fileOf(const QString &entryText) const { return m_folder.fileOf(entryText); }

    // All fields of the contact the entry names; one read of the file, opened without blocking.
    // Only a regular file of at most RegularFile::kMaxBytes is read; anything else, and a
    // missing file, is reported (NotFound, Refused with the reason) rather than read as empty
    // fields.
    ContactLookup lookup(const QString &entryText) const;
    // As lookup(), with the extra section and the digest of the file as read.
    ContactLookup lookupWhole(const QString &entryText) const;
    // As lookupWhole(), without the digest: for reading many contacts to show, not to write.
    ContactLookup lookupWithExtraLines(const QString &entryText) const;

    // Writes the main fields (Name to WebSite) in one atomic replace; other sections of the
    // file, the notes in particular, stay.
    // Every write below takes an optional digest from lookupWhole(): when given, the write
    // happens only while the file still holds the bytes that were read (an empty digest: only
    // while there is no file), and otherwise reports Status::Changed and changes nothing.
    using Expected = ExpectedDigest;
    StoreResult write(const QString &fileName, const ContactRecord &record,
                      const Expected &expected = {}) const;
    // Writes every field and the extra section in one atomic replace: the extra section is
    // replaced whole, other sections stay. Empty notes add no Notes section where none was.
    StoreResult writeWhole(const QString &fileName, const ContactFile &contact,
                           const Expected &expected = {}) const;
    // Changes single lines of the extra section in one atomic replace (see
    // ContactIniLayout::rewriteExtraLines); every other line of the file stays byte for byte.
    StoreResult rewriteExtraLines(const QString &fileName,
                                  const ContactIniLayout::ExtraLineRewrite &rewrite,
                                  const Expected &expected = {}) const;
    // Gives the contact the entry names a new name: the file "to" is made with the main fields
    // and everything else the old file holds (notes, extra section), never over a file that is
    // there, and then the old file is removed. A change of letter case alone works on a file
    // system that ignores case too. On failure the old file stays as it was.
    StoreResult rename(const QString &fromEntry, const QString &to, const ContactRecord &record,
                       const Expected &expected = {}) const;
    // Writes the notes into the file the entry names; fails, creating nothing, when that file is
    // not there.
    StoreResult writeNotes(const QString &entryText, const QString &notes,
                           const Expected &expected = {}) const;
    // Replaces the file's content with the bytes of an earlier version of it, keeping the main
    // fields keepFields names (its name, so the file still names its contact); fails, creating
    // nothing, when the file is not there.
    StoreResult replaceWith(const QString &fileName, const QByteArray &bytes,
                            const QList<ContactField> &keepFields, const ContactRecord &current,
                            const Expected &expected = {}) const;
    // Removes exactly the one file the entry names; with a digest, only while it holds the bytes
    // that were read (a file already gone is AlreadyGone either way).
    StoreResult remove(const QString &entryText, const Expected &expected = {}) const;

    // Why a contact may not be written under that name (no name, not a plain file name), or
    // nothing when it may.
    static std::optional<StoreResult> nameRefusal(const QString &fileName);

private:
    enum class Read { Fields, WithExtraLines, Whole };
    ContactLookup lookupIn(const QString &entryText, Read read) const;
    StoreResult update(const QString &fileName, const std::function<void(IniDocument &)> &change,
                       const Expected &expected) const;

    ContactFolder m_folder;
    Why m_why = Why::Edit;
};
