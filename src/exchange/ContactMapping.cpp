#include "exchange/ContactMapping.h"

#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <QUuid>

#include <functional>
#include <vector>

namespace {

using Props = QList<VCardProperty>;
using F = ContactField;

// A field's text as the contact file will give it back.
QString fieldText(const QString &value)
{
    return IniDocument::readBack(value);
}

QString withoutPrefix(const QString &text, QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive) ? text.sliced(prefix.size()) : text;
}

QString component(const VCardProperty &p, qsizetype i)
{
    return p.components.value(i);
}

QString standIn(QString text)
{
    for (QChar &c : text) {
        if (!ContactFileName::isAllowedInFileName(QString(c)))
            c = QChar(ContactMapping::kStandIn);
    }
    return text;
}

VCardProperty make(const QString &name, const QStringList &components, const char *type = nullptr)
{
    VCardProperty p;
    p.name = name;
    if (type)
        p.params.append({QStringLiteral("TYPE"), {QString::fromLatin1(type)}});
    p.components = components;
    p.rawValue = components.join(u';');
    return p;
}

int firstWhere(const Props &props, const QString &name,
               const std::function<bool(const VCardProperty &)> &test)
{
    for (qsizetype i = 0; i < props.size(); ++i) {
        if (props[i].name == name && test(props[i]))
            return int(i);
    }
    return -1;
}

int first(const Props &props, const QString &name)
{
    return firstWhere(props, name, [](const VCardProperty &) { return true; });
}

// The preferred one, else one of the type, else the first.
int preferred(const Props &props, const QString &name, const QString &type = {},
              const std::function<bool(const VCardProperty &)> &among = {})
{
    const auto in = [&](const VCardProperty &p) {
        return !among || among(p);
    };
    int i =
        firstWhere(props, name, [&](const VCardProperty &p) { return in(p) && p.isPreferred(); });
    if (i < 0 && !type.isEmpty())
        i = firstWhere(props, name,
                       [&](const VCardProperty &p) { return in(p) && p.hasType(type); });
    if (i < 0)
        i = firstWhere(props, name, in);
    return i;
}

bool isOtherPhone(const VCardProperty &p)
{
    return !p.hasType(QStringLiteral("CELL")) && !p.hasType(QStringLiteral("FAX"));
}

QString phoneText(const VCardProperty &p)
{
    return fieldText(withoutPrefix(p.value(), u"tel:"));
}

// The address fields of an ADR: the first street line, then the second street line, else the
// extended address, else the country.
QStringList addressValues(const VCardProperty &p)
{
    QStringList lines = component(p, 2).split(u'\n');
    const QString street = fieldText(lines.takeFirst());
    QString second = fieldText(lines.join(QStringLiteral(", ")));
    if (second.isEmpty())
        second = fieldText(component(p, 1));
    if (second.isEmpty())
        second = fieldText(component(p, 6));
    return {street, second, fieldText(component(p, 3)), fieldText(component(p, 4)),
            fieldText(component(p, 5))};
}

// One field or a few fields together, and the property they come from.
struct Group {
    QString name;
    std::vector<ContactField> fields;
    std::function<int(const Props &)> select;
    std::function<QStringList(const VCardProperty &)> values;
    std::function<VCardProperty(const ContactRecord &)> generate;
    // Puts changed field values into a property, keeping its group and parameters.
    std::function<void(VCardProperty &, const ContactRecord &)> mend;
};

QStringList plainValue(const VCardProperty &p)
{
    return {fieldText(p.value())};
}

