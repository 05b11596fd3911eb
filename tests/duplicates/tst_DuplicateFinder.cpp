/*
 * Tests DuplicateFinder::find, which takes pairs of a file name and packed match keys and returns
 * groups of file names, each with the reasons it was found. Each test contact is built from a
 * pipe-separated field string through MatchKeys::of. The data-driven pairs test runs two contacts,
 * A and B. It expects either no group at all, or one group holding both with the row's reason
 * among its reasons. Other tests check that contacts linked only through a third one land in one
 * group, that a value shared by more than kMaxSharing contacts makes no group, and that
 * editDistance keeps to its limit.
 */
#include "duplicates/DuplicateFinder.h"
#include "search/MatchKeys.h"
#include "storage/ContactRecord.h"

#include <QTest>

namespace {

// A contact from "given|surname|company|email|phone" and kept card lines.
std::pair<QString, QByteArray> contact(const QString &fileName, const QString &fields,
                                       const QStringList &lines = {})
{
    // Fields are taken in the order of the array below; missing trailing fields stay unset. For
    // example, "Ann|Lee|||112" gives five parts: Company and Email become empty strings and Phone
    // becomes "112".
    const QStringList parts = fields.split(u'|');
    ContactRecord record;
    const ContactField order[] = {ContactField::Name, ContactField::Surname, ContactField::Company,
                                  ContactField::Email, ContactField::Phone};
    // The bound of 5 matches the size of order, so a sixth part is ignored rather than read past
    // the array.
    for (qsizetype i = 0; i < parts.size() && i < 5; ++i)
        record[order[i]] = parts[i];
    // The kept card lines go to MatchKeys::of along with the record, which is how the "kept line"
    // rows get an e-mail or phone from a raw vCard line.
    return {fileName, MatchKeys::of(fileName, record, lines).packed()};
}

} // namespace

class tst_DuplicateFinder : public QObject {
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void groupsJoinThroughASharedContact();
    void aValueSharedByManyMakesNoGroup();
    void distanceStopsAtItsLimit();
};

void tst_DuplicateFinder::pairs_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QStringList>("linesA");
    QTest::addColumn<QString>("b");
    // When the reason is non-empty it only has to be one of the group's reasons, not the only one.
    QTest::addColumn<QString>("reason"); // empty: no pair

    // Must pair.
    QTest::newRow("copy mark (2)") << "Bob|Le Brun" << QStringList() << "Bob|Le Brun (2)"
                                   << "Same name";
    QTest::newRow("conflict copy") << "Bob|Le Brun" << QStringList() << "Bob|Le Brun (conflict 2)"
                                   << "Same name";
    QTest::newRow("accents, case, blanks, hyphen")
        << "José|Álvarez-Ruiz" << QStringList() << "jose|ALVAREZ RUIZ"
        << "Same name";
    QTest::newRow("e-mail in another case")
        << "Ann|Lee||Ann@Example.org" << QStringList() << "Annie|Smith||ann@example.org"
        << "Same e-mail address: ann@example.org";
    QTest::newRow("e-mail in a kept line")
        << "Ann|Lee" << QStringList{"item1.EMAIL;TYPE=work:mailto:ann@example.org"}
        << "Annie|Smith||ann@example.org"
        << "Same e-mail address: ann@example.org";
    // The digits are 442079460000 and 02079460000, which both end in 079460000, the tail the
    // expected reason shows after the dots.
    QTest::newRow("phone written otherwise")
        << "Ann|Lee|||+44 20 7946 0000" << QStringList() << "Annie|Smith|||020 7946 0000"
        << "Same phone number: ...079460000";
    QTest::newRow("phone in a kept tel: line")
        << "Ann|Lee" << QStringList{"TEL;VALUE=uri;TYPE=cell:tel:+44-20-7946-0000"}
        << "Annie|Smith|||(020) 7946 0000"
        << "Same phone number: ...079460000";
    // Jon and John are one edit apart, and the company differs only in case and a trailing dot.
    QTest::newRow("a letter apart at one company")
        << "Jon|Smith|Acme Ltd" << QStringList() << "John|Smith|ACME LTD."
        << "Similar names at the same company";
    // Katherine/Catherine and Smyth/Smith are one substitution each, so two in all across given
    // name and surname.
    QTest::newRow("two letters apart, long names, at one company")
        << "Katherine|Smyth|Acme" << QStringList() << "Catherine|Smith|Acme"
        << "Similar names at the same company";
    QTest::newRow("swapped at one company")
        << "John|Smith|Acme" << QStringList() << "Smith|John|Acme"
        << "Name and surname swapped, same company";

    // Must not pair.
    QTest::newRow("similar names alone") << "Jon|Smith" << QStringList() << "John|Smith"
                                         << "";
    QTest::newRow("one company, other names") << "Ann|Lee|Acme" << QStringList() << "Bob|Smith|Acme"
                                              << "";
    // Ann and Al are also two edits apart, but with names this short the row expects no pair,
    // unlike the long names above.
    QTest::newRow("short names two letters apart, one company")
        << "Ann|Lee|Acme" << QStringList() << "Al|Lee|Acme"
        << "";
    // A shared three-digit number is expected to make no pair.
    QTest::newRow("short numbers") << "Ann|Lee|||112" << QStringList() << "Bob|Smith|||112"
                                   << "";
    QTest::newRow("same given name only") << "Ann|Lee" << QStringList() << "Ann|Smith"
                                          << "";
    // Only the domain is shared; the local parts differ.
    QTest::newRow("same mail domain")
        << "Ann|Lee||ann@example.org" << QStringList() << "Bob|Smith||bob@example.org"
        << "";
    // The value has no @, so an equal value here must not count as the same address.
    QTest::newRow("not an address") << "Ann|Lee||n/a" << QStringList() << "Bob|Smith||n/a"
                                    << "";
}

