/*
 * Tests the group choice beside the contact list. Four contacts are written with vCard CATEGORIES
 * lines, and the main window is opened with its search index read. The combo box, the search box
 * and the Group... button's menu are then driven with keys and clicks. The choice lists "All
 * contacts" and then each group with its member count, and a chosen group narrows the list
 * together with any search text. Rename and remove ask through a message box whose answer is
 * queued on the fixture's boxes beforehand, and the contact files are then compared byte for byte,
 * so only the category line may change.
 */
#include "addressbook/ListGroups.h"
#include "search/ContactListModel.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Ann and Bob are family, Bob and Cy work together; Dee is in no group.
void writeContacts(const MainWindowFixture &f)
{
    f.writeContact("Ann Lee", "Ann", "Lee", "[vCard]\r\n1=CATEGORIES:Family\r\n");
    // Bob is in both groups and lives in Leeds, so he is the one contact that a "leeds" search and
    // either group both keep.
    f.writeContact("Bob Ray", "Bob", "Ray",
                   "[Town]\r\nTown=Leeds\r\n[vCard]\r\n1=TEL:0113 496 0000\r\n"
                   "2=CATEGORIES:Family,Work\r\n");
    f.writeContact("Cy Moe", "Cy", "Moe", "[vCard]\r\n1=CATEGORIES:Work\r\n");
    // Dee has a town but no CATEGORIES line, so she shows only under "All contacts".
    f.writeContact("Dee Fox", "Dee", "Fox", "[Town]\r\nTown=Leeds\r\n");
}

// The window must be active and the index read before typing, or a search for a town would look at
// names alone.
void openIndexed(MainWindowFixture &f)
{
    writeContacts(f);
    f.open();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QVERIFY(f.waitForIndex());
}

// Item texts in their order, so one comparison checks the order, the names and the counts in
// brackets.
QStringList items(const QComboBox *choice)
{
    QStringList texts;
    for (int i = 0; i < choice->count(); ++i)
        texts.append(choice->itemText(i));
    return texts;
}

// Presses the Group... button and picks the menu's command by its underlined letter.
void pickFromGroupMenu(const MainWindowFixture &f, Qt::Key letter)
{
    // The timer is started before the click, so the key reaches the menu from the event loop even
    // if the click does not return while the menu is open.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, letter] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menu && menu->isVisible()) {
            // The timer removes itself on its first hit, so it cannot answer a later menu;
            // deleteLater waits for the event loop, so stopping afterwards is fine.
            poll->deleteLater();
            poll->stop();
            QTest::keyClick(menu, letter);
        }
    });
    poll->start();
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Group"));
}

} // namespace

class tst_ListGroups : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void choiceListsTheGroupsAndFilters();
    void reachedByKeyboardAndNamed();
    void renameAcrossContacts();
    void removeAfterAsking();
};

void tst_ListGroups::cleanup()
{
    // Between tests, waits until no popup is active, unless at most one top-level widget is left,
    // so a menu left open cannot catch the next test's keys.
    QTRY_VERIFY(QApplication::topLevelWidgets().size() <= 1 || !QApplication::activePopupWidget());
}

void tst_ListGroups::choiceListsTheGroupsAndFilters()
{
    MainWindowFixture f;
    openIndexed(f);
    auto *choice = control<QComboBox>(f.window, "Combo_Group");
    auto *change = control<XPButton>(f.window, "XPButton_Group");
    // Family holds Ann and Bob, and Work holds Bob and Cy; the Group... button stays disabled
    // while "All contacts" is chosen.
    QCOMPARE(items(choice), QStringList({"All contacts", "Family (2)", "Work (2)"}));
    QVERIFY(!change->isEnabled());

    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), "Family (2)");
    QCOMPARE(f.entries(), QStringList({"Ann Lee", "Bob Ray"}));
    // Shown of total: 2 of the 4 contacts.
    QCOMPARE(control<QLabel>(f.window, "Search_Count")->text(), "2 of 4");
    QVERIFY(change->isEnabled());

    // With search text too: both narrow the list.
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Search"), "leeds");
    // "leeds" matches Bob and Dee, and Family keeps only Bob.
    QCOMPARE(f.entries(), QStringList({"Bob Ray"}));
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), "Work (2)");
    QCOMPARE(f.entries(), QStringList({"Bob Ray"}));
    QTest::keyClick(choice, Qt::Key_Home);
    // Home goes back to "All contacts", so only the search narrows: Bob and Dee.
    QCOMPARE(f.entries(), QStringList({"Bob Ray", "Dee Fox"}));
    QVERIFY(!change->isEnabled());
    // The group list's own words are found too.
    control<QLineEdit>(f.window, "Text_Search")->setText("work");
    // Cy has no Leeds or "work" in his other fields; he is found through his category.
    QCOMPARE(f.entries(), QStringList({"Bob Ray", "Cy Moe"}));
}

void tst_ListGroups::reachedByKeyboardAndNamed()
{
    MainWindowFixture f;
    openIndexed(f);
    auto *box = control<QLineEdit>(f.window, "Text_Search");
    auto *choice = control<QComboBox>(f.window, "Combo_Group");
    QCOMPARE(choice->accessibleName(), "Group");
    // The label's buddy is the choice, so the label's shortcut moves the focus there.
    QCOMPARE(control<QLabel>(f.window, "Group_Label")->buddy(), choice);
    box->setFocus();
    // Tab from the search box goes to the choice next.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), choice);
    // Hidden with the list when a contact is shown.
    QVERIFY(choice->isVisible());
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_View"));
    QTRY_COMPARE(f.window->mode(), Address_Contact_Manager::Mode::View);
    QVERIFY(!choice->isVisible());
    QVERIFY(!control<XPButton>(f.window, "XPButton_Group")->isVisible());
}

