// The History window of a contact: its versions newest first with what wrote them, the fields
// that changed since the selected one, the space taken, and Restore (after asking) putting the
// version back while the current content becomes a version in its turn.
#include "controls/XPButton.h"
#include "history/ContactHistory.h"
#include "history/HistoryWindow.h"
#include "storage/ContactStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

QByteArray contactBytes(const QString &phone, const QString &notes)
{
    return crlfLines({QStringLiteral("[Name]"), QStringLiteral("Name=Alice"),
                      QStringLiteral("[Surname]"), QStringLiteral("Surname=Jones"),
                      QStringLiteral("[Phone]"), QStringLiteral("Phone=") + phone,
                      QStringLiteral("[Notes]"), QStringLiteral("Notes=") + notes});
}

} // namespace

class tst_HistoryWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ContactHistory::install(); }
    void listsVersionsAndShowsTheChanges();
    void restoreAsksThenPutsTheVersionBack();
};

void tst_HistoryWindow::listsVersionsAndShowsTheChanges()
{
    TempAppFolder app;
    app.writeContact("Alice Jones", contactBytes("1", "first"));
    const ContactStore store;
    ContactRecord record = store.lookup("Alice Jones").record;
    record[ContactField::Phone] = QStringLiteral("2");
    QVERIFY(store.write("Alice Jones", record).ok());
    QVERIFY(store.withWhy(ContactStore::Why::Notes).writeNotes("Alice Jones", "second").ok());

    HistoryWindow window(ContactHistory(), "Alice Jones");
    QCOMPARE(window.shownIds().size(), 2);
    QCOMPARE(window.List_Versions->topLevelItem(0)->text(1), QStringLiteral("Notes"));
    QCOMPARE(window.List_Versions->topLevelItem(1)->text(1), QStringLiteral("Edited"));
    QCOMPARE(window.Label_Contact->text(), QStringLiteral("Alice Jones: 2 earlier versions"));
    QVERIFY(window.Label_Space->text().startsWith("The history takes "));
    QCOMPARE(window.List_Versions->accessibleName(), QStringLiteral("Earlier versions"));

    // The newest is selected: only the notes differ from now.
    QCOMPARE(window.shownChanges(), (QList<QStringList>{{"Notes", "first", "second"}}));
    // The older one: the phone too.
    QVERIFY(window.selectId(window.shownIds()[1]));
    QCOMPARE(window.shownChanges(),
             (QList<QStringList>{{"Phone", "1", "2"}, {"Notes", "first", "second"}}));
}

void tst_HistoryWindow::restoreAsksThenPutsTheVersionBack()
{
    TempAppFolder app;
    const QByteArray first = contactBytes("1", "first");
    app.writeContact("Alice Jones", first);
    const ContactStore store;
    ContactRecord record = store.lookup("Alice Jones").record;
    record[ContactField::Phone] = QStringLiteral("2");
    QVERIFY(store.write("Alice Jones", record).ok());

    HistoryWindow window(ContactHistory(), "Alice Jones");
    QSignalSpy restored(&window, &HistoryWindow::restored);
    MessageBoxRecorder boxes;
    // No: nothing happens.
    boxes.answerNext(MsgBox::Answer::No);
    QTest::keyClick(window.List_Versions, Qt::Key_Return);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(restored.count(), 0);
    QVERIFY(TempAppFolder::readFile(app.contactPath("Alice Jones")) != first);

    boxes.answerNext(MsgBox::Answer::Yes);
    window.XPButton_Restore->press();
    QCOMPARE(restored.count(), 1);
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), first);
    // The content replaced is the newest version now, and nothing differs from the older one.
    QCOMPARE(window.shownIds().size(), 2);
    QCOMPARE(window.List_Versions->topLevelItem(0)->text(1),
             QStringLiteral("Earlier version restored"));
    QVERIFY(window.selectId(window.shownIds()[1]));
    QVERIFY(window.shownChanges().isEmpty());

    // A file changed by another program since the window read it is left as it is.
    const QByteArray other = contactBytes("3", "elsewhere");
    app.writeContact("Alice Jones", other);
    boxes.answerNext(MsgBox::Answer::Yes);
    window.XPButton_Restore->press();
    QCOMPARE(restored.count(), 1);
    QVERIFY(boxes.last().text.contains("changed by another program"));
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Alice Jones")), other);
}

QTEST_MAIN(tst_HistoryWindow)
#include "tst_HistoryWindow.moc"
