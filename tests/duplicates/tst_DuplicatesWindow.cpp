// The Duplicates and Merge windows from the main window: Ctrl+Shift+D finds the groups in the
// background with why each was found, Enter merges the selected one, the list follows, and a
// contact another writer changed meanwhile stops the merge. The note's Undo takes a merge back
// while the files are as it left them.
#include "duplicates/DuplicatesWindow.h"
#include "duplicates/MergeWindow.h"
#include "history/ContactHistory.h"
#include "search/ContactListModel.h"
#include "search/MatchKeys.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"
#include "trash/ContactTrash.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// Returns the first visible top-level widget of the given type, or nullptr. This lets a test reach
// a window that a key press opened without holding a pointer to it.
template <class Window> Window *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class tst_DuplicatesWindow : public QObject {
    Q_OBJECT

private slots:
    // The history is installed once for the whole run, before any test function starts.
    void initTestCase() { ContactHistory::install(); }
    void findsAndMergesFromTheMainWindow();
    void undoTakesAMergeBack_data();
    void undoTakesAMergeBack();
    void searchesInTheBackground();
    void aContactChangedElsewhereStopsTheMerge();
};

void tst_DuplicatesWindow::findsAndMergesFromTheMainWindow()
{
    // The fixture starts with two unrelated contacts. The two Bob files differ only by the copy
    // mark in the surname and by which phone section they hold, so they should form one "Same
    // name" group.
    MainWindowFixture f({"Ann Lee", "Cy Young"});
    f.writeContact("Bob Le Brun", "Bob", "Le Brun", "[Phone]\r\nPhone=0113 496 0000\r\n");
    f.writeContact("Bob Le Brun (2)", "Bob", "Le Brun (2)",
                   "[MobilePhone]\r\nMobilePhone=07700 900123\r\n");
    Address_Contact_Manager *main = f.open();
    // The duplicates search is started only once the fixture reports its index ready.
    QVERIFY(f.waitForIndex());
    QVERIFY(main->findChild<XPButton *>("XPButton_Duplicates")->isVisible());
    // Ctrl+Shift+D on the main window opens the Duplicates window and starts a search.
    QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    auto *dup = openWindow<DuplicatesWindow>();
    QVERIFY(dup);
    // The search runs in the background, so QTRY polls until searching() turns false instead of
    // checking at once.
    QTRY_VERIFY(!dup->searching());
    QCOMPARE(dup->groups().size(), 1);
    QCOMPARE(dup->List_Groups->topLevelItemCount(), 1);
    const QTreeWidgetItem *row = dup->List_Groups->topLevelItem(0);
    // Column 0 joins a group's file names with ", " and column 1 shows its reasons.
    QCOMPARE(row->text(0), QString("Bob Le Brun, Bob Le Brun (2)"));
    QCOMPARE(row->text(1), QString("Same name"));
    QCOMPARE(dup->Label_Count->text(), QString("1 group of likely duplicates:"));

    dup->List_Groups->setFocus();
    // Return in the focused list opens the merge window for the selected group, here the only one.
    QTest::keyClick(dup->List_Groups, Qt::Key_Return);
    MergeWindow *merge = dup->mergeWindow();
    QVERIFY(merge);
    // The name without the import's "(2)" is chosen; the mobile phone only the copy has.
    QVERIFY(merge->option(ContactMerge::Row::Name, 0)->isChecked());
    QVERIFY(merge->option(ContactMerge::Row::MobilePhone, 1)->isChecked());
    QCOMPARE(merge->option(ContactMerge::Row::Phone, 0)->accessibleName(),
             QString("Phone from Bob Le Brun: 0113 496 0000"));
    // The spy is created before the click so it records a signal emitted during the click.
    QSignalSpy merged(dup, &DuplicatesWindow::merged);
    f.click(merge->XPButton_Merge);
    QCOMPARE(merged.size(), 1);
    // After the merge the copy is gone from the main list and the kept contact is selected there.
    QCOMPARE(f.entries(), QStringList({"Ann Lee", "Bob Le Brun", "Cy Young"}));
    QCOMPARE(main->entryText(), QString("Bob Le Brun"));
    // The kept file now holds its own phone and the copy's mobile phone.
    QCOMPARE(storedField(main->store(), "Bob Le Brun", ContactField::MobilePhone),
             QString("07700 900123"));
    QCOMPARE(storedField(main->store(), "Bob Le Brun", ContactField::Phone),
             QString("0113 496 0000"));
    // The merged-away file goes to the trash marked Merged rather than being deleted outright.
    const QList<ContactTrash::Entry> trashed = ContactTrash().entries();
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(trashed.first().fileName, QString("Bob Le Brun (2)"));
    QCOMPARE(trashed.first().why, ContactTrash::Why::Merged);
    // The list drops the merged group, and the count label changes to its empty-state text.
    QCOMPARE(dup->List_Groups->topLevelItemCount(), 0);
    QCOMPARE(dup->Label_Count->text(), QString("No likely duplicates found."));
    // A successful merge shows no message box.
    QVERIFY(f.boxes.boxes().isEmpty());
}

