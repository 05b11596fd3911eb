/*
 * Checks CardDate, the date read from and written to vCard date properties. parse must accept the
 * basic and extended forms, with or without a year and with or without a trailing time. It must
 * turn anything that is not a real calendar date into all zeros. Data rows feed readsEachForm and
 * writesTheFormOfEachVersion, and the second also parses each written text back to prove the round
 * trip. A separate test checks that CardDate::of drops the year when the property's omit-year
 * parameter names that same year.
 */
#include "exchange/CardDate.h"

#include <QTest>

class tst_CardDate : public QObject {
    Q_OBJECT

private slots:
    void readsEachForm_data();
    void readsEachForm();
    void omittedYearIsNoYear();
    void writesTheFormOfEachVersion_data();
    void writesTheFormOfEachVersion();
};

void tst_CardDate::readsEachForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // year 0 with month 0: not a date.
    QTest::newRow("4.0 basic") << "19850315" << 1985 << 3 << 15;
    QTest::newRow("3.0 extended") << "1985-03-15" << 1985 << 3 << 15;
    QTest::newRow("with a time") << "1985-03-15T00:00:00Z" << 1985 << 3 << 15;
    QTest::newRow("basic with a time") << "19850315T120000" << 1985 << 3 << 15;
    QTest::newRow("4.0 no year") << "--0315" << 0 << 3 << 15;
    QTest::newRow("3.0 no year") << "--03-15" << 0 << 3 << 15;
    // With no year, 29 February is accepted; the row below it shows that a common year such as
    // 2001 rejects it.
    QTest::newRow("leap day without a year") << "--0229" << 0 << 2 << 29;
    QTest::newRow("leap day of a leap year") << "2000-02-29" << 2000 << 2 << 29;
    QTest::newRow("leap day of a common year") << "2001-02-29" << 0 << 0 << 0;
    QTest::newRow("month 13") << "19851315" << 0 << 0 << 0;
    QTest::newRow("day 0") << "--0300" << 0 << 0 << 0;
    QTest::newRow("31 April") << "--0431" << 0 << 0 << 0;
    QTest::newRow("year and month only") << "1985-03" << 0 << 0 << 0;
    QTest::newRow("day only") << "---15" << 0 << 0 << 0;
    QTest::newRow("words") << "March 15th" << 0 << 0 << 0;
    QTest::newRow("year 0") << "00000315" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void tst_CardDate::readsEachForm()
{
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const CardDate d = CardDate::parse(text);
    QCOMPARE(d.year, year);
    QCOMPARE(d.month, month);
    QCOMPARE(d.day, day);
    // Validity follows the month alone: a yearless date such as --0315 has year 0 yet is valid,
    // and every rejected row has month 0.
    QCOMPARE(d.isValid(), month > 0);
}

void tst_CardDate::omittedYearIsNoYear()
{
    VCardProperty bday;
    bday.name = QStringLiteral("BDAY");
    bday.params = {{QStringLiteral("X-APPLE-OMIT-YEAR"), {QStringLiteral("1604")}}};
    bday.components = {QStringLiteral("1604-03-15")};
    // The parameter names 1604, the date's own year, so the year becomes 0; the second case has
    // 1985, which differs, and keeps it.
    QCOMPARE(CardDate::of(bday), (CardDate{0, 3, 15}));
    bday.components = {QStringLiteral("1985-03-15")};
    QCOMPARE(CardDate::of(bday), (CardDate{1985, 3, 15}));
}

void tst_CardDate::writesTheFormOfEachVersion_data()
{
    QTest::addColumn<CardDate>("date");
    QTest::addColumn<QString>("v4");
    QTest::addColumn<QString>("v3");
    QTest::newRow("with a year") << CardDate{1985, 3, 5} << "19850305"
                                 << "1985-03-05";
    QTest::newRow("without") << CardDate{0, 12, 31} << "--1231"
                             << "--12-31";
    QTest::newRow("invalid") << CardDate{} << ""
                             << "";
}

void tst_CardDate::writesTheFormOfEachVersion()
{
    QFETCH(CardDate, date);
    QFETCH(QString, v4);
    QFETCH(QString, v3);
    QCOMPARE(date.text(CardDate::Form::V4), v4);
    QCOMPARE(date.text(CardDate::Form::V3), v3);
    // Each written form must parse back to the date it came from, so text and parse stay inverse
    // for both versions.
    QCOMPARE(CardDate::parse(v4), date);
    QCOMPARE(CardDate::parse(v3), date);
}

// Registers CardDate with Qt's meta-type system so addColumn and QFETCH can carry it in the data
// rows.
Q_DECLARE_METATYPE(CardDate)

QTEST_GUILESS_MAIN(tst_CardDate)
#include "tst_CardDate.moc"
