#pragma once

#include "exchange/VCard.h"
#include "storage/ContactStore.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// One contact file as the sync read it.
struct LocalFile {
    enum class State {
        Read,
        Missing, // nothing of that name: deleted here
        Refused, // something is there that cannot be read: never taken for deleted
    };
    State state = State::Missing;
    QByteArray digest; // SHA-256 of the bytes read, hex, as the sync state keeps it
    ContactFile contact;
    QString reason; // for Refused: why

    // False for a file that gives no contact: empty, or not a contact file at all (no name).
    bool holdsContact() const;
};

// The contact files' side of a sync: what they hold now, and the cards written into them. Every
// replacement or removal names the digest of the file as the sync read it, and changes nothing
// when another program changed the file since (StoreResult::Status::Changed).
class SyncLocal {
public:
    explicit SyncLocal(QString dataFolder);

    const ContactStore &store() const { return m_store; }

    // Every contact file the listing gives: the digest of its bytes, or why it cannot be read.
    struct Scan {
        QHash<QString, QByteArray> files;
        QHash<QString, QString> refused;
    };
    // Why the data folder cannot be listed (gone, as an unmounted stick, or unreadable), or
    // nothing: a scan of it would find every contact deleted.
    std::optional<QString> folderProblem() const;
    Scan scan() const;
    // One file, by exactly that name.
    LocalFile read(const QString &fileName) const;

    // The contact's stored UID, or the one its file name implies (what an export gave it).
    static QString uidOf(const ContactFile &contact, const QString &fileName);
    QString uidOf(const QString &fileName) const;
    // Stores a UID in the contact's extra section when it has none; the file must still be as
    // read, and is read again after the write.
    StoreResult ensureUid(const QString &fileName, LocalFile &file);
    // The card to send for a contact (vCard 3.0, the form every server takes).
    static QByteArray cardBytes(const ContactFile &contact, const QString &fileName);

    // The contact a server card gives, as it would be written.
    static ContactFile contactOf(const VCard &card);
    // The digest of a contact's content, whatever file holds it; hex.
    static QByteArray contentDigest(const ContactFile &contact);

    // Writes a server card over the contact file read with digest `expected` (hex), moving it
    // when the card's name changed, never over another contact; with no current file, into a
    // new one. The name written and its digest afterwards.
    struct Written {
        StoreResult result;
        QString file;
        QByteArray digest;
        bool oldKept = false; // renamed, but the old file had changed meanwhile and stays
    };
    Written writeCard(const VCard &card, const QString &currentFile, const QByteArray &expected);
    // Removes the file while it still holds the bytes of digest `expected` (hex).
    StoreResult removeIfUnchanged(const QString &fileName, const QByteArray &expected) const;
    // As removeIfUnchanged, into the trash: a card deleted on the server is not gone here at once.
    StoreResult trashIfUnchanged(const QString &fileName, const QByteArray &expected) const;
    // Keeps a contact's content as a new contact "Name Surname (conflict)" with a UID of its
    // own; the new file's name, or empty with *error.
    QString saveConflictCopy(const ContactFile &content, QString *error);
    // Keeps the file's bytes as they are under a new name "<name> (conflict)", for a file that
    // gives no contact; the new name, or empty with *error.
    QString saveByteCopy(const QString &fileName, const QByteArray &expected, QString *error);

private:
    ContactStore m_store;
};

// The last part of an href for a UID: the UID itself when it is plain, else a digest of it.
QString resourceNameFor(const QString &uid);
