/*
 * Tests the main window's contact list: the case-insensitive sort and the list read from the data
 * folder at start-up. It also covers which command buttons a selection enables, a count past
 * 32767, and keeping the selected contact across re-sorts and deletes. Finally it checks that each
 * way of closing ends the program. Every test but sortOrder builds a MainWindowFixture over its
 * own data folder and drives the window through its named controls.
 */
#include "controls/BorderlessWindow.h"
#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "search/ContactSort.h"
#include "support/MainWindowFixture.h"

#include <QListView>
#include <QTest>

class tst_ContactList : public QObject {
    Q_OBJECT

private slots:
    void sortOrder_data();
    void sortOrder();
    void startUpListsTheDataFolderSorted();
    void emptyFolderLeavesOnlyNew();
    void selectingEnablesContactCommands_data();
    void selectingEnablesContactCommands();
    void moreThan32767Contacts();
    void contactsSortsAndKeepsTheSelectedContact();
    void deleteLeavesNoRowMarkedButTheFirstOnFocus();
    void closeAndExitEndTheProgram_data();
    void closeAndExitEndTheProgram();
};

void tst_ContactList::sortOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("letter case is ignored")
        << QStringList{"bob smith", "Alice Jones", "alice adams"}
        << QStringList{"alice adams", "Alice Jones", "bob smith"};
    // The three spellings of Ann Lee compare equal, so they must keep their input order while "a"
    // and "b" sort around them: the sort is stable.
    QTest::newRow("equal but for case keep their order")
        << QStringList{"b", "ann lee", "Ann Lee", "a", "ANN LEE"}
        << QStringList{"a", "ann lee", "Ann Lee", "ANN LEE", "b"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("one") << QStringList{"x"} << QStringList{"x"};
}

void tst_ContactList::sortOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    QCOMPARE(sortedContactNames(names), sorted);
}

void tst_ContactList::startUpListsTheDataFolderSorted()
{
    MainWindowFixture f({"bob smith", "Alice Jones", "alice adams"});
    // A non-contact file and a subfolder are added. The expected entries show the file listed like
    // any contact and the folder left out.
    f.folder.writeContact("notes.txt", "plain text\r\n");
    QDir(f.folder.dataFolder()).mkdir("a folder");
    f.open();
    // Activated, the window gives the list the focus and Qt makes its first row current: that
    // is no selection.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QTRY_VERIFY(control<QListView>(f.window, "List1")->hasFocus());
    QCOMPARE(control<QListView>(f.window, "List1")->currentIndex().row(), 0);
    QCOMPARE(f.entries(), (QStringList{"alice adams", "Alice Jones", "bob smith", "notes.txt"}));
    // A current row without a selection gives no entry text, so the contact commands stay
    // disabled.
    QCOMPARE(f.window->entryText(), QString());
    for (XPButton *b : {control<XPButton>(f.window, "XPButton_View"),
                        control<XPButton>(f.window, "XPButton_Print"),
                        control<XPButton>(f.window, "XPButton_Edit"),
                        control<XPButton>(f.window, "XPButton_Delete")})
        QVERIFY(!b->isEnabled());
    QVERIFY(control<XPButton>(f.window, "XPButton_New")->isEnabled());
}

void tst_ContactList::emptyFolderLeavesOnlyNew()
{
    MainWindowFixture f;
    QCOMPARE(f.window->entryCount(), 0);
    // New then Contacts goes to the new-contact form and back. With nothing to select, New is the
    // only one of these buttons left enabled, and Contacts itself is disabled.
    f.click(control<XPButton>(f.window, "XPButton_New"));
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    QVERIFY(control<XPButton>(f.window, "XPButton_New")->isEnabled());
    for (XPButton *b : {control<XPButton>(f.window, "XPButton_View"),
                        control<XPButton>(f.window, "XPButton_Edit"),
                        control<XPButton>(f.window, "XPButton_Delete"),
                        control<XPButton>(f.window, "XPButton_Contacts")})
        QVERIFY(!b->isEnabled());
}

void tst_ContactList::selectingEnablesContactCommands_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("click on the entry") << false;
    QTest::newRow("selection moved with the keyboard") << true;
}

