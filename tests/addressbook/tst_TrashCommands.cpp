// The main window's trash: Delete then Undo (the button or Ctrl+Z) brings the file back byte for
// byte, listed and selected; Undo over a name taken meanwhile asks; the note goes at the next
// action; a delete the trash cannot take leaves the contact with a message; the Trash window
// restores, deletes for good and empties.
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"
#include "trash/ContactTrash.h"
#include "trash/TrashWindow.h"

#include <QFrame>
#include <QTest>
#include <QTreeWidget>

using MsgBox::Answer;

class tst_TrashCommands : public QObject {
    Q_OBJECT

private slots:
    void deleteThenUndo_data();
    void deleteThenUndo();
    void undoOverATakenNameAsks_data();
    void undoOverATakenNameAsks();
    void noteGoesAtTheNextAction();
    void deleteTheTrashCannotTakeKeepsTheContact();
    void trashWindowRestoresAndDeletes();
};

namespace {

// The undo note shown after a delete; its visibility tells whether the last delete can still be
// undone.
QFrame *note(Address_Contact_Manager *w)
{
    return control<QFrame>(w, "Frame_Deleted");
}

// The Yes answer is queued before the click because the confirmation box is asked during the
// click.
void deleteSelected(MainWindowFixture &f, const QString &entry)
{
    f.select(entry);
    f.boxes.answerNext(Answer::Yes);
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
}

} // namespace

void tst_TrashCommands::deleteThenUndo_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Undo") << false;
    QTest::newRow("Ctrl+Z") << true;
}

void tst_TrashCommands::deleteThenUndo()
{
    QFETCH(bool, byKey);
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    // Read before deleting, so that after Undo the file can be compared byte for byte.
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    deleteSelected(f, "Ann Lee");
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});
    QVERIFY(!QFile::exists(f.folder.contactPath("Ann Lee")));
    QVERIFY(note(f.window)->isVisible());
    QCOMPARE(control<QLabel>(f.window, "Note_Deleted")->text(), QStringLiteral("Deleted Ann Lee."));
    QCOMPARE(note(f.window)->accessibleName(), QStringLiteral("Deleted Ann Lee. Undo"));
    QVERIFY(!note(f.window)->accessibleDescription().isEmpty());
    // The list keeps the focus: the note is there to be reached, not in the way.
    QVERIFY(!note(f.window)->isAncestorOf(QApplication::focusWidget()));

    if (byKey)
        QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    else
        f.click(control<XPButton>(f.window, "XPButton_Undo"));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Ray"}));
    QCOMPARE(f.window->entryText(), QStringLiteral("Ann Lee"));
    QVERIFY(!note(f.window)->isVisible());
    // Undo takes the entry back out of the trash, so none is left.
    QVERIFY(ContactTrash().entries().isEmpty());
    QCOMPARE(f.boxes.count(), 1); // the delete's question alone
}

void tst_TrashCommands::undoOverATakenNameAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("leftInTrash");
    // answer is stored as an int and cast back to Answer in the test; selected is the entry shown
    // afterwards, empty when Cancel leaves nothing selected; with Keep both the restored contact
    // is listed as "Ann Lee (2)" and selected.
    QTest::newRow("replace") << int(Answer::Replace) << QStringList{"Ann Lee"} << "Ann Lee" << 1;
    QTest::newRow("keep both") << int(Answer::KeepBoth) << QStringList{"Ann Lee", "Ann Lee (2)"}
                               << "Ann Lee (2)" << 0;
    QTest::newRow("cancel") << int(Answer::Cancel) << QStringList{"Ann Lee"} << QString() << 1;
}

void tst_TrashCommands::undoOverATakenNameAsks()
{
    QFETCH(int, answer);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    QFETCH(int, leftInTrash);
    MainWindowFixture f({"Ann Lee"});
    const QByteArray deleted = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    deleteSelected(f, "Ann Lee");
    // Another program makes a contact of that name meanwhile.
    f.writeContact("Ann Lee", "Ann", "Lee", "[Phone]\r\nPhone=222\r\n");
    // Lets the main window see the new file, so Undo meets a taken name rather than a free one.
    f.window->reloadList();
    const QByteArray other = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.boxes.answerNext(Answer(answer));
    f.click(control<XPButton>(f.window, "XPButton_Undo"));
    // Two boxes: the delete's confirmation, then the name-conflict question with Replace, Keep
    // both and Cancel.
    QCOMPARE(f.boxes.count(), 2);
    QCOMPARE(f.boxes.last().buttons, MsgBox::Buttons::ReplaceKeepBothCancel);
    QVERIFY(f.boxes.last().text.startsWith("A contact named Ann Lee is there already."));
    QCOMPARE(f.entries(), listed);
    QCOMPARE(f.window->entryText(), selected);
    // Only Replace puts the deleted bytes back under the name; Keep both and Cancel leave the
    // other program's file as it was.
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")),
             Answer(answer) == Answer::Replace ? deleted : other);
    QCOMPARE(ContactTrash().entries().size(), leftInTrash);
}

