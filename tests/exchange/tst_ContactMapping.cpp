/*
 * Tests ContactMapping, which turns a vCard into a ContactRecord plus the leftover properties kept
 * as extras, and back again. fieldsFromCard pins down which property fills each field and which
 * properties stay as extras. The round-trip tests check that card to fields to card loses no
 * property, and that fields to card to fields gives the same record and extras. Helpers turn
 * records into and out of "Section=value" strings, so expectations read as short lists. Further
 * tests cover refused characters in names, editing a field that came from a property, and the UID
 * derived from a file name.
 */
#include "CardBuilder.h"
#include "exchange/ContactMapping.h"

#include <QTest>

using F = ContactField;
using Props = QList<VCardProperty>;

class tst_ContactMapping : public QObject {
    Q_OBJECT

private slots:
    void fieldsFromCard_data();
    void fieldsFromCard();
    void refusedCharactersGetTheStandIn();
    void importThenExportKeepsEveryProperty_data();
    void importThenExportKeepsEveryProperty();
    void exportThenImportGivesTheSameContact_data();
    void exportThenImportGivesTheSameContact();
    void changedFieldMendsItsProperty();
    void uidComesFromTheFileNameUntilOneIsStored();
};

namespace {

// "Field=value" for every field that is not empty, in field order.
QStringList filled(const ContactRecord &r)
{
    QStringList out;
    for (const ContactFieldInfo &info : contactFields())
        if (!r[info.field].isEmpty())
            out.append(QString::fromLatin1(info.section) + u'=' + r[info.field]);
    return out;
}

// Builds a record from "Section=value" strings, the reverse of filled; a pair whose section names
// no field sets nothing.
ContactRecord record(const QStringList &filledFields)
{
    ContactRecord r;
    for (const QString &pair : filledFields) {
        // Splits at the first '=', so a value may itself contain '='.
        const qsizetype eq = pair.indexOf(u'=');
        for (const ContactFieldInfo &info : contactFields())
            if (pair.first(eq) == QLatin1String(info.section))
                r[info.field] = pair.sliced(eq + 1);
    }
    return r;
}

// A card of the kinds the rules name.
QList<Props> sampleCards()
{
    // The first card mixes grouped, preferred and typed properties with a photo. The others cover
    // a card with only FN, an empty N with FN, only an ORG, and a name holding a refused
    // character.
    return {
        {prop("N", {"Lee", "Ann", "Marie", "Dr.", "PhD"}), prop("FN", {"Dr. Ann Marie Lee"}),
         prop("ORG", {"Acme", "Sales"}), prop("TITLE", {"Buyer"}),
         prop("TEL", {"111"}, {"TYPE=work"}), prop("TEL", {"222"}, {"TYPE=cell"}),
         prop("TEL", {"333"}, {"TYPE=fax,work"}), prop("TEL", {"444"}, {"TYPE=cell"}),
         prop("EMAIL", {"a@x.org"}, {"TYPE=internet"}), prop("EMAIL", {"b@x.org"}, {"PREF=1"}),
         prop("ADR", {"", "", "1 Main St\nFlat 2", "Town", "Shire", "AB1", "UK"}, {"TYPE=work"}),
         prop("ADR", {"", "", "9 Home Rd", "Ville", "", "75001", "France"}, {"TYPE=home"}),
         prop("URL", {"https://acme.example"}), prop("NOTE", {"line one\nline two"}),
         prop("BDAY", {"19800102"}), prop("X-ABLABEL", {"Other"}, {}, "item1"),
         prop("EMAIL", {"c@x.org"}, {}, "item1"), prop("UID", {"urn:uuid:1234"}),
         prop("PHOTO", {"AAAA"}, {"ENCODING=b", "TYPE=JPEG"})},
        {prop("FN", {"Bo Ek"}), prop("EMAIL", {"bo@ek.se"}), prop("TEL", {"5"})},
        {prop("N", {"", "", "", "Sir", ""}), prop("FN", {"Elton John"})},
        {prop("ORG", {"Acme Corp"})},
        {prop("N", {"AC/DC", "Band", "", "", ""})},
    };
}

} // namespace

