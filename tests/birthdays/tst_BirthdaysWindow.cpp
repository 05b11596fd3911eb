/*
 * Drives the upcoming-birthdays window through the real main window, which MainWindowFixture opens
 * over a temporary app folder. The tests check the window's rows, how a chosen row brings up the
 * contact, its opening at start-up, the settings box that turns that off, and the calendar export
 * from the import and export window. Each test writes contacts and opens the main window, then
 * reaches the birthdays window by a button, a shortcut or BirthdayCommands, waiting for the listed
 * signal when the list is still being read. init records today's date so every age and day count
 * is worked out against one day; cleanup closes and deletes every window and clears the app
 * folder. File dialogs are answered by a timer that polls for the active modal dialog.
 */
#include "addressbook/BirthdayCommands.h"
#include "app/ProgramStart.h"
#include "birthdays/BirthdaysWindow.h"
#include "controls/WindowLifetime.h"
#include "exchange/ImportExport.h"
#include "login/frmFirstLogin.h"
#include "login/frmSettings.h"
#include "search/ContactListModel.h"
#include "storage/DB_Module.h"
#include "storage/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The vCard part of a contact with a full BDAY: 15 March 1985 gives BDAY:19850315.
QByteArray birthday(QDate date)
{
    return "[vCard]\r\n1=BDAY:" + date.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
}

QByteArray birthdayWithoutYear(QDate day)
{
    // A year-less BDAY: 4 July gives BDAY:--0704.
    return "[vCard]\r\n1=BDAY:--" + day.toString(QStringLiteral("MMdd")).toLatin1() + "\r\n";
}

// Joins columns 1 to 3 with '|' as name, age and when, and skips column 0. A birthday without a
// year has an empty age, as in "Bob Smith||tomorrow".
QStringList rows(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        texts.append(QStringList{item->text(1), item->text(2), item->text(3)}.join(u'|'));
    }
    return texts;
}

// Returns the open window once its list is filled. While the label still starts with "Reading", it
// waits up to 20 seconds for listed, and it returns nullptr on a timeout or when no window is
// open.
BirthdaysWindow *listedWindow()
{
    BirthdaysWindow *window = openWindow<BirthdaysWindow>();
    if (!window)
        return nullptr;
    if (window->Label_Days->text().startsWith(u"Reading")) {
        QSignalSpy listed(window, &BirthdaysWindow::listed);
        if (!listed.wait(20000))
            return nullptr;
    }
    return window;
}

// Answers the next file dialog with the path, and the type of file when given.
void chooseFileNext(const QString &path, const QString &filter = {})
{
    // Ticks every 10 ms and returns until a QFileDialog is the active modal widget. It then picks
    // the filter if one was given, selects the path, accepts the dialog and deletes itself, so the
    // timer must be started before the click that opens the dialog.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path, filter] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept protected
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

// The "Upcoming birthdays" window from the main window, the contact it shows there, its opening
// at start-up and the setting that turns that off.
class tst_BirthdaysWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFromTheMainWindowAndShowsTheChosenContact();
    void aContactGoneMeanwhileIsSaidAndNoOtherShown();
    void listedAtOnceFromTheListsIndex();
    void unsavedEditsAreAskedAboutFirst();
    void lookAtStart_data();
    void lookAtStart();
    void startUpShowsThemOnlyOnceTheUserIsIn();
    void settingsKeepTheChoiceBesideTheOtherKeys();
    void calendarFromTheImportExportWindow();

private:
    // The date the test started on. Expected ages and "in N days" texts are built from it, and
    // cleanup warns if the day changed meanwhile.
    QDate m_today;
};

void tst_BirthdaysWindow::init()
{
    m_today = QDate::currentDate();
    // Hands over an action that does nothing, so the windows each test closes set off nothing
    // further.
    endProgramWhenNoWindowOpen([] {});
}

void tst_BirthdaysWindow::cleanup()
{
    closeAllWindows();
    // Windows closed with deleteLater are destroyed here, before the app folder is cleared, so
    // none outlives its test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DB_Module::setAppFolder(QString());
    if (QDate::currentDate() != m_today)
        qWarning("The day changed during the test: its days may be off by one");
}

