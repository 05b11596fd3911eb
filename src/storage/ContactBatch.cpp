/*
 * Checks and serialises each contact at add() and hands its bytes to an AtomicBatch, which holds
 * them in temporaries; commit() turns each file outcome into a StoreResult in the same order. A
 * contact refused at add() never enters the batch, so commit() reports only accepted ones.
 */
#include "storage/ContactBatch.h"

#include "storage/AtomicFile.h"
#include "storage/ContactIniLayout.h"
#include "storage/ContactStore.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>

namespace {

StoreResult takenMeanwhile()
{
    return {StoreResult::Status::Changed,
            QCoreApplication::translate(
                "ContactBatch", "the file was changed by another program since it was read")};
}

} // namespace

ContactBatch::ContactBatch(const ContactStore &store) : m_store(store) {}

StoreResult ContactBatch::add(const QString &fileName, const ContactFile &contact)
{
    if (const std::optional<StoreResult> refused = ContactStore::nameRefusal(fileName))
        return *refused;
    // A contact so named would look like a leftover temporary and be deleted by
    // removeStaleTemporaries at the next start.
    if (AtomicFile::isTemporaryName(fileName))
        return StoreResult::failed(
            QCoreApplication::translate("ContactBatch", "the name is not a valid file name"));
    const QByteArray bytes = ContactIniLayout::newFileBytes(contact);
    // Never write what the next read would refuse.
    if (bytes.size() > RegularFile::kMaxBytes)
        return StoreResult::failed(RegularFile::tooLargeReason(bytes.size()));
    if (const std::optional<QString> failure = m_files.add(m_store.pathOf(fileName), bytes))
        return StoreResult::failed(*failure);
    return {};
}

QList<StoreResult> ContactBatch::commit()
{
    QList<StoreResult> results;
    for (const AtomicBatch::Outcome &outcome : m_files.commit()) {
        // A taken name is checked first: the other file stays, and it is reported as Changed
        // rather than as a plain failure.
        if (outcome.taken)
            results.append(takenMeanwhile());
        else if (outcome.failure)
            results.append(StoreResult::failed(*outcome.failure));
        else
            results.append(StoreResult{});
    }
    return results;
}
