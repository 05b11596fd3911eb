// The trash's and the history's dates and sizes are shown in the user's locale: German and
// English give different texts for the same moment and the same size.
#include "history/ContactHistory.h"
#include "history/HistoryWindow.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"
#include "trash/TrashWindow.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace {

// A contact file of exactly the size given.
QByteArray contactOfSize(qsizetype size)
{
    // The same three-section contact as elsewhere, with only the phone value varying in length.
    const auto bytes = [](const QString &phone) {
        return crlfLines({QStringLiteral("[Name]"), QStringLiteral("Name=Alice"),
                          QStringLiteral("[Surname]"), QStringLiteral("Surname=Jones"),
                          QStringLiteral("[Phone]"), QStringLiteral("Phone=") + phone});
    };
    // The contact is first built with an empty phone to measure its fixed part, and the phone is
    // then filled with that many fewer '5' characters. 1536 is 1.5 × 1024, the size the data rows
    // expect as "1.5 KiB" or "1,5 KiB".
    return bytes(QString(size - bytes(QString()).size(), u'5'));
}

} // namespace

class tst_DataFormats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ContactHistory::install(); }
    // The default locale is process-wide, so a German row would otherwise leak into whatever runs
    // next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void shownInTheLocale_data();
    void shownInTheLocale();
};

void tst_DataFormats::shownInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("size");
    QTest::newRow("en") << "en_US"
                        << R"(^\d{1,2}/\d{1,2}/\d{2},? \d{1,2}:\d{2}\s?[AP]M$)"
                        << "1.5 KiB";
    QTest::newRow("de") << "de_DE"
                        << R"(^\d{2}\.\d{2}\.\d{2},? \d{2}:\d{2}$)"
                        << "1,5 KiB";
}

void tst_DataFormats::shownInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, size);
    // Set before any window is built, so the windows format with this locale.
    QLocale::setDefault(QLocale(locale));
    const QRegularExpression dateForm(date);

    TempAppFolder app;
    app.writeContact("Alice Jones", contactOfSize(1536));
    const ContactStore store;
    ContactRecord record = store.lookup("Alice Jones").record;
    record[ContactField::Phone] = QStringLiteral("2");
    // Writing a second version keeps the 1536-byte first file as the single earlier version that
    // the history list is expected to hold.
    QVERIFY(store.write("Alice Jones", record).ok());
    app.writeContact("Bob Smith", contactOfSize(100));
    // Bob's 100-byte file is moved to the trash, giving the trash list one row whose column 1 must
    // match the same date pattern.
    QVERIFY(ContactTrash().trash("Bob Smith", ContactTrash::Why::Deleted).ok());

    HistoryWindow history(ContactHistory(), "Alice Jones");
    QCOMPARE(history.List_Versions->topLevelItemCount(), 1);
    const QTreeWidgetItem *version = history.List_Versions->topLevelItem(0);
    QVERIFY2(dateForm.match(version->text(0)).hasMatch(), qPrintable(version->text(0)));
    QCOMPARE(version->text(2), size);
    QVERIFY2(history.Label_Space->text().contains(size), qPrintable(history.Label_Space->text()));

    TrashWindow trash{ContactTrash()};
    QCOMPARE(trash.List_Trash->topLevelItemCount(), 1);
    const QString deleted = trash.List_Trash->topLevelItem(0)->text(1);
    QVERIFY2(dateForm.match(deleted).hasMatch(), qPrintable(deleted));
}

QTEST_MAIN(tst_DataFormats)
#include "tst_DataFormats.moc"
