/*
 * Answers questions about parsed cards: properties by name, TYPE values matched without regard to
 * case, a property's joined value, and equality.
 */
#include "exchange/VCard.h"

#include "exchange/VCardValue.h"

QStringList VCardProperty::types() const
{
    QStringList out;
    for (const VCardParam &p : params) {
        // Values are upper-cased, so "home" and "HOME" both appear.
        if (p.name == u"TYPE")
            for (const QString &v : p.values)
                out.append(v.toUpper());
    }
    return out;
}

bool VCardProperty::hasType(const QString &type) const
{
    // Asked many times per card on export: no list of the types is made for it.
    const QString wanted = type.toUpper();
    for (const VCardParam &p : params) {
        if (p.name != u"TYPE")
            continue;
        for (const QString &v : p.values)
            if (v == wanted || v.toUpper() == wanted)
                return true;
    }
    return false;
}

bool VCardProperty::isPreferred() const
{
    if (hasType(QStringLiteral("PREF")))
        return true;
    // A PREF parameter counts whatever its value.
    for (const VCardParam &p : params)
        if (p.name == u"PREF")
            return true;
    return false;
}

QList<VCardProperty> VCard::all(const QString &name) const
{
    QList<VCardProperty> out;
    for (const VCardProperty &p : properties)
        if (p.name == name)
            out.append(p);
    return out;
}

const VCardProperty *VCard::first(const QString &name) const
{
    for (const VCardProperty &p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

QString VCardProperty::value() const
{
    // VCardValue decides the kind: List kinds join with ",", all others with ";".
    return components.join(VCardValue::kindOf(name, params) == VCardValue::Kind::List ? u','
                                                                                      : u';');
}

bool VCardProperty::operator==(const VCardProperty &other) const
{
    // rawValue is compared only when both sides are binary.
    return group.compare(other.group, Qt::CaseInsensitive) == 0 && name == other.name &&
           params == other.params && components == other.components && isBinary == other.isBinary &&
           (!isBinary || rawValue == other.rawValue);
}