void tst_ContactList::selectingEnablesContactCommands()
{
    QFETCH(bool, byKeyboard);
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    if (byKeyboard) {
        QTest::keyClick(control<QListView>(f.window, "List1"),
                        Qt::Key_Down); // onto the first entry
        // The second Down moves from Ann Lee to Bob Ray.
        QTest::keyClick(control<QListView>(f.window, "List1"), Qt::Key_Down);
    } else
        f.select("Bob Ray");
    QCOMPARE(f.window->entryText(), QString("Bob Ray"));
    for (XPButton *b : {control<XPButton>(f.window, "XPButton_View"),
                        control<XPButton>(f.window, "XPButton_Print"),
                        control<XPButton>(f.window, "XPButton_Edit"),
                        control<XPButton>(f.window, "XPButton_Delete"),
                        control<XPButton>(f.window, "XPButton_Print_All_Contacts")})
        QVERIFY(b->isEnabled());
    QVERIFY(!control<XPButton>(f.window, "XPButton_Contacts")->isEnabled());
}

void tst_ContactList::moreThan32767Contacts()
{
    MainWindowFixture f;
    // 32800 is past 32767, the largest 16-bit signed value. Names are padded to five digits,
    // c00000 x to c32799 x, so text order matches number order and the last one written is listed
    // last.
    constexpr int kContacts = 32800;
    for (int i = 0; i < kContacts; ++i)
        TempAppFolder::writeFile(
            f.folder.contactPath(QStringLiteral("c%1 x").arg(i, 5, 10, QChar('0'))), QByteArray());
    f.open();
    QCOMPARE(f.window->entryCount(), kContacts);
    QCOMPARE(f.entries().last(), QString("c32799 x"));
}

void tst_ContactList::contactsSortsAndKeepsTheSelectedContact()
{
    MainWindowFixture f({"Bob Ray", "Dan Fox"});
    f.select("Dan Fox");
    f.writeContact("Al Moe", "Al", "Moe");
    f.window->contactWritten("Al Moe"); // as Add lists a new entry
    // Returning to the list re-sorts it with Al Moe first, while the selection stays on Dan Fox.
    f.window->backToList();
    QCOMPARE(f.entries(), (QStringList{"Al Moe", "Bob Ray", "Dan Fox"}));
    QCOMPARE(f.window->entryText(), QString("Dan Fox"));
}

// As when the list is read anew: the row a removal moved the mark to is not left looking chosen;
// the list, taking the focus again, marks its first row, selecting nothing.
void tst_ContactList::deleteLeavesNoRowMarkedButTheFirstOnFocus()
{
    MainWindowFixture f({"Ann Lee", "Bob Ray", "Cy Young"});
    auto *list = control<QListView>(f.window, "List1");
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    f.select("Bob Ray");
    // Answers Yes to the box that asks before a delete.
    f.boxes.answerNext(MsgBox::Answer::Yes);
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Delete"));
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Cy Young"}));
    // Bob Ray's row is gone; row 0 is current yet nothing is selected.
    QVERIFY(!list->selectionModel()->hasSelection());
    QCOMPARE(list->currentIndex().row(), 0);
    // Moving the focus away, clearing the current index and focusing the list again repeats what a
    // fresh read does: row 0 becomes current and stays unselected.
    control<XPButton>(f.window, "XPButton_New")->setFocus();
    list->selectionModel()->clearCurrentIndex();
    list->setFocus();
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(!list->selectionModel()->hasSelection());
}

void tst_ContactList::closeAndExitEndTheProgram_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("Close image") << "Close";
    QTest::newRow("Exit button") << "Exit";
    QTest::newRow("the window manager's close") << "manager";
}

void tst_ContactList::closeAndExitEndTheProgram()
{
    QFETCH(QString, by);
    // Counts calls of the end-program callback. Each close path must end the program exactly once,
    // and only after both windows are gone.
    int ends = 0;
    endProgramWhenNoWindowOpen([&] { ++ends; });
    MainWindowFixture f({"Ann Lee"});
    // A second window is open, so the test shows that ending the program closes it too, not just
    // the main window.
    QPointer<BorderlessWindow> other =
        new BorderlessWindow({.name = "frmNotes", .width = 3000, .height = 2000});
    other->show();

    if (by == "Exit")
        f.click(control<XPButton>(f.window, "XPButton_Exit"));
    else if (by == "Close")
        QTest::mouseClick(control<ImageControl>(f.window, "Image1"), Qt::LeftButton);
    else
        f.window->close();
    QTRY_VERIFY(other.isNull());
    QTRY_VERIFY(f.window.isNull());
    QTRY_COMPARE(ends, 1);
}

QTEST_MAIN(tst_ContactList)
#include "tst_ContactList.moc"
