// The Notes and Details windows while another writer changes or removes their contact: flagged at
// once (not only at Save) with Reload or Discard, Keep Mine and Keep Both; shown afresh when
// nothing of the user's is in them.
#include "details/frmDetails.h"
#include "notes/frmNotes.h"
#include "storage/ContactStore.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Goes through the top-level widgets and returns the first visible one of type Window, or nullptr.
// A hidden window of that type, such as one closed in an earlier row, is passed over.
template <class Window> Window *openWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class tst_LiveNotesDetails : public QObject {
    Q_OBJECT

private slots:
    void flaggedAtOnce_data();
    void flaggedAtOnce();
    void shownAfreshWhenNotEdited();
};

// Each row picks the window and what the other writer does, then says which button is pressed.
// "kept" and "both" give the notes or nickname that valueOf should read from each file at the end.
// When the contact was removed, the Reload button serves as Discard.
void tst_LiveNotesDetails::flaggedAtOnce_data()
{
    QTest::addColumn<bool>("notes");  // the Notes window, else the Details window
    QTest::addColumn<bool>("remove"); // the other writer removes the contact, else changes it
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kept"); // what "Ann Lee" holds at the end ("" for no file)
    QTest::addColumn<QString>("both"); // what "Ann Lee (2)" holds ("" for no file)
    QTest::newRow("notes, Reload") << true << false << "XPButton_Reload"
                                   << "theirs"
                                   << "";
    QTest::newRow("notes, Keep Mine") << true << false << "XPButton_Keep_Mine"
                                      << "mine"
                                      << "";
    QTest::newRow("notes, Keep Both") << true << false << "XPButton_Keep_Both"
                                      << "theirs"
                                      << "mine";
    QTest::newRow("notes, removed, Discard") << true << true << "XPButton_Reload"
                                             << ""
                                             << "";
    QTest::newRow("notes, removed, Keep Mine") << true << true << "XPButton_Keep_Mine"
                                               << "mine"
                                               << "";
    QTest::newRow("details, Reload") << false << false << "XPButton_Reload"
                                     << "theirs"
                                     << "";
    QTest::newRow("details, Keep Mine") << false << false << "XPButton_Keep_Mine"
                                        << "mine"
                                        << "";
    QTest::newRow("details, Keep Both") << false << false << "XPButton_Keep_Both"
                                        << "theirs"
                                        << "mine";
    QTest::newRow("details, removed, Discard") << false << true << "XPButton_Reload"
                                               << ""
                                               << "";
}

