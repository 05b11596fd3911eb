/*
 * Tests the search box above the contact list. Typed words filter the contacts by name, and once
 * the index of every field is read, also by town, phone and the other fields; a label shows the
 * count as "shown of total", grouped in the locale's way. Most tests open the window active on
 * three contacts with the index ready, and one test checks the time before the index is read. Keys
 * move the focus and the selection between the box and the list, Enter views a match, and a
 * selection follows its contact through the filtering. The last test checks that each command that
 * changes a contact's file leaves the new text findable.
 */
#include "addressbook/ListSearch.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "notes/frmNotes.h"
#include "search/ContactListModel.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Ann Lee works in Leeds; Bob Ray's phone is (0113) 496-0000; Cy Moe has nothing but a name.
void writeContacts(const MainWindowFixture &f)
{
    // Ann's town can be found only once the index is read.
    f.writeContact("Ann Lee", "Ann", "Lee", "[Town]\r\nTown=Leeds\r\n");
    // Brackets and a dash in the phone, so a search made of its digit groups is tested.
    f.writeContact("Bob Ray", "Bob", "Ray", "[Phone]\r\nPhone=(0113) 496-0000\r\n");
    f.writeContact("Cy Moe", "Cy", "Moe");
}

// The window opened on the three contacts, active, with every field indexed.
void openIndexed(MainWindowFixture &f)
{
    writeContacts(f);
    f.open();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QVERIFY(f.waitForIndex());
}

} // namespace

class tst_ListSearch : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void countText_data();
    void countText();
    void typingFilters_data();
    void typingFilters();
    void namesOnlyUntilTheIndexIsRead();
    void escapeEmptiesTheBoxAndKeepsTheFocus();
    void downMovesOntoTheFirstMatch();
    void enterViews_data();
    void enterViews();
    void ctrlFAndTypingInTheListGoToTheBox();
    void selectionFollowsItsContact();
    void selectionHiddenByASaveComesBack();
    void readingTheIndexKeepsSelectionAndMode();
    void indexFollowsEachCommand_data();
    void indexFollowsEachCommand();
};

void tst_ListSearch::cleanup()
{
    closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ListSearch::countText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // Thousands are grouped by the default locale: a comma in en_GB, a dot in de_DE.
    QTest::newRow("grouped in English") << "en_GB" << 42 << 5000 << "42 of 5,000";
    QTest::newRow("grouped in German") << "de_DE" << 1234 << 32767 << "1.234 of 32.767";
    QTest::newRow("nothing found") << "en_GB" << 0 << 3 << "0 of 3";
}

void tst_ListSearch::countText()
{
    QFETCH(QString, locale);
    QFETCH(int, shown);
    QFETCH(int, total);
    QFETCH(QString, text);
    // The default locale is set back before the comparison, so a failing row does not leave German
    // grouping for the rows after it.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString made = ListSearch::countText(shown, total);
    QLocale::setDefault(before);
    QCOMPARE(made, text);
}

void tst_ListSearch::typingFilters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a name") << "ray" << QStringList{"Bob Ray"};
    QTest::newRow("a town, any case") << "LEEDS" << QStringList{"Ann Lee"};
    QTest::newRow("digits of a phone") << "0113 496" << QStringList{"Bob Ray"};
    // Each word must match on its own: "ann" in the name and "leeds" in the town.
    QTest::newRow("every word must match") << "ann leeds" << QStringList{"Ann Lee"};
    QTest::newRow("no match") << "zebra" << QStringList{};
    // Blanks alone filter nothing, so all three contacts are shown.
    QTest::newRow("blanks only") << "  " << QStringList{"Ann Lee", "Bob Ray", "Cy Moe"};
}

void tst_ListSearch::typingFilters()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    MainWindowFixture f;
    openIndexed(f);
    QTest::keyClicks(f.window->Text_Search, typed);
    QCOMPARE(f.entries(), shown);
    // Compared with countText itself, over the total of 3 contacts.
    QCOMPARE(f.window->Search_Count->text(), ListSearch::countText(int(shown.size()), 3));
    QCOMPARE(f.boxes.count(), 0);
}

void tst_ListSearch::namesOnlyUntilTheIndexIsRead()
{
    MainWindowFixture f;
    writeContacts(f);
    f.open();
    // The index is read after the window is shown, once the event loop runs: until then the
    // names alone are searched, and the hint says so.
    QVERIFY(!f.window->listModel()->indexReady());
    QVERIFY(f.window->Search_Hint->isVisible());
    QTest::keyClicks(f.window->Text_Search, "leeds");
    // "leeds" is only in Ann's town, so nothing is found yet; once the index is read she appears
    // without any new typing.
    QCOMPARE(f.entries(), QStringList{});
    QVERIFY(f.waitForIndex());
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QVERIFY(!f.window->Search_Hint->isVisible());
    QCOMPARE(f.window->Search_Count->text(), ListSearch::countText(1, 3));
}

