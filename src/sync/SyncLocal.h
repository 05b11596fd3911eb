#pragma once

#include "exchange/VCard.h"
#include "storage/ContactStore.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The contact files' side of a sync: what they hold now, and the cards written into them.
class SyncLocal {
public:
    explicit SyncLocal(QString dataFolder);

    const ContactStore &store() const { return m_store; }
    // Every contact file with the digest of its bytes.
    QHash<QString, QByteArray> scan() const;
    // The digest of one file now; empty when it cannot be read.
    QByteArray digest(const QString &fileName) const;
    // The contact's stored UID, or the one its file name implies (what an export gave it).
    QString uidOf(const QString &fileName) const;
    // Stores a UID in the contact's extra section when it has none; the UID it has.
    QString ensureUid(const QString &fileName, QString *error);
    // The card to send for a contact (vCard 3.0, the form every server takes).
    QByteArray cardBytes(const QString &fileName) const;

    // The contact a server card gives, as it would be written.
    static ContactFile contactOf(const VCard &card);
    // Writes a server card over the contact file (moving it when the card's name changed,
    // never over another contact); the file name written, or empty with *error.
    QString writeCard(const VCard &card, const QString &currentFile, QString *error);
    // Keeps the contact file's present content as a new contact "Name Surname (conflict)" with a
    // UID of its own; the new file's name, or empty with *error.
    QString saveConflictCopy(const QString &fileName, QString *error);

private:
    ContactStore m_store;
};

// The last part of an href for a UID: the UID itself when it is plain, else a digest of it.
QString resourceNameFor(const QString &uid);
