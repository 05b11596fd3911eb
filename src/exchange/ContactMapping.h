#pragma once

#include "exchange/VCard.h"
#include "storage/ContactRecord.h"

#include <QList>
#include <QString>

// A contact as it comes from or goes to a card: its fields and the card's properties
// that no field holds ("extras"), in card order.
struct MappedContact {
    ContactRecord record;
    QList<VCardProperty> extras;
    // The name as the card gave it, before refused characters were replaced; empty when nothing
    // was replaced.
    QString nameBefore;

    bool hasName() const;
};

// Between cards and contacts. Each field is taken from one property, chosen by a fixed rule;
// a property that the fields give back exactly on export is not kept, every other one is.
namespace ContactMapping {

// The visible stand-in for a character a file name cannot hold.
inline constexpr char16_t kStandIn = u'_';

MappedContact fromCard(const VCard &card);
// The card of a contact: its extras, with the properties the fields give put in, or mended where
// the fields were changed since; a UID from the file name when the extras hold none.
VCard toCard(const ContactRecord &record, const QList<VCardProperty> &extras,
             const QString &fileName);

// The name and surname from a text with no N: the last word is the surname, the rest the name.
void takeNameFrom(const QString &text, ContactRecord &record);
// Fills an empty name from the fallbacks in order, then replaces refused characters; records the
// name as it was in nameBefore when something was replaced.
void settleName(MappedContact &contact, const QStringList &fallbacks);

// The UID a contact has without a stored one: the same for the same file name, every time.
QString uidFor(const QString &fileName);
// Leaves the UID out of the extras when it is the one the file name gives anyway.
void dropImpliedUid(QList<VCardProperty> &extras, const QString &fileName);
QString uidOf(const QList<VCardProperty> &properties);

// Equal properties, TYPE values compared without case.
bool sameProperty(const VCardProperty &a, const VCardProperty &b);

} // namespace ContactMapping