void tst_TrashCommands::noteGoesAtTheNextAction()
{
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    deleteSelected(f, "Ann Lee");
    QVERIFY(note(f.window)->isVisible());
    f.select("Bob Ray");
    // Viewing another contact counts as the next action: the note goes, and Ctrl+Z back in list
    // mode no longer restores Ann, who stays in the trash.
    f.click(control<XPButton>(f.window, "XPButton_View"));
    QVERIFY(!note(f.window)->isVisible());
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});
    QCOMPARE(ContactTrash().entries().size(), 1);
}

void tst_TrashCommands::deleteTheTrashCannotTakeKeepsTheContact()
{
    MainWindowFixture f({"Ann Lee"});
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    // A file where the trash folder goes: no user, root neither, can make the folder.
    TempAppFolder::writeFile(ContactTrash::defaultFolder(), "in the way");
    deleteSelected(f, "Ann Lee");
    // The confirmation, then the failure message.
    QCOMPARE(f.boxes.count(), 2);
    QVERIFY2(f.boxes.last().text.startsWith(
                 "Deleting Ann Lee failed: it could not be moved to the trash: "),
             qPrintable(f.boxes.last().text));
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    // When the move to the trash fails, the contact's file keeps its bytes and its entry stays
    // listed.
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
    QVERIFY(!note(f.window)->isVisible());
}

void tst_TrashCommands::trashWindowRestoresAndDeletes()
{
    MainWindowFixture f({"Ann Lee", "Bob Ray", "Cy Dee"});
    deleteSelected(f, "Ann Lee");
    deleteSelected(f, "Bob Ray");
    // Ctrl+T opens the Trash window.
    QTest::keyClick(f.window, Qt::Key_T, Qt::ControlModifier);
    auto *trash = openWindow<TrashWindow>();
    QVERIFY(trash);
    auto *list = control<QTreeWidget>(trash, "List_Trash");
    // Newest first, with when.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Bob Ray"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Ann Lee"));
    // Column 1 holds when the entry was deleted; the test checks only that it is filled.
    QVERIFY(!list->topLevelItem(0)->text(1).isEmpty());

    // Row 1 is Ann Lee, since the newest deletion, Bob Ray, is listed first.
    list->setCurrentItem(list->topLevelItem(1));
    f.click(control<XPButton>(trash, "XPButton_Restore"));
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Cy Dee"}));
    QCOMPARE(f.window->entryText(), QStringLiteral("Ann Lee"));
    QCOMPARE(list->topLevelItemCount(), 1);

    // Clears the recorded boxes so that last() below is the delete-for-good question.
    f.boxes.clear();
    f.boxes.answerNext(Answer::No);
    f.click(control<XPButton>(trash, "XPButton_Delete"));
    QCOMPARE(f.boxes.last().text,
             QStringLiteral("Delete Bob Ray for good? It cannot be brought back."));
    // Answering No keeps the entry in the trash.
    QCOMPARE(list->topLevelItemCount(), 1);
    f.boxes.answerNext(Answer::Yes);
    f.click(control<XPButton>(trash, "XPButton_Delete"));
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(ContactTrash().entries().isEmpty());

    deleteSelected(f, "Cy Dee");
    QCOMPARE(list->topLevelItemCount(), 1); // the open window follows a delete
    f.boxes.answerNext(Answer::Yes);
    f.click(control<XPButton>(trash, "XPButton_Empty"));
    // With one entry in the trash, the question names a single contact.
    QVERIFY(f.boxes.last().text.startsWith("Delete the contact in the trash for good?"));
    QCOMPARE(list->topLevelItemCount(), 0);
    // Emptying removes the stored files as well as the rows: the files subfolder of the trash
    // folder is left empty.
    QVERIFY(QDir(ContactTrash::defaultFolder() + "/files").isEmpty());
    trash->close();
}

QTEST_MAIN(tst_TrashCommands)
#include "tst_TrashCommands.moc"
