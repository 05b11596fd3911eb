#pragma once

#include "storage/ContactRecord.h"
#include "storage/FileNameList.h"
#include "storage/IniDocument.h"

#include <QString>
#include <QStringList>

#include <optional>

// A contact as a whole: its fields and the lines of its extra section, "[vCard]", which holds the
// properties of an imported card that have no field (numbered keys "1", "2", ... in order). The
// Windows program never reads that section.
struct ContactFile {
    ContactRecord record;
    QStringList extraLines;
    bool operator==(const ContactFile &) const = default;
};

// What became of a write or a delete, with a reason the window can show when it failed.
struct StoreResult {
    enum class Status {
        Done,
        AlreadyGone,
        Failed,
        Changed, // not written: another writer changed or removed the file since it was read
    };
    Status status = Status::Done;
    QString reason;

    bool ok() const { return status == Status::Done || status == Status::AlreadyGone; }
    static StoreResult failed(const QString &why) { return {Status::Failed, why}; }
};

// What a look-up of a contact found: its fields, or why there are none to show. A window that
// reads a contact shows problemText() instead of empty boxes when it was not found or refused.
struct ContactLookup {
    enum class Status {
        Found,
        NotFound, // no file of the entry's name (or of its trimmed name)
        Refused,  // a file that is not a regular one, too large, or unreadable
    };
    Status status = Status::NotFound;
    ContactRecord record;
    QString reason;         // for Refused: why
    QStringList extraLines; // the extra section, from lookupWhole() only
    // The SHA-256 of the bytes read (empty when not found), from lookupWhole() only: handed
    // back to a write, it makes the write refuse a file another writer changed meanwhile.
    QByteArray digest;

    // The fields and the extra section together.
    ContactFile contact() const { return {record, extraLines}; }

    bool found() const { return status == Status::Found; }
    // The message for a look-up that did not find the contact: "Ann  Lee" could not be found...
    QString problemText(const QString &entryText) const;
    // The title of that message.
    QString problemTitle() const;
};

// The address book on disk: one INI file per contact in the data folder, named after the contact.
// Knows nothing of windows; every operation reports its outcome instead of showing it.
class ContactStore {
public:
    explicit ContactStore(QString dataFolder);
    // The data folder of the program's application folder.
    ContactStore();

    const QString &dataFolder() const { return m_dataFolder; }
    QString pathOf(const QString &fileName) const { return m_dataFolder + fileName; }

    // Creates the data folder and its parents when missing, each folder it creates with mode
    // 0700 (an address book is personal data).
    bool ensureDataFolder() const;
    // Creates a folder and its missing parents, each readable by its owner alone.
    static bool makePrivateFolder(const QString &path);

    // Removes the temporary files a killed save left (".dalvor-XXXXXX", see AtomicFile) in the
    // data folder and in the application folder beside Settings.ini; returns how many went.
    // Called once at start-up: a temporary of a save still running would go too.
    int removeStaleTemporaries() const;

    // The names of the regular files directly in the data folder (a symbolic link counts when it
    // ends at a regular file), hidden files included, in the order the listing gives them.
    // Left out: folders, FIFOs, devices, sockets, dangling links, the writer's temporary files,
    // and names that are not valid UTF-8 (they could not be reached by their listed text); how
    // many of the last were left out goes to *undecodable when given. A folder that cannot be
    // listed gives an empty list.
    QStringList list(int *undecodable = nullptr) const;
    // The same names in one text, for long lists.
    FileNameList listNames(int *undecodable = nullptr) const;

    // Whether anything of that name is in the data folder already: writing a new contact there
    // must never replace another file, hidden or not, nor run into a folder.
    bool exists(const QString &fileName) const;

    // Whether anything of that name is there that is not the file self: on a file system that
    // ignores letter case, another spelling of self's own name is self.
    bool existsApartFrom(const QString &fileName, const QString &self) const;

    // The file a list entry names: the one of exactly its text, or, where there is none, the one
    // of its text with the blanks at its ends removed. Add lists a given name with the blanks the
    // user typed around it but names the file without them; a file whose own name begins or ends
    // with a blank is still reached, and never its trimmed namesake.
    QString fileOf(const QString &entryText) const;

    // All fields of the contact the entry names; one read of the file, opened without blocking.
    // Only a regular file of at most RegularFile::kMaxBytes is read; anything else, and a
    // missing file, is reported rather than read as empty fields.
    ContactLookup lookup(const QString &entryText) const;
    // As lookup(), with the extra section and the digest of the file as read.
    ContactLookup lookupWhole(const QString &entryText) const;
    // As lookup(), with all fields empty when the contact was not found or refused.
    ContactRecord read(const QString &entryText) const;
    QString readField(const QString &entryText, ContactField field) const;

    // Writes the thirteen main fields (Name to WebSite) in one atomic replace; other sections of
    // the file, the notes in particular, stay.
    // Every write below takes an optional digest from lookupWhole(): when given, the write
    // happens only while the file still holds the bytes that were read (an empty digest: only
    // while there is no file), and otherwise reports Status::Changed and changes nothing.
    using Expected = std::optional<QByteArray>;
    StoreResult write(const QString &fileName, const ContactRecord &record,
                      const Expected &expected = {}) const;
    // The fields and the extra section, in one read of the file.
    ContactFile readWhole(const QString &entryText) const;
    // Writes every field and the extra section in one atomic replace: the extra section is
    // replaced whole, other sections stay. Empty notes add no Notes section where none was.
    StoreResult writeWhole(const QString &fileName, const ContactFile &contact,
                           const Expected &expected = {}) const;
    // Gives the contact the entry names a new name: the file "to" is made with the thirteen
    // main fields and everything else the old file holds (notes, extra section), never over a
    // file that is there, and then the old file is removed. A change of letter case alone works
    // on a file system that ignores case too. On failure the old file stays as it was.
    StoreResult rename(const QString &fromEntry, const QString &to, const ContactRecord &record,
                       const Expected &expected = {}) const;
    // Writes the notes into the file the entry names; fails, creating nothing, when that file is
    // not there.
    StoreResult writeNotes(const QString &entryText, const QString &notes,
                           const Expected &expected = {}) const;
    // Removes exactly the one file the entry names; with a digest, only while it holds the bytes
    // that were read (a file already gone is AlreadyGone either way).
    StoreResult remove(const QString &entryText, const Expected &expected = {}) const;

    // The given name with the blanks at its ends removed, one blank, the surname as typed.
    static QString fileNameFor(const QString &givenName, const QString &surname);
    // The text without the blanks (U+0020 only) at its ends.
    static QString trimBlanks(const QString &text);
    static QStringView trimBlanksView(QStringView text); // the same, without a copy
    // Whether a field written with this text reads back as the same text: reading drops blanks
    // around a value and one pair of enclosing quotes.
    static bool readsBackAsWritten(const QString &value);
    // False when the text holds a character a file name cannot hold.
    static bool isAllowedInFileName(const QString &text);
    // The characters refused in a name, for the message that refuses one: \ / : * ? " < > |
    static QString forbiddenCharacters();
    // The name of the extra section.
    static QString extraSection();

private:
    StoreResult writeValues(const QString &fileName, const QList<IniWrite> &writes,
                            const Expected &expected) const;

    QString m_dataFolder;
};