void tst_BirthdaysWindow::opensFromTheMainWindowAndShowsTheChosenContact()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(m_today.addYears(-30)));
    f.writeContact("Bob Smith", "Bob", "Smith", birthdayWithoutYear(m_today.addDays(1)));
    f.writeContact("Carla Diaz", "Carla", "Diaz", birthday(m_today.addDays(5).addYears(-20)));
    f.writeContact("Dan Brown", "Dan", "Brown");
    Address_Contact_Manager *main = f.open();
    // The button lies between Sync and the pictures, covering neither.
    auto *button = control<XPButton>(main, "XPButton_Birthdays");
    QVERIFY(button->isVisible());
    const QRect sync = control<XPButton>(main, "XPButton_Sync")->geometry();
    QVERIFY(button->geometry().top() > sync.bottom());
    for (const char *picture : {"Image5", "Image6", "Image8"})
        QVERIFY(!button->geometry().intersects(control<ImageControl>(main, picture)->geometry()));

    MainWindowFixture::click(button);
    BirthdaysWindow *window = listedWindow();
    QVERIFY(window);
    // Carla's age is the listed year less the birth year written above, which stays right across a
    // new year.
    const int turns = m_today.addDays(5).year() - m_today.addDays(5).addYears(-20).year();
    QCOMPARE(rows(window->List_Birthdays),
             (QStringList{"Ann Lee|30|today", "Bob Smith||tomorrow",
                          "Carla Diaz|" + QString::number(turns) + "|in 5 days"}));
    QCOMPARE(window->Label_Days->text(), QString("Birthdays in the next 30 days:"));
    // A screen reader hears the list by its name and each row whole.
    QCOMPARE(window->List_Birthdays->accessibleName(), QString("Upcoming birthdays"));
    QVERIFY(window->List_Birthdays->topLevelItem(0)
                ->data(1, Qt::AccessibleTextRole)
                .toString()
                .startsWith("Ann Lee, "));
    // The accessible text of a row spells out the whole line: name, weekday and date in the
    // current locale, age, and when.
    QCOMPARE(window->List_Birthdays->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString(),
             "Ann Lee, " + QLocale().toString(m_today, "dddd d MMMM") + ", turns 30, today");

    // A search that hides the contact gives way; Enter shows the contact in view mode.
    QTest::keyClicks(control<QLineEdit>(main, "Text_Search"), "Dan");
    // Searching "Dan" leaves a single entry, hiding Carla; Enter in the birthdays window must
    // still show her, in view mode.
    QTRY_COMPARE(main->entryCount(), 1);
    window->activateWindow();
    window->List_Birthdays->setFocus();
    window->List_Birthdays->setCurrentItem(window->List_Birthdays->topLevelItem(2));
    QTest::keyClick(window->List_Birthdays, Qt::Key_Return);
    QCOMPARE(main->mode(), Address_Contact_Manager::Mode::View);
    QCOMPARE(main->entryText(), QString("Carla Diaz"));
    QCOMPARE(main->boxText(ContactField::Name), QString("Carla"));

    // From view mode, a double-click shows another; Ctrl+B opens the same window again.
    const QTreeWidgetItem *bob = window->List_Birthdays->topLevelItem(1);
    const QRect place = window->List_Birthdays->visualItemRect(bob);
    QTest::mouseClick(window->List_Birthdays->viewport(), Qt::LeftButton, {}, place.center());
    // A click alone only selects.
    QCOMPARE(main->boxText(ContactField::Name), QString("Carla"));
    QTest::mouseDClick(window->List_Birthdays->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(main->boxText(ContactField::Name), QString("Bob"));
    // No message box has appeared along the way.
    QCOMPARE(f.boxes.count(), 0);
    // Ctrl+B on the main window brings back the window already open rather than a second one.
    QTest::keyClick(main, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(listedWindow(), window);

    // Escape closes it.
    QTest::keyClick(window->List_Birthdays, Qt::Key_Escape);
    QTRY_VERIFY(!openWindow<BirthdaysWindow>());
}

void tst_BirthdaysWindow::aContactGoneMeanwhileIsSaidAndNoOtherShown()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(m_today.addYears(-30)));
    f.writeContact("Bob Smith", "Bob", "Smith");
    Address_Contact_Manager *main = f.open();
    f.select("Bob Smith");
    main->findChild<BirthdayCommands *>()->Birthdays();
    BirthdaysWindow *window = listedWindow();
    QVERIFY(window);
    // Ann's file is deleted after the list was made, so View finds her gone. One message box names
    // her, and the main window stays in list mode on her entry.
    QVERIFY(QFile::remove(f.folder.contactPath("Ann Lee")));
    MainWindowFixture::click(window->XPButton_View);
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY2(f.boxes.last().text.contains("Ann Lee"), qPrintable(f.boxes.last().text));
    // The list stays, on the entry asked for; no other contact is shown.
    QCOMPARE(main->mode(), Address_Contact_Manager::Mode::List);
    QCOMPARE(main->entryText(), QString("Ann Lee"));

    // Once the list no longer has it, another selected contact is never viewed in its place.
    main->reloadList();
    f.select("Bob Smith");
    MainWindowFixture::click(window->XPButton_View);
    QCOMPARE(f.boxes.count(), 2);
    QVERIFY2(f.boxes.last().text.contains("Ann Lee"), qPrintable(f.boxes.last().text));
    QCOMPARE(main->mode(), Address_Contact_Manager::Mode::List);
    QCOMPARE(main->entryText(), QString());
}

