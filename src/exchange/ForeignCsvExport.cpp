/*
 * Builds the header and the rows of the Google (newer and older) and Outlook contact CSV layouts
 * from a card, and converts dates between the card's form and these layouts' forms. row() first
 * fills the name, nickname, birthday, notes and phonetic columns into a map from column name to
 * text. It then passes the same map to googleRow or outlookRow for the remaining columns. Most
 * single-value columns are written only while still absent, so the first property of a kind wins.
 * The row is read off the map in header() order, so a column the map holds but the header lacks is
 * dropped, and a header column nothing filled gives an empty cell.
 */
#include "exchange/ForeignCsvExport.h"

#include "exchange/CardDate.h"
#include "exchange/Csv.h"

#include <QHash>
#include <QRegularExpression>

namespace ForeignCsvExport {

namespace {

using Cells = QHash<QString, QString>;

// How many of each numbered Google column a row has; values of one label share a cell, and
// what finds no free column joins the last one.
constexpr int kEmails = 4;
constexpr int kPhones = 5;
constexpr int kAddresses = 3;
constexpr int kWebsites = 3;
constexpr int kEvents = 2;
constexpr int kRelations = 3;
constexpr int kIms = 2;

// Joins values that share one cell; it also joins a card's nicknames and Google's list of labels.
const QString kSeparator = QStringLiteral(" ::: ");

// ADR's components in order: part i takes components[i], so PO Box is component 0 and Country is
// component 6. header() lists each address slot's columns in this same order.
const QStringList kAddressParts{QStringLiteral("PO Box"), QStringLiteral("Extended Address"),
                                QStringLiteral("Street"), QStringLiteral("City"),
                                QStringLiteral("Region"), QStringLiteral("Postal Code"),
                                QStringLiteral("Country")};

// Only Outlook is told apart, so both Google layouts follow the Google rules here.
bool isGoogle(Layout layout)
{
    return layout != Layout::Outlook;
}

// Google names the label column "Label" now, "Type" in its older layout.
QString labelWord(Layout layout)
{
    return layout == Layout::Google ? QStringLiteral("Label") : QStringLiteral("Type");
}

// numbered("Phone", 2, "Value") gives "Phone 2 - Value". Both the header and Slots build their
// names through this call, so the texts always match.
QString numbered(const char *kind, int n, const QString &part)
{
    return QStringLiteral("%1 %2 - %3").arg(QLatin1String(kind)).arg(n).arg(part);
}

// For each slot, its label column comes first, then one column per part. Phone with count 5 and
// parts {Value} gives ten columns, from "Phone 1 - Label" to "Phone 5 - Value".
QStringList numberedColumns(Layout layout, const char *kind, int count, const QStringList &parts)
{
    QStringList out;
    for (int n = 1; n <= count; ++n) {
        out.append(numbered(kind, n, labelWord(layout)));
        for (const QString &part : parts)
            out.append(numbered(kind, n, part));
    }
    return out;
}

// A property in group "item1" takes its label from the X-ABLABEL of the same group, the group
// matched without case. A property with no group has no label.
QString labelOf(const VCard &card, const VCardProperty &p)
{
    if (p.group.isEmpty())
        return {};
    for (const VCardProperty &other : card.properties)
        if (other.name == u"X-ABLABEL" && other.group.compare(p.group, Qt::CaseInsensitive) == 0)
            return other.value();
    return {};
}

// Only the first character changes, so callers lower-case the word first: "WORK" becomes "work",
// then "Work".
QString capitalised(QString word)
{
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

// The label Google gives a value of the property: its own one, else the one its types name
// ("Work Fax", "Mobile"), else "Other"; "* " marks the preferred one.
QString googleLabel(const VCard &card, const VCardProperty &p)
{
    QString label = labelOf(card, p);
    if (label.isEmpty()) {
        QStringList words;
        // RELATED turns every type it has into a word; other properties look only at HOME and
        // WORK, in that order. So TEL;TYPE=WORK,FAX gives "Work" at this point.
        const QStringList known = p.name == u"RELATED"
                                      ? p.types()
                                      : QStringList{QStringLiteral("HOME"), QStringLiteral("WORK")};
        for (const QString &t : known)
            if (p.hasType(t) && t != u"PREF" && t != u"VOICE" && t != u"INTERNET")
                words.append(capitalised(t.toLower()));
        // CELL and PAGER replace the words, while FAX is added to them: HOME,CELL gives "Mobile",
        // HOME,FAX gives "Home Fax", and a bare FAX gives "Fax".
        if (p.name == u"TEL") {
            if (p.hasType(QStringLiteral("CELL")))
                words = {QStringLiteral("Mobile")};
            else if (p.hasType(QStringLiteral("FAX")))
                words.append(QStringLiteral("Fax"));
            else if (p.hasType(QStringLiteral("PAGER")))
                words = {QStringLiteral("Pager")};
        }
        label = words.isEmpty() ? QStringLiteral("Other") : words.join(u' ');
    }
    // The mark is part of the label text, so a preferred value and a plain value of the same kind
    // end up in different slots.
    return p.isPreferred() ? QStringLiteral("* ") + label : label;
}

// Numbered slots of one kind: each label its own slot, values of a label in one cell.
class Slots {
public:
    Slots(Cells &cells, Layout layout, const char *kind, int count)
        : m_cells(cells), m_layout(layout), m_kind(kind), m_count(count)
    {}

    // The slot for the label: the one that has it, else a new one, else the last.
    int slotFor(const QString &label, bool shared = true)
    {
        // Looks for a used slot whose label cell equals the label exactly, "* " mark included.
        if (shared)
            for (int n = 1; n <= m_used; ++n)
                if (m_cells.value(numbered(m_kind, n, labelWord(m_layout))) == label)
                    return n;
        // When every slot is used, the last slot takes the value whatever its label, and its label
        // cell keeps the label written first.
        if (m_used == m_count)
            return m_count;
        ++m_used;
        // The label goes straight into the row's map, where it serves both as the slot's key for
        // later lookups and as the written Label or Type cell.
        m_cells.insert(numbered(m_kind, m_used, labelWord(m_layout)), label);
        return m_used;
    }
    void add(int n, const QString &part, const QString &value)
    {
        QString &cell = m_cells[numbered(m_kind, n, part)];
        // A later value is joined to the earlier one: "a@x" then "b@x" gives "a@x ::: b@x".
        cell = cell.isEmpty() ? value : cell + kSeparator + value;
    }
    int used() const { return m_used; }

private:
    Cells &m_cells;
    Layout m_layout;
    const char *m_kind;
    int m_count;
    int m_used = 0;
};

QString telNumber(const VCardProperty &p)
{
    const QString v = p.value();
    // A 4.0 TEL may hold a tel: URI, whose scheme is cut off; any other text passes unchanged.
    return v.startsWith(u"tel:", Qt::CaseInsensitive) ? v.sliced(4) : v;
}

QString genderText(const VCardProperty &p)
{
    // GENDER's first component is the sex letter and its second is free text. M and F become
    // words; any other letter gives the text, which is empty when there is none.
    const QString sex = p.components.value(0).toUpper();
    if (sex == u"M")
        return QStringLiteral("Male");
    if (sex == u"F")
        return QStringLiteral("Female");
    return p.components.value(1);
}

// A column of one value takes the first property's: the one the window's field shows.
void keepFirst(Cells &cells, const QString &column, const QString &value)
{
    // Unlike Slots::add, this drops a later value instead of joining it, and it also stores an
    // empty value, which then blocks the column.
    if (!cells.contains(column))
        cells.insert(column, value);
}

void googleRow(Layout layout, const VCard &card, Cells &cells)
{
    // Every Slots object writes into the same map as row()'s name columns. They are made for each
    // call, so each card's slot counts start at zero.
    Slots mail(cells, layout, "E-mail", kEmails);
    Slots phone(cells, layout, "Phone", kPhones);
    Slots address(cells, layout, "Address", kAddresses);
    Slots web(cells, layout, "Website", kWebsites);
    Slots event(cells, layout, "Event", kEvents);
    Slots relation(cells, layout, "Relation", kRelations);
    Slots im(cells, layout, "IM", kIms);
    const bool older = layout == Layout::GoogleOlder;
    // Google puts every contact of its own in "myContacts".
    QStringList labels{QStringLiteral("* myContacts")};
    for (const VCardProperty &p : card.properties) {
        const QString &name = p.name;
        const QString label = googleLabel(card, p);
        if (name == u"EMAIL") {
            mail.add(mail.slotFor(label), QStringLiteral("Value"), p.value());
        } else if (name == u"TEL") {
            phone.add(phone.slotFor(label), QStringLiteral("Value"), telNumber(p));
        } else if (name == u"ADR" && address.used() < kAddresses) {
            // Parts of several addresses in one cell would not line up again: one each.
            const int n = address.slotFor(label, false);
            for (qsizetype i = 0; i < kAddressParts.size(); ++i)
                address.add(n, kAddressParts[i], p.components.value(i));
        } else if (name == u"URL") {
            web.add(web.slotFor(label), QStringLiteral("Value"), p.value());
        } else if (name == u"ANNIVERSARY" || name == u"X-ABDATE") {
            // ANNIVERSARY always takes the "Anniversary" label; an X-ABDATE keeps the label
            // googleLabel gave it, such as its group's X-ABLABEL.
            const QString l = name == u"ANNIVERSARY" ? QStringLiteral("Anniversary") : label;
            event.add(event.slotFor(l), QStringLiteral("Value"), dateText(layout, p));
        } else if (name == u"RELATED") {
            relation.add(relation.slotFor(label), QStringLiteral("Value"), p.value());
        } else if (name == u"IMPP") {
            // Each messaging address gets its own slot so that its Service cell belongs to it.
            // Only the first value of the first service parameter is kept.
            const int n = im.slotFor(label, false);
            im.add(n, QStringLiteral("Value"), p.value());
            for (const VCardParam &param : p.params)
                if (param.name == u"X-SERVICE-TYPE" && !param.values.isEmpty())
                    keepFirst(cells, numbered("IM", n, QStringLiteral("Service")), param.values[0]);
        } else if (name == u"CATEGORIES") {
            // Categories follow "* myContacts" and are joined into the one labels cell after the
            // loop.
            labels += p.components;
        } else if (name == u"ORG") {
            // The older layout numbers its single organisation: "Organization 1 - Name" rather
            // than "Organization Name".
            const QString org =
                older ? QStringLiteral("Organization 1 - ") : QStringLiteral("Organization ");
            keepFirst(cells, org + QStringLiteral("Name"), p.components.value(0));
            keepFirst(cells, org + QStringLiteral("Department"), p.components.value(1));
        } else if (name == u"TITLE") {
            keepFirst(cells,
                      older ? QStringLiteral("Organization 1 - Title")
                            : QStringLiteral("Organization Title"),
                      p.value());
        } else if (name == u"ROLE" && older) {
            // The newer header has no Job Description or Gender column, so ROLE and GENDER are
            // written only for the older layout.
            keepFirst(cells, QStringLiteral("Organization 1 - Job Description"), p.value());
        } else if (name == u"GENDER" && older) {
            keepFirst(cells, QStringLiteral("Gender"), genderText(p));
        } else if (name == u"PHOTO" && !p.isBinary) {
            // Only a photo given as text, such as a URI, reaches the column; a binary photo is
            // skipped.
            keepFirst(cells, QStringLiteral("Photo"), p.value());
        }
    }
    // Written after the loop because CATEGORIES anywhere on the card feed it. A card with no
    // categories still gets "* myContacts".
    keepFirst(cells, older ? QStringLiteral("Group Membership") : QStringLiteral("Labels"),
              labels.join(kSeparator));
}

void outlookAddress(Cells &cells, const VCardProperty &p)
{
    // WORK is tested before HOME, so an address typed both WORK and HOME counts as Business.
    const char *place = p.hasType(QStringLiteral("WORK"))   ? "Business"
                        : p.hasType(QStringLiteral("HOME")) ? "Home"
                                                            : "Other";
    QString prefix = QString::fromLatin1(place);
    // If its place is taken, the address moves to Other. A Street or City cell counts as taken
    // even when empty, because keepFirst stores empty values.
    if (cells.contains(prefix + QStringLiteral(" Street")) ||
        cells.contains(prefix + QStringLiteral(" City")))
        prefix = QStringLiteral("Other");
    if (cells.contains(prefix + QStringLiteral(" Street")) ||
        cells.contains(prefix + QStringLiteral(" City")))
        return; // Outlook has three addresses, one of each kind
    // The street component's lines spread over three columns: "a\nb\nc\nd" gives "a", "b" and "c,
    // d", and a one-line street leaves Street 2 and Street 3 empty.
    QStringList street = p.components.value(2).split(u'\n');
    const QStringList first = street.mid(0, 2);
    keepFirst(cells, prefix + QStringLiteral(" Street"), first.value(0));
    keepFirst(cells, prefix + QStringLiteral(" Street 2"), first.value(1));
    keepFirst(cells, prefix + QStringLiteral(" Street 3"),
              street.mid(2).join(QStringLiteral(", ")));
    keepFirst(cells, prefix + QStringLiteral(" Address PO Box"), p.components.value(0));
    keepFirst(cells, prefix + QStringLiteral(" City"), p.components.value(3));
    keepFirst(cells, prefix + QStringLiteral(" State"), p.components.value(4));
    keepFirst(cells, prefix + QStringLiteral(" Postal Code"), p.components.value(5));
    keepFirst(cells, prefix + QStringLiteral(" Country/Region"), p.components.value(6));
}

// The columns a phone of these types may go in, in the order tried.
QStringList outlookPhoneColumns(const VCardProperty &p)
{
    const auto is = [&p](const char *type) {
        return p.hasType(QString::fromLatin1(type));
    };
    // Only the first matching kind counts, so a phone typed CELL and FAX goes to Mobile Phone.
    if (is("CELL"))
        return {"Mobile Phone"};
    if (is("FAX"))
        return {is("HOME") ? "Home Fax" : is("WORK") ? "Business Fax" : "Other Fax"};
    if (is("PAGER"))
        return {"Pager"};
    if (is("CAR"))
        return {"Car Phone"};
    // Home and work phones have spare columns. outlookRow takes the first column not yet filled
    // and drops the phone when all of them are filled.
    if (is("HOME"))
        return {"Home Phone", "Home Phone 2"};
    if (is("WORK"))
        return {"Business Phone", "Business Phone 2", "Company Main Phone"};
    return {"Other Phone"};
}

bool isOtherPhone(const VCardProperty &p)
{
    // Every TEL except mobile and fax may be the primary phone, so a pager or car phone can take
    // that place.
    return p.name == u"TEL" && !p.hasType(QStringLiteral("CELL")) &&
           !p.hasType(QStringLiteral("FAX"));
}

// The phone the window shows as Phone: the preferred other one, else the first other one.
const VCardProperty *mainPhone(const VCard &card)
{
    // A pointer into card.properties, which outlookRow compares by address to skip that one
    // property.
    const VCardProperty *first = nullptr;
    for (const VCardProperty &p : card.properties) {
        if (!isOtherPhone(p))
            continue;
        if (p.isPreferred())
            return &p;
        if (!first)
            first = &p;
    }
    return first;
}

void outlookRow(const VCard &card, Cells &cells)
{
    QStringList mails;
    QStringList categories;
    // Outlook's primary phone is read first, so it stays the one the window shows.
    const VCardProperty *primary = mainPhone(card);
    if (primary)
        keepFirst(cells, QStringLiteral("Primary Phone"), telNumber(*primary));
    for (const VCardProperty &p : card.properties) {
        const QString &name = p.name;
        // Skipped so the primary phone does not also fill a Home or Business column.
        if (&p == primary)
            continue;
        if (name == u"EMAIL") {
            // The preferred one first: the one the window shows.
            if (p.isPreferred())
                mails.prepend(p.value());
            else
                mails.append(p.value());
        } else if (name == u"TEL") {
            // Here contains() lets a filled column pass the phone on to the next one; keepFirst
            // alone would drop it at the first filled column.
            for (const QString &column : outlookPhoneColumns(p))
                if (!cells.contains(column)) {
                    keepFirst(cells, column, telNumber(p));
                    break;
                }
        } else if (name == u"ADR") {
            outlookAddress(cells, p);
        } else if (name == u"URL" && !cells.contains(QStringLiteral("Web Page"))) {
            keepFirst(cells, QStringLiteral("Web Page"), p.value());
        } else if (name == u"ANNIVERSARY") {
            keepFirst(cells, QStringLiteral("Anniversary"), dateText(Layout::Outlook, p));
        } else if (name == u"CATEGORIES") {
            categories += p.components;
        } else if (name == u"ORG") {
            keepFirst(cells, QStringLiteral("Company"), p.components.value(0));
            keepFirst(cells, QStringLiteral("Department"), p.components.value(1));
        } else if (name == u"TITLE") {
            keepFirst(cells, QStringLiteral("Job Title"), p.value());
        } else if (name == u"ROLE") {
            keepFirst(cells, QStringLiteral("Profession"), p.value());
        } else if (name == u"GENDER") {
            keepFirst(cells, QStringLiteral("Gender"), genderText(p));
        } else if (name == u"RELATED") {
            // Spouse and Children come from the property's types. Other relations come only from
            // the X-ABLABEL text, matched exactly and with case. Any other relation is left out.
            const QString label = labelOf(card, p);
            const QString column = p.hasType(QStringLiteral("SPOUSE"))  ? QStringLiteral("Spouse")
                                   : p.hasType(QStringLiteral("CHILD")) ? QStringLiteral("Children")
                                   : label == u"Manager"     ? QStringLiteral("Manager's Name")
                                   : label == u"Assistant"   ? QStringLiteral("Assistant's Name")
                                   : label == u"Referred by" ? QStringLiteral("Referred By")
                                                             : QString();
            if (!column.isEmpty() && !cells.contains(column))
                keepFirst(cells, column, p.value());
        }
    }
    // Preferred addresses were put first; when several are preferred, the later one comes first
    // because each is prepended. Addresses past the third are dropped.
    const char *mailColumns[] = {"E-mail Address", "E-mail 2 Address", "E-mail 3 Address"};
    for (qsizetype i = 0; i < mails.size() && i < 3; ++i)
        keepFirst(cells, QString::fromLatin1(mailColumns[i]), mails[i]);
    // Outlook's categories are joined by ";", not by Google's " ::: ".
    keepFirst(cells, QStringLiteral("Categories"), categories.join(u';'));
}

} // namespace

QStringList header(Layout layout)
{
    switch (layout) {
    case Layout::Google:
        // row() reads its cells in this order, so a column added here stays empty unless a writer
        // fills a column of exactly that name.
        return QStringList{"First Name",
                           "Middle Name",
                           "Last Name",
                           "Phonetic First Name",
                           "Phonetic Middle Name",
                           "Phonetic Last Name",
                           "Name Prefix",
                           "Name Suffix",
                           "Nickname",
                           "Organization Name",
                           "Organization Title",
                           "Organization Department",
                           "Birthday",
                           "Notes",
                           "Photo",
                           "Labels"} +
               numberedColumns(layout, "E-mail", kEmails, {"Value"}) +
               numberedColumns(layout, "Phone", kPhones, {"Value"}) +
               numberedColumns(layout, "Address", kAddresses, kAddressParts) +
               numberedColumns(layout, "Website", kWebsites, {"Value"}) +
               numberedColumns(layout, "Event", kEvents, {"Value"}) +
               numberedColumns(layout, "Relation", kRelations, {"Value"}) +
               numberedColumns(layout, "IM", kIms, {"Service", "Value"});
    case Layout::GoogleOlder:
        // The older layout places its organisation columns between the addresses and the web
        // sites.
        return QStringList{"Name",
                           "Given Name",
                           "Additional Name",
                           "Family Name",
                           "Given Name Yomi",
                           "Additional Name Yomi",
                           "Family Name Yomi",
                           "Name Prefix",
                           "Name Suffix",
                           "Nickname",
                           "Birthday",
                           "Gender",
                           "Notes",
                           "Photo",
                           "Group Membership"} +
               numberedColumns(layout, "E-mail", kEmails, {"Value"}) +
               numberedColumns(layout, "Phone", kPhones, {"Value"}) +
               numberedColumns(layout, "Address", kAddresses, kAddressParts) +
               QStringList{"Organization 1 - Type", "Organization 1 - Name",
                           "Organization 1 - Title", "Organization 1 - Department",
                           "Organization 1 - Job Description"} +
               numberedColumns(layout, "Website", kWebsites, {"Value"}) +
               numberedColumns(layout, "Event", kEvents, {"Value"}) +
               numberedColumns(layout, "Relation", kRelations, {"Value"}) +
               numberedColumns(layout, "IM", kIms, {"Service", "Value"});
    case Layout::Outlook: {
        QStringList out{"Title",    "First Name", "Middle Name", "Last Name", "Suffix",
                        "Nickname", "Company",    "Department",  "Job Title", "Profession"};
        // Three places times eight parts gives "Business Street" through "Other Country/Region",
        // the same names outlookAddress builds from its prefix.
        for (const char *place : {"Business", "Home", "Other"})
            for (const char *part : {"Street", "Street 2", "Street 3", "Address PO Box", "City",
                                     "State", "Postal Code", "Country/Region"})
                out.append(QStringLiteral("%1 %2").arg(QLatin1String(place), QLatin1String(part)));
        return out + QStringList{"Primary Phone",    "Home Phone",       "Home Phone 2",
                                 "Business Phone",   "Business Phone 2", "Company Main Phone",
                                 "Mobile Phone",     "Car Phone",        "Pager",
                                 "Business Fax",     "Home Fax",         "Other Fax",
                                 "Other Phone",      "E-mail Address",   "E-mail 2 Address",
                                 "E-mail 3 Address", "Web Page",         "Birthday",
                                 "Anniversary",      "Categories",       "Notes",
                                 "Spouse",           "Children",         "Manager's Name",
                                 "Assistant's Name", "Referred By",      "Gender"};
    }
    }
    // Reached only for a value outside the three layouts.
    return {};
}

QStringList row(Layout layout, const VCard &card)
{
    Cells cells;
    const auto once = [&cells](const QString &column, const QString &value) {
        if (!cells.contains(column))
            cells.insert(column, value);
    };
    const bool google = layout == Layout::Google;
    const bool older = layout == Layout::GoogleOlder;
    for (const VCardProperty &p : card.properties) {
        if (p.name == u"N") {
            const QStringList n = p.components;
            // N's components are family, given, additional, prefix and suffix, so index 1 is the
            // first name and index 0 the last.
            once(google ? "First Name" : older ? "Given Name" : "First Name", n.value(1));
            once(google ? "Middle Name" : older ? "Additional Name" : "Middle Name", n.value(2));
            once(google ? "Last Name" : older ? "Family Name" : "Last Name", n.value(0));
            // Outlook calls the name prefix "Title", which is why TITLE itself goes to "Job
            // Title".
            once(isGoogle(layout) ? "Name Prefix" : "Title", n.value(3));
            once(isGoogle(layout) ? "Name Suffix" : "Suffix", n.value(4));
        } else if (p.name == u"FN" && older) {
            // Only the older header has a "Name" column for the formatted name.
            once(QStringLiteral("Name"), p.value());
        } else if (p.name == u"NICKNAME") {
            once(QStringLiteral("Nickname"), p.components.join(kSeparator));
        } else if (p.name == u"BDAY") {
            once(QStringLiteral("Birthday"), dateText(layout, p));
        } else if (p.name == u"NOTE") {
            once(QStringLiteral("Notes"), p.value());
        } else if (p.name.startsWith(u"X-PHONETIC-") && isGoogle(layout)) {
            // X-PHONETIC-FIRST-NAME gives "First": the 11-character prefix is cut off, and the
            // text up to the next hyphen is kept. The older layout maps First to Given and Last to
            // Family, and anything else to Additional.
            const QString part = capitalised(p.name.sliced(11).section(u'-', 0, 0).toLower());
            once(google ? QStringLiteral("Phonetic %1 Name").arg(part)
                        : QStringLiteral("%1 Name Yomi")
                              .arg(part == u"First"  ? QStringLiteral("Given")
                                   : part == u"Last" ? QStringLiteral("Family")
                                                     : QStringLiteral("Additional")),
                 p.value());
        }
    }
    // Runs after the shared loop, so the shared columns are already in the map and the layout
    // writers cannot replace them.
    if (isGoogle(layout))
        googleRow(layout, card, cells);
    else
        outlookRow(card, cells);
    // As in this program's own layout: a cell a spreadsheet would run is quoted as text.
    QStringList out;
    for (const QString &column : header(layout))
        out.append(Csv::guardFormula(cells.value(column)));
    return out;
}

QString dateText(Layout layout, const VCardProperty &date)
{
    // A value with a time part ('T') or one CardDate cannot read goes out as it stands.
    const CardDate d = CardDate::of(date);
    if (!d.isValid() || date.value().contains(u'T'))
        return date.value();
    // Only Outlook with a year gets M/D/YYYY, unpadded: March 15th 1985 gives "3/15/1985". A date
    // without a year falls through to the V3 form.
    if (layout == Layout::Outlook && d.hasYear())
        return QStringLiteral("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year);
    return d.text(CardDate::Form::V3);
}

QString cardDate(const QString &csvDate)
{
    // Month and day of one or two digits and a four-digit year, matched against the whole trimmed
    // text.
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = us.match(csvDate.trimmed());
    if (!m.hasMatch())
        return csvDate;
    // Reordered into zero-padded year-month-day form, so "3/5/1985" becomes "1985-03-05". The
    // first number is read as the month; if CardDate rejects the result, the input is returned
    // unchanged.
    const CardDate d = CardDate::parse(QStringLiteral("%1-%2-%3")
                                           .arg(m.captured(3))
                                           .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
                                           .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0')));
    return d.isValid() ? d.text() : csvDate;
}

} // namespace ForeignCsvExport
