/*
 * Converts between parsed cards and contact records with their leftover properties. fromCard
 * copies every property into the extras, fills each group's fields from the property the group
 * selects, settles the name, then drops from the extras each property that the group would
 * generate identically from the record. toCard goes the other way: it starts from the extras,
 * mends or removes group properties whose values no longer match the record, inserts missing ones,
 * and adds a UID made from the file name when none is kept. Both use the same group rules, so a
 * property dropped on import is generated back on export.
 */
#include "exchange/ContactMapping.h"

#include "exchange/CardFields.h"

#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <QUuid>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace CardFields;
using F = ContactField;

// The record's values in the group's field order, the form in which they are compared with a
// property's settled values.
QStringList recordValues(const Group &g, const ContactRecord &r)
{
    QStringList out;
    for (ContactField f : g.fields)
        out.append(r[f]);
    return out;
}

bool allEmpty(const QStringList &values)
{
    for (const QString &v : values)
        if (!v.isEmpty())
            return false;
    return true;
}

QString displayName(const ContactRecord &r)
{
    // Trimmed so that a missing part leaves no blank: name "Ann" with no surname gives "Ann".
    return (r[F::Name] + u' ' + r[F::Surname]).trimmed();
}

// TYPE values are names, whatever their case ("CELL" of a 2.1 card, "cell" of a 4.0 one).
VCardProperty withLowerTypes(VCardProperty p)
{
    for (VCardParam &param : p.params)
        if (param.name == u"TYPE")
            for (QString &v : param.values)
                v = v.toLower();
    return p;
}

void insertBeforeKind(Props &props, const VCardProperty &p)
{
    const int at = first(props, p.name);
    if (at < 0)
        props.append(p);
    else
        props.insert(at, p);
}

// The namespace of the name-based (version 5) UUIDs of uidFor; being fixed, it makes one file name
// give the same UID on every run.
const QUuid kUidSpace(QStringLiteral("{6f1c2b0e-5d43-4c8e-9a57-3e2f8d4b7a10}"));

} // namespace

bool MappedContact::hasName() const
{
    return !record[F::Name].isEmpty() || !record[F::Surname].isEmpty();
}

namespace ContactMapping {

void takeNameFrom(const QString &text, ContactRecord &record)
{
    // "Anna Maria Rossi" gives name "Anna Maria" and surname "Rossi"; a single word becomes the
    // surname with an empty name, and blank text changes nothing.
    QStringList words = fieldText(text).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    record[F::Surname] = words.takeLast();
    record[F::Name] = words.join(u' ');
}

void settleName(MappedContact &contact, const QStringList &fallbacks)
{
    ContactRecord &r = contact.record;
    // Fallbacks are used only while both parts are empty, so the first that yields a word wins.
    for (const QString &text : fallbacks) {
        if (contact.hasName())
            break;
        takeNameFrom(text, r);
    }
    const QString name = standIn(r[F::Name]);
    const QString surname = standIn(r[F::Surname]);
    // nameBefore is built from the parts before they are overwritten, so it holds the characters
    // the card gave.
    if (name != r[F::Name] || surname != r[F::Surname])
        contact.nameBefore = ContactFileName::fileNameFor(r[F::Name], r[F::Surname]);
    r[F::Name] = name;
    r[F::Surname] = surname;
}

MappedContact fromCard(const VCard &card)
{
    MappedContact contact;
    contact.extras = card.properties;
    Props &extras = contact.extras;
    ContactRecord &r = contact.record;
    for (const Group &g : groups()) {
        const int i = g.select(extras);
        if (i < 0)
            continue;
        // Refused characters in a name are settled below, once the fallbacks are in.
        const QStringList values = g.values(extras[i]);
        for (std::size_t k = 0; k < g.fields.size(); ++k)
            r[g.fields[k]] = values[qsizetype(k)];
    }
    const int email = first(extras, QStringLiteral("EMAIL"));
    const int fn = first(extras, QStringLiteral("FN"));
    // FN, then the company, then the first EMAIL; a missing one is an empty text, which
    // takeNameFrom skips.
    settleName(contact, {fn >= 0 ? extras[fn].value() : QString(), r[F::Company],
                         email >= 0 ? extras[email].value() : QString()});

    // What the fields give back on export is not kept twice; an N that gave no name takes the
    // one found elsewhere, so that export writes the same card every time. A property is left
    // out only when no other one of its kind is there: export then knows that a kept property
    // which no longer matches its field was changed, and mends it.
    for (const Group &g : groups()) {
        const int i = g.select(extras);
        if (i < 0)
            continue;
        const QStringList values = recordValues(g, r);
        if (settledValues(g, extras[i]) != values)
            g.mend(extras[i], r);
        // An all-empty group, or a property that generation would not reproduce exactly, stays in
        // the extras.
        if (allEmpty(values) || !sameProperty(extras[i], g.generate(r)))
            continue;
        Props without = extras;
        without.removeAt(i);
        if (g.select(without) < 0)
            extras = without;
    }
    const int name = first(extras, QStringLiteral("FN"));
    // An FN equal to the display name is dropped, since toCard prepends exactly that FN when none
    // is kept.
    if (name >= 0 && sameProperty(extras[name], make(QStringLiteral("FN"), {displayName(r)})))
        extras.removeAt(name);
    return contact;
}

VCard toCard(const ContactRecord &record, const QList<VCardProperty> &extras,
             const QString &fileName)
{
    VCard card;
    card.version = QStringLiteral("4.0");
    Props &props = card.properties;
    props = extras;
    if (first(props, QStringLiteral("FN")) < 0)
        props.prepend(make(QStringLiteral("FN"), {displayName(record)}));
    for (const Group &g : groups()) {
        const int i = g.select(props);
        const QStringList values = recordValues(g, record);
        // A selected property that differs from the record is removed when the fields are all
        // empty, else mended; with none selected, one is generated only for non-empty fields; a
        // matching property is left untouched.
        if (i >= 0 && settledValues(g, props[i]) != values) {
            if (allEmpty(values))
                props.removeAt(i);
            else
                g.mend(props[i], record);
        } else if (i < 0 && !allEmpty(values)) {
            insertBeforeKind(props, g.generate(record));
        }
    }
    // Only when the extras hold no UID, so a kept one keeps its place and its value.
    if (uidOf(props).isEmpty())
        props.append(make(QStringLiteral("UID"), {uidFor(fileName)}));
    return card;
}

QString uidFor(const QString &fileName)
{
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(kUidSpace, fileName).toString(QUuid::WithoutBraces);
}

QString uidOf(const QList<VCardProperty> &properties)
{
    const int i = first(properties, QStringLiteral("UID"));
    return i < 0 ? QString() : properties[i].value();
}

void dropImpliedUid(QList<VCardProperty> &extras, const QString &fileName)
{
    const int i = first(extras, QStringLiteral("UID"));
    // Only a bare UID, with no parameters or group, is dropped: toCard regenerates exactly that
    // bare form, while anything more on it would be lost.
    if (i >= 0 && extras[i].params.isEmpty() && extras[i].group.isEmpty() &&
        extras[i].value() == uidFor(fileName))
        extras.removeAt(i);
}

bool sameProperty(const VCardProperty &a, const VCardProperty &b)
{
    return withLowerTypes(a) == withLowerTypes(b);
}

} // namespace ContactMapping
