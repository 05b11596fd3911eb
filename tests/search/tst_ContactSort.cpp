#include "search/ContactSort.h"

#include <QTest>

#include <algorithm>
#include <numeric>

class tst_ContactSort : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void sortsAsTheCollatorCompares_data();
    void sortsAsTheCollatorCompares();
    void longListsSortTheSame();
    void inTheUsersLocale_data();
    void inTheUsersLocale();
};

namespace {

const QStringList kNames = {"bob smith", "Alice Jones", "alice adams", "Émile Zola", "eve", "Zoe",
                            "ann lee", "Ann Lee", "ANN LEE", "Øyvind", "Ölaf", "öla", "Straße",
                            "strasse", "Strasse", "", " Lee", "O'Brien", "obrien", "Łukasz",
                            "lukas", "李", "Ζωή", "zoe",
                            // all ignorable to the collation, yet after the empty name
                            "\u200b"};

} // namespace

void tst_ContactSort::sortsAsTheCollatorCompares_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("sv_SE") << "sv_SE";
    QTest::newRow("pl_PL") << "pl_PL";
}

void tst_ContactSort::sortsAsTheCollatorCompares()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // The order the collator's own comparison gives, names equal to it keeping their order.
    const QCollator collator = contactCollator();
    std::vector<qsizetype> expected(kNames.size());
    std::iota(expected.begin(), expected.end(), qsizetype(0));
    std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(kNames[a], kNames[b]) < 0;
    });
    QCOMPARE(contactSortOrder(kNames), expected);
    // The list places a contact added later by comparing names one by one.
    const ContactCollation collation;
    const auto sign = [](int c) {
        return (c > 0) - (c < 0);
    };
    for (const QString &a : kNames) {
        for (const QString &b : kNames)
            QVERIFY2(sign(collation.compare(a, b)) == sign(collator.compare(a, b)),
                     qPrintable(a + " / " + b));
    }

    // By surname, then name: the first-name order sorted again, stably, by those two.
    const QStringList surnames = {"Lee", "lee", "Ray", "LEE", "Ray", "Øst", "Lee", "lee"};
    const QStringList givens = {"bob", "Ann", "Cy", "al", "Al", "Bo", "Ann", "ann"};
    const QStringList files = {"bob Lee", "Ann lee", "Cy Ray",   "al LEE",
                               "Al Ray",  "Bo Øst",  "Ann  Lee", "ann lee"};
    std::vector<qsizetype> bySurname(surnames.size());
    std::iota(bySurname.begin(), bySurname.end(), qsizetype(0));
    std::stable_sort(bySurname.begin(), bySurname.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(files[a], files[b]) < 0;
    });
    std::stable_sort(bySurname.begin(), bySurname.end(), [&](qsizetype a, qsizetype b) {
        const int c = collator.compare(surnames[a], surnames[b]);
        return c != 0 ? c < 0 : collator.compare(givens[a], givens[b]) < 0;
    });
    const auto at = [](const QStringList &list) {
        return [&list](qsizetype i) {
            return QStringView(list[i]);
        };
    };
    QCOMPARE(contactSurnameOrder(surnames.size(), at(surnames), at(givens), at(files)), bySurname);
}

void tst_ContactSort::longListsSortTheSame()
{
    // Long lists have their keys made on two threads: the order must not show where. Some names
    // are long, so their keys outgrow the room set aside for them.
    QLocale::setDefault(QLocale("en_GB"));
    const QCollator collator = contactCollator();
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names.append(kNames[(i * 7) % kNames.size()] + QString::number((i * 37) % 101) +
                     (i % 50 == 0 ? QString(i % 1000, u'é') : QString()));
    std::vector<qsizetype> expected(names.size());
    std::iota(expected.begin(), expected.end(), qsizetype(0));
    std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(names[a], names[b]) < 0;
    });
    QCOMPARE(contactSortOrder(names), expected);
}

void tst_ContactSort::inTheUsersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("en_GB") << "en_GB" << QStringList{"Zoe", "eve", "bob", "alice", "Émile", "Alice"}
                           << QStringList{"alice", "Alice", "bob", "Émile", "eve", "Zoe"};
    // A locale that names no collation (LANG=C.UTF-8, or one Qt does not know) sorts by the root
    // collation, never by code points, which would put every accented capital after Z.
    const QStringList accented{"Zoe", "Øyvind", "Łukasz", "Çelik", "Émile", "Oscar", "Ludwig"};
    const QStringList rootOrder{"Çelik", "Émile", "Ludwig", "Łukasz", "Oscar", "Øyvind", "Zoe"};
    QTest::newRow("C") << "C" << accented << rootOrder;
    QTest::newRow("unknown to Qt") << "xx_YY" << accented << rootOrder;
}

void tst_ContactSort::inTheUsersLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(sortedContactNames(names), sorted);
}

QTEST_GUILESS_MAIN(tst_ContactSort)
#include "tst_ContactSort.moc"
