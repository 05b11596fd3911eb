#pragma once

#include "storage/ContactStore.h"

#include <QString>

#include <source_location>

// What the store holds for a contact, for a test that compares it: a contact that is not found,
// or is refused, fails the test at the caller's line (naming the reason) and gives empty fields.
// So each comparison of a stored value asserts that the contact was read, too.
ContactRecord storedRecord(const ContactStore &store, const QString &entry,
                           std::source_location where = std::source_location::current());
QString storedField(const ContactStore &store, const QString &entry, ContactField field,
                    std::source_location where = std::source_location::current());
// The fields and the extra section.
ContactFile storedContact(const ContactStore &store, const QString &entry,
                          std::source_location where = std::source_location::current());
