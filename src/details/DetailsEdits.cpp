// Putting the edits of a contact's details into its kept lines, one line per changed item.
#include "details/ContactDetails.h"

#include "details/DetailLines.h"
#include "details/MainProperties.h"

#include <QRegularExpression>

#include <optional>

namespace Details {

namespace {

using Kind = Entry::Kind;

// Labels that are written as TYPE values; "other" and a user's own label are not.
const QStringList kKnownLabels = {QStringLiteral("home"), QStringLiteral("work"),
                                  QStringLiteral("cell"), QStringLiteral("fax")};

QString propertyName(Kind kind)
{
    switch (kind) {
    case Kind::Phone:
        return QStringLiteral("TEL");
    case Kind::Email:
        return QStringLiteral("EMAIL");
    case Kind::Address:
        return QStringLiteral("ADR");
    case Kind::Web:
        return QStringLiteral("URL");
    }
    // Every enumerator returns above, so this is only reached for a value outside Kind.
    return {};
}

void setValue(VCardProperty &p, const QStringList &components)
{
    p.components = components;
    // The raw value is the components joined with ';', and the property is marked as text, so a
    // replaced binary value is written as text.
    p.rawValue = components.join(u';');
    p.isBinary = false;
}

void setLabelTypes(VCardProperty &p, const QString &label)
{
    // Every known label is removed from each TYPE parameter, in any case, while other types such
    // as VOICE stay; a TYPE left empty is then dropped. So TYPE=HOME,VOICE changed to "work"
    // becomes TYPE=VOICE,work.
    for (VCardParam &param : p.params)
        if (param.name == u"TYPE")
            param.values.removeIf(
                [](const QString &v) { return kKnownLabels.contains(v.toLower()); });
    p.params.removeIf(
        [](const VCardParam &param) { return param.name == u"TYPE" && param.values.isEmpty(); });
    if (!kKnownLabels.contains(label))
        return;
    for (VCardParam &param : p.params)
        if (param.name == u"TYPE") {
            param.values.append(label);
            return;
        }
    // Only when the property has no TYPE parameter left does a new one get made.
    p.params.append({QStringLiteral("TYPE"), {label}});
}

bool isCustom(const QString &label)
{
    // A label of the user's own, which needs an X-ABLABEL line since TYPE cannot carry it.
    return !kKnownLabels.contains(label) && label != u"other";
}

// The edits as a plan over the lines as they were: each line kept, replaced or removed, and what
// follows it; put together only at the end, so every place still names the line it named.
struct Plan {
    // A reference to the caller's lines, so a Plan must not outlive them.
    const QStringList &original;
    QList<VCardProperty> props;
    // One slot per original line; empty means the line is written as it was.
    QList<std::optional<QString>> replaced;
    QList<bool> removed;
    // Lines to write after original line i, written even when line i itself is removed.
    QList<QStringList> after;
    QStringList atEnd;
    // Names of every property added, replaced or removed, handed to MainProperties::keep.
    QSet<QString> names;
    // One past the highest itemN group in the lines, so a new group never reuses one: item1 and
    // item3 give 4.
    int nextItem = 1;

