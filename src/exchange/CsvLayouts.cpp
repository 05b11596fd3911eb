/*
 * Turns rows of address-book CSV exports into vCard 4.0 cards, for two styles of columns: fixed
 * names such as "Home Street" and numbered groups such as "Phone 2 - Value". ForeignCsvLayout
 * indexes the header by trimmed, case-folded name and finds the highest group number; card()
 * passes one row through the section functions, which ask for cells by name through Cells, and
 * each ask marks the column read. CardBuilder collects the properties, turning labels into TYPE
 * and PREF parameters, or into an item group with an X-ABLABEL when a label names something no
 * type covers. unkeptColumns then lists columns that held values no rule reads.
 */
#include "exchange/CsvLayouts.h"

#include "exchange/Csv.h"
#include "exchange/ForeignCsvExport.h"

#include <QRegularExpression>

namespace {

QString key(QStringView header)
{
    // Trimmed and case-folded, so " E-mail Address" and "e-mail address" find the same column.
    return header.trimmed().toString().toCaseFolded();
}

// Values Outlook writes into every row that say nothing.
bool saysNothing(QStringView header, const QString &value)
{
    static const QHash<QString, QString> kDefaults{
        {QStringLiteral("priority"), QStringLiteral("Normal")},
        {QStringLiteral("sensitivity"), QStringLiteral("Normal")},
        {QStringLiteral("private"), QStringLiteral("False")},
        {QStringLiteral("gender"), QStringLiteral("Unspecified")},
        {QStringLiteral("birthday"), QStringLiteral("0/0/00")},
        {QStringLiteral("anniversary"), QStringLiteral("0/0/00")},
    };
    // A value counts as nothing when blank, or when it equals the default of its own header:
    // "Normal" clears a Priority cell but not a Notes cell.
    const auto it = kDefaults.constFind(key(header));
    return value.trimmed().isEmpty() || (it != kDefaults.cend() && value.trimmed() == *it);
}

VCardProperty property(const QString &name, const QStringList &components,
                       const QList<VCardParam> &params = {})
{
    VCardProperty p;
    p.name = name;
    p.params = params;
    p.components = components;
    p.rawValue = components.join(u';');
    return p;
}

// A label of another address book ("* Home", "Work Fax", "Skype"): the vCard types it names, and
// itself when it names none of them. Google marks the primary value with "* ".
struct Label {
    QStringList types;
    bool preferred = false;
    QString kept;
};

// A word a label may hold, and the vCard type it stands for.
struct LabelWord {
    QRegularExpression word;
    QString type;
};

QList<LabelWord> labelWords(const QList<std::pair<const char *, const char *>> &pairs)
{
    QList<LabelWord> out;
    // Each word is matched whole and without case: "home" finds "Home" in "Home Fax" but not in
    // "Homestead".
    for (const auto &[word, type] : pairs)
        out.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                       QRegularExpression::CaseInsensitiveOption),
                    QString::fromLatin1(type)});
    return out;
}

// known: the words this property's types may be named by.
Label readLabel(QString text, const QList<LabelWord> &known)
{
    Label label;
    text = text.trimmed();
    if (text.startsWith(u'*')) {
        label.preferred = true;
        text = text.sliced(1).trimmed();
    }
    // "Other" and an empty label name no type and keep no text.
    if (text.isEmpty() || text.compare(u"other", Qt::CaseInsensitive) == 0)
        return label;
    QString rest = text;
    // Words are tried in list order and each match is removed from the rest, so the order of the
    // list decides which type a word is read as first.
    for (const LabelWord &w : known) {
        if (rest.contains(w.word)) {
            label.types.append(w.type);
            rest.remove(w.word);
        }
    }
    // Any word left over keeps the whole label as text and drops the types found: "Work Fax" gives
    // work and fax, "Work Skype" gives only the text "Work Skype", the preferred mark still kept.
    if (!rest.trimmed().isEmpty())
        label = {{}, label.preferred, text};
    return label;
}

const QList<LabelWord> &places()
{
    static const QList<LabelWord> words = labelWords({{"home", "home"}, {"work", "work"}});
    return words;
}