const std::vector<Group> &groups()
{
    static const std::vector<Group> table = [] {
        const QString tel = QStringLiteral("TEL");
        const auto replaceValue = [](VCardProperty &p, const QString &v) {
            p.components = {v};
            p.rawValue = v;
        };
        std::vector<Group> g;
        g.push_back({QStringLiteral("N"),
                     {F::Name, F::Surname},
                     [](const Props &ps) { return first(ps, QStringLiteral("N")); },
                     [](const VCardProperty &p) {
                         return QStringList{standIn(fieldText(component(p, 1))),
                                            standIn(fieldText(component(p, 0)))};
                     },
                     [](const ContactRecord &r) {
                         return make(QStringLiteral("N"), {r[F::Surname], r[F::Name], {}, {}, {}});
                     },
                     [](VCardProperty &p, const ContactRecord &r) {
                         while (p.components.size() < 5)
                             p.components.append(QString());
                         p.components[0] = r[F::Surname];
                         p.components[1] = r[F::Name];
                         p.rawValue = p.components.join(u';');
                     }});
        g.push_back(
            {QStringLiteral("ORG"),
             {F::Company},
             [](const Props &ps) { return first(ps, QStringLiteral("ORG")); },
             [](const VCardProperty &p) { return QStringList{fieldText(component(p, 0))}; },
             [](const ContactRecord &r) { return make(QStringLiteral("ORG"), {r[F::Company]}); },
             [](VCardProperty &p, const ContactRecord &r) {
                 if (p.components.isEmpty())
                     p.components.append(QString());
                 p.components[0] = r[F::Company];
                 p.rawValue = p.components.join(u';');
             }});
        const auto phone = [&](ContactField f, const char *type,
                               std::function<int(const Props &)> select) {
            g.push_back({tel,
                         {f},
                         std::move(select),
                         [](const VCardProperty &p) { return QStringList{phoneText(p)}; },
                         [tel, f, type](const ContactRecord &r) { return make(tel, {r[f]}, type); },
                         [replaceValue, f](VCardProperty &p, const ContactRecord &r) {
                             const bool uri = p.value().startsWith(u"tel:", Qt::CaseInsensitive);
                             replaceValue(p, (uri ? QStringLiteral("tel:") : QString()) + r[f]);
                         }});
        };
        phone(F::MobilePhone, "cell", [tel](const Props &ps) {
            return firstWhere(
                ps, tel, [](const VCardProperty &p) { return p.hasType(QStringLiteral("CELL")); });
        });
        phone(F::Fax, "fax", [tel](const Props &ps) {
            return firstWhere(ps, tel, [](const VCardProperty &p) {
                return p.hasType(QStringLiteral("FAX")) && !p.hasType(QStringLiteral("CELL"));
            });
        });
        phone(F::Phone, "voice",
              [tel](const Props &ps) { return preferred(ps, tel, {}, isOtherPhone); });
        g.push_back(
            {QStringLiteral("EMAIL"),
             {F::Email},
             [](const Props &ps) { return preferred(ps, QStringLiteral("EMAIL")); },
             plainValue,
             [](const ContactRecord &r) { return make(QStringLiteral("EMAIL"), {r[F::Email]}); },
             [replaceValue](VCardProperty &p, const ContactRecord &r) {
                 replaceValue(p, r[F::Email]);
             }});
        g.push_back({QStringLiteral("ADR"),
                     {F::Address1, F::Address2, F::Town, F::County, F::PostCode},
                     [](const Props &ps) {
                         return preferred(ps, QStringLiteral("ADR"), QStringLiteral("HOME"));
                     },
                     addressValues,
                     [](const ContactRecord &r) {
                         QString street = r[F::Address1];
                         if (!r[F::Address2].isEmpty())
                             street += u'\n' + r[F::Address2];
                         return make(QStringLiteral("ADR"),
                                     {{}, {}, street, r[F::Town], r[F::County], r[F::PostCode], {}},
                                     "home");
                     },
                     {}});
        g.back().mend = [gen = g.back().generate](VCardProperty &p, const ContactRecord &r) {
            const VCardProperty fresh = gen(r);
            p.components = fresh.components;
            p.rawValue = fresh.rawValue;
        };
        g.push_back({QStringLiteral("URL"),
                     {F::WebSite},
                     [](const Props &ps) { return first(ps, QStringLiteral("URL")); },
                     [](const VCardProperty &p) {
                         return QStringList{fieldText(withoutPrefix(p.value(), u"http://"))};
                     },
                     [](const ContactRecord &r) {
                         const QString site = r[F::WebSite];
                         const bool hasScheme = site.contains(QStringLiteral("://"));
                         return make(QStringLiteral("URL"),
                                     {hasScheme ? site : QStringLiteral("http://") + site});
                     },
                     {}});
        g.back().mend = [gen = g.back().generate, replaceValue](VCardProperty &p,
                                                                const ContactRecord &r) {
            replaceValue(p, gen(r).value());
        };
        g.push_back(
            {QStringLiteral("NOTE"),
             {F::Notes},
             [](const Props &ps) { return first(ps, QStringLiteral("NOTE")); },
             plainValue,
             [](const ContactRecord &r) { return make(QStringLiteral("NOTE"), {r[F::Notes]}); },
             [replaceValue](VCardProperty &p, const ContactRecord &r) {
                 replaceValue(p, r[F::Notes]);
             }});
        return g;
    }();
    return table;
}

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

const QUuid kUidSpace(QStringLiteral("{6f1c2b0e-5d43-4c8e-9a57-3e2f8d4b7a10}"));

} // namespace

bool MappedContact::hasName() const
{
    return !record[F::Name].isEmpty() || !record[F::Surname].isEmpty();
}

namespace ContactMapping {

void takeNameFrom(const QString &text, ContactRecord &record)
{
    QStringList words = fieldText(text).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    record[F::Surname] = words.takeLast();
    record[F::Name] = words.join(u' ');
}

void settleName(MappedContact &contact, const QStringList &fallbacks)
{
    ContactRecord &r = contact.record;
    for (const QString &text : fallbacks) {
        if (contact.hasName())
            break;
        takeNameFrom(text, r);
    }
    const QString name = standIn(r[F::Name]);
    const QString surname = standIn(r[F::Surname]);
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
        QStringList values = g.values(extras[i]);
        if (g.name == u"N") // refused characters are settled below, once the fallbacks are in
            values = {fieldText(component(extras[i], 1)), fieldText(component(extras[i], 0))};
        for (std::size_t k = 0; k < g.fields.size(); ++k)
            r[g.fields[k]] = values[qsizetype(k)];
    }
    const int email = first(extras, QStringLiteral("EMAIL"));
    const int fn = first(extras, QStringLiteral("FN"));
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
        if (g.values(extras[i]) != values)
            g.mend(extras[i], r);
        if (allEmpty(values) || !sameProperty(extras[i], g.generate(r)))
            continue;
        Props without = extras;
        without.removeAt(i);
        if (g.select(without) < 0)
            extras = without;
    }
    const int name = first(extras, QStringLiteral("FN"));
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
        if (i >= 0 && g.values(props[i]) != values) {
            if (allEmpty(values))
                props.removeAt(i);
            else
                g.mend(props[i], record);
        } else if (i < 0 && !allEmpty(values)) {
            insertBeforeKind(props, g.generate(record));
        }
    }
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
    if (i >= 0 && extras[i].params.isEmpty() && extras[i].group.isEmpty() &&
        extras[i].value() == uidFor(fileName))
        extras.removeAt(i);
}

bool sameProperty(const VCardProperty &a, const VCardProperty &b)
{
    return withLowerTypes(a) == withLowerTypes(b);
}

} // namespace ContactMapping