    explicit Plan(const QStringList &lines)
        : original(lines), props(DetailLines::parseAll(lines)), replaced(lines.size()),
          removed(lines.size(), false), after(lines.size())
    {
        static const QRegularExpression item(QStringLiteral("^item(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (const VCardProperty &p : props) {
            const auto m = item.match(p.group);
            if (m.hasMatch())
                nextItem = std::max(nextItem, m.captured(1).toInt() + 1);
        }
    }

    void replace(int i, const VCardProperty &p)
    {
        replaced[i] = DetailLines::lineOf(p);
        names.insert(p.name);
    }
    void remove(int i)
    {
        removed[i] = true;
        names.insert(props[i].name);
    }
    // After the last line of the property's name, else at the end.
    void add(const VCardProperty &p, const QStringList &extra = {})
    {
        // The extra lines, such as a label line, follow the property itself.
        const QStringList lines = QStringList{DetailLines::lineOf(p)} + extra;
        names.insert(p.name);
        // Searched from the end, so an added TEL goes after the last existing TEL line.
        for (qsizetype i = props.size() - 1; i >= 0; --i)
            if (props[i].name == p.name) {
                after[i] += lines;
                return;
            }
        atEnd += lines;
    }
    // The label line beside the property at i, or -1.
    int labelLine(int i) const
    {
        if (props[i].group.isEmpty())
            return -1;
        // The first X-ABLABEL of the same group, compared case-insensitively.
        for (qsizetype j = 0; j < props.size(); ++j)
            if (props[j].name == u"X-ABLABEL" &&
                props[j].group.compare(props[i].group, Qt::CaseInsensitive) == 0)
                return int(j);
        return -1;
    }
    VCardProperty labelProperty(const QString &group, const QString &label) const
    {
        VCardProperty p;
        p.group = group;
        p.name = QStringLiteral("X-ABLABEL");
        setValue(p, {label});
        return p;
    }
    MainProperties::Edited assemble() const
    {
        MainProperties::Edited out;
        // origins maps each output line to its original index, or -1 for an added line.
        for (qsizetype i = 0; i < original.size(); ++i) {
            if (!removed[i]) {
                out.lines.append(replaced[i].value_or(original[i]));
                out.origins.append(int(i));
            }
            for (const QString &line : after[i]) {
                out.lines.append(line);
                out.origins.append(-1);
            }
        }
        for (const QString &line : atEnd) {
            out.lines.append(line);
            out.origins.append(-1);
        }
        return out;
    }
};

// One value of its own line: replaced, removed or added.
void putSingle(Plan &plan, int line, const QString &name, const QStringList &components,
               const QStringList &dropParams = {})
{
    // Empty when the components joined together are only blanks: ORG {"", ""} counts as empty and
    // removes the line.
    const bool empty = components.join(QString()).trimmed().isEmpty();
    if (line >= 0) {
        if (empty) {
            plan.remove(line);
            return;
        }
        // Starting from the stored property keeps its group and every parameter not listed in
        // dropParams.
        VCardProperty p = plan.props[line];
        p.params.removeIf([&](const VCardParam &param) { return dropParams.contains(param.name); });
        setValue(p, components);
        plan.replace(line, p);
    } else if (!empty) {
        VCardProperty p;
        p.name = name;
        setValue(p, components);
        plan.add(p);
    }
}

void putDate(Plan &plan, int line, const QString &name, const CardDate &date)
{
    // The form of a year left out is the value's own now; an old marker would name a wrong one.
    putSingle(plan, line, name, date.isValid() ? QStringList{date.text()} : QStringList{},
              {QStringLiteral("X-APPLE-OMIT-YEAR"), QStringLiteral("VALUE")});
}

QStringList entryComponents(const Entry &e, const VCardProperty *old)
{
    switch (e.kind) {
    case Kind::Address: {
        // An edited address keeps components 0 and 1 and any past 6 from the old line; short lists
        // are padded to seven.
        QStringList c = old ? old->components : QStringList();
        while (c.size() < 7)
            c.append(QString());
        c[2] = e.value;
        c[3] = e.town;
        c[4] = e.region;
        c[5] = e.postCode;
        c[6] = e.country;
        return c;
    }
    case Kind::Phone:
        // read strips "tel:", so it is put back when the old value had it.
        if (old && old->value().startsWith(u"tel:", Qt::CaseInsensitive))
            return {QStringLiteral("tel:") + e.value};
        return {e.value};
    default:
        return {e.value};
    }
}

void putEntry(Plan &plan, const Entry *before, const Entry &e)
{
    if (!before) {
        VCardProperty p;
        p.name = propertyName(e.kind);
        setValue(p, entryComponents(e, nullptr));
        setLabelTypes(p, e.label);
        QStringList extra;
        if (isCustom(e.label)) {
            // A new entry with its own label gets a fresh itemN group and an X-ABLABEL line right
            // after it.
            p.group = QStringLiteral("item%1").arg(plan.nextItem++);
            extra.append(DetailLines::lineOf(plan.labelProperty(p.group, e.label)));
        }
        plan.add(p, extra);
        return;
    }
    // An unchanged entry leaves its line untouched, parameters and all.
    if (*before == e)
        return;
    VCardProperty p = plan.props[e.line];
    setValue(p, entryComponents(e, &p));
    if (before->label != e.label) {
        setLabelTypes(p, e.label);
        const int labelAt = plan.labelLine(e.line);
        if (isCustom(e.label)) {
            if (p.group.isEmpty())
                p.group = QStringLiteral("item%1").arg(plan.nextItem++);
            if (labelAt >= 0) {
                VCardProperty label = plan.props[labelAt];
                setValue(label, {e.label});
                plan.replace(labelAt, label);
            } else {
                // Prepended, so the new label line sits directly after its property, before any
                // entries added after it.
                plan.after[e.line].prepend(
                    DetailLines::lineOf(plan.labelProperty(p.group, e.label)));
            }
        } else if (labelAt >= 0) {
            plan.remove(labelAt);
        }
    }
    plan.replace(e.line, p);
}

void putGroups(Plan &plan, const QStringList &before, const QStringList &after)
{
    int last = -1;
    QStringList lastGroups;
    for (int i = 0; i < plan.props.size(); ++i) {
        VCardProperty p = plan.props[i];
        if (p.name != u"CATEGORIES")
            continue;
        const qsizetype had = p.components.size();
        // A group is removed only when the user dropped it; names in the line that were never in
        // before stay.
        p.components.removeIf([&](const QString &g) {
            return before.contains(g.trimmed()) && !after.contains(g.trimmed());
        });
        if (p.components.isEmpty()) {
            plan.remove(i);
            continue;
        }
        last = i;
        lastGroups = p.components;
        // A line is rewritten only when it lost a group, so untouched CATEGORIES lines stay as
        // they are.
        if (p.components.size() != had) {
            setValue(p, p.components);
            plan.replace(i, p);
        }
    }
    QStringList added;
    // New groups are added once each to the last CATEGORIES line left: before {A,B}, after {B,C}
    // turns "A,B" into "B,C".
    for (const QString &g : after)
        if (!before.contains(g) && !added.contains(g))
            added.append(g);
    if (added.isEmpty())
        return;
    if (last >= 0) {
        VCardProperty p = plan.props[last];
        setValue(p, lastGroups + added);
        plan.replace(last, p);
    } else {
        VCardProperty p;
        p.name = QStringLiteral("CATEGORIES");
        setValue(p, added);
        plan.add(p);
    }
}

} // namespace

Applied apply(const ContactRecord &record, const QStringList &lines, const View &before,
              const View &after)
{
    // Every edit below is recorded against the original line numbers; the lines are only rebuilt
    // in assemble.
    Plan plan(lines);
    if (before.photo != after.photo) {
        // No photo any more removes its line; a changed photo replaces it; a first photo is added.
        if (after.photo.isEmpty() && before.photoLine >= 0)
            plan.remove(before.photoLine);
        else if (before.photoLine >= 0)
            plan.replace(before.photoLine, DetailLines::photoProperty(after.photo));
        else if (!after.photo.isEmpty())
            plan.add(DetailLines::photoProperty(after.photo));
    }
    if (before.birthday != after.birthday)
        putDate(plan, before.birthdayLine, QStringLiteral("BDAY"), after.birthday);
    if (before.anniversary != after.anniversary)
        putDate(plan, before.anniversaryLine, QStringLiteral("ANNIVERSARY"), after.anniversary);
    if (before.nickname != after.nickname) {
        // "Bob, , Rob " becomes {"Bob", "Rob"}; an empty list removes the NICKNAME line.
        QStringList names = after.nickname.split(u',', Qt::SkipEmptyParts);
        for (QString &n : names)
            n = n.trimmed();
        names.removeAll(QString());
        putSingle(plan, before.nicknameLine, QStringLiteral("NICKNAME"), names);
    }
    if (before.title != after.title)
        putSingle(plan, before.titleLine, QStringLiteral("TITLE"), {after.title});
    if (before.role != after.role)
        putSingle(plan, before.roleLine, QStringLiteral("ROLE"), {after.role});
    if (before.department != after.department) {
        // Company stays the first component, as the main field gives it.
        QStringList org = before.orgLine >= 0 ? plan.props[before.orgLine].components
                                              : QStringList{record[ContactField::Company]};
        while (org.size() < 2)
            org.append(QString());
        org[1] = after.department;
        // Clearing a department that had no ORG line adds nothing.
        if (before.orgLine < 0 && after.department.isEmpty())
            org.clear();
        putSingle(plan, before.orgLine, QStringLiteral("ORG"), org);
    }
    // An entry no longer in after, matched by line, is removed together with its label line.
    for (const Entry &e : before.entries) {
        const bool kept = std::any_of(after.entries.begin(), after.entries.end(),
                                      [&](const Entry &a) { return a.line == e.line; });
        if (kept)
            continue;
        plan.remove(e.line);
        const int labelAt = plan.labelLine(e.line);
        if (labelAt >= 0)
            plan.remove(labelAt);
    }
    for (const Entry &e : after.entries) {
        const Entry *was = nullptr;
        for (const Entry &b : before.entries)
            if (e.line >= 0 && b.line == e.line)
                was = &b;
        // A new row with every field left blank is skipped.
        if (e.line < 0 && e.value.isEmpty() && e.town.isEmpty() && e.postCode.isEmpty() &&
            e.country.isEmpty() && e.region.isEmpty())
            continue; // an added row left empty
        putEntry(plan, was, e);
    }
    if (before.groups != after.groups)
        putGroups(plan, before.groups, after.groups);

    MainProperties::Edited edited = plan.assemble();
    Applied out{{}, record};
    // out.record starts as a copy of record; keep sees the plan's original properties, the rebuilt
    // lines and the touched names, and the lines are moved out only after it has run.
    MainProperties::keep(out.record, plan.props, edited, plan.names);
    out.lines = std::move(edited.lines);
    return out;
}

} // namespace Details