void tst_ListSearch::escapeEmptiesTheBoxAndKeepsTheFocus()
{
    MainWindowFixture f;
    openIndexed(f);
    f.window->Text_Search->setFocus();
    QTest::keyClicks(f.window->Text_Search, "moe");
    QCOMPARE(f.entries(), QStringList{"Cy Moe"});
    // Escape empties the box but leaves the window open.
    QTest::keyClick(f.window->Text_Search, Qt::Key_Escape);
    QCOMPARE(f.window->Text_Search->text(), QString());
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Ray", "Cy Moe"}));
    QVERIFY(f.window->Text_Search->hasFocus());
    QVERIFY(f.window->isVisible());
}

void tst_ListSearch::downMovesOntoTheFirstMatch()
{
    MainWindowFixture f;
    openIndexed(f);
    f.window->Text_Search->setFocus();
    QTest::keyClicks(f.window->Text_Search, "o"); // Bob Ray, Cy Moe
    // Down from the box moves the focus to the list and selects the first match, which enables
    // View.
    QTest::keyClick(f.window->Text_Search, Qt::Key_Down);
    QTRY_VERIFY(f.window->List1->hasFocus());
    QCOMPARE(f.window->entryText(), QString("Bob Ray"));
    QVERIFY(f.window->XPButton_View->isEnabled());
    // On in the list as usual.
    QTest::keyClick(f.window->List1, Qt::Key_Down);
    QCOMPARE(f.window->entryText(), QString("Cy Moe"));
}

void tst_ListSearch::enterViews_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("viewed");
    // The name field holds the first name only, so viewing Bob shows "Bob".
    QTest::newRow("nothing selected: the first match") << QString() << "Bob";
    QTest::newRow("the selected match") << "Cy Moe"
                                        << "Cy";
}

void tst_ListSearch::enterViews()
{
    QFETCH(QString, selected);
    QFETCH(QString, viewed);
    MainWindowFixture f;
    openIndexed(f);
    QTest::keyClicks(f.window->Text_Search, "o");
    if (!selected.isEmpty())
        f.select(selected);
    f.window->Text_Search->setFocus();
    QTest::keyClick(f.window->Text_Search, Qt::Key_Return);
    QVERIFY(f.window->Text_Name->isVisible());
    QCOMPARE(f.window->Text_Name->text(), viewed);
    QVERIFY(!f.window->Text_Search->isVisible());
    QCOMPARE(f.boxes.count(), 0);

    // With no match, Enter has nothing to view and asks nothing.
    f.click(f.window->XPButton_Contacts);
    f.window->Text_Search->setText("zebra");
    QTest::keyClick(f.window->Text_Search, Qt::Key_Return);
    QVERIFY(!f.window->Text_Name->isVisible());
    QCOMPARE(f.boxes.count(), 0);
}

void tst_ListSearch::ctrlFAndTypingInTheListGoToTheBox()
{
    MainWindowFixture f;
    openIndexed(f);
    f.window->List1->setFocus();
    QTRY_VERIFY(f.window->List1->hasFocus());
    QTest::keyClick(f.window->List1, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(f.window->Text_Search->hasFocus());

    // A name typed in the list goes into the box, whole, not to the list's jump-by-typing.
    f.window->List1->setFocus();
    QTRY_VERIFY(f.window->List1->hasFocus());
    // The typed letters go into the box and the focus follows them, so the next "y" completes
    // "ray".
    QTest::keyClicks(f.window->List1, "ra");
    QCOMPARE(f.window->Text_Search->text(), QString("ra"));
    QTRY_VERIFY(f.window->Text_Search->hasFocus());
    QTest::keyClicks(f.window->Text_Search, "y");
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});

    // In view mode the box is hidden and Ctrl+F leaves the focus where it is.
    f.select("Bob Ray");
    f.click(f.window->XPButton_View);
    f.window->Text_Phone->setFocus();
    QTest::keyClick(f.window->Text_Phone, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(f.window->Text_Phone->hasFocus());
}

