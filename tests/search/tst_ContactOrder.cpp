/*
 * Tests that contactOrderFromText turns stored text into a ContactOrder, and that readContactOrder
 * and writeContactOrder keep the order in Settings.ini. A TempAppFolder gives the settings checks
 * their own folder, starting with no Settings.ini at all.
 */
#include "search/ContactOrder.h"
#include "storage/Settings.h"
#include "support/TempAppFolder.h"

#include <QTest>

class tst_ContactOrder : public QObject {
    Q_OBJECT

private slots:
    void fromText_data();
    void fromText();
    void keptInSettings();
};

void tst_ContactOrder::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ContactOrder>("order");
    QTest::newRow("first name") << "FirstName" << ContactOrder::FirstName;
    QTest::newRow("surname") << "Surname" << ContactOrder::Surname;
    // Blanks around the text and its case are both ignored.
    QTest::newRow("edited by hand") << " surname " << ContactOrder::Surname;
    // Empty or unrecognised text falls back to FirstName.
    QTest::newRow("missing") << "" << ContactOrder::FirstName;
    QTest::newRow("unknown") << "LastName" << ContactOrder::FirstName;
}

void tst_ContactOrder::fromText()
{
    QFETCH(QString, text);
    QFETCH(ContactOrder, order);
    QCOMPARE(contactOrderFromText(text), order);
}

void tst_ContactOrder::keptInSettings()
{
    TempAppFolder folder;
    QCOMPARE(readContactOrder(), ContactOrder::FirstName); // no Settings.ini at all
    // A settings file that holds no list order also reads as FirstName.
    folder.writeSettings("[DataSource]\r\nlogon=2\r\n");
    QCOMPARE(readContactOrder(), ContactOrder::FirstName);

    QString error;
    // Writing Surname adds ListOrder under [Options] with CRLF line ends, and keeps the logon flag
    // already in the file.
    QVERIFY2(writeContactOrder(ContactOrder::Surname, &error), qPrintable(error));
    QCOMPARE(readContactOrder(), ContactOrder::Surname);
    QCOMPARE(Settings::readListOrder(), QString("Surname"));
    QCOMPARE(Settings::readFlag(Settings::kLogon), Settings::FlagValue::Two);
    QVERIFY(
        TempAppFolder::readFile(folder.settingsFile()).contains("[Options]\r\nListOrder=Surname"));

    QVERIFY(writeContactOrder(ContactOrder::FirstName));
    QCOMPARE(readContactOrder(), ContactOrder::FirstName);

    // A Settings.ini that cannot be written keeps its order and says why.
    QVERIFY(folder.refuseWrites(folder.settingsFile()));
    // Cleared first, so a non-empty error afterwards can only come from the refused write.
    error.clear();
    QVERIFY(!writeContactOrder(ContactOrder::Surname, &error));
    QVERIFY(!error.isEmpty());
    // The failed write leaves the earlier FirstName in place.
    QCOMPARE(readContactOrder(), ContactOrder::FirstName);
}

QTEST_GUILESS_MAIN(tst_ContactOrder)
#include "tst_ContactOrder.moc"
