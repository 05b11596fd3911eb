/*
 * Checks how a SearchQuery decides whether a contact matches: the query is tried against the
 * folded file name and, once the contact is indexed, against the bytes SearchText::indexText
 * builds from its fields. The matches rows show that every query word must be found inside a
 * single field, and that fields other than the name count only after indexing. They also show that
 * phone numbers match by their digits alone, within one number. The foldedText rows pin down
 * SearchText::folded, which lowercases, drops accents, spells out special letters and turns
 * control characters into blanks.
 */
#include "ContactFields.h"
#include "search/SearchQuery.h"
#include "search/SearchText.h"

#include <QTest>

class tst_SearchQuery : public QObject {
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void foldedText_data();
    void foldedText();
};

void tst_SearchQuery::matches_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("indexed"); // whether the fields have been read yet
    QTest::addColumn<bool>("expected");

    const QStringList jose{"Name=José",
                           "Surname=Ruiz",
                           "Company=Café Größe",
                           "Address1=Hauptstraße 58",
                           "Town=Ærøskøbing",
                           "PostCode=LS1 4AP",
                           "Phone=(0113) 496-0000",
                           "MobilePhone=07700 900123",
                           "Fax=0113 496 0001",
                           "Email=jose@example.org",
                           "Notes=Met him at the Berlin fair"};
    // Each row made by this helper searches the same contact, filed as "José Ruiz" with the fields
    // above.
    const auto row = [&](const char *name, const QString &query, bool indexed, bool expected) {
        QTest::newRow(name) << query << QStringLiteral("José Ruiz") << jose << indexed << expected;
    };
    // An empty or blank query has no words to miss, so it matches even with no index.
    row("empty search", "", false, true);
    row("blanks only", "   ", true, true);
    row("name, other case", "RUIZ", false, true);
    row("accent left out", "jose", false, true);
    row("accent typed, none stored", "ruíz", false, true);
    row("not there", "smith", true, false);
    // Folding both sides lets ß meet its spelt-out form: "STRAßE" and "strasse" both reach the
    // stored "Hauptstraße".
    row("sharp s spelt out", "strasse", true, true);
    row("sharp s typed", "STRAßE", true, true);
    row("o umlaut", "grosse", true, true);
    row("ae and o slash", "aeroskobing", true, true);
    row("three words, three fields", "jose cafe berlin", true, true);
    row("two words, both there", "berlin ruiz", true, true);
    row("every word must be found", "ruiz smith", true, false);
    // "ruiz" ends the surname and "cafe" starts the company, yet the joined word lies in neither
    // field alone.
    row("a word across two fields", "ruizcafe", true, false);
    // Without the index only the file name is searched, so words from the notes, company or phone
    // fields fail.
    row("notes before the index", "berlin", false, false);
    row("notes once read", "berlin", true, true);
    row("company before the index", "cafe", false, false);
    row("e-mail", "jose@example", true, true);
    row("digits", "0113", true, true);
    // "4960000" is found only once the blank and dash of the stored phone are passed over.
    row("digits joined", "4960000", true, true);
    row("digits with a dash", "496-0000", true, true);
    row("digits in brackets", "(0113)", true, true);
    row("several digit words", "0113 496", true, true);
    row("digits of the mobile", "07700900123", true, true);
    row("digits of the fax", "01134960001", true, true);
    // "000007700" would need the end of the phone and the start of the mobile, so digits never
    // join two numbers.
    row("digits across two numbers", "000007700", true, false);
    row("digits not in any number", "4961", true, false);
    row("phone digits before the index", "0113", false, false);
    row("post code as text", "ls1 4ap", true, true);
    // "14" appears in "LS1 4AP" only by dropping a blank, which is done for phone fields, not for
    // the post code.
    row("post code digits are no phone", "14", true, false);
    row("house number as text", "58", true, true);
    row("plus of a country code", "+44", true, false);
    // Phone words alone are one number, pasted with its blanks: never pieces of several.
    row("one number with blanks", "0113 496 0001", true, true);
    // Dots and blanks in the typed words are passed over, leaving the digits of the stored phone.
    row("one number, dots", "0113. 496. 0000", true, true);
    row("pieces of two numbers", "0113 900123", true, false);
    row("pieces of a number and a house number", "0113 58", true, false);

    // These rows each bring their own contact and are always indexed.
    const auto other = [](const char *name, const QString &query, const QString &fileName,
                          const QStringList &fields, bool expected) {
        QTest::newRow(name) << query << fileName << fields << true << expected;
    };
    other("polish l", "lodz", "Ada Łódź", {}, true);
    other("oe ligature", "oeuvre", "Œuvre Ltd", {}, true);
    other("thorn", "thora", "Þóra Jónsdóttir", {}, true);
    other("eth", "gudrun", "Guðrún Ósk", {}, true);
    other("d with stroke", "dakovic", "Ivan Đaković", {}, true);
    other("compatibility ligature", "office", "Main Oﬃce", {}, true);
    other("greek, case", "σοφια", "ΣΟΦΙΑ Παππά", {}, true);
    other("web site", "example.com", "Bob Ray", {"WebSite=www.Example.com"}, true);
    other("county", "yorkshire", "Bob Ray", {"County=West Yorkshire"}, true);
    other("second address line", "flat", "Bob Ray", {"Address2=Flat 3"}, true);
    // The stored digits run 4401134960000, so the national form 01134960000, with its 0, is found
    // inside them.
    other("national number inside the international one", "01134960000", "Bob Ray",
          {"Phone=+44 (0)113 496 0000"}, true);
    const QStringList swiss{"Phone=+41 22 345 67 00", "MobilePhone=+41 79 123 00 45",
                            "Fax=+41 22 345 00 00", "PostCode=4500", "Address1=Bahnhofstrasse 79"};
    // Each digit group of the query occurs somewhere in these fields, but not together in one
    // number, so there is no match.
    other("pasted number, another's pieces", "+41 79 000 45 67", "Urs Meier", swiss, false);
    other("pasted number, its own", "+41 79 000 45 67", "Urs Meier",
          {"MobilePhone=+41 79-000.45.67"}, true);
    other("pasted number in the notes", "+41 79 000 45 67", "Urs Meier",
          {"Notes=new mobile +41 79 000 45 67"}, true);
    other("phone digits with country code", "441134960000", "Bob Ray", {"Phone=+44 113 496 0000"},
          true);
}

