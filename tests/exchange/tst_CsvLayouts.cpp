// Other address books' CSV files: a row keeps everything it holds, as the same contact's vCard
// would, and a column nothing can take is named.
#include "exchange/ContactImport.h"
#include "support/TempAppFolder.h"

#include <QTemporaryDir>
#include <QTest>

using F = ContactField;

// Each row imports one CSV file holding a header and one contact, then checks the stored record's
// fields, a selection of its kept vCard lines and the import summary.
class tst_CsvLayouts : public QObject {
    Q_OBJECT

private slots:
    void rowKeepsWhatItHolds_data();
    void rowKeepsWhatItHolds();
};

void tst_CsvLayouts::rowKeepsWhatItHolds_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("fields"); // every field, in the table's order
    QTest::addColumn<QStringList>("kept");   // lines the [vCard] section holds, among others
    QTest::addColumn<QStringList>("lines");  // the summary's

    QTest::newRow("Google")
        << QByteArray(
               "First Name,Middle Name,Last Name,Nickname,Organization Name,Organization Title,"
               "Organization Department,Birthday,Notes,Labels,E-mail 1 - Label,E-mail 1 - Value,"
               "E-mail 2 - Label,E-mail 2 - Value,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,"
               "Phone 2 - Value,Phone 3 - Label,Phone 3 - Value,Address 1 - Label,"
               "Address 1 - Formatted,Address 1 - Street,Address 1 - City,Address 1 - Region,"
               "Address 1 - Postal Code,Address 1 - Country,Website 1 - Label,Website 1 - Value,"
               "Custom Field 1 - Label,Custom Field 1 - Value\r\n"
               "Ann,,Lee,Annie,Acme,Chef,Kitchen,1980-01-02,\"line one\nline two\","
               "* myContacts ::: Friends ::: * starred,* Home,a@x.org ::: a2@x.org,Work,"
               "ann@acme.example,Mobile,07 1,Work,01 2,Home Fax,03 3,Home,\"1 St\nEly CB1\",1 St,"
               "Ely,Cambs,CB1,United Kingdom,Profile,http://a.example,Shoe size,38\r\n")
        << QStringList{"Ann",
                       "Lee",
                       "Acme",
                       "1 St",
                       "United Kingdom",
                       "Ely",
                       "Cambs",
                       "CB1",
                       "a@x.org",
                       "01 2",
                       "07 1",
                       "03 3",
                       "a.example",
                       "line one line two"}
        << QStringList{"NICKNAME:Annie",
                       "ORG:Acme;Kitchen",
                       "TITLE:Chef",
                       "EMAIL;TYPE=home;PREF=1:a@x.org",
                       "EMAIL;TYPE=home:a2@x.org",
                       "EMAIL;TYPE=work:ann@acme.example",
                       "TEL;TYPE=work:01 2",
                       "ADR;TYPE=home:;;1 St;Ely;Cambs;CB1;United Kingdom",
                       "NOTE:line one\\nline two",
                       "BDAY:19800102",
                       "CATEGORIES:Friends,starred",
                       "item1.URL:http://a.example",
                       "item1.X-ABLABEL:Profile"}
        << QStringList{"g.csv: these columns could not be kept: Custom Field 1 - Label, Custom "
                       "Field 1 - Value"};

    // Outlook's layout has no region column, so the seventh field stays empty. Title and suffix
    // fill N, the second e-mail is kept without a type, and of the columns that go nowhere only
    // Hobby is named in the summary.
    QTest::newRow("Outlook")
        << QByteArray("Title,First Name,Middle Name,Last Name,Suffix,Company,Department,Job Title,"
                      "Business Street,Business City,Business Postal Code,"
                      "Business Country/Region,Home Street,Home City,Home Postal Code,"
                      "Home Country/Region,Business Fax,Business Phone,Home Phone,Mobile Phone,"
                      "Birthday,Anniversary,Categories,E-mail Address,E-mail Type,"
                      "E-mail Display Name,E-mail 2 Address,Gender,Hobby,Notes,Priority,Private,"
                      "Sensitivity,Spouse,Web Page\r\n"
                      "Dr.,Ann,M,Lee,Jr.,Acme,Sales,Chef,9 Work Rd,Bath,BA1,UK,1 St,Ely,CB1,UK,02,"
                      "01,05,07,1/2/1980,0/0/00,Friends;Golf,a@x.org,SMTP,Ann Lee (a@x.org),"
                      "b@x.org,Female,Chess,\"two\r\nlines\",Normal,False,Normal,Bo,"
                      "www.a.example\r\n")
        << QStringList{"Ann", "Lee",     "Acme", "1 St", "UK", "Ely",           "",
                       "CB1", "a@x.org", "05",   "07",   "02", "www.a.example", "two lines"}
        << QStringList{"N:Lee;Ann;M;Dr.;Jr.",
                       "ORG:Acme;Sales",
                       "TITLE:Chef",
                       "TEL;TYPE=work:01",
                       "ADR;TYPE=work:;;9 Work Rd;Bath;;BA1;UK",
                       "ADR;TYPE=home:;;1 St;Ely;;CB1;UK",
                       "EMAIL:b@x.org",
                       "BDAY:19800102",
                       "CATEGORIES:Friends,Golf",
                       "GENDER:F",
                       "RELATED;VALUE=text;TYPE=spouse:Bo",
                       "NOTE:two\\nlines"}
        << QStringList{"o.csv: these columns could not be kept: Hobby"};
}

void tst_CsvLayouts::rowKeepsWhatItHolds()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    // The store lives under the temporary directory's data folder; the trailing slash is appended
    // to that path.
    const ContactStore store(dir.filePath("data") + u'/');
    // The file name depends on the data tag because the summary lines begin with it, as in g.csv:
    // and o.csv:.
    const QString file =
        dir.filePath(QTest::currentDataTag() == QByteArray("Google") ? "g.csv" : "o.csv");
    TempAppFolder::writeFile(file, csv);
    // The store starts empty, so Skip has no duplicate to act on, and exactly one contact must be
    // imported.
    const ImportSummary summary = ContactImport(store, DuplicateChoice::Skip).run({file});
    QCOMPARE(summary.lines, lines);
    QCOMPARE(summary.imported, 1);
    // The contact is looked up under the name built from its first and last names.
    const ContactLookup ann = store.lookupWhole("Ann Lee");
    QVERIFY(ann.found());
    // The record's values are compared in order against the fields column.
    QCOMPARE(QStringList(ann.record.values.begin(), ann.record.values.end()), fields);
    // Kept lines need only be present among the extra lines, in any order; the failure message
    // lists all of them.
    for (const QString &line : kept)
        QVERIFY2(ann.extraLines.contains(line),
                 qPrintable(line + " is not among\n" + ann.extraLines.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_CsvLayouts)
#include "tst_CsvLayouts.moc"