void tst_LiveNotesDetails::flaggedAtOnce()
{
    QFETCH(bool, notes);
    QFETCH(bool, remove);
    QFETCH(QString, button);
    QFETCH(QString, kept);
    QFETCH(QString, both);
    MainWindowFixture f({"Bob Stone"});
    // The contact starts with its notes set to "first". It has no nickname line, so the Details
    // rows start from an empty nickname.
    f.writeContact("Ann Lee", "Ann", "Lee", "[Notes]\r\nNotes=first\r\n");
    f.window->reloadList();
    QVERIFY(f.waitForIndex());
    f.select("Ann Lee");
    // What each window edits: the notes, or the nickname among the details.
    const auto valueOf = [notes](const ContactFile &c) {
        if (notes)
            return c.record[ContactField::Notes];
        for (const QString &line : c.extraLines)
            if (line.startsWith("NICKNAME:"))
                return line.mid(9);
        return QString();
    };
    QWidget *window = nullptr;
    if (notes) {
        f.click(control<XPButton>(f.window, "XPButton_Notes"));
        auto *w = openWindow<frmNotes>();
        QVERIFY(w);
        // The Notes window must be put into Edit before its text counts as the user's own.
        f.click(w->XPButton_Edit);
        w->Text_Notes->setPlainText("mine");
        window = w;
    } else {
        // The Details button is reached from View mode, so View is pressed first. The nickname box
        // is typed into directly.
        f.click(control<XPButton>(f.window, "XPButton_View"));
        f.click(control<XPButton>(f.window, "XPButton_Details"));
        auto *w = openWindow<frmDetails>();
        QVERIFY(w);
        w->Text_Nickname->setText("mine");
        window = w;
    }
    // Typing alone must not raise any message box.
    QCOMPARE(f.boxes.count(), 0);

    // The other writer, while the window is open.
    const ContactStore other(f.folder.dataFolder());
    if (remove) {
        QVERIFY(QFile::remove(f.folder.contactPath("Ann Lee")));
    } else {
        // One write changes both the notes and the nickname, so the same write serves either
        // window.
        ContactFile theirs = storedContact(other, "Ann Lee");
        theirs.record[ContactField::Notes] = "theirs";
        theirs.extraLines.append("NICKNAME:theirs");
        QVERIFY(other.writeWhole("Ann Lee", theirs).ok());
    }
    auto *bar = window->findChild<QFrame *>("Frame_OnDisk");
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 5000);
    QCOMPARE(window->findChild<QLabel *>("Note_OnDisk")->accessibleName(),
             remove ? QString("Ann Lee was removed or renamed by another program.")
                    : QString("Ann Lee was changed by another program."));
    // Keep Both is offered only when the other writer's file still exists to be kept beside the
    // user's.
    QVERIFY(window->findChild<XPButton *>("XPButton_Keep_Both")->isVisible() == !remove);

    f.click(window->findChild<XPButton *>(button));
    QVERIFY(!bar->isVisible());
    // Keep Mine leaves the edits in the open window without writing them. Save is what writes
    // "mine" to disk, which the later "kept" check reads.
    if (window->isVisible() && button == "XPButton_Keep_Mine")
        f.click(window->findChild<XPButton *>("XPButton_Save"));
    QCOMPARE(f.boxes.count(), 0); // nothing more asked
    // Only Discard after a removal closes the window. Every other choice leaves it open.
    QCOMPARE(window->isVisible(), !(remove && button == "XPButton_Reload"));
    QCOMPARE(QFile::exists(f.folder.contactPath("Ann Lee")), !kept.isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(valueOf(storedContact(other, "Ann Lee")), kept);
    QCOMPARE(QFile::exists(f.folder.contactPath("Ann Lee (2)")), !both.isEmpty());
    if (!both.isEmpty()) {
        QCOMPARE(valueOf(storedContact(other, "Ann Lee (2)")), both);
        // The list learns of "Ann Lee (2)" through its own watch, after the click returns, so this
        // waits for it.
        QTRY_VERIFY(f.entries().contains("Ann Lee (2)"));
    }
    // After Reload of a changed contact, the window's box must show the other writer's text.
    if (button == "XPButton_Reload" && !remove) {
        const QString shown = notes ? static_cast<frmNotes *>(window)->Text_Notes->toPlainText()
                                    : static_cast<frmDetails *>(window)->Text_Nickname->text();
        QCOMPARE(shown, QString("theirs"));
    }
    // Closing hides the window, so a later row's openWindow, which takes only visible windows,
    // does not find this one.
    window->close();
}

// The Notes window is left unedited, so the user has nothing in it to lose. The other writer's
// change then replaces the shown text at once, with no bar, no box and no leaving read-only mode.
void tst_LiveNotesDetails::shownAfreshWhenNotEdited()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Notes]\r\nNotes=first\r\n");
    f.window->reloadList();
    QVERIFY(f.waitForIndex());
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Notes"));
    auto *w = openWindow<frmNotes>();
    QVERIFY(w);
    const ContactStore other(f.folder.dataFolder());
    ContactFile theirs = storedContact(other, "Ann Lee");
    theirs.record[ContactField::Notes] = "theirs";
    QVERIFY(other.writeWhole("Ann Lee", theirs).ok());
    QTRY_COMPARE_WITH_TIMEOUT(w->Text_Notes->toPlainText(), QString("theirs"), 5000);
    QVERIFY(!w->Frame_OnDisk->isVisible());
    QVERIFY(w->Text_Notes->isReadOnly());
    QCOMPARE(f.boxes.count(), 0);
    w->close();
}

QTEST_MAIN(tst_LiveNotesDetails)
#include "tst_LiveNotesDetails.moc"
