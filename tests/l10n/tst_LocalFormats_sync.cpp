// The sync status's times, the birthdays' days and the details' months are written as the
// user's language writes them.
#include "CaptionFit.h"
#include "birthdays/BirthdaysWindow.h"
#include "details/DetailsWidgets.h"
#include "sync/AutoSync.h"
#include "sync/SyncWindow.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

class tst_LocalFormats_sync : public QObject {
    Q_OBJECT
private slots:
    // Each row switches the language, so English is restored after every row.
    void cleanup() { CaptionFit::use(QStringLiteral("en")); }
    void writtenInTheLanguage_data();
    void writtenInTheLanguage();
    void labelShownTranslatedKeptAsStored_data();
    void labelShownTranslatedKeptAsStored();
};

void tst_LocalFormats_sync::writtenInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("syncFailure");
    QTest::addColumn<QString>("birthdayDay");
    QTest::addColumn<QString>("birthdayWhen");
    QTest::addColumn<QString>("month");
    // Both rows describe the same moments, 17 Dec 2026 at 21:05 and 21:10. The error text "no
    // route" is passed through as stored, untranslated.
    QTest::newRow("en") << "en"
                        << "The server could not be reached at 12/17/26 9:05 PM:\n"
                           "no route\nTrying again at 9:10 PM."
                        << "Thu 24 Dec"
                        << "in 7 days"
                        << "December";
    QTest::newRow("de") << "de"
                        << "Der Server war am 17.12.26 21:05 nicht erreichbar:\n"
                           "no route\nNeuer Versuch um 21:10."
                        << "Do., 24. Dez."
                        << "in 7 Tagen"
                        << "Dezember";
}

void tst_LocalFormats_sync::writtenInTheLanguage()
{
    QFETCH(QString, language);
    // The language is chosen before any widget is built, so every text below is made in it.
    CaptionFit::use(language);

    SyncStatus status;
    status.lastFailed = true;
    status.offline = true;
    status.lastAttempt = QDateTime(QDate(2026, 12, 17), QTime(21, 5));
    status.lastError = QStringLiteral("no route");
    status.nextRetry = QDateTime(QDate(2026, 12, 17), QTime(21, 10));
    // lastFailureText is static: the status alone gives the text, without a window.
    QTEST(SyncWindow::lastFailureText(status), "syncFailure");

    // An empty folder is passed; the list comes only from the row handed to showList.
    BirthdaysWindow birthdays(QString{});
    const QDate today(2026, 12, 17);
    // The birthday falls on 24 Dec 2026, seven days after the fixed today, which is where "in 7
    // days" and the weekday in column 0 come from.
    birthdays.showList({{QStringLiteral("Carla Diaz"), {1990, 12, 24}, today.addDays(7), 7, 36}});
    QTreeWidgetItem *row = birthdays.List_Birthdays->topLevelItem(0);
    QVERIFY(row);
    QTEST(row->text(0), "birthdayDay");
    QTEST(row->text(3), "birthdayWhen");

    const DateBox birthday(QStringLiteral("Birthday"), QStringLiteral("Birthday"));
    // December is expected at index 12, so the month entries start at index 1.
    QTEST(birthday.month->itemText(12), "month");
}

void tst_LocalFormats_sync::labelShownTranslatedKeptAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // empty: left as shown
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept");
    // stored is the label on the card; shown is what the German combo box displays; kept is what
    // entry() gives back. A known label chosen by its German text maps back to its vCard name
    // ("privat" → "home"), while unknown text, German or English, is kept as typed.
    QTest::newRow("known label") << "cell"
                                 << ""
                                 << "mobil"
                                 << "cell";
    QTest::newRow("another known one chosen") << "cell"
                                              << "privat"
                                              << "privat"
                                              << "home";
    QTest::newRow("the user's own") << "School"
                                    << ""
                                    << "School"
                                    << "School";
    QTest::newRow("an English word typed") << "cell"
                                           << "work"
                                           << "work"
                                           << "work";
    QTest::newRow("a new label typed") << "home"
                                       << "Ferienhaus"
                                       << "Ferienhaus"
                                       << "Ferienhaus";
}

// Known labels read in the user's language; the card keeps the names vCard gives them.
void tst_LocalFormats_sync::labelShownTranslatedKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    CaptionFit::use(QStringLiteral("de"));
    Details::Entry entry;
    entry.kind = Details::Entry::Kind::Phone;
    entry.label = stored;
    entry.value = QStringLiteral("0113 496 0000");
    // The row is built while German is active, so its label box already shows translated names.
    EntryRow row(entry, 0);
    if (!typed.isEmpty())
        row.label->setCurrentText(typed);
    QTEST(row.label->currentText(), "shown");
    // entry() is read after the edit, so kept shows how the shown text is turned back into a
    // stored label.
    QTEST(row.entry().label, "kept");
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_LocalFormats_sync test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LocalFormats_sync.moc"