const QList<LabelWord> &phoneWords()
{
    static const QList<LabelWord> words = labelWords({{"mobile", "cell"},
                                                      {"cell", "cell"},
                                                      {"home", "home"},
                                                      {"work", "work"},
                                                      {"fax", "fax"},
                                                      {"pager", "pager"}});
    return words;
}

const QList<LabelWord> &relationWords()
{
    // Each relation word stands for a type of the same name.
    static const QList<LabelWord> words = [] {
        QList<std::pair<const char *, const char *>> pairs;
        for (const char *t : {"contact",   "acquaintance", "friend",   "met",   "co-worker",
                              "colleague", "co-resident",  "neighbor", "child", "parent",
                              "sibling",   "spouse",       "kin",      "muse",  "crush",
                              "date",      "sweetheart",   "me",       "agent", "emergency"})
            pairs.append(std::pair<const char *, const char *>{t, t});
        return labelWords(pairs);
    }();
    return words;
}

} // namespace

// One row's cells by their column's name; every name asked for counts as read.
class Cells {
public:
    // The layout is held by non-const reference so that the const lookups can still mark columns
    // read.
    Cells(ForeignCsvLayout &layout, const QStringList &row) : m_layout(layout), m_row(row) {}

    QString operator()(const QString &header) const
    {
        // A column the header lacks gives an empty text and marks nothing.
        const qsizetype at = m_layout.column(header);
        if (at < 0)
            return {};
        // Marked before the row is looked at, so a short row, or the empty one the constructor
        // passes, still counts the column as read.
        m_layout.m_read.setBit(at);
        // The guard quote of an export is taken off before the value is compared with the column's
        // default.
        const QString value = Csv::unguardFormula(m_row.value(at));
        return saysNothing(header, value) ? QString() : value;
    }
    // The first of the columns that holds something.
    QString first(const QStringList &headers) const
    {
        // Every header is asked, even after a value is found, so all the alternatives count as
        // read; the first non-empty value is returned.
        QString found;
        for (const QString &h : headers) {
            const QString v = (*this)(h);
            if (found.isEmpty())
                found = v;
        }
        return found;
    }
    // The values of a Google cell ("a ::: b").
    QStringList values(const QString &header) const
    {
        QStringList out;
        // Split on " ::: ", with blank values dropped and each one trimmed: "a ::: ::: b" gives a
        // and b.
        for (const QString &v : (*this)(header).split(QStringLiteral(" ::: ")))
            if (!v.trimmed().isEmpty())
                out.append(v.trimmed());
        return out;
    }
    QString numbered(const char *kind, int n, const char *part) const
    {
        // ("Phone", 2, "Value") asks for "Phone 2 - Value"; case does not matter, since the lookup
        // folds it.
        return (*this)(
            QStringLiteral("%1 %2 - %3").arg(QLatin1String(kind)).arg(n).arg(QLatin1String(part)));
    }
    QStringList numberedValues(const char *kind, int n, const char *part) const
    {
        return values(
            QStringLiteral("%1 %2 - %3").arg(QLatin1String(kind)).arg(n).arg(QLatin1String(part)));
    }

private:
    ForeignCsvLayout &m_layout;
    const QStringList &m_row;
};

namespace {

// Builds the card, numbering the groups that carry labels.
class CardBuilder {
public:
    void add(VCardProperty p, const Label &label = {})
    {
        for (const QString &t : label.types)
            appendType(p, t);
        if (label.preferred)
            p.params.append({QStringLiteral("PREF"), {QStringLiteral("1")}});
        // A label without kept text adds the property alone; one with text puts the property and
        // an X-ABLABEL of that text into a new group "item1", "item2" and so on, numbered per
        // card.
        if (label.kept.isEmpty()) {
            m_card.properties.append(std::move(p));
            return;
        }
        const QString group = QStringLiteral("item%1").arg(++m_groups);
        p.group = group;
        m_card.properties.append(std::move(p));
        VCardProperty l = property(QStringLiteral("X-ABLABEL"), {label.kept});
        l.group = group;
        m_card.properties.append(std::move(l));
    }
    VCard take() { return std::move(m_card); }

private:
    static void appendType(VCardProperty &p, const QString &type)
    {
        // Merges into an existing TYPE parameter, without duplicates, rather than adding a second
        // one.
        for (VCardParam &param : p.params)
            if (param.name == u"TYPE") {
                if (!param.values.contains(type))
                    param.values.append(type);
                return;
            }
        p.params.append({QStringLiteral("TYPE"), {type}});
    }

