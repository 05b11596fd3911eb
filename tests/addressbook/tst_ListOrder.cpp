/*
 * Tests the list order: first name by default, or surname order, where contacts are shown as
 * "Surname, First". The order is chosen with Check_Surname beside the search box or in the
 * settings window, and it is stored as ListOrder under [Options] in Settings.ini. Each test opens
 * the fixture on named contacts, changes the order one way, and then checks the shown texts, the
 * tick in both places and the bytes of the settings file. cleanup closes every window and runs the
 * deferred deletes, so no window is carried into the next test.
 */
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmSettings.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>

namespace {

// The three contacts sort differently by first name and by surname: Ann Zeller comes first in one
// order and last in the other.
const QStringList kFirstNameOrder{"Ann Zeller", "Bob Adams", "Cy Moe"};
const QStringList kSurnameOrder{"Adams, Bob", "Moe, Cy", "Zeller, Ann"};

// The whole file as bytes, so the tests can check both its contents and that nothing else was
// added.
QByteArray settingsFile(const MainWindowFixture &f)
{
    return TempAppFolder::readFile(f.folder.settingsFile());
}

} // namespace

class tst_ListOrder : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startsInTheStoredOrder_data();
    void startsInTheStoredOrder();
    void chosenBesideTheSearchBox();
    void chosenInTheSettingsWindow();
    void aRefusedWriteIsReported();
};

void tst_ListOrder::cleanup()
{
    closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ListOrder::startsInTheStoredOrder_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("ticked");
    // Only "Surname" gives surname order; any other value, or none at all, gives first-name order
    // with the box unticked.
    QTest::newRow("surname") << QByteArray("Surname") << kSurnameOrder << true;
    QTest::newRow("first name") << QByteArray("FirstName") << kFirstNameOrder << false;
    QTest::newRow("unknown value") << QByteArray("Town") << kFirstNameOrder << false;
    QTest::newRow("missing") << QByteArray() << kFirstNameOrder << false;
}

void tst_ListOrder::startsInTheStoredOrder()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    QFETCH(bool, ticked);
    MainWindowFixture f({"Ann Zeller", "Bob Adams", "Cy Moe"});
    // A null value writes no settings file at all.
    if (!stored.isNull())
        f.folder.writeSettings("[Options]\r\nListOrder=" + stored + "\r\n");
    f.open();
    QCOMPARE(f.shownTexts(), shown);
    QCOMPARE(control<QCheckBox>(f.window, "Check_Surname")->isChecked(), ticked);
}

void tst_ListOrder::chosenBesideTheSearchBox()
{
    MainWindowFixture f({"Ann Zeller", "Bob Adams", "Cy Moe"});
    f.select("Ann Zeller");
    // The settings window is opened first, to see whether it follows a change made outside it.
    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    frmSettings *settings = openWindow<frmSettings>();
    QVERIFY(settings);
    QVERIFY(!settings->Check_Surname->isChecked());

    QTest::mouseClick(control<QCheckBox>(f.window, "Check_Surname"), Qt::LeftButton);
    QCOMPARE(f.shownTexts(), kSurnameOrder);
    // entries keeps the stored names in the new order, while shownTexts puts the surname first;
    // Ann stays selected although she moves to the end.
    QCOMPARE(f.entries(), (QStringList{"Bob Adams", "Cy Moe", "Ann Zeller"}));
    QCOMPARE(f.window->entryText(), QString("Ann Zeller"));
    // Written at once, with no OK needed.
    QVERIFY(settingsFile(f).contains("[Options]\r\nListOrder=Surname\r\n"));
    // The open settings window follows, so its OK cannot undo the choice.
    QVERIFY(settings->Check_Surname->isChecked());

    QTest::mouseClick(control<QCheckBox>(f.window, "Check_Surname"), Qt::LeftButton);
    QCOMPARE(f.shownTexts(), kFirstNameOrder);
    QVERIFY(settingsFile(f).contains("ListOrder=FirstName\r\n"));
    // Neither change shows a message box.
    QCOMPARE(f.boxes.count(), 0);
}

void tst_ListOrder::chosenInTheSettingsWindow()
{
    MainWindowFixture f({"Ann Zeller", "Bob Adams", "Cy Moe"});
    // Other sections are written first, to show that they are kept and that [Options] is added
    // after them.
    f.folder.writeSettings("[DataSource]\r\nlogon=2\r\n[CheckedDataSource]\r\nChecked2=1\r\n"
                           "Checked3=2\r\n");
    f.select("Cy Moe");
    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    frmSettings *settings = openWindow<frmSettings>();
    QVERIFY(settings);
    QTest::mouseClick(settings->Check_Surname, Qt::LeftButton);
    f.click(settings->XPButton_Ok);

    // Written with the other settings, in one file, and shown at once.
    QCOMPARE(settingsFile(f), QByteArray("[DataSource]\r\nlogon=2\r\n[CheckedDataSource]\r\n"
                                         "Checked2=1\r\nChecked3=2\r\n[Options]\r\n"
                                         "ListOrder=Surname\r\n"));
    QCOMPARE(f.shownTexts(), kSurnameOrder);
    QVERIFY(control<QCheckBox>(f.window, "Check_Surname")->isChecked());
    QCOMPARE(f.window->entryText(), QString("Cy Moe"));

    // The next settings window shows the stored order.
    QTRY_VERIFY(!openWindow<frmSettings>());
    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    QVERIFY(openWindow<frmSettings>()->Check_Surname->isChecked());
    QCOMPARE(f.boxes.count(), 0);
}

void tst_ListOrder::aRefusedWriteIsReported()
{
    MainWindowFixture f({"Ann Zeller", "Bob Adams"});
    // A folder where Settings.ini should be: no write can replace it.
    QFile::remove(f.folder.settingsFile());
    QVERIFY(QDir().mkdir(f.folder.settingsFile()));
    QTest::mouseClick(control<QCheckBox>(f.window, "Check_Surname"), Qt::LeftButton);
    // One message box, its text starting with fixed words and then a detail in brackets.
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.startsWith("The settings could not be saved! ("));
    // Shown all the same, for as long as the program runs.
    QCOMPARE(f.shownTexts(), (QStringList{"Adams, Bob", "Zeller, Ann"}));
}

QTEST_MAIN(tst_ListOrder)
#include "tst_ListOrder.moc"
