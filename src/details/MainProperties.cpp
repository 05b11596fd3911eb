/*
 * Keeps each main contact field reading from the same vCard property after the further lines have
 * been edited. keep() parses the edited lines into a Working set, where lines, origins and parsed
 * properties change together. For each group the edit touched, ORG aside, it does one of two
 * things. It refills an emptied field from the first entry left, or it inserts, moves or marks
 * PREF the property the field came from, until the group's select picks that property again.
 * selected() and orgLine() report which places the groups pick.
 */
#include "details/MainProperties.h"

#include "details/DetailLines.h"
#include "exchange/CardFields.h"

namespace MainProperties {

namespace {

using CardFields::Group;

// ORG is kept apart: selected() skips it and only orgLine() reports it.
bool isOrg(const Group &g)
{
    return g.name == u"ORG";
}

QStringList recordValues(const Group &g, const ContactRecord &r)
{
    QStringList out;
    // The values follow the group's field order, so index k lines up with g.fields[k].
    for (const ContactField f : g.fields)
        out.append(r[f]);
    return out;
}

bool allEmpty(const QStringList &values)
{
    return std::all_of(values.begin(), values.end(), [](const QString &v) { return v.isEmpty(); });
}

// The edited lines with their properties, kept in step.
struct Working {
    Edited &edited;
    QList<VCardProperty> props;

    void insert(qsizetype at, const VCardProperty &p, int origin)
    {
        edited.lines.insert(at, DetailLines::lineOf(p));
        edited.origins.insert(at, origin);
        props.insert(at, p);
    }
    void remove(qsizetype at)
    {
        edited.lines.removeAt(at);
        edited.origins.removeAt(at);
        props.removeAt(at);
    }
    void move(qsizetype from, qsizetype to)
    {
        edited.lines.move(from, to);
        edited.origins.move(from, to);
        props.move(from, to);
    }
};

} // namespace

QSet<int> selected(const QList<VCardProperty> &props)
{
    QSet<int> out;
    for (const Group &g : CardFields::groups()) {
        if (isOrg(g))
            continue;
        const int i = g.select(props);
        if (i >= 0)
            out.insert(i);
    }
    return out;
}

int orgLine(const QList<VCardProperty> &props)
{
    for (const Group &g : CardFields::groups())
        if (isOrg(g))
            return g.select(props);
    return -1;
}

void keep(ContactRecord &record, const QList<VCardProperty> &before, Edited &edited,
          const QSet<QString> &names)
{
    // Working needs parseAll to give one property per edited line, in order.
    Working w{edited, DetailLines::parseAll(edited.lines)};
    for (const Group &g : CardFields::groups()) {
        if (!names.contains(g.name) || isOrg(g))
            continue;
        // was is the place in the old lines the group picked; origins hold old places, so it can
        // be found among the edited lines.
        const int was = g.select(before);
        const QStringList values = recordValues(g, record);
        if (allEmpty(values)) {
            // No card carries a main property the record no longer fills; the first entry left
            // becomes the main one instead of being dropped with it.
            for (int i = g.select(w.props); i >= 0; i = g.select(w.props)) {
                // A line that still comes from the old main property is removed, and select runs
                // again. Any other line picked fills the record; fields past the end of got become
                // empty through value().
                if (was >= 0 && w.edited.origins[i] == was) {
                    w.remove(i);
                    continue;
                }
                const QStringList got = CardFields::settledValues(g, w.props[i]);
                for (std::size_t k = 0; k < g.fields.size(); ++k)
                    record[g.fields[k]] = got.value(qsizetype(k));
                break;
            }
            continue;
        }
        // mainAt is -1 when the old main line was deleted by the edit or there was none.
        qsizetype mainAt = was >= 0 ? w.edited.origins.indexOf(was) : -1;
        if (was < 0) {
            if (g.select(w.props) < 0)
                continue; // the record still gives it alone
            // Written out in front of its kind, as a card made of the record would have it.
            const int front = CardFields::first(w.props, g.name);
            mainAt = front < 0 ? w.props.size() : front;
            // Origin -1 marks the generated line as new.
            w.insert(mainAt, g.generate(record), -1);
        }
        if (mainAt < 0 || g.select(w.props) == mainAt)
            continue;
        const int front = CardFields::first(w.props, g.name);
        // With the main line at place 5 and the first of its name at 2, the main line moves to 2
        // and places 2 to 4 shift down by one.
        if (front >= 0 && front < mainAt) {
            w.move(mainAt, front);
            mainAt = front;
        }
        if (g.select(w.props) == mainAt)
            continue;
        VCardProperty &p = w.props[mainAt];
        // When moving to the front is still not enough, PREF=1 is added. The line is rewritten
        // from the property so the line and the property stay in step.
        p.params.append({QStringLiteral("PREF"), {QStringLiteral("1")}});
        w.edited.lines[mainAt] = DetailLines::lineOf(p);
    }
}

} // namespace MainProperties