void tst_ContactMapping::fieldsFromCard_data()
{
    QTest::addColumn<Props>("properties");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("extras");

    // N's middle name and prefix have no field, so the whole N is kept as an extra.
    QTest::newRow("N: family to surname, given to name; the rest of N kept")
        << Props{prop("N", {"Lee", "Ann", "M", "Dr.", ""})}
        << QStringList{"Name=Ann", "Surname=Lee"} << QStringList{"N:Lee;Ann;M;Dr.;"};
    // The fields rebuild this N exactly, so it is not stored again as an extra.
    QTest::newRow("N that the fields give back is not kept")
        << Props{prop("N", {"Lee", "Ann", "", "", ""}), prop("FN", {"Ann Lee"})}
        << QStringList{"Name=Ann", "Surname=Lee"} << QStringList{};
    // The double space collapses in the name; FN is kept because the fields would not give that
    // spelling back.
    QTest::newRow("no N: FN, last word the surname")
        << Props{prop("FN", {"Mary  Ann Lee"})} << QStringList{"Name=Mary Ann", "Surname=Lee"}
        << QStringList{"FN:Mary  Ann Lee"};
    QTest::newRow("empty N: FN, and N takes the name")
        << Props{prop("N", {"", "", "", "Sir", ""}), prop("FN", {"Elton John"})}
        << QStringList{"Name=Elton", "Surname=John"} << QStringList{"N:John;Elton;;Sir;"};
    // With only ORG, its first word becomes the name and the rest the surname: Acme Corp gives
    // Name Acme and Surname Corp.
    QTest::newRow("no name: ORG") << Props{prop("ORG", {"Acme Corp", "Sales"})}
                                  << QStringList{"Name=Acme", "Surname=Corp", "Company=Acme Corp"}
                                  << QStringList{"ORG:Acme Corp;Sales"};
    // Surname takes the first e-mail while the Email field takes the preferred one, so the two
    // differ.
    QTest::newRow("no name, no ORG: first e-mail")
        << Props{prop("EMAIL", {"x@y.z"}), prop("EMAIL", {"p@y.z"}, {"TYPE=pref"})}
        << QStringList{"Surname=x@y.z", "Email=p@y.z"}
        << QStringList{"EMAIL:x@y.z", "EMAIL;TYPE=pref:p@y.z"};
    // A NOTE alone fills only Notes and is not kept as an extra.
    QTest::newRow("nothing to name it")
        << Props{prop("NOTE", {"hi"})} << QStringList{"Notes=hi"} << QStringList{};
    // The PREF=1 address fills the fields even though it is listed last; all three ADR are still
    // kept as extras.
    QTest::newRow("ADR: preferred before home before first")
        << Props{prop("ADR", {"", "", "a", "", "", "", ""}),
                 prop("ADR", {"", "", "h", "", "", "", ""}, {"TYPE=home"}),
                 prop("ADR", {"", "", "p", "T", "C", "PC", ""}, {"TYPE=work", "PREF=1"})}
        << QStringList{"Name=", "Address1=p", "Town=T", "County=C", "PostCode=PC"}
        << QStringList{"ADR:;;a;;;;", "ADR;TYPE=home:;;h;;;;", "ADR;TYPE=work;PREF=1:;;p;T;C;PC;"};
    QTest::newRow("ADR: home before first; second street line to Address2")
        << Props{prop("ADR", {"", "", "a", "", "", "", ""}),
                 prop("ADR", {"", "x", "1 St\n2 Fl", "T", "C", "P", "UK"}, {"TYPE=home"})}
        << QStringList{"Address1=1 St", "Address2=2 Fl", "Town=T", "County=C", "PostCode=P"}
        << QStringList{"ADR:;;a;;;;", "ADR;TYPE=home:;x;1 St\n2 Fl;T;C;P;UK"};
    // With no extended part, the country goes to Address2.
    QTest::newRow("ADR: extended address, else country, to Address2")
        << Props{prop("ADR", {"", "", "1 St", "", "", "", "France"})}
        << QStringList{"Address1=1 St", "Address2=France"} << QStringList{"ADR:;;1 St;;;;France"};
    QTest::newRow("ADR the fields give back is not kept")
        << Props{prop("ADR", {"", "", "1 St\n2 Fl", "T", "C", "P", ""}, {"TYPE=home"})}
        << QStringList{"Address1=1 St", "Address2=2 Fl", "Town=T", "County=C", "PostCode=P"}
        << QStringList{};
    // The second cell, 4, is left unused because MobilePhone already holds 2; the fax is not kept,
    // since the Fax field gives it back.
    QTest::newRow("TEL: first cell, first fax, preferred other; a second cell keeps the first")
        << Props{prop("TEL", {"1"}), prop("TEL", {"2"}, {"TYPE=cell"}),
                 prop("TEL", {"3"}, {"TYPE=fax"}), prop("TEL", {"4"}, {"TYPE=cell"}),
                 prop("TEL", {"5"}, {"TYPE=work,pref"})}
        << QStringList{"Phone=5", "MobilePhone=2", "Fax=3"}
        << QStringList{"TEL:1", "TEL;TYPE=cell:2", "TEL;TYPE=cell:4", "TEL;TYPE=work,pref:5"};
    // The tel: prefix is removed for the field, leaving +441.
    QTest::newRow("TEL: first other when none is preferred; tel: URI")
        << Props{prop("TEL", {"tel:+441"}, {"VALUE=uri"}), prop("TEL", {"2"}, {"TYPE=home"})}
        << QStringList{"Phone=+441"} << QStringList{"TEL;VALUE=uri:tel:+441", "TEL;TYPE=home:2"};
    QTest::newRow("EMAIL: preferred, else first")
        << Props{prop("EMAIL", {"a@x"}), prop("EMAIL", {"b@x"}, {"PREF=1"})}
        << QStringList{"Surname=a@x", "Email=b@x"} << QStringList{"EMAIL:a@x", "EMAIL;PREF=1:b@x"};
    QTest::newRow("URL: first, without http://")
        << Props{prop("URL", {"http://a.example/x"}), prop("URL", {"http://b.example"})}
        << QStringList{"WebSite=a.example/x"}
        << QStringList{"URL:http://a.example/x", "URL:http://b.example"};
    QTest::newRow("URL: https stays") << Props{prop("URL", {"https://a.example"})}
                                      << QStringList{"WebSite=https://a.example"} << QStringList{};
    // The line break and trailing spaces are flattened in the field, so the NOTE itself is kept to
    // restore them on export.
    QTest::newRow("NOTE: on one line in the field, kept whole")
        << Props{prop("NOTE", {"one\ntwo  "})} << QStringList{"Notes=one two"}
        << QStringList{"NOTE:one\ntwo  "};
    // TYPE=CELL in capitals still maps to MobilePhone.
    QTest::newRow("properties without a field are kept; TYPE compared without case")
        << Props{prop("N", {"Lee", "Ann", "", "", ""}),
                 prop("TITLE", {"Boss"}),
                 prop("X-FOO", {"bar"}),
                 prop("CATEGORIES", {"a", "b"}),
                 prop("UID", {"u1"}),
                 prop("TEL", {"7"}, {"TYPE=CELL"})}
        << QStringList{"Name=Ann", "Surname=Lee", "MobilePhone=7"}
        << QStringList{"TITLE:Boss", "X-FOO:bar", "CATEGORIES:a;b", "UID:u1"};
}

