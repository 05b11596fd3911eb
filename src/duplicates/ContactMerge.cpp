// Making several contacts one.
#include "duplicates/ContactMerge.h"

#include "details/ContactDetails.h"
#include "details/DetailLines.h"
#include "search/MatchKeys.h"
#include "storage/IniDocument.h"
#include "trash/ContactTrash.h"

#include <QRegularExpression>
#include <QSet>

namespace ContactMerge {

namespace {

using Kind = Details::Entry::Kind;
using F = ContactField;

// Lists the main fields each row chooses together. The five address fields move as one, so a
// merged address is never mixed from two contacts.
QList<ContactField> fieldsOf(Row row)
{
    switch (row) {
    case Row::Name:
        return {F::Name, F::Surname};
    case Row::Company:
        return {F::Company};
    case Row::Address:
        return {F::Address1, F::Address2, F::Town, F::County, F::PostCode};
    case Row::Email:
        return {F::Email};
    case Row::Phone:
        return {F::Phone};
    case Row::MobilePhone:
        return {F::MobilePhone};
    case Row::Fax:
        return {F::Fax};
    case Row::WebSite:
        return {F::WebSite};
    }
    return {};
}

// Collapses whitespace and folds case, so " Ann  LEE" and "ann lee" compare equal.
QString folded(const QString &text)
{
    return text.simplified().toCaseFolded();
}

// Trims the text, then drops one leading copy of the prefix in any case.
QString withoutPrefix(QString text, QStringView prefix)
{
    text = text.trimmed();
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        text.remove(0, prefix.size());
    return text;
}

// What makes two values of a kind the same: a number's digits (its last ones, as the finder
// compares them), an address in any case, a web address with or without its scheme.
QString keyOf(Kind kind, const QString &value, const QString &town = {},
              const QString &postCode = {})
{
    switch (kind) {
    // Keeps only the digits, and at most the last kPhoneDigits of them. A value with no digits at
    // all keys on its folded text. Every key starts with its kind, so a phone and an e-mail never
    // match.
    case Kind::Phone: {
        QString digits;
        for (const QChar c : value)
            if (c.isDigit())
                digits += c;
        if (digits.size() > MatchKeys::kPhoneDigits)
            digits = digits.right(MatchKeys::kPhoneDigits);
        return QStringLiteral("TEL:") + (digits.isEmpty() ? folded(value) : digits);
    }
    case Kind::Email:
        return QStringLiteral("EMAIL:") + folded(withoutPrefix(value, u"mailto:"));
    case Kind::Web: {
        QString web = folded(value);
        for (const QStringView scheme : {u"https://", u"http://"})
            web = withoutPrefix(web, scheme);
        web = withoutPrefix(web, u"www.");
        while (web.endsWith(u'/'))
            web.chop(1);
        return QStringLiteral("URL:") + web;
    }
    case Kind::Address:
        // Only the first line of the address, the town and the post code without spaces count, so
        // region and country are ignored. For example, "1 High St\nFlat 2", "Leeds", "LS1 4AB"
        // gives "ADR:1 high st|leeds|ls14ab".
        return QStringLiteral("ADR:") + folded(value.section(u'\n', 0, 0)) + u'|' + folded(town) +
               u'|' + folded(postCode).remove(u' ');
    }
    return {};
}

QString keyOf(const Details::Entry &e)
{
    return keyOf(e.kind, e.value, e.town, e.postCode);
}

// The main field of a row as a further entry of its kind, for a value not chosen.
std::optional<Details::Entry> entryOf(const ContactRecord &r, Row row)
{
    // Each row gets a fixed label. An entry is returned even when the field is empty, so callers
    // test it with isEmptyEntry. Name and Company have no entry kind and give nullopt.
    const auto entry = [](Kind kind, const char *label, const QString &value) {
        Details::Entry e;
        e.kind = kind;
        e.label = QString::fromLatin1(label);
        e.value = value.trimmed();
        return e;
    };
    switch (row) {
    case Row::Email:
        return entry(Kind::Email, "other", r[F::Email]);
    case Row::Phone:
        return entry(Kind::Phone, "other", r[F::Phone]);
    case Row::MobilePhone:
        return entry(Kind::Phone, "cell", r[F::MobilePhone]);
    case Row::Fax:
        return entry(Kind::Phone, "fax", r[F::Fax]);
    case Row::WebSite:
        return entry(Kind::Web, "other", r[F::WebSite]);
    case Row::Address: {
        Details::Entry e = entry(Kind::Address, "home", r[F::Address1]);
        // Address2, when not blank, becomes a second line of the value, matching the
        // first-line-only address key.
        if (!r[F::Address2].trimmed().isEmpty())
            e.value += u'\n' + r[F::Address2].trimmed();
        e.town = r[F::Town].trimmed();
        e.region = r[F::County].trimmed();
        e.postCode = r[F::PostCode].trimmed();
        return e;
    }
    case Row::Name:
    case Row::Company:
        break;
    }
    return std::nullopt;
}

// Region and country are not looked at, so an entry holding only those counts as empty.
bool isEmptyEntry(const Details::Entry &e)
{
    return e.value.trimmed().isEmpty() && e.town.isEmpty() && e.postCode.isEmpty();
}

// "itemN" groups in the lines, so that lines brought from another contact get a free one.
int nextItem(const QStringList &lines)
{
    // Gives one more than the highest itemN group number in the lines, in any case, or 1 when
    // there is none. For example, lines with item1. and item3. give 4.
    static const QRegularExpression item(QStringLiteral("^item(\\d+)\\."),
                                         QRegularExpression::CaseInsensitiveOption);
    int next = 1;
    for (const QString &line : lines) {
        const auto m = item.match(line);
        if (m.hasMatch())
            next = std::max(next, m.captured(1).toInt() + 1);
    }
    return next;
}

// Binary values compare as their raw text, other values folded.
QString otherKey(const VCardProperty &p)
{
    return p.name + u':' + (p.isBinary ? p.rawValue : folded(p.value()));
}

// Brings the kept lines no editor fits (messaging, social profiles, related people, a phone's
// own properties) of another contact, each once, with the label lines beside them under a group
// of the merged contact's own.
void takeOthers(const Details::View &from, const QStringList &fromLines, QStringList &lines,
                QSet<QString> &present)
{
    // The parsed properties and the raw lines are indexed by the same other.line. The present set
    // is shared across all members, so a property held by several contacts comes once.
    const QList<VCardProperty> props = DetailLines::parseAll(fromLines);
    for (const Details::Other &other : from.others) {
        if (other.name.isEmpty() || other.line < 0)
            continue; // a line that is no property: nothing to keep of it
        VCardProperty p = props[other.line];
        const QString key = otherKey(p);
        if (present.contains(key))
            continue;
        present.insert(key);
        // An ungrouped line is copied as written. A grouped one is renamed to a fresh itemN, and
        // its X-ABLABEL lines follow under the new name, so they cannot attach to one of the
        // merged contact's own groups. For example, item1.IMPP and item1.X-ABLABEL brought into
        // lines that hold item1 and item2 both become item3.
        if (p.group.isEmpty()) {
            lines.append(fromLines[other.line]);
            continue;
        }
        const QString group = QStringLiteral("item%1").arg(nextItem(lines));
        const QString oldGroup = p.group;
        p.group = group;
        lines.append(DetailLines::lineOf(p));
        for (VCardProperty label : props)
            if (label.name == u"X-ABLABEL" &&
                label.group.compare(oldGroup, Qt::CaseInsensitive) == 0) {
                label.group = group;
                lines.append(DetailLines::lineOf(label));
            }
    }
}

// A contact's notes with their line breaks: the kept NOTE line they were read from, when the
// notes are still what it says; else the notes field, which holds one line.
QString notesOf(const ContactFile &contact)
{
    // Only the first NOTE line is looked at. Its value is used, with its line breaks, when reading
    // it back as the field stores it gives the field unchanged.
    const QString &field = contact.record[F::Notes];
    for (const VCardProperty &p : DetailLines::parseAll(contact.extraLines))
        if (p.name == u"NOTE")
            return IniDocument::readBack(p.value()) == field ? p.value().trimmed()
                                                             : field.trimmed();
    return field.trimmed();
}

// The notes of all, each text once, a blank line between.
QString joinedNotes(const QList<Member> &members, int first)
{
    // Starts from the kept contact's notes. Notes that are empty, or already contained once
    // whitespace is collapsed, are skipped. Notes that contain the whole joined text replace it,
    // and any others are appended after a blank line. For example, "Met at fair", then "Met at
    // fair. Likes tea", then "Owes book" gives "Met at fair. Likes tea\n\nOwes book".
    QString joined = notesOf(members[first].contact);
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QString notes = notesOf(members[i].contact);
        if (i == first || notes.isEmpty() || joined.simplified().contains(notes.simplified()))
            continue;
        if (notes.simplified().contains(joined.simplified())) {
            joined = notes;
            continue;
        }
        joined += joined.isEmpty() ? notes : QStringLiteral("\n\n") + notes;
    }
    return joined;
}

// The joined notes into the lines: the field holds them on one line, the card's NOTE with their
// line breaks, so an export gives them as they were written.
void putNotes(QStringList &lines, const QString &notes)
{
    VCardProperty note;
    note.name = QStringLiteral("NOTE");
    note.components = QStringList{notes};
    note.rawValue = notes;
    const QList<VCardProperty> props = DetailLines::parseAll(lines);
    // The first NOTE line is replaced by the joined notes, or removed when they are empty. With no
    // NOTE line, one is added only for notes with a line break, since the field holds a single
    // line.
    for (qsizetype i = 0; i < props.size(); ++i)
        if (props[i].name == u"NOTE") {
            if (notes.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = DetailLines::lineOf(note);
            return;
        }
    if (notes.contains(u'\n'))
        lines.append(DetailLines::lineOf(note));
}

} // namespace

// These are fixed captions that are not translated.
QString rowCaption(Row row)
{
    switch (row) {
    case Row::Name:
        return QStringLiteral("Name");
    case Row::Company:
        return QStringLiteral("Company");
    case Row::Address:
        return QStringLiteral("Address");
    case Row::Email:
        return QStringLiteral("Email");
    case Row::Phone:
        return QStringLiteral("Phone");
    case Row::MobilePhone:
        return QStringLiteral("Mobile Phone");
    case Row::Fax:
        return QStringLiteral("Fax");
    case Row::WebSite:
        return QStringLiteral("Web Site");
    }
    return {};
}

QString rowText(const ContactFile &contact, Row row)
{
    QStringList parts;
    for (const ContactField f : fieldsOf(row))
        if (!contact.record[f].trimmed().isEmpty())
            parts.append(contact.record[f].trimmed());
    // Joins the non-blank fields, with a space for the name ("Ann Lee") and commas for the others
    // ("1 High St, Leeds, LS1 4AB").
    return parts.join(row == Row::Name ? QStringLiteral(" ") : QStringLiteral(", "));
}

// For each row, picks the member with the highest score. A strict comparison keeps the earliest
// member on a tie. Other rows score by the length of their text. For the name, a name that
// withoutCopyMarks leaves unchanged beats a marked one, and then the count of filled fields plus
// kept lines decides.
Choices preselect(const QList<Member> &members)
{
    Choices choices{};
    for (int r = 0; r < kRowCount; ++r) {
        const Row row = Row(r);
        int best = 0;
        const auto score = [&](int i) {
            const ContactFile &c = members[i].contact;
            if (row != Row::Name)
                return std::pair<qsizetype, qsizetype>(rowText(c, row).size(), 0);
            qsizetype filled = c.extraLines.size();
            for (const QString &value : c.record.values)
                filled += value.trimmed().isEmpty() ? 0 : 1;
            const QString name = rowText(c, row);
            const bool marked = MatchKeys::withoutCopyMarks(name) != name;
            return std::pair<qsizetype, qsizetype>(marked ? 0 : 1, filled);
        };
        for (int i = 1; i < members.size(); ++i)
            if (score(i) > score(best))
                best = i;
        choices[std::size_t(r)] = best;
    }
    return choices;
}

ContactFile merged(const QList<Member> &members, const Choices &choices)
{
    // The member chosen for the name is the base: its record and lines are kept, and each row's
    // fields are overwritten from that row's chosen member.
    const int first = choices[std::size_t(Row::Name)];
    ContactRecord record = members[first].contact.record;
    for (int r = 0; r < kRowCount; ++r)
        for (const ContactField f : fieldsOf(Row(r)))
            record[f] = members[choices[std::size_t(r)]].contact.record[f];
    const QString notes = joinedNotes(members, first);
    record[F::Notes] = IniDocument::readBack(notes);

    // The chosen contact's lines, then what no editor fits from the others.
    QStringList lines = members[first].contact.extraLines;
    // Reads each member's view once. The kept contact's own others seed the set, so takeOthers
    // brings none of them twice.
    QList<Details::View> views;
    for (const Member &m : members)
        views.append(Details::read(m.contact.record, m.contact.extraLines));
    QSet<QString> presentOthers;
    for (const Details::Other &o : views[first].others)
        if (!o.name.isEmpty())
            presentOthers.insert(otherKey(DetailLines::parse(lines[o.line])));
    for (qsizetype i = 0; i < members.size(); ++i)
        if (i != first)
            takeOthers(views[i], members[i].contact.extraLines, lines, presentOthers);

    // The before view is the merged record and lines, which Details::apply compares against the
    // after view. The present set starts with the keys of the main values and the before entries.
    const Details::View before = Details::read(record, lines);
    Details::View after = before;
    QSet<QString> present;
    QSet<QString> chosenElsewhere; // main values taken from a contact other than the kept one
    for (int r = 0; r < kRowCount; ++r)
        if (const auto e = entryOf(record, Row(r)); e && !isEmptyEntry(*e)) {
            present.insert(keyOf(*e));
            if (choices[std::size_t(r)] != first)
                chosenElsewhere.insert(keyOf(*e));
        }
    // A further line of the kept contact holding what is now its main value would give it twice.
    after.entries.removeIf(
        [&](const Details::Entry &e) { return chosenElsewhere.contains(keyOf(e)); });
    for (const Details::Entry &e : before.entries)
        present.insert(keyOf(e));
    // Adds an entry unless it is empty or already present. The line is set to -1, which is what
    // editedView treats as an added row.
    const auto add = [&](Details::Entry e) {
        if (isEmptyEntry(e) || present.contains(keyOf(e)))
            return;
        present.insert(keyOf(e));
        e.line = -1;
        after.entries.append(e);
    };
    // Each member's main values not chosen, the kept one's included, become further entries. From
    // the other members, entries and new groups are added, and the photo, dates and single fields
    // are filled only where still empty, so an earlier member wins.
    for (qsizetype i = 0; i < members.size(); ++i) {
        for (int r = 0; r < kRowCount; ++r)
            if (const auto e = entryOf(members[i].contact.record, Row(r)))
                add(*e);
        if (i == first)
            continue;
        const Details::View &v = views[i];
        for (const Details::Entry &e : v.entries)
            add(e);
        for (const QString &g : v.groups)
            if (!after.groups.contains(g))
                after.groups.append(g);
        if (after.photo.isEmpty())
            after.photo = v.photo;
        if (!after.birthday.isValid())
            after.birthday = v.birthday;
        if (!after.anniversary.isValid())
            after.anniversary = v.anniversary;
        const auto fill = [](QString &mine, const QString &theirs) {
            if (mine.trimmed().isEmpty())
                mine = theirs;
        };
        fill(after.nickname, v.nickname);
        fill(after.title, v.title);
        fill(after.role, v.role);
        fill(after.department, v.department);
    }
    // The notes go into the lines after the details are applied.
    Details::Applied applied = Details::apply(record, lines, before, after);
    putNotes(applied.lines, notes);
    return {applied.record, applied.lines};
}

// The stored contact keeps its name. Every other row takes the card's value only where the stored
// row is empty and the card's is not. The rest of the card, such as further entries and groups,
// joins as in any merge.
ContactFile cardIntoStored(const ContactFile &stored, const ContactFile &card)
{
    const QList<Member> members = {{QString(), stored, {}}, {QString(), card, {}}};
    Choices choices{};
    for (int r = 0; r < kRowCount; ++r) {
        const bool fill = r != int(Row::Name) && rowText(stored, Row(r)).isEmpty() &&
                          !rowText(card, Row(r)).isEmpty();
        choices[std::size_t(r)] = fill ? 1 : 0;
    }
    return merged(members, choices);
}

// Stops at the first file not found and returns an empty list. The error, when asked for, gives
// the refusal reason or says the file is no longer there. Each digest is kept for the check in
// apply.
QList<Member> read(const ContactStore &store, const QStringList &fileNames, QString *error)
{
    QList<Member> members;
    for (const QString &fileName : fileNames) {
        const ContactLookup found = store.lookupWhole(fileName);
        if (!found.found()) {
            if (error)
                *error = found.refused()
                             ? QStringLiteral("%1 cannot be read: %2").arg(fileName, found.reason)
                             : QStringLiteral("%1 is no longer there.").arg(fileName);
            return {};
        }
        members.append({fileName, found.contact(), found.digest});
    }
    return members;
}

// The kept member is the one chosen for the name. Every file is checked against its digest before
// anything is written, and one mismatch returns Changed with nothing done. The kept file is
// written only over the digest it was read with. The other files are then trashed. A file already
// gone is passed over silently, and any other failure is listed but does not undo the write.
Outcome apply(const ContactTrash &trash, const QList<Member> &members, const Choices &choices)
{
    Outcome out;
    const ContactStore &store = trash.store();
    const Member &kept = members[choices[std::size_t(Row::Name)]];
    out.fileName = kept.fileName;
    // Every file as read, or nothing is done: a merge of what the user did not see loses it.
    for (const Member &m : members) {
        if (store.lookupWhole(m.fileName).digest != m.digest) {
            out.result = {
                StoreResult::Status::Changed,
                QStringLiteral("%1 was changed elsewhere since it was read.").arg(m.fileName)};
            return out;
        }
    }
    out.result = store.withWhy(ContactStore::Why::Merge)
                     .writeWhole(kept.fileName, merged(members, choices), kept.digest);
    if (!out.result.ok())
        return out;
    out.before = kept.digest;
    out.after = store.lookupWhole(kept.fileName).digest;
    for (const Member &m : members) {
        if (&m == &kept)
            continue;
        QString id;
        const StoreResult moved = trash.trash(m.fileName, ContactTrash::Why::Merged, m.digest, &id);
        if (moved.status == StoreResult::Status::Done)
            out.trashed.append(id);
        else if (moved.status != StoreResult::Status::AlreadyGone)
            out.notTrashed.append(QStringLiteral("%1: %2").arg(m.fileName, moved.reason));
    }
    return out;
}

} // namespace ContactMerge
