#include "exchange/CsvMapping.h"

#include "exchange/Csv.h"
#include "storage/IniDocument.h"

#include <QHash>

namespace {

using F = ContactField;

// Header names per field, first found and filled wins. Google's "Name" is the whole name, so
// it is read as one only where no column of this program's own layout is there.
struct Column {
    F field;
    const char *header;
};

const Column kColumns[] = {
    {F::Name, "First Name"},
    {F::Name, "Given Name"},
    {F::Surname, "Last Name"},
    {F::Surname, "Family Name"},
    {F::Company, "Company"},
    {F::Company, "Organization 1 - Name"},
    {F::Company, "Organization Name"},
    {F::Email, "E-mail Address"},
    {F::Email, "E-mail 1 - Value"},
    {F::Email, "E-mail 2 Address"},
    {F::Email, "E-mail 3 Address"},
    {F::Phone, "Primary Phone"},
    {F::Phone, "Home Phone"},
    {F::Phone, "Business Phone"},
    {F::Phone, "Other Phone"},
    {F::Phone, "Home Phone 2"},
    {F::Phone, "Business Phone 2"},
    {F::MobilePhone, "Mobile Phone"},
    {F::Fax, "Business Fax"},
    {F::Fax, "Home Fax"},
    {F::Fax, "Other Fax"},
    {F::WebSite, "Web Page"},
    {F::WebSite, "Website 1 - Value"},
};

// One address's columns: street, second street line, town, county, post code, country.
struct AddressColumns {
    const char *columns[6];
};

const AddressColumns kAddresses[] = {
    {{"Address1", "Address2", "Town", "County", "PostCode", nullptr}},
    {{"Home Street", "Home Street 2", "Home City", "Home State", "Home Postal Code",
      "Home Country/Region"}},
    {{"Business Street", "Business Street 2", "Business City", "Business State",
      "Business Postal Code", "Business Country/Region"}},
    {{"Other Street", "Other Street 2", "Other City", "Other State", "Other Postal Code",
      "Other Country/Region"}},
    {{"Address 1 - Street", "Address 1 - Extended Address", "Address 1 - City",
      "Address 1 - Region", "Address 1 - Postal Code", "Address 1 - Country"}},
};

QString key(const QString &header)
{
    return header.trimmed().toCaseFolded();
}

class Row {
public:
    Row(const QHash<QString, qsizetype> &index, const QStringList &cells)
        : m_index(index), m_cells(cells)
    {}
    bool has(const char *header) const { return m_index.contains(key(QString::fromUtf8(header))); }
    QString operator()(const char *header) const { return IniDocument::readBack(raw(header)); }
    QString raw(const char *header) const
    {
        const qsizetype at = m_index.value(key(QString::fromUtf8(header)), -1);
        return at < 0 ? QString() : m_cells.value(at);
    }

private:
    const QHash<QString, qsizetype> &m_index;
    const QStringList &m_cells;
};

void setIfEmpty(ContactRecord &r, F field, const QString &value)
{
    if (r[field].isEmpty())
        r[field] = value;
}

// Google's numbered phones: the label says which field the number belongs in; a cell may hold
// several numbers split by " ::: ".
void googlePhones(const Row &row, ContactRecord &r)
{
    for (int n = 1; n <= 9; ++n) {
        const QByteArray prefix = "Phone " + QByteArray::number(n) + " - ";
        const QString value =
            row((prefix + "Value").constData()).split(QStringLiteral(" ::: ")).first().trimmed();
        if (value.isEmpty())
            continue;
        QString label = row((prefix + "Type").constData()) + row((prefix + "Label").constData());
        label = label.toLower();
        setIfEmpty(r,
                   label.contains(u"mobile") ? F::MobilePhone
                   : label.contains(u"fax")  ? F::Fax
                                             : F::Phone,
                   value);
    }
}

void address(const Row &row, ContactRecord &r)
{
    for (const AddressColumns &a : kAddresses) {
        QStringList v;
        for (const char *c : a.columns)
            v.append(c ? row(c) : QString());
        if (v.join(QString()).isEmpty())
            continue;
        // As with a card's address: a second street line, else the second street column, else
        // the country, is Address2.
        QStringList street = row.raw(a.columns[0]).split(u'\n');
        r[F::Address1] = IniDocument::readBack(street.takeFirst());
        r[F::Address2] = IniDocument::readBack(street.join(QStringLiteral(", ")));
        for (const QString &next : {v[1], v[5]})
            setIfEmpty(r, F::Address2, next);
        r[F::Town] = v[2];
        r[F::County] = v[3];
        r[F::PostCode] = v[4];
        return;
    }
}

bool ownLayout(const QHash<QString, qsizetype> &index)
{
    return index.contains(key(QStringLiteral("Surname")));
}

} // namespace

namespace CsvMapping {

Table fromRows(const QList<QStringList> &rows)
{
    Table table;
    if (rows.isEmpty()) {
        table.refusal = QStringLiteral("the file holds no header row");
        return table;
    }
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < rows.first().size(); ++i)
        index.insert(key(rows.first()[i]), i);
    const bool own = ownLayout(index);

    // A header is accepted when at least one of its columns names a field.
    bool known = false;
    for (const auto &[k, i] : index.asKeyValueRange()) {
        Q_UNUSED(i);
        for (const ContactFieldInfo &info : contactFields())
            known = known || (own && k == key(QString::fromLatin1(info.section)));
        for (const Column &c : kColumns)
            known = known || k == key(QString::fromUtf8(c.header));
        for (const AddressColumns &a : kAddresses)
            for (const char *c : a.columns)
                known = known || (c && k == key(QString::fromUtf8(c)));
        known = known || k.startsWith(u"phone 1 - value") || k == u"name" || k == u"notes";
    }
    if (!known) {
        table.refusal = QStringLiteral("no column names a contact field; the columns found are: %1")
                            .arg(rows.first().join(QStringLiteral(", ")));
        return table;
    }

    for (qsizetype n = 1; n < rows.size(); ++n) {
        const Row row(index, rows[n]);
        MappedContact contact;
        ContactRecord &r = contact.record;
        if (own) {
            for (const ContactFieldInfo &info : contactFields())
                r[info.field] = Csv::unguardFormula(row(info.section));
        } else {
            for (const Column &c : kColumns)
                setIfEmpty(r, c.field, row(c.header));
            googlePhones(row, r);
            address(row, r);
            setIfEmpty(r, F::Notes, row("Notes"));
            if (r[F::WebSite].startsWith(u"http://", Qt::CaseInsensitive))
                r[F::WebSite] = r[F::WebSite].sliced(7);
        }
        ContactMapping::settleName(contact,
                                   {own ? QString() : row("Name"), r[F::Company], r[F::Email]});
        table.contacts.append(contact);
    }
    return table;
}

QStringList header()
{
    QStringList header;
    for (const ContactFieldInfo &info : contactFields())
        header.append(QString::fromLatin1(info.section));
    return header;
}

QStringList row(const ContactRecord &record)
{
    // The file is opened in spreadsheets too: no cell may run there as a formula.
    QStringList cells;
    cells.reserve(qsizetype(record.values.size()));
    for (const QString &value : record.values)
        cells.append(Csv::guardFormula(value));
    return cells;
}

} // namespace CsvMapping