    VCard m_card{QStringLiteral("4.0"), {}};
    int m_groups = 0;
};

// The non-blank parts; an empty result also tells that nothing was given at all.
QStringList streetLines(const QStringList &parts)
{
    QStringList lines;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            lines.append(p);
    return lines;
}

void names(const Cells &c, CardBuilder &card)
{
    // The N components in card order: family, given, additional, prefix, suffix; each takes the
    // first non-empty of its two column names.
    const QStringList n{c.first({"Last Name", "Family Name"}),
                        c.first({"First Name", "Given Name"}),
                        c.first({"Middle Name", "Additional Name"}),
                        c.first({"Title", "Name Prefix"}), c.first({"Suffix", "Name Suffix"})};
    if (!streetLines(n).isEmpty())
        card.add(property(QStringLiteral("N"), n));
    if (const QString fn = c("Name"); !fn.isEmpty())
        card.add(property(QStringLiteral("FN"), {fn}));
    if (const QStringList nick = c.values("Nickname"); !nick.isEmpty())
        card.add(property(QStringLiteral("NICKNAME"), nick));
    const std::pair<const char *, const char *> phonetic[] = {
        {"X-PHONETIC-FIRST-NAME", "Phonetic First Name"},
        {"X-PHONETIC-MIDDLE-NAME", "Phonetic Middle Name"},
        {"X-PHONETIC-LAST-NAME", "Phonetic Last Name"}};
    const char *yomi[] = {"Given Name Yomi", "Additional Name Yomi", "Family Name Yomi"};
    // Each phonetic part comes from whichever style's column holds a value, the fixed one first.
    for (int i = 0; i < 3; ++i)
        if (const QString v = c.first({phonetic[i].second, yomi[i]}); !v.isEmpty())
            card.add(property(QString::fromLatin1(phonetic[i].first), {v}));
    if (const QString v = c("Maiden Name"); !v.isEmpty())
        card.add(property(QStringLiteral("X-MAIDENNAME"), {v}));
}

void work(const Cells &c, int highest, CardBuilder &card)
{
    // ORG takes the department as a second component only when there is one; a department alone
    // gives an empty name before it.
    const auto organisation = [&card](const QString &name, const QString &department,
                                      const QString &title, const QString &role) {
        if (!name.isEmpty() || !department.isEmpty())
            card.add(property(QStringLiteral("ORG"), department.isEmpty()
                                                         ? QStringList{name}
                                                         : QStringList{name, department}));
        if (!title.isEmpty())
            card.add(property(QStringLiteral("TITLE"), {title}));
        if (!role.isEmpty())
            card.add(property(QStringLiteral("ROLE"), {role}));
    };
    // The unnumbered columns first, then each numbered organisation from 1 to highest, each giving
    // its own ORG, TITLE and ROLE.
    organisation(c.first({"Company", "Organization Name"}),
                 c.first({"Department", "Organization Department"}),
                 c.first({"Job Title", "Organization Title"}), c("Profession"));
    for (int n = 1; n <= highest; ++n)
        organisation(c.numbered("Organization", n, "Name"),
                     c.numbered("Organization", n, "Department"),
                     c.numbered("Organization", n, "Title"),
                     c.numbered("Organization", n, "Job Description"));
}

void outlookAddresses(const Cells &c, CardBuilder &card)
{
    // Outlook's three addresses, business first as it lists them.
    for (const auto &[place, type] :
         {std::pair{"Business", "work"}, std::pair{"Home", "home"}, std::pair{"Other", ""}}) {
        const QString p = QString::fromLatin1(place);
        // The ADR components in order: PO box, extended (always empty here), street, city, region,
        // postal code, country; up to three street columns become one street of lines.
        const QStringList adr{
            c(p + " Address PO Box"),
            QString(),
            streetLines({c(p + " Street"), c(p + " Street 2"), c(p + " Street 3")}).join(u'\n'),
            c(p + " City"),
            c(p + " State"),
            c(p + " Postal Code"),
            c(p + " Country/Region")};
        if (streetLines(adr).isEmpty())
            continue;
        Label label;
        // "Other" has an empty type and so adds no TYPE.
        if (*type)
            label.types = {QString::fromLatin1(type)};
        card.add(property(QStringLiteral("ADR"), adr), label);
    }
}

void googleAddresses(const Cells &c, int n, CardBuilder &card)
{
    // A cell of several addresses holds each one's part in turn.
    const char *parts[] = {"PO Box", "Extended Address", "Street", "City",
                           "Region", "Postal Code",      "Country"};
    QList<QStringList> columns;
    qsizetype count = 0;
    // Each part's cell may hold several values; the i-th address takes the i-th value of each
    // part, an empty one where that part has fewer. Street "A ::: B" with City "X" gives two
    // addresses: A in X, and B with no city. count is the most values any part holds.
    for (const char *part : parts) {
        columns.append(c.numberedValues("Address", n, part));
        count = std::max(count, columns.back().size());
    }
    const QStringList formatted = c.numberedValues("Address", n, "Formatted");
    // One label, from the Type and Label cells, serves every address of the group.
    const Label label =
        readLabel(c.numbered("Address", n, "Type") + c.numbered("Address", n, "Label"), places());
    // Formatted is made from the parts; it is read only when there are none.
    if (count == 0)
        for (const QString &f : formatted)
            card.add(property(QStringLiteral("ADR"), {{}, {}, f, {}, {}, {}, {}}), label);
    for (qsizetype i = 0; i < count; ++i) {
        QStringList adr;
        for (const QStringList &column : std::as_const(columns))
            adr.append(column.value(i));
        card.add(property(QStringLiteral("ADR"), adr), label);
    }
}

void phonesAndMail(const Cells &c, int highest, CardBuilder &card)
{
    // Outlook's columns, each of its own kind.
    const std::pair<const char *, QStringList> outlookPhones[] = {
        {"Primary Phone", {"pref"}},
        {"Home Phone", {"home"}},
        {"Home Phone 2", {"home"}},
        {"Business Phone", {"work"}},
        {"Business Phone 2", {"work"}},
        {"Company Main Phone", {"work"}},
        {"Mobile Phone", {"cell"}},
        {"Car Phone", {"car"}},
        {"Pager", {"pager"}},
        {"Business Fax", {"work", "fax"}},
        {"Home Fax", {"home", "fax"}},
        {"Other Fax", {"fax"}},
        {"Other Phone", {}},
        {"Assistant's Phone", {"Assistant"}},
        {"Callback", {"Callback"}},
        {"ISDN", {"ISDN"}},
        {"Radio Phone", {"Radio"}},
        {"TTY/TDD Phone", {"textphone"}},
        {"Telex", {"Telex"}}};
    for (const auto &[column, kinds] : outlookPhones) {
        const QString number = c(QString::fromLatin1(column));
        if (number.isEmpty())
            continue;
        Label label;
        // "pref" makes the number preferred, a capitalised kind becomes label text ("Assistant's
        // Phone" is grouped with an X-ABLABEL "Assistant"), and the rest are TYPE values:
        // "Business Fax" gives work and fax.
        for (const QString &k : kinds) {
            if (k == u"pref")
                label.preferred = true;
            else if (k.front().isUpper())
                label.kept = k;
            else
                label.types.append(k);
        }
        card.add(property(QStringLiteral("TEL"), {number}), label);
    }
    for (const char *column : {"E-mail Address", "E-mail 2 Address", "E-mail 3 Address"})
        if (const QString mail = c(QString::fromLatin1(column)); !mail.isEmpty())
            card.add(property(QStringLiteral("EMAIL"), {mail}));
    // What Outlook derives from the address: read, nothing to keep.
    for (const char *derived : {"E-mail Type", "E-mail Display Name", "E-mail 2 Type",
                                "E-mail 2 Display Name", "E-mail 3 Type", "E-mail 3 Display Name"})
        c(QString::fromLatin1(derived));

    for (int n = 1; n <= highest; ++n) {
        const auto labelOf = [&c, n](const char *kind, const QList<LabelWord> &known) {
            return readLabel(c.numbered(kind, n, "Type") + c.numbered(kind, n, "Label"), known);
        };
        Label mailLabel = labelOf("E-mail", places());
        for (const QString &v : c.numberedValues("E-mail", n, "Value")) {
            card.add(property(QStringLiteral("EMAIL"), {v}), mailLabel);
            mailLabel.preferred = false; // the mark of the primary one is the first value's
        }
        Label phoneLabel = labelOf("Phone", phoneWords());
        for (const QString &v : c.numberedValues("Phone", n, "Value")) {
            card.add(property(QStringLiteral("TEL"), {v}), phoneLabel);
            phoneLabel.preferred = false;
        }
    }
}

void webAndMore(const Cells &c, int highest, CardBuilder &card)
{
    if (const QString url = c("Web Page"); !url.isEmpty())
        card.add(property(QStringLiteral("URL"), {url}));
    for (const auto &[column, name] :
         {std::pair{"Birthday", "BDAY"}, std::pair{"Anniversary", "ANNIVERSARY"}})
        if (const QString v = c(QString::fromLatin1(column)); !v.isEmpty())
            card.add(property(QString::fromLatin1(name), {ForeignCsvExport::cardDate(v)}));
    QStringList categories;
    // Categories are split on ';' with blank ones dropped; the label columns add their " ::: "
    // values, each with a leading "* " taken off.
    for (const QString &v : c("Categories").split(u';'))
        if (!v.trimmed().isEmpty())
            categories.append(v.trimmed());
    for (const QString &header : {QStringLiteral("Labels"), QStringLiteral("Group Membership")})
        for (QString v : c.values(header)) {
            if (v.compare(u"* myContacts", Qt::CaseInsensitive) == 0)
                continue; // every contact of Google's is in it: it says nothing
            if (v.startsWith(u"* "))
                v = v.sliced(2);
            categories.append(v);
        }
    if (!categories.isEmpty())
        card.add(property(QStringLiteral("CATEGORIES"), categories));
    if (const QString photo = c("Photo"); !photo.isEmpty())
        card.add(property(QStringLiteral("PHOTO"), {photo},
                          {{QStringLiteral("VALUE"), {QStringLiteral("uri")}}}));
    const QString gender = c("Gender");
    if (!gender.isEmpty()) {
        // "male" and "female" in any case give M and F; anything else keeps an empty sex and the
        // text as the identity component.
        const QString g = gender.toLower();
        card.add(property(QStringLiteral("GENDER"), g == u"male"     ? QStringList{"M"}
                                                    : g == u"female" ? QStringList{"F"}
                                                                     : QStringList{"", gender}));
    }
    const QList<VCardParam> text{{QStringLiteral("VALUE"), {QStringLiteral("text")}}};
    for (const auto &[column, type] :
         {std::pair{"Spouse", "spouse"}, std::pair{"Children", "child"},
          std::pair{"Manager's Name", "Manager"}, std::pair{"Assistant's Name", "Assistant"},
          std::pair{"Referred By", "Referred by"}}) {
        const QString v = c(QString::fromLatin1(column));
        if (v.isEmpty())
            continue;
        const QString t = QString::fromLatin1(type);
        // A capitalised type such as "Manager" is not a vCard type and goes into the label text; a
        // lower-case one becomes TYPE. The value is a name, so it is marked VALUE=text.
        card.add(property(QStringLiteral("RELATED"), {v}, text),
                 t.front().isUpper() ? Label{{}, false, t} : Label{{t}, false, {}});
    }
    for (int n = 1; n <= highest; ++n) {
        const auto typed = [&c, n](const char *kind) {
            return c.numbered(kind, n, "Type") + c.numbered(kind, n, "Label");
        };
        const Label site = readLabel(typed("Website"), places());
        for (const QString &v : c.numberedValues("Website", n, "Value"))
            card.add(property(QStringLiteral("URL"), {v}), site);
        const QString eventType = typed("Event");
        for (const QString &v : c.numberedValues("Event", n, "Value")) {
            // Only an event typed "anniversary" becomes ANNIVERSARY; any other, empty included, is
            // an X-ABDATE carrying the type as label text, grouped only when that text is not
            // empty.
            if (eventType.trimmed().compare(u"anniversary", Qt::CaseInsensitive) == 0)
                card.add(property(QStringLiteral("ANNIVERSARY"), {v}));
            else
                card.add(property(QStringLiteral("X-ABDATE"), {v}), Label{{}, false, eventType});
        }
        const Label relation = readLabel(typed("Relation"), relationWords());
        for (const QString &v : c.numberedValues("Relation", n, "Value"))
            card.add(property(QStringLiteral("RELATED"), {v}, text), relation);
        // The service, when given, goes into X-SERVICE-TYPE on each value of the group.
        const QString service = c.numbered("IM", n, "Service");
        const Label im = readLabel(typed("IM"), places());
        for (const QString &v : c.numberedValues("IM", n, "Value")) {
            VCardProperty p = property(QStringLiteral("IMPP"), {v});
            if (!service.isEmpty())
                p.params.append({QStringLiteral("X-SERVICE-TYPE"), {service}});
            card.add(p, im);
        }
    }
}

} // namespace

