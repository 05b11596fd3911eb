#pragma once

#include "storage/AtomicBatch.h"
#include "storage/ContactFile.h"
#include "storage/StoreResult.h"

#include <QList>
#include <QString>

#include <algorithm>

class ContactStore;

// New contact files made together, as an import makes them: each is serialised in one pass and
// written into a temporary at add(), and commit() gives them all their names with one flush of
// the data folder (see AtomicBatch). A name that another program takes meanwhile keeps its file;
// that contact is reported as Status::Changed and not written.
class ContactBatch {
public:
    // The most a batch holds: the cost of making it durable is per batch, and each contact keeps
    // a file open until commit() (so never more than half the descriptors allowed).
    static constexpr qsizetype kMaxContacts = 2048;
    static constexpr qint64 kMaxBytes = qint64{32} * 1024 * 1024;
    static qsizetype capacity()
    {
        return std::clamp(AtomicBatch::openFilesAllowed() / 2, qsizetype(16), kMaxContacts);
    }

    explicit ContactBatch(const ContactStore &store);

    // Writes the contact's new file into a temporary, or says why not: a refused name, a file
    // that would pass the size limit, a full disk. Only what succeeds is in the batch. Whether
    // the name is free is the commit's to find: it never writes over a file that is there.
    StoreResult add(const QString &fileName, const ContactFile &contact);
    qsizetype size() const { return m_files.size(); }
    bool isFull() const { return size() >= capacity() || m_files.bytes() >= kMaxBytes; }

    // One result per contact in the batch, in the order they were added; the batch is empty
    // afterwards.
    QList<StoreResult> commit();

private:
    const ContactStore &m_store;
    AtomicBatch m_files;
};
