/*
 * Wraps the store's lookups for tests. Each helper runs a lookup and passes it through found,
 * which records a test failure at the caller's source location when the contact is missing or
 * refused. The helper then returns the requested part of the lookup either way.
 */
#include "support/StoredContact.h"

#include <QTest>

namespace {

ContactLookup found(const ContactLookup &lookup, const QString &entry,
                    const std::source_location &where)
{
    if (!lookup.found()) {
        const QString why =
            lookup.refused()
                ? QStringLiteral("the contact \"%1\" was refused: %2").arg(entry, lookup.reason)
                : QStringLiteral("the contact \"%1\" was not found").arg(entry);
        // qFail only records the failure and does not leave this function, so the lookup is still
        // returned and the caller goes on to read its record.
        QTest::qFail(qPrintable(why), where.file_name(), int(where.line()));
    }
    return lookup;
}

} // namespace

ContactRecord storedRecord(const ContactStore &store, const QString &entry,
                           std::source_location where)
{
    return found(store.lookup(entry), entry, where).record;
}

QString storedField(const ContactStore &store, const QString &entry, ContactField field,
                    std::source_location where)
{
    return found(store.lookup(entry), entry, where).record[field];
}

ContactFile storedContact(const ContactStore &store, const QString &entry,
                          std::source_location where)
{
    return found(store.lookupWhole(entry), entry, where).contact();
}