void tst_ListGroups::renameAcrossContacts()
{
    MainWindowFixture f;
    openIndexed(f);
    // Kept to check that a rename touches nothing in Bob's file but his category line.
    const QByteArray bobBefore = TempAppFolder::readFile(f.folder.contactPath("Bob Ray"));
    auto *choice = control<QComboBox>(f.window, "Combo_Group");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    // existingGroups gives bare names, without the counts.
    QCOMPARE(f.window->existingGroups(), QStringList({"Family", "Work"}));

    // R picks the rename command; the choice becomes editable with the old name in it.
    pickFromGroupMenu(f, Qt::Key_R);
    QTRY_VERIFY(choice->isEditable());
    QCOMPARE(choice->lineEdit()->text(), "Family");
    // Keys go where a user's keys go: to the widget with the focus, the choice itself, which
    // hands them to its line edit.
    QTRY_COMPARE(QApplication::focusWidget(), choice);
    QTest::keyClicks(choice, "Relatives");
    // Queued before Return, which is what asks the question.
    f.boxes.answerNext(MsgBox::Answer::Yes);
    QTest::keyClick(choice, Qt::Key_Return);
    QTRY_VERIFY(!choice->isEditable());
    QCOMPARE(f.boxes.count(), 1);
    // The count in the question is the group's members: Ann and Bob.
    QCOMPARE(f.boxes.last().text, "Rename the group \"Family\" to \"Relatives\" in 2 contacts?");

    QCOMPARE(items(choice), QStringList({"All contacts", "Relatives (2)", "Work (2)"}));
    QCOMPARE(choice->currentText(), "Relatives (2)");
    QCOMPARE(f.entries(), QStringList({"Ann Lee", "Bob Ray"}));
    QCOMPARE(f.window->existingGroups(), QStringList({"Relatives", "Work"}));
    QByteArray bobAfter = bobBefore;
    // Family becomes Relatives and Work stays after it; every other byte of the file is unchanged.
    bobAfter.replace("2=CATEGORIES:Family,Work", "2=CATEGORIES:Relatives,Work");
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Bob Ray")), bobAfter);

    // Escape keeps the name.
    pickFromGroupMenu(f, Qt::Key_R);
    QTRY_VERIFY(choice->isEditable());
    QTRY_COMPARE(QApplication::focusWidget(), choice);
    QTest::keyClicks(choice, "Other");
    // Escape ends the editing without asking, so the box count stays at 1 and the names stay.
    QTest::keyClick(choice, Qt::Key_Escape);
    QTRY_VERIFY(!choice->isEditable());
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.window->existingGroups(), QStringList({"Relatives", "Work"}));
}

void tst_ListGroups::removeAfterAsking()
{
    MainWindowFixture f;
    openIndexed(f);
    auto *choice = control<QComboBox>(f.window, "Combo_Group");
    choice->setFocus();
    // End picks the last group, Work.
    QTest::keyClick(choice, Qt::Key_End);
    QCOMPARE(choice->currentText(), "Work (2)");
    const QByteArray cyBefore = TempAppFolder::readFile(f.folder.contactPath("Cy Moe"));

    f.boxes.answerNext(MsgBox::Answer::No);
    pickFromGroupMenu(f, Qt::Key_M);
    QTRY_COMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.last().text, "Remove the group \"Work\" from 2 contacts? The contacts stay.");
    // No is the default button, so Enter alone keeps the group.
    QCOMPARE(f.boxes.last().defaultButton, MsgBox::Answer::No);
    QCOMPARE(items(choice), QStringList({"All contacts", "Family (2)", "Work (2)"}));

    // Another program writes Cy while the question is up: the files are read after the answer,
    // so its change stays.
    const QByteArray cyChanged = cyBefore + "[Notes]\r\nNotes=Called\r\n";
    f.boxes.answerNext(MsgBox::Answer::Yes);
    // Runs while the question is up, adding a Notes section to Cy's file behind the window.
    f.boxes.whileShown([&](const MsgBox::Box &) { f.folder.writeContact("Cy Moe", cyChanged); });
    pickFromGroupMenu(f, Qt::Key_M);
    // Once the group is removed, the choice goes back to "All contacts" and Work leaves its list.
    QTRY_COMPARE(choice->currentText(), "All contacts");
    QCOMPARE(f.boxes.count(), 2);
    QCOMPARE(items(choice), QStringList({"All contacts", "Family (2)"}));
    QByteArray cyAfter = cyChanged;
    // Only Cy's Work line goes; the Notes section written during the question is kept.
    cyAfter.replace("1=CATEGORIES:Work\r\n", "");
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Cy Moe")), cyAfter);
    // "Family,Work" becomes "Family" for Bob.
    QVERIFY(TempAppFolder::readFile(f.folder.contactPath("Bob Ray"))
                .contains("2=CATEGORIES:Family\r\n"));
    // Removing a group deletes no contact: all four are still listed.
    QCOMPARE(f.entries().size(), 4);
}

QTEST_MAIN(tst_ListGroups)
#include "tst_ListGroups.moc"