void tst_DuplicatesWindow::undoTakesAMergeBack_data()
{
    // An empty value means nothing changes before the Undo. "changed" rewrites the kept contact,
    // and "taken" writes a new file under the merged-away name. byKey picks Ctrl+Z over the Undo
    // button.
    QTest::addColumn<QString>("meanwhile"); // what another writer does before the Undo
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Undo") << QString() << false;
    QTest::newRow("Ctrl+Z") << QString() << true;
    QTest::newRow("the kept contact changed since") << "changed" << true;
    QTest::newRow("a merged-away name taken since") << "taken" << false;
}

void tst_DuplicatesWindow::undoTakesAMergeBack()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, byKey);
    MainWindowFixture f({"Ann Lee"});
    f.writeContact("Bob Le Brun", "Bob", "Le Brun", "[Phone]\r\nPhone=0113 496 0000\r\n");
    f.writeContact("Bob Le Brun (2)", "Bob", "Le Brun (2)",
                   "[MobilePhone]\r\nMobilePhone=07700 900123\r\n");
    // Snapshots the bytes of every stored contact by name. Comparing two snapshots proves either a
    // byte-for-byte restore or that nothing was touched.
    const auto files = [&f] {
        QMap<QString, QByteArray> bytes;
        for (const QString &name : f.window->store().list())
            bytes.insert(name, TempAppFolder::readFile(f.folder.contactPath(name)));
        return bytes;
    };
    Address_Contact_Manager *main = f.open();
    // The state before the merge is what a successful Undo must reproduce exactly.
    const QMap<QString, QByteArray> beforeMerge = files();
    QVERIFY(f.waitForIndex());
    QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    auto *dup = openWindow<DuplicatesWindow>();
    QVERIFY(dup);
    QTRY_VERIFY(!dup->searching());
    // Selects the group that contains this file so the merge acts on it.
    QVERIFY(dup->selectGroupOf("Bob Le Brun"));
    f.click(dup->Merge()->XPButton_Merge);
    QCOMPARE(f.entries(), QStringList({"Ann Lee", "Bob Le Brun"}));
    auto *note = main->findChild<QFrame *>("Frame_Deleted");
    QVERIFY(note->isVisible());
    QCOMPARE(main->findChild<QLabel *>("Note_Deleted")->text(),
             QString("Merged into Bob Le Brun."));
    // The Duplicates window is closed and the main window activated so that Ctrl+Z reaches the
    // main window.
    dup->close();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    if (meanwhile == "changed")
        f.writeContact("Bob Le Brun", "Bob", "Le Brun", "[Phone]\r\nPhone=0113 496 1111\r\n");
    else if (meanwhile == "taken")
        f.writeContact("Bob Le Brun (2)", "Bob", "Le Brun (2)", "[Email]\r\nEmail=b@x.org\r\n");
    // If the Undo is refused, the files must stay exactly as they are at this point, including the
    // other writer's change.
    const QMap<QString, QByteArray> beforeUndo = files();
    if (byKey)
        QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    else
        f.click(main->findChild<XPButton *>("XPButton_Undo"));
    // The note hides whether the Undo succeeds or is refused.
    QVERIFY(!note->isVisible());

    if (meanwhile.isEmpty()) {
        // Both back byte for byte, the one merged away out of the trash, the kept one selected.
        QCOMPARE(files(), beforeMerge);
        QVERIFY(ContactTrash().entries().isEmpty());
        // The main list may refresh later than the files are written, hence QTRY.
        QTRY_COMPARE(f.entries(), QStringList({"Ann Lee", "Bob Le Brun", "Bob Le Brun (2)"}));
        QCOMPARE(main->entryText(), QString("Bob Le Brun"));
        QVERIFY(f.boxes.boxes().isEmpty());
    } else {
        // A refused Undo shows exactly one message box with this prefix, writes nothing, and
        // leaves the merged-away contact in the trash.
        QCOMPARE(f.boxes.count(), 1);
        QVERIFY2(f.boxes.last().text.startsWith("The merge cannot be undone: "),
                 qPrintable(f.boxes.last().text));
        QCOMPARE(files(), beforeUndo);
        QCOMPARE(ContactTrash().entries().size(), 1);
    }
}