void tst_BirthdaysWindow::listedAtOnceFromTheListsIndex()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(m_today.addYears(-30)));
    f.writeContact("Bob Smith", "Bob", "Smith");
    Address_Contact_Manager *main = f.open();
    ContactListModel *model = main->listModel();
    // Waits until the model's index is ready, so Birthdays() returns a window already filled and
    // its rows can be read at once without listedWindow.
    QTRY_VERIFY_WITH_TIMEOUT(model->indexReady(), 20000);
    auto *commands = main->findChild<BirthdayCommands *>();

    // With the index read, the window lists without reading a file.
    BirthdaysWindow *window = commands->Birthdays();
    QCOMPARE(rows(window->List_Birthdays), QStringList{"Ann Lee|30|today"});

    // A contact written through the program is in the next list as written.
    f.writeContact("Bob Smith", "Bob", "Smith", birthdayWithoutYear(m_today.addDays(2)));
    // contactWritten and contactRemoved update the index, so the next window shows Bob's new
    // year-less birthday and drops Ann, whose file is gone.
    model->contactWritten("Bob Smith");
    QVERIFY(QFile::remove(f.folder.contactPath("Ann Lee")));
    model->contactRemoved("Ann Lee");
    window = commands->Birthdays();
    QCOMPARE(rows(window->List_Birthdays), QStringList{"Bob Smith||in 2 days"});
}

void tst_BirthdaysWindow::unsavedEditsAreAskedAboutFirst()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(m_today.addYears(-30)));
    f.writeContact("Bob Smith", "Bob", "Smith");
    Address_Contact_Manager *main = f.open();
    f.select("Bob Smith");
    MainWindowFixture::click(control<XPButton>(main, "XPButton_Edit"));
    // Typing into Bob's company field leaves unsaved edits, so showContact must ask before it
    // switches.
    QTest::keyClicks(control<QLineEdit>(main, "Text_Company"), "Acme");
    auto *commands = main->findChild<BirthdayCommands *>();

    // Cancel: the edits stay open.
    f.boxes.answerNext(MsgBox::Answer::Cancel);
    // Cancel shows one box and keeps edit mode with the typed text in place.
    commands->showContact("Ann Lee");
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(main->mode(), Address_Contact_Manager::Mode::Edit);
    QCOMPARE(main->boxText(ContactField::Company), QString("Acme"));

    // Discarded: Ann is shown, Bob's file as it was.
    f.boxes.answerNext(MsgBox::Answer::Discard);
    // Discard switches to Ann in view mode, and Bob's file never receives the edit.
    commands->showContact("Ann Lee");
    QCOMPARE(main->mode(), Address_Contact_Manager::Mode::View);
    QCOMPARE(main->boxText(ContactField::Name), QString("Ann"));
    QVERIFY(!TempAppFolder::readFile(f.folder.contactPath("Bob Smith")).contains("Acme"));
}