void tst_SearchQuery::matches()
{
    QFETCH(QString, query);
    QFETCH(QString, fileName);
    QFETCH(QStringList, fields);
    QFETCH(bool, indexed);
    QFETCH(bool, expected);
    // Unindexed rows pass an empty index, leaving only the folded file name to search.
    const QByteArray index = indexed ? SearchText::indexText(contactOf(fields)) : QByteArray();
    QCOMPARE(SearchQuery(query).matches(SearchText::folded(fileName), index), expected);
}

void tst_SearchQuery::foldedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("folded");
    QTest::newRow("ascii") << "Ann LEE" << QByteArray("ann lee");
    QTest::newRow("accents") << "Émile Zola-Çelik" << QByteArray("emile zola-celik");
    // The literal is split because a hex escape takes every hex digit after it, so "\x1fc" would
    // be a single character.
    QTest::newRow("control characters") << QString("a\tb\x1f"
                                                   "c\x1e")
                                        << QByteArray("a b c ");
    // Dotless ı folds to i, and the capitals fold to the same spellings as their lowercase
    // letters.
    QTest::newRow("letters spelt out")
        << "ßæøœłđðþı ẞÆØŒŁĐÐÞ" << QByteArray("ssaeooelddthi ssaeooelddth");
    QTest::newRow("kept as UTF-8")
        << "Müller 山田" << QByteArray("muller \xe5\xb1\xb1\xe7\x94\xb0");
    // A letter outside the basic plane is folded too, here to plain a.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xf0\x9d\x90\x80") // bold A
                                             << QByteArray("a");
}

void tst_SearchQuery::foldedText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, folded);
    QCOMPARE(SearchText::folded(text), folded);
}

QTEST_GUILESS_MAIN(tst_SearchQuery)
#include "tst_SearchQuery.moc"