void tst_DuplicateFinder::pairs()
{
    QFETCH(QString, a);
    QFETCH(QStringList, linesA);
    QFETCH(QString, b);
    QFETCH(QString, reason);
    // Only A carries kept lines; B is always built from its fields alone.
    const QList<DuplicateGroup> found =
        DuplicateFinder::find({contact("A", a, linesA), contact("B", b)});
    if (reason.isEmpty()) {
        QCOMPARE(found, QList<DuplicateGroup>());
        return;
    }
    QCOMPARE(found.size(), 1);
    // The group lists its file names in this order.
    QCOMPARE(found.first().fileNames, (QStringList{"A", "B"}));
    // On failure, the message lists every reason the group has, joined by semicolons.
    QVERIFY2(found.first().reasons.contains(reason), qPrintable(found.first().reasons.join("; ")));
}

void tst_DuplicateFinder::groupsJoinThroughASharedContact()
{
    // Ann Lee and Annie Lee share an e-mail, and Annie Lee and A. Lee share a phone written two
    // ways. Ann Lee and A. Lee share nothing directly, yet all three form one group. Carl Diaz's
    // number differs in its last four digits and Bob Smith shares nothing, so both stay out.
    const QList<DuplicateGroup> found = DuplicateFinder::find({
        contact("Ann Lee", "Ann|Lee||ann@example.org"),
        contact("Bob Smith", "Bob|Smith"),
        contact("Annie Lee", "Annie|Lee||ann@example.org|020 7946 0000"),
        contact("A. Lee", "A.|Lee|||+44 20 7946 0000"),
        contact("Carl Diaz", "Carl|Diaz|||020 7946 1111"),
    });
    QCOMPARE(found.size(), 1);
    // The names come back sorted, not in input order.
    QCOMPARE(found.first().fileNames, (QStringList{"A. Lee", "Ann Lee", "Annie Lee"}));
    // Each reason appears once for the whole group, even though it was found along a different
    // link.
    QCOMPARE(found.first().reasons, (QStringList{"Same e-mail address: ann@example.org",
                                                 "Same phone number: ...079460000"}));
}

void tst_DuplicateFinder::aValueSharedByManyMakesNoGroup()
{
    QList<std::pair<QString, QByteArray>> office;
    // Because of <=, the list holds kMaxSharing + 1 contacts, one over the limit, all sharing the
    // same e-mail and phone. Their given names cycle through letters and their surnames carry the
    // index, so no two pair by name.
    for (int i = 0; i <= DuplicateFinder::kMaxSharing; ++i)
        office.append(contact(QStringLiteral("Person %1").arg(i),
                              QStringLiteral("Given%1|Person%2||info@example.org|020 7946 0000")
                                  .arg(QChar(u'A' + i % 26))
                                  .arg(i)));
    QCOMPARE(DuplicateFinder::find(office), QList<DuplicateGroup>());
    // Fewer share it: they are one group.
    office.resize(3);
    // The first three still share both values, and now they make exactly one group.
    QCOMPARE(DuplicateFinder::find(office).size(), 1);
}

void tst_DuplicateFinder::distanceStopsAtItsLimit()
{
    // kitten to sitting takes three edits: two substitutions and one insertion.
    QCOMPARE(DuplicateFinder::editDistance("kitten", "sitting", 5), 3);
    // With a limit of 2, the expected 3 is one more than the limit and also the true distance, so
    // a result past the limit is still reported as 3.
    QCOMPARE(DuplicateFinder::editDistance("kitten", "sitting", 2), 3);
    // An empty string against "abc" is three insertions.
    QCOMPARE(DuplicateFinder::editDistance("", "abc", 5), 3);
    // A limit of zero still gives 0 for equal strings.
    QCOMPARE(DuplicateFinder::editDistance("abc", "abc", 0), 0);
}

QTEST_GUILESS_MAIN(tst_DuplicateFinder)
#include "tst_DuplicateFinder.moc"
