#pragma once

#include "storage/ContactStore.h"
#include "storage/RegularFile.h"
#include "storage/ReplacedVersions.h"
#include "storage/StoreResult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// Earlier versions of the contacts, kept in the application folder beside Settings.ini (never in
// the data folder, which this program and the Windows one list as contacts). Every write that
// replaces a contact file hands the file as it was to keep() first (see ReplacedVersions); each
// version is that file whole, unchanged, owner-only, in a folder of its contact:
//   History/u-<hash of its UID>/   for a contact with a UID (a rename keeps it there)
//   History/n-<hash of its name>/  for one without (a rename moves the folder's versions along)
// named <when>-<random>.<what wrote it>. A contact's versions are those of both folders.
// Knows nothing of windows; every operation reports its outcome.
class ContactHistory {
    Q_DECLARE_TR_FUNCTIONS(ContactHistory)

public:
    using Why = ReplacedVersions::Why;

    struct Version {
        QString id;     // "<folder>/<file>" under the history folder
        QDateTime when; // UTC
        Why why = Why::Edit;
        qint64 size = 0;
    };

    ContactHistory(const QString &historyFolder, ContactStore store);
    // The history of the program's application folder and its data folder.
    ContactHistory();
    // <application folder>/History.
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }
    const ContactStore &store() const { return m_store; }

    // Keeps the bytes a write is about to replace; the reason when they could not be kept.
    std::optional<QString> keep(const ReplacedVersions::Replaced &replaced) const;

    // The versions of the contact the file name names, newest first.
    QList<Version> versions(const QString &fileName) const;
    RegularFile::ReadResult read(const QString &id) const;
    // Puts the version's content back into the contact's file, under the contact's name as it is
    // now (the name fields stay, so the file still names its contact), and only while the file
    // holds what `current` read (a look-up from ContactStore::lookupWhole). The content replaced
    // is kept as a version in its turn.
    StoreResult restore(const QString &fileName, const QString &id,
                        const ContactLookup &current) const;

    // The bytes the whole history takes on the disk (the sizes of its files).
    qint64 spaceUsed() const;
    // Removes, for each contact, the versions beyond the newest keepVersions and those kept more
    // than keepDays days before now; empty folders go too. How many versions went.
    int prune(int keepVersions, int keepDays,
              const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // At start-up: prune() with the numbers Settings.ini keeps (see Settings::historyKeep*).
    static int pruneAsSet();
    // Makes this program's history keep the versions of its data folder's contacts: the keeper
    // every store's replacing write calls (ReplacedVersions::setKeeper).
    static void install();

    // For the window: what wrote a version, in a word or two.
    static QString whyText(Why why);

private:
    QString folderOfKey(const QString &key) const;
    QList<Version> versionsIn(const QString &key) const;

    QString m_folder; // without a trailing separator
    ContactStore m_store;
};
