#pragma once

#include "storage/ContactStore.h"
#include "storage/StoreResult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// The trash: contacts that were deleted, kept in the application folder beside Settings.ini (never
// in the data folder, which this program and the Windows one list as contacts), until they are
// restored, deleted for good or expire. Each entry is the contact's file itself, moved there
// whole under a name of its own (files/<id>), and a small record of its name, when and why it
// went (info/<id>.trashinfo). The record is written first and the file moved after it, so a stop
// in between leaves a record without a file, which is dropped, never a file nobody can name.
// Knows nothing of windows; every operation reports its outcome.
class ContactTrash {
    Q_DECLARE_TR_FUNCTIONS(ContactTrash)

public:
    // What sent a contact to the trash.
    enum class Why {
        Deleted,     // Delete in the main window
        SyncDeleted, // its card was deleted on the server
        Restored,    // a backup's restore replaced it
        Replaced,    // a contact restored from the trash took its name
        Merged,      // merged into another contact
    };

    struct Entry {
        QString id;          // its own name in the trash
        QString fileName;    // the contact's file name in the data folder when it went
        QDateTime deletedAt; // UTC
        Why why = Why::Deleted;
    };

    // The trash of a data folder, in the folder given.
    ContactTrash(const QString &trashFolder, ContactStore store);
    // The trash of the program's application folder and its data folder.
    ContactTrash();
    // <application folder>/Trash.
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }
    const ContactStore &store() const { return m_store; }

    // Moves the contact file the entry names into the trash. With a digest (from
    // ContactStore::lookupWhole), only while the file still holds the bytes read; otherwise
    // Status::Changed and the file stays. A file that cannot be moved stays where it is and the
    // reason comes back (a full disk, a trash folder that cannot be written). *id gets the
    // entry's id when it was moved.
    StoreResult trash(const QString &entryText, Why why, const ExpectedDigest &expected = {},
                      QString *id = nullptr) const;
    // Keeps the file as it is now in the trash and leaves it in place, for a writer that is about
    // to replace it whole (a backup's restore): a second link to the same file where the file
    // system makes one, else a copy.
    StoreResult keepCopy(const QString &fileName, Why why, QString *id = nullptr) const;

    // Every entry, newest first. Records that cannot be read are left out (and left alone).
    QList<Entry> entries() const;
    // The entry of that id, or an empty one (no id) when there is none.
    Entry entry(const QString &id) const;

    // How a restore meets a name that is taken in the data folder meanwhile.
    enum class Taken {
        Ask,      // nothing happens: the result says the name is taken, for the caller to ask
        Replace,  // the contact there goes to the trash, the restored one takes its name
        KeepBoth, // restored under a free name, " (2)" added to the surname as import does
    };
    struct Restored {
        StoreResult result;
        QString fileName;       // where it was restored
        bool nameTaken = false; // with Taken::Ask: nothing was done, the name is taken
        QString replacedId;     // with Taken::Replace: the trash entry of the contact replaced
    };
    // Puts the entry's file back into the data folder, under its name when free, never over
    // another file; then the entry is gone from the trash.
    Restored restore(const QString &id, Taken taken = Taken::Ask) const;

    // Removes the entry for good.
    StoreResult erase(const QString &id) const;
    // Removes every entry for good; how many went, and the reasons of those that could not.
    int empty(QStringList *failures = nullptr) const;
    // Removes the entries that went to the trash more than keepDays days before now, and records
    // whose file is gone; entries whose record cannot be read are kept. How many went.
    int expire(int keepDays, const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // At start-up: expire() on the program's trash with the days Settings.ini keeps (see
    // Settings::trashKeepDays).
    static int expireAsSet();

    // For the window: what sent it, in a word or two.
    static QString whyText(Why why);

private:
    QString filePath(const QString &id) const;
    QString infoPath(const QString &id) const;
    // Makes the trash's folders, owner-only; the reason when they cannot be made.
    std::optional<QString> ensureFolders() const;
    // Writes a record for a new entry; its id, or the reason it could not be written.
    std::optional<QString> writeInfo(const QString &fileName, Why why, QString *id) const;
    void dropInfo(const QString &id) const;
    Restored restoreUnder(const Entry &entry, const QString &fileName) const;

    QString m_folder; // without a trailing separator
    ContactStore m_store;
};
