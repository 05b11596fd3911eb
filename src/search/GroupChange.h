#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class ContactStore;

// Renames or removes a group in the contacts that are in it: each contact's file is read, its
// CATEGORIES lines changed (a line left without a group goes) and the file replaced atomically,
// only while it still holds what was read. A contact changed meanwhile by another writer is
// skipped and named, never overwritten; every other line of a file keeps its bytes.
struct GroupChange {
    QString group;
    QString to; // the new name; empty: the group is removed

    struct Outcome {
        QStringList changed; // the contacts written
        QStringList skipped; // changed by another writer between the read and the write
        QStringList failed;  // "Name Surname: reason"
        int unchanged = 0;   // no longer in the group when read
    };

    // A contact read that is in the group, with the digest of the bytes read.
    struct Read {
        QString fileName;
        QByteArray digest;
    };

    // Reads the contacts and writes those in the group. Safe on any thread: no state is kept.
    Outcome apply(const ContactStore &store, const QStringList &fileNames) const;
    // The two halves of apply(): the contacts read (those no longer in the group, or unreadable,
    // go into the outcome), then written, each only while it holds what was read.
    std::vector<Read> read(const ContactStore &store, const QStringList &fileNames,
                           Outcome *outcome) const;
    void write(const ContactStore &store, const std::vector<Read> &reads, Outcome *outcome) const;
};
