// Reading a contact's details from its kept lines.
#include "details/ContactDetails.h"

#include "details/DetailLines.h"
#include "details/MainProperties.h"

#include <QCoreApplication>
#include <QSet>

namespace Details {

namespace {

using Kind = Entry::Kind;

// Properties the program writes itself, so read never shows them as details. X-ABLABEL is listed
// too, but read keeps a label that has no property in its group as an Other.
const QStringList kWrittenByProgram = {QStringLiteral("UID"),      QStringLiteral("FN"),
                                       QStringLiteral("N"),        QStringLiteral("VERSION"),
                                       QStringLiteral("PRODID"),   QStringLiteral("REV"),
                                       QStringLiteral("X-ABLABEL")};

// The label a property's types give when no label of its own does.
QString labelOfTypes(const VCardProperty &p)
{
    // Checked in this order, the first match wins: a property typed both HOME and CELL is labelled
    // "cell". Each type is asked for in its upper-case form.
    for (const char *known : {"cell", "fax", "home", "work"})
        if (p.hasType(QString::fromLatin1(known).toUpper()))
            return QString::fromLatin1(known);
    return QStringLiteral("other");
}

QString withoutScheme(const QString &value, QStringView scheme)
{
    // Case-insensitive prefix strip: "TEL:+1 555 0100" gives "+1 555 0100"; a value without the
    // scheme is returned unchanged.
    return value.startsWith(scheme, Qt::CaseInsensitive) ? value.sliced(scheme.size()) : value;
}

} // namespace

QStringList labelsFor(Entry::Kind kind)
{
    // Phones also offer "cell" and "fax"; every other kind offers only home, work and other.
    if (kind == Kind::Phone)
        return {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("cell"),
                QStringLiteral("fax"), QStringLiteral("other")};
    return {QStringLiteral("home"), QStringLiteral("work"), QStringLiteral("other")};
}

View read(const ContactRecord &record, const QStringList &lines)
{
    Q_UNUSED(record);
    View v;
    // One property per line, an unreadable line giving a nameless one, so index i names the same
    // line in props and lines.
    const QList<VCardProperty> props = DetailLines::parseAll(lines);
    const QSet<int> main = MainProperties::selected(props);
    const int org = MainProperties::orgLine(props);

    // Labels given beside a property in the same group.
    QHash<QString, QString> abLabels;
    // A label attaches to its group only when the group also holds a property other than the
    // label.
    QSet<QString> labelled; // groups with a property the label belongs to
    for (const VCardProperty &p : props) {
        if (p.group.isEmpty())
            continue;
        // Groups are compared lower-cased, so "ITEM1" and "item1" are one group.
        if (p.name == u"X-ABLABEL")
            abLabels.insert(p.group.toLower(), DetailLines::labelText(p.value()));
        else
            labelled.insert(p.group.toLower());
    }

    for (int i = 0; i < props.size(); ++i) {
        const VCardProperty &p = props[i];
        const QString &name = p.name;
        const QString group = p.group.toLower();
        // An unreadable line is kept as an Other with no name, shown as its raw text.
        if (name.isEmpty()) {
            v.others.append({i, QString(), QString(), lines[i]});
            continue;
        }
        if (name == u"X-ABLABEL" && labelled.contains(group))
            continue;
        if (kWrittenByProgram.contains(name) && name != u"X-ABLABEL")
            continue;
        // ORG supplies only the department here; its first component, the company, belongs to the
        // main field.
        if (i == org) {
            v.orgLine = i;
            v.department = p.components.value(1);
            continue;
        }
        // Lines a main field already shows are left to that field.
        if (main.contains(i))
            continue;
        // A label in the property's group wins over one drawn from its types.
        const QString label = abLabels.value(group, labelOfTypes(p));
        QByteArray photo;
        // Only the first PHOTO is decoded. A PHOTO giving no bytes, such as one holding only an
        // address, or any later PHOTO fails every branch below and lands among the Others.
        if (name == u"PHOTO" && v.photoLine < 0)
            photo = DetailLines::photoBytes(p); // decoded once: it may be large
        if (!photo.isEmpty()) {
            v.photoLine = i;
            v.photo = std::move(photo);
        } else if (name == u"BDAY" && v.birthdayLine < 0 && CardDate::of(p).isValid()) {
            v.birthdayLine = i;
            v.birthday = CardDate::of(p);
        } else if (name == u"ANNIVERSARY" && v.anniversaryLine < 0 && CardDate::of(p).isValid()) {
            v.anniversaryLine = i;
            v.anniversary = CardDate::of(p);
        } else if (name == u"NICKNAME" && v.nicknameLine < 0) {
            v.nicknameLine = i;
            // A multi-valued NICKNAME "Bob,Rob" is shown as "Bob, Rob"; apply splits it back on
            // the commas.
            v.nickname = p.components.join(QStringLiteral(", "));
        } else if (name == u"TITLE" && v.titleLine < 0) {
            v.titleLine = i;
            v.title = p.value();
        } else if (name == u"ROLE" && v.roleLine < 0) {
            v.roleLine = i;
            v.role = p.value();
        } else if (name == u"TEL") {
            v.entries.append({Kind::Phone, i, label, withoutScheme(p.value(), u"tel:")});
        } else if (name == u"EMAIL") {
            v.entries.append({Kind::Email, i, label, withoutScheme(p.value(), u"mailto:")});
        } else if (name == u"URL") {
            v.entries.append({Kind::Web, i, label, p.value()});
        } else if (name == u"ADR") {
            const QStringList &c = p.components;
            // ADR components 2 to 6 are street, locality, region, postal code and country; 0 and 1
            // are not shown, and apply keeps them from the old line.
            v.entries.append({Kind::Address, i, label, c.value(2), c.value(3), c.value(4),
                              c.value(5), c.value(6)});
        } else if (name == u"CATEGORIES") {
            // Trimmed, blank names dropped and each group listed once across every CATEGORIES
            // line.
            for (const QString &g : p.components)
                if (!g.trimmed().isEmpty() && !v.groups.contains(g.trimmed()))
                    v.groups.append(g.trimmed());
        } else {
            // The group keeps its own case in the shown name, e.g. "item2.IMPP".
            const QString shownName = p.group.isEmpty() ? name : p.group + u'.' + name;
            const QStringList types = p.types();
            const QString otherLabel =
                abLabels.value(group, types.join(QStringLiteral(", ")).toLower());
            const QString value =
                p.isBinary ? QCoreApplication::translate("ContactDetails", "(%1 bytes of data)")
                                 .arg(DetailLines::photoBytes(p).size())
                           : p.value();
            v.others.append({i, shownName, otherLabel, value});
        }
    }
    return v;
}

} // namespace Details