void tst_BirthdaysWindow::lookAtStart_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("daysAway");
    QTest::addColumn<bool>("opened");
    // ShowAtStart=1 is on and 2 is off, as the settings test below writes them; a file with no
    // [Birthdays] section counts as on. Only birthdays today or tomorrow open the window, so two
    // days away does not.
    const QByteArray on = "[Birthdays]\r\nShowAtStart=1\r\n";
    const QByteArray off = "[Birthdays]\r\nShowAtStart=2\r\n";
    QTest::newRow("today") << on << 0 << true;
    QTest::newRow("tomorrow") << on << 1 << true;
    QTest::newRow("in two days") << on << 2 << false;
    QTest::newRow("setting missing: on") << QByteArray("[DataSource]\r\nlogon=2\r\n") << 0 << true;
    QTest::newRow("turned off") << off << 0 << false;
}

void tst_BirthdaysWindow::lookAtStart()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, daysAway);
    QFETCH(bool, opened);
    MainWindowFixture f;
    f.folder.writeSettings(settings);
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(m_today.addDays(daysAway).addYears(-30)));
    Address_Contact_Manager *main = f.open();
    auto *commands = main->findChild<BirthdayCommands *>();
    // startLookDone carries whether the window was opened.
    QSignalSpy done(commands, &BirthdayCommands::startLookDone);
    commands->showAtStart();
    // The signal may already have come during showAtStart, so the count is checked before waiting.
    QVERIFY(done.count() == 1 || done.wait(20000));
    QCOMPARE(done.first().first().toBool(), opened);
    BirthdaysWindow *window = openWindow<BirthdaysWindow>();
    QCOMPARE(window != nullptr, opened);
    if (window)
        QCOMPARE(rows(window->List_Birthdays).value(0).section(u'|', 0, 0), QString("Ann Lee"));
    // Once only.
    commands->showAtStart();
    QTest::qWait(0);
    QCOMPARE(done.count(), 1);
}

void tst_BirthdaysWindow::startUpShowsThemOnlyOnceTheUserIsIn()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n" + birthday(m_today.addYears(-30)));
    MessageBoxRecorder boxes;
    CommandLine line = programCommandLine();
    // Parses the arguments as the program does at start, takes the chosen folder and opens the
    // first window, which here is the login gate.
    QCOMPARE(line.parse({"dalvor", "--data-dir", folder.path()}), CommandLine::Next::OpenWindow);
    useChosenAppFolder(line);
    QVERIFY(openFirstWindow());
    frmFirstLogin *gate = openWindow<frmFirstLogin>();
    QVERIFY(gate);
    // Behind the gate nothing of the address book shows, however long it waits.
    QTest::qWait(300);
    QVERIFY(!openWindow<BirthdaysWindow>());
    QTest::keyClicks(gate->txtUserName, "Alice");
    QTest::keyClicks(gate->txtPassword, "Secret");
    // Once logged in, the main window opens, and the birthdays window follows for today's birthday
    // without any message box.
    MainWindowFixture::click(gate->XPButton_Ok);
    QVERIFY(openWindow<Address_Contact_Manager>());
    QTRY_VERIFY_WITH_TIMEOUT(openWindow<BirthdaysWindow>(), 20000);
    QCOMPARE(rows(openWindow<BirthdaysWindow>()->List_Birthdays), QStringList{"Ann Lee|30|today"});
    QCOMPARE(boxes.count(), 0);
}