ForeignCsvLayout::ForeignCsvLayout(const QStringList &header)
    : m_header(header), m_read(int(header.size())), m_filled(int(header.size()))
{
    // Matched against the folded key, so "Phone 3 - Value" counts as 3; m_highestNumber bounds
    // every numbered loop of card().
    static const QRegularExpression numbered(QStringLiteral("^[a-z- ]+ (\\d+) - "));
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString k = key(header[i]);
        // A header that repeats a name after folding maps to its last column.
        m_index.insert(k, i);
        const QRegularExpressionMatch m = numbered.match(k);
        if (m.hasMatch())
            m_highestNumber = std::max(m_highestNumber, m.captured(1).toInt());
    }
    // A row of nothing reads every column a rule knows.
    card(QStringList());
    // The empty row filled nothing, so m_read now holds exactly the columns some rule asks for,
    // and m_filled starts clean for the real rows.
    m_readsAny = m_read.count(true) > 0;
    m_filled.fill(false);
}

qsizetype ForeignCsvLayout::column(QStringView header) const
{
    return m_index.value(key(header), -1);
}

VCard ForeignCsvLayout::card(const QStringList &row)
{
    // m_filled gathers, over every row passed so far, the columns that held a meaningful value;
    // cells past the header are ignored.
    for (qsizetype i = 0; i < row.size() && i < m_header.size(); ++i)
        if (!m_filled.testBit(int(i)) && !saysNothing(m_header[i], row[i]))
            m_filled.setBit(int(i));
    const Cells cells(*this, row);
    CardBuilder card;
    // The sections run in this order, which is the order of the properties in the card.
    names(cells, card);
    work(cells, m_highestNumber, card);
    phonesAndMail(cells, m_highestNumber, card);
    outlookAddresses(cells, card);
    for (int n = 1; n <= m_highestNumber; ++n)
        googleAddresses(cells, n, card);
    if (const QString notes = cells("Notes"); !notes.isEmpty())
        card.add(property(QStringLiteral("NOTE"), {notes}));
    webAndMore(cells, m_highestNumber, card);
    return card.take();
}

QStringList ForeignCsvLayout::unkeptColumns() const
{
    QStringList out;
    // A column is reported when some row filled it and no rule read it, named as in the header,
    // trimmed.
    for (qsizetype i = 0; i < m_header.size(); ++i)
        if (m_filled.testBit(int(i)) && !m_read.testBit(int(i)))
            out.append(m_header[i].trimmed());
    return out;
}