void tst_DuplicatesWindow::searchesInTheBackground()
{
    TempAppFolder app;
    // The window is built on its own, without the main window, over the temporary data folder.
    DuplicatesWindow w{ContactTrash()};
    w.show();
    DuplicatesWindow::Contacts contacts;
    // All 4000 given names are distinct. Surnames repeat every 1997 contacts, so each occurs two
    // or three times (0, 1997 and 3994 share one), and companies repeat every 100. This gives the
    // search enough work to stay running past the checks below.
    for (int i = 0; i < 4000; ++i) {
        MatchKeys k;
        k.given = "given" + QByteArray::number(i);
        k.surname = "surname" + QByteArray::number(i % 1997);
        k.company = "company" + QByteArray::number(i % 100);
        contacts.append({QStringLiteral("Contact %1").arg(i), k.packed()});
    }
    QSignalSpy found(&w, &DuplicatesWindow::found);
    w.findAmong(contacts);
    // Straight after findAmong, the label still reads "Searching..." and Merge is disabled, which
    // shows the call returns before the search ends.
    QCOMPARE(w.Label_Count->text(), QString("Searching..."));
    QVERIFY(!w.XPButton_Merge->isEnabled());
    // Waits up to two minutes for the found signal that ends the search.
    QVERIFY(found.wait(120000));
    QVERIFY(w.Label_Count->text() != QString("Searching..."));
    QVERIFY(w.XPButton_Find->isEnabled());
    // Closed during a search: the search stops, and nothing is shown in a window that is gone.
    w.findAmong(contacts);
    w.close();
}

void tst_DuplicatesWindow::aContactChangedElsewhereStopsTheMerge()
{
    // The fixture starts empty, and the two contacts share an e-mail address.
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Email]\r\nEmail=ann@x.org\r\n");
    f.writeContact("Anne Lee", "Anne", "Lee", "[Email]\r\nEmail=ann@x.org\r\n");
    Address_Contact_Manager *main = f.open();
    QVERIFY(f.waitForIndex());
    // The merge window is opened directly on the two file names and reads them when it is built.
    MergeWindow merge(ContactTrash(), {"Ann Lee", "Anne Lee"});
    merge.show();
    // Another writer (a second copy, a sync) changes one of them while the window is open.
    ContactFile changed = storedContact(main->store(), "Anne Lee");
    changed.record[ContactField::Phone] = "0113 496 7777";
    QVERIFY(main->store().writeWhole("Anne Lee", changed).ok());
    // The kept contact's bytes are taken just before the merge to prove it is left untouched.
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    QSignalSpy merged(&merge, &MergeWindow::merged);
    f.click(merge.XPButton_Merge);
    // No merged signal, one message box naming the changed file, the kept file unchanged and the
    // trash empty: the merge did nothing at all.
    QCOMPARE(merged.size(), 0);
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.contains("Anne Lee was changed elsewhere since it was read."));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
    QVERIFY(ContactTrash().entries().isEmpty());
    // The window shows the contacts as they are now: the phone the other writer put in.
    QCOMPARE(merge.option(ContactMerge::Row::Phone, 1)->text(), QString("0113 496 7777"));
}

QTEST_MAIN(tst_DuplicatesWindow)
#include "tst_DuplicatesWindow.moc"