void tst_BirthdaysWindow::settingsKeepTheChoiceBesideTheOtherKeys()
{
    TempAppFolder folder;
    const QByteArray before = "[DataSource]\r\nlogon=2\r\nUNdata=Alice\r\n[CheckedDataSource]\r\n"
                              "Checked2=1\r\nChecked3=2\r\n[Options]\r\nListOrder=Surname\r\n";
    folder.writeSettings(before);
    DB_Module::setAppFolder(folder.path());
    auto *window = new frmSettings;
    window->show();
    QVERIFY(window->Check_Birthdays->isChecked()); // on while the file says nothing
    QCOMPARE(window->Check_Birthdays->text(),
             QString("Show birthdays of today and tomorrow at start"));
    // Not covering the boxes above it nor the buttons below it.
    QVERIFY(window->Check_Birthdays->geometry().top() > window->Check_Surname->geometry().bottom());
    QVERIFY(window->Check_Birthdays->geometry().bottom() < window->XPButton_Ok->geometry().top());
    // OK with the box as it was loaded leaves the file as it was.
    MainWindowFixture::click(window->XPButton_Ok);
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()), before);
    window = new frmSettings;
    window->show();
    // Unticked: the file gains ShowAtStart=2 after the existing text, and Settings reads it as
    // off.
    window->Check_Birthdays->setChecked(false);
    MainWindowFixture::click(window->XPButton_Ok);

    const QByteArray after = TempAppFolder::readFile(folder.settingsFile());
    QVERIFY2(after.startsWith(before), after.constData());
    QVERIFY2(after.contains("[Birthdays]\r\nShowAtStart=2\r\n"), after.constData());
    QVERIFY(!Settings::showBirthdaysAtStart());
    // A new window loads the box from the file, so it comes up unticked.
    auto *again = new frmSettings;
    QVERIFY(!again->Check_Birthdays->isChecked());
    // Ticked again: written back as on, in its place.
    again->show();
    again->Check_Birthdays->setChecked(true);
    MainWindowFixture::click(again->XPButton_Ok);
    // Ticking the box again rewrites only the value in place, from 2 to 1, and leaves the rest of
    // the file unchanged.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             QByteArray(after).replace("ShowAtStart=2", "ShowAtStart=1"));
    QVERIFY(Settings::showBirthdaysAtStart());
}

void tst_BirthdaysWindow::calendarFromTheImportExportWindow()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", birthday(QDate(1985, 3, 15)));
    f.writeContact("Bob Smith", "Bob", "Smith", birthdayWithoutYear(QDate(2000, 7, 4)));
    Address_Contact_Manager *main = f.open();
    MainWindowFixture::click(control<XPButton>(main, "XPButton_Import_Export"));
    ImportExport *window = openWindow<ImportExport>();
    QVERIFY(window);

    // By the file's extension: every birthday.
    const QString all = f.folder.path() + "/birthdays.ics";
    // Set up before the click, so the timer is already polling when the dialog appears.
    chooseFileNext(all);
    MainWindowFixture::click(window->XPButton_Export_All);
    // The result box signals that the export has finished, so the count is awaited before the file
    // is read.
    QTRY_COMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.last().text, QString("Birthdays exported: 2"));
    const QByteArray written = TempAppFolder::readFile(all);
    QVERIFY(written.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    QVERIFY(written.contains("SUMMARY:Birthday: Ann Lee\r\n"));
    // Bob's year-less birthday is written with the year 1604.
    QVERIFY(written.contains("DTSTART;VALUE=DATE:16040704\r\n"));

    // By the type chosen, for a name without an extension: the selected contact's alone.
    f.select("Bob Smith");
    const QString one = f.folder.path() + "/bob";
    // The chosen filter makes the name without an extension an iCalendar file, and .ics is added
    // to it.
    chooseFileNext(one, "Birthdays, for a calendar: iCalendar (*.ics)");
    MainWindowFixture::click(window->XPButton_Export_Selected);
    QTRY_COMPARE(f.boxes.count(), 2);
    QCOMPARE(f.boxes.last().text, QString("Birthdays exported: 1"));
    const QByteArray bob = TempAppFolder::readFile(one + ".ics");
    QVERIFY(bob.contains("SUMMARY:Birthday: Bob Smith\r\n"));
    QVERIFY(!bob.contains("Ann Lee"));
}

// A full application object, since the windows under test are widgets.
QTEST_MAIN(tst_BirthdaysWindow)
#include "tst_BirthdaysWindow.moc"
