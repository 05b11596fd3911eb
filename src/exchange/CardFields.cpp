#include "exchange/CardFields.h"

#include "exchange/ContactMapping.h"

#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <algorithm>

namespace CardFields {

QString fieldText(const QString &value)
{
    return IniDocument::readBack(value);
}

QString standIn(QString text)
{
    for (QChar &c : text) {
        if (!ContactFileName::isAllowedInFileName(QString(c)))
            c = QChar(ContactMapping::kStandIn);
    }
    return text;
}

VCardProperty make(const QString &name, const QStringList &components, const char *type)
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

} // namespace CardFields

namespace {

using namespace CardFields;

QString withoutPrefix(const QString &text, QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive) ? text.sliced(prefix.size()) : text;
}

QString component(const VCardProperty &p, qsizetype i)
{
    return p.components.value(i);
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

const VCardPlace &placeOf(ContactField f)
{
    return fieldInfo(f).vcard;
}

// The fields the table puts on the property (of the type, when one is given), in table order.
std::vector<ContactField> fieldsOn(QLatin1StringView property, const char *type = nullptr)
{
    std::vector<ContactField> fields;
    for (const ContactFieldInfo &info : contactFields()) {
        if (property == QLatin1StringView(info.vcard.property) &&
            (!type || (info.vcard.type && QLatin1StringView(type) == info.vcard.type)))
            fields.push_back(info.field);
    }
    return fields;
}

// A structured value (N, ORG, ADR): each field from its component. A field of a street's later
// lines takes, when there are none, the first of the fallback components that holds something
// (the extended address, then the country).
QStringList structuredValues(const VCardProperty &p, const std::vector<ContactField> &fields,
                             std::initializer_list<int> restFallbacks = {})
{
    QStringList out;
    for (const ContactField f : fields) {
        const VCardPlace &place = placeOf(f);
        const QString text = component(p, place.component);
        switch (place.line) {
        case ComponentLine::Whole:
            out.append(fieldText(text));
            break;
        case ComponentLine::First:
            out.append(fieldText(text.section(u'\n', 0, 0)));
            break;
        case ComponentLine::Rest: {
            QStringList lines = text.split(u'\n');
            lines.removeFirst();
            QString rest = fieldText(lines.join(QStringLiteral(", ")));
            for (const int fallback : restFallbacks) {
                if (!rest.isEmpty())
                    break;
                rest = fieldText(component(p, fallback));
            }
            out.append(rest);
            break;
        }
        }
    }
    return out;
}

// Puts the fields into their components; a street's later lines follow its first one.
void putComponents(QStringList &components, const std::vector<ContactField> &fields,
                   const ContactRecord &r)
{
    for (const ContactField f : fields) {
        const VCardPlace &place = placeOf(f);
        while (components.size() <= place.component)
            components.append(QString());
        QString &text = components[place.component];
        if (place.line != ComponentLine::Rest)
            text = r[f];
        else if (!r[f].isEmpty())
            text += u'\n' + r[f];
    }
}

// How many components a structured property has, whether or not fields fill them all.
qsizetype componentCount(const QString &property)
{
    if (property == u"N")
        return 5;
    if (property == u"ADR")
        return 7;
    return 1;
}

const char *typeOf(const std::vector<ContactField> &fields)
{
    return fields.empty() ? nullptr : placeOf(fields.front()).type;
}

QStringList plainValue(const VCardProperty &p)
{
    return {fieldText(p.value())};
}

void replaceValue(VCardProperty &p, const QString &v)
{
    p.components = {v};
    p.rawValue = v;
}

// A field alone in a property's one value, from the first property of its name.
Group plainGroup(const QString &name, ContactField f)
{
    const char *type = placeOf(f).type;
    return {name,
            {f},
            [name](const Props &ps) { return first(ps, name); },
            plainValue,
            [name, f, type](const ContactRecord &r) { return make(name, {r[f]}, type); },
            [f](VCardProperty &p, const ContactRecord &r) {
                replaceValue(p, r[f]);
            }};
}

// Fields in the components of a structured value. A mend keeps the components no field fills.
Group structuredGroup(const QString &name)
{
    const std::vector<ContactField> fields = fieldsOn(QLatin1StringView(name.toLatin1()));
    const qsizetype count = componentCount(name);
    return {name,
            fields,
            [name](const Props &ps) { return first(ps, name); },
            [fields](const VCardProperty &p) { return structuredValues(p, fields); },
            [name, fields, count](const ContactRecord &r) {
                QStringList components(count);
                putComponents(components, fields, r);
                return make(name, components, typeOf(fields));
            },
            [fields, count](VCardProperty &p, const ContactRecord &r) {
                while (p.components.size() < count)
                    p.components.append(QString());
                putComponents(p.components, fields, r);
                p.rawValue = p.components.join(u';');
            }};
}

// A phone number, with or without the "tel:" of a 4.0 card's URI.
Group phoneGroup(const char *type, std::function<int(const Props &)> select)
{
    const QString tel = QStringLiteral("TEL");
    const std::vector<ContactField> fields = fieldsOn(QLatin1StringView(tel.toLatin1()), type);
    const ContactField f = fields.front();
    return {tel,
            fields,
            std::move(select),
            [](const VCardProperty &p) { return QStringList{phoneText(p)}; },
            [tel, f, type](const ContactRecord &r) { return make(tel, {r[f]}, type); },
            [f](VCardProperty &p, const ContactRecord &r) {
                const bool uri = p.value().startsWith(u"tel:", Qt::CaseInsensitive);
                replaceValue(p, (uri ? QStringLiteral("tel:") : QString()) + r[f]);
            }};
}

} // namespace

