#pragma once

#include "storage/ContactFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The digest a write or a removal may be handed (from ContactStore::lookupWhole()): when given,
// the change happens only while the file still holds the bytes that were read (an empty digest:
// only while there is no file).
using ExpectedDigest = std::optional<QByteArray>;

// What became of a write or a delete, with the store's reason when it failed; the window or the
// summary that reports it puts the reason into its own words.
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

// What a look-up of a contact found: its fields, or why there are none to show. A caller never
// gets empty fields for a contact it could not read: it tells not found and refused apart.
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
    bool refused() const { return status == Status::Refused; }
};