void tst_ContactMapping::fieldsFromCard()
{
    QFETCH(Props, properties);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, extras);
    const MappedContact contact = ContactMapping::fromCard(card(properties));
    // Compared through filled, so fields that are empty on either side make no difference.
    QCOMPARE(filled(contact.record), filled(record(fields)));
    QCOMPARE(shown(contact.extras), extras);
}

void tst_ContactMapping::refusedCharactersGetTheStandIn()
{
    const MappedContact contact =
        ContactMapping::fromCard(card({prop("N", {"AC/DC", "Rock:n", "", "", ""})}));
    QCOMPARE(contact.record[F::Surname], "AC_DC");
    QCOMPARE(contact.record[F::Name], "Rock_n");
    QCOMPARE(contact.nameBefore, "Rock:n AC/DC");
    // The card's own spelling comes back on export.
    QCOMPARE(shown(contact.extras), QStringList{"N:AC/DC;Rock:n;;;"});
    // Exported under the file name's spelling, yet N comes back from the extras exactly as the
    // card wrote it.
    const VCard out = ContactMapping::toCard(contact.record, contact.extras, "Rock_n AC_DC");
    QCOMPARE(shown(*out.first("N")), "N:AC/DC;Rock:n;;;");
}

void tst_ContactMapping::importThenExportKeepsEveryProperty_data()
{
    QTest::addColumn<Props>("properties");
    int n = 0;
    for (const Props &p : sampleCards())
        QTest::addRow("card %d", n++) << p;
}

void tst_ContactMapping::importThenExportKeepsEveryProperty()
{
    QFETCH(Props, properties);
    const MappedContact contact = ContactMapping::fromCard(card(properties));
    const VCard out = ContactMapping::toCard(contact.record, contact.extras, "file");
    for (const VCardProperty &p : properties) {
        // mid(0, 2) covers the family and given parts of N.
        if (p.name == u"N" && p.components.mid(0, 2).join(QString()).isEmpty())
            continue; // an N without a name takes the one found elsewhere
        bool found = false;
        for (const VCardProperty &q : out.properties)
            found = found || ContactMapping::sameProperty(p, q);
        QVERIFY2(found, qPrintable(shown(p) + " is not in " + shown(out.properties).join(" | ")));
    }
}