namespace CardFields {

// The properties this mapping knows a rule for, in the order a card gets them. A field on any
// other property is a plain value of the first one (a NOTE, say), after these.
const std::vector<Group> &groups()
{
    static const std::vector<Group> table = [] {
        const QString tel = QStringLiteral("TEL");
        std::vector<Group> g;
        g.push_back(structuredGroup(QStringLiteral("N")));
        g.back().namesFile = true;
        g.push_back(structuredGroup(QStringLiteral("ORG")));
        g.push_back(phoneGroup("cell", [tel](const Props &ps) {
            return firstWhere(
                ps, tel, [](const VCardProperty &p) { return p.hasType(QStringLiteral("CELL")); });
        }));
        g.push_back(phoneGroup("fax", [tel](const Props &ps) {
            return firstWhere(ps, tel, [](const VCardProperty &p) {
                return p.hasType(QStringLiteral("FAX")) && !p.hasType(QStringLiteral("CELL"));
            });
        }));
        g.push_back(phoneGroup(
            "voice", [tel](const Props &ps) { return preferred(ps, tel, {}, isOtherPhone); }));
        g.push_back(plainGroup(QStringLiteral("EMAIL"), fieldsOn(QLatin1StringView("EMAIL"))[0]));
        g.back().select = [](const Props &ps) {
            return preferred(ps, QStringLiteral("EMAIL"));
        };
        // The preferred address, else the home one, else the first; a mend writes it afresh.
        Group adr = structuredGroup(QStringLiteral("ADR"));
        adr.select = [](const Props &ps) {
            return preferred(ps, QStringLiteral("ADR"), QStringLiteral("HOME"));
        };
        adr.values = [fields = adr.fields](const VCardProperty &p) {
            return structuredValues(p, fields, {1, 6});
        };
        adr.mend = [gen = adr.generate](VCardProperty &p, const ContactRecord &r) {
            const VCardProperty fresh = gen(r);
            p.components = fresh.components;
            p.rawValue = fresh.rawValue;
        };
        g.push_back(std::move(adr));
        // A web site is kept without the "http://" most addresses start with.
        Group url = plainGroup(QStringLiteral("URL"), fieldsOn(QLatin1StringView("URL"))[0]);
        url.values = [](const VCardProperty &p) {
            return QStringList{fieldText(withoutPrefix(p.value(), u"http://"))};
        };
        url.generate = [f = url.fields.front()](const ContactRecord &r) {
            const QString &site = r[f];
            const bool hasScheme = site.contains(QStringLiteral("://"));
            return make(QStringLiteral("URL"),
                        {hasScheme ? site : QStringLiteral("http://") + site});
        };
        url.mend = [gen = url.generate](VCardProperty &p, const ContactRecord &r) {
            replaceValue(p, gen(r).value());
        };
        g.push_back(std::move(url));
        for (const ContactFieldInfo &info : contactFields()) {
            if (!info.vcard.property)
                continue;
            const QString name = QString::fromLatin1(info.vcard.property);
            const bool ruled = std::any_of(g.begin(), g.end(),
                                           [&](const Group &known) { return known.name == name; });
            if (!ruled)
                g.push_back(plainGroup(name, info.field));
        }
        return g;
    }();
    return table;
}

// The values as the fields would hold them once settled.
QStringList settledValues(const Group &g, const VCardProperty &p)
{
    QStringList values = g.values(p);
    if (g.namesFile) {
        for (QString &v : values)
            v = standIn(v);
    }
    return values;
}

} // namespace CardFields