void tst_ListSearch::selectionFollowsItsContact()
{
    MainWindowFixture f;
    openIndexed(f);
    f.select("Cy Moe");
    QTest::keyClicks(f.window->Text_Search, "o");
    QCOMPARE(f.window->entryText(), QString("Cy Moe"));
    // Hidden by the search, and selected again when it shows again.
    QTest::keyClicks(f.window->Text_Search, "b");
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});
    QCOMPARE(f.window->entryText(), QString());
    f.window->Text_Search->clear();
    QCOMPARE(f.window->entryText(), QString("Cy Moe"));
    // A contact the user picks meanwhile replaces it.
    QTest::keyClicks(f.window->Text_Search, "leeds");
    f.select("Ann Lee");
    f.window->Text_Search->clear();
    QCOMPARE(f.window->entryText(), QString("Ann Lee"));
}

void tst_ListSearch::selectionHiddenByASaveComesBack()
{
    MainWindowFixture f;
    openIndexed(f);
    Address_Contact_Manager &w = *f.window;
    QTest::keyClicks(w.Text_Search, "leeds");
    f.select("Ann Lee");
    f.click(w.XPButton_Edit);
    // York takes Ann out of the "leeds" matches once she is saved.
    w.Text_Town->clear();
    QTest::keyClicks(w.Text_Town, "York");
    f.click(w.XPButton_Save);
    // Saved out of the matches, and selected again when the search shows it again.
    QCOMPARE(f.entries(), QStringList{});
    QCOMPARE(w.entryText(), QString());
    w.Text_Search->clear();
    QCOMPARE(w.entryText(), QString("Ann Lee"));
}

void tst_ListSearch::readingTheIndexKeepsSelectionAndMode()
{
    MainWindowFixture f;
    writeContacts(f);
    f.open();
    // Viewed before the index is read, so the list is rebuilt while in view mode.
    f.select("Bob Ray");
    f.click(f.window->XPButton_View);
    QVERIFY(f.waitForIndex());
    QCOMPARE(f.window->entryText(), QString("Bob Ray"));
    // Still the view mode's buttons: the rebuilt list is no click on an entry.
    for (XPButton *b : {f.window->XPButton_View, f.window->XPButton_Edit, f.window->XPButton_Delete,
                        f.window->XPButton_Print})
        QVERIFY(!b->isEnabled());
}

void tst_ListSearch::indexFollowsEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("Add") << "Add"
                         << "york" << QStringList{"Di Fry"};
    QTest::newRow("Save") << "Save"
                          << "zenith" << QStringList{"Ann Lee"};
    QTest::newRow("Notes") << "Notes"
                           << "gardener" << QStringList{"Bob Ray"};
    QTest::newRow("Delete") << "Delete"
                            << "leeds" << QStringList{};
    // A restore or an import rewrites files under the list, then reloads it.
    QTest::newRow("reload") << "reload"
                            << "bristol" << QStringList{"Cy Moe"};
}

void tst_ListSearch::indexFollowsEachCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    MainWindowFixture f;
    openIndexed(f);
    Address_Contact_Manager &w = *f.window;
    if (command == "Add") {
        f.click(w.XPButton_New);
        QTest::keyClicks(w.Text_Name, "Di");
        QTest::keyClicks(w.Text_SurName, "Fry");
        QTest::keyClicks(w.Text_Town, "York");
        f.click(w.XPButton_Add);
    } else if (command == "Save") {
        f.select("Ann Lee");
        f.click(w.XPButton_Edit);
        QTest::keyClicks(w.Text_Company, "Zenith");
        f.click(w.XPButton_Save);
    } else if (command == "Notes") {
        f.select("Bob Ray");
        f.click(w.XPButton_Notes);
        frmNotes *notes = openWindow<frmNotes>();
        QVERIFY(notes);
        f.click(notes->XPButton_Edit);
        QTest::keyClicks(notes->Text_Notes, "a keen gardener");
        f.click(notes->XPButton_Save);
    } else if (command == "Delete") {
        f.select("Ann Lee");
        f.boxes.answerNext(MsgBox::Answer::Yes);
        f.click(w.XPButton_Delete);
    } else {
        // Cy's file is rewritten behind the window, and the list is then reloaded.
        f.writeContact("Cy Moe", "Cy", "Moe", "[Town]\r\nTown=Bristol\r\n");
        w.reloadList();
    }
    // Every command ends in list mode, where the search box shows.
    QVERIFY(w.Text_Search->isVisible());
    QTest::keyClicks(w.Text_Search, typed);
    // Retried, so the index may be updated after the command returns.
    QTRY_COMPARE(f.entries(), found);
    // The total changes only when a contact is added or deleted: 4 after Add, 2 after Delete and 3
    // otherwise.
    QCOMPARE(w.listModel()->totalCount(), command == "Add" ? 4 : command == "Delete" ? 2 : 3);
}

QTEST_MAIN(tst_ListSearch)
#include "tst_ListSearch.moc"