void tst_ContactMapping::exportThenImportGivesTheSameContact_data()
{
    QTest::addColumn<ContactRecord>("record");
    QTest::addColumn<Props>("extras");
    ContactRecord full;
    // Every field is filled with its section name plus " x".
    for (const ContactFieldInfo &info : contactFields())
        full[info.field] = QString::fromLatin1(info.section) + QStringLiteral(" x");
    QTest::newRow("every field, no extras") << full << Props{};
    QTest::newRow("name only") << record({"Name=Ann", "Surname=Lee"}) << Props{};
    // Each field where the table places it on a card, alone beside the name.
    for (const ContactFieldInfo &info : contactFields()) {
        ContactRecord one = record({"Name=Ann", "Surname=Lee"});
        one[info.field] = QStringLiteral("%1 y").arg(QLatin1String(info.section));
        QTest::addRow("%s alone", info.section) << one << Props{};
    }
    // Address2 without Address1 must still survive the trip.
    QTest::newRow("address without its first line")
        << record({"Name=Ann", "Surname=Lee", "Address2=Flat 2"}) << Props{};
    int n = 0;
    for (const Props &p : sampleCards()) {
        // Each sample card is imported first, so its real extras are part of this round trip.
        const MappedContact c = ContactMapping::fromCard(card(p));
        QTest::addRow("imported card %d", n++) << c.record << c.extras;
    }
}

void tst_ContactMapping::exportThenImportGivesTheSameContact()
{
    QFETCH(ContactRecord, record);
    QFETCH(Props, extras);
    const VCard out = ContactMapping::toCard(record, extras, "file");
    const MappedContact back = ContactMapping::fromCard(out);
    QCOMPARE(filled(back.record), filled(record));
    Props withUid = extras;
    if (ContactMapping::uidOf(extras).isEmpty())
        ContactMapping::dropImpliedUid(withUid, "file");
    // The result may carry the UID that toCard derives from the file name; it is dropped before
    // comparing.
    Props backExtras = back.extras;
    ContactMapping::dropImpliedUid(backExtras, "file");
    QCOMPARE(shown(backExtras), shown(withUid));
}

void tst_ContactMapping::changedFieldMendsItsProperty()
{
    // The EMAIL sits in group item2 with a TYPE; changing the field must keep both, while the
    // second EMAIL stays as it was.
    MappedContact c = ContactMapping::fromCard(
        card({prop("N", {"Lee", "Ann", "", "", ""}),
              prop("EMAIL", {"old@x"}, {"TYPE=work"}, "item2"), prop("EMAIL", {"more@x"}),
              prop("TEL", {"1"}, {"TYPE=cell"}), prop("TEL", {"9"}, {"TYPE=home"})}));
    c.record[F::Email] = "new@x";
    c.record[F::MobilePhone] = "2";
    // Clearing Phone removes the home TEL that supplied it, and setting Town alone adds a home ADR
    // holding only the locality part.
    c.record[F::Phone].clear();
    c.record[F::Town] = "Ely";
    const VCard out = ContactMapping::toCard(c.record, c.extras, "Ann Lee");
    const QStringList lines = shown(out.properties);
    QVERIFY2(lines.contains("item2.EMAIL;TYPE=work:new@x"), qPrintable(lines.join(" | ")));
    QVERIFY(lines.contains("EMAIL:more@x"));
    QVERIFY(lines.contains("TEL;TYPE=cell:2"));
    QVERIFY(!lines.join(u'|').contains("TEL;TYPE=home"));
    QVERIFY(lines.contains("ADR;TYPE=home:;;;Ely;;;"));
}

void tst_ContactMapping::uidComesFromTheFileNameUntilOneIsStored()
{
    const ContactRecord r = record({"Name=Ann", "Surname=Lee"});
    const QString derived =
        ContactMapping::uidOf(ContactMapping::toCard(r, {}, "Ann Lee").properties);
    // The same file name gives the same UID on every call, while a different file name gives a
    // different one.
    QVERIFY(derived.startsWith("urn:uuid:"));
    QCOMPARE(ContactMapping::uidOf(ContactMapping::toCard(r, {}, "Ann Lee").properties), derived);
    QVERIFY(ContactMapping::uidOf(ContactMapping::toCard(r, {}, "Ann Lee (2)").properties) !=
            derived);
    QCOMPARE(ContactMapping::uidOf(
                 ContactMapping::toCard(r, {prop("UID", {"u7"})}, "Ann Lee").properties),
             "u7");
    // Import stores no UID that the file name gives anyway, and every other one.
    Props extras{prop("UID", {derived})};
    // The UID equals the one derived from Ann Lee, so it is dropped; under Ann Lee (2) it is not
    // implied and stays.
    ContactMapping::dropImpliedUid(extras, "Ann Lee");
    QVERIFY(extras.isEmpty());
    extras = {prop("UID", {derived})};
    ContactMapping::dropImpliedUid(extras, "Ann Lee (2)");
    QCOMPARE(extras.size(), 1);
}

QTEST_GUILESS_MAIN(tst_ContactMapping)
#include "tst_ContactMapping.moc"
