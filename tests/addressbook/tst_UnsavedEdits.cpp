/*
 * Checks that the contact window asks before an edited contact is left, whichever of five ways out
 * the user takes, and that each answer does what it says. Each test builds a MainWindowFixture
 * holding named contacts in a temporary folder, drives its XPButtons and line edits with QTest,
 * queues the answer for the next message box with f.boxes.answerNext, and then checks the recorded
 * boxes, the window's mode and the stored contact file. The answer has to be queued before the
 * leaving action, because the box comes up during it. The data functions pair ways out with
 * answers and with form states.
 */
#include "controls/BorderlessWindow.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QLineEdit>
#include <QTest>

using Mode = Address_Contact_Manager::Mode;
using MsgBox::Answer;

namespace {

// Leaves the boxes the way the user would: "Contacts", "Escape", "Close" (the title strip's
// image), "Exit", or "window manager" (its own close of the window).
void leave(MainWindowFixture &f, const QString &how)
{
    // Any text other than the four named ones falls through to close(), so a misspelt way out in a
    // data row acts as a window-manager close instead of failing.
    Address_Contact_Manager &w = *f.window;
    if (how == "Contacts")
        f.click(control<XPButton>(w, "XPButton_Contacts"));
    else if (how == "Escape")
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    else if (how == "Close")
        QTest::mouseClick(control<ImageControl>(w, "Image1"), Qt::LeftButton);
    else if (how == "Exit")
        f.click(control<XPButton>(w, "XPButton_Exit"));
    else
        w.close();
}

} // namespace

class tst_UnsavedEdits : public QObject {
    Q_OBJECT

private slots:
    void question_data();
    void question();
    void nothingAskedWithoutEdits_data();
    void nothingAskedWithoutEdits();
    void newContact_data();
    void newContact();
    void cancelKeepsOtherWindowsOpen();
};

void tst_UnsavedEdits::question_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Answer>("answer");
    // Five ways out times three answers give fifteen rows, named like "Escape, Discard".
    for (const char *how : {"Contacts", "Escape", "Close", "Exit", "window manager"}) {
        for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
            // The answer's name is only used to build the row name.
            const char *name = answer == Answer::Save      ? "Save"
                               : answer == Answer::Discard ? "Discard"
                                                           : "Cancel";
            QTest::addRow("%s, %s", how, name) << QString(how) << answer;
        }
    }
}

// A changed contact is never left without the question; each answer does what it says.
void tst_UnsavedEdits::question()
{
    QFETCH(QString, how);
    QFETCH(Answer, answer);
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The file's bytes before the edit, so that Discard and Cancel can be shown to leave it byte
    // for byte as it was.
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.selectEntry("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");
    // Queued before leave(), since the question is shown during the leaving action and takes this
    // answer.
    f.boxes.answerNext(answer);

    leave(f, how);
    QCOMPARE(f.boxes.count(), 1);
    // Exactly one box, matched in text, title (with its leading space), icon, buttons and answer.
    QCOMPARE(f.boxes.last(),
             (MsgBox::Box{"Save changes to Ann Lee?", " Unsaved Changes", MsgBox::Icon::Question,
                          MsgBox::Buttons::SaveDiscardCancel, Answer::Save}));
    // Contacts and Escape only go back to the list; Close, Exit and the window manager close the
    // window. Example: "Close, Discard" expects the window gone, "Escape, Discard" the list with
    // Ann Lee as the entry.
    const bool closing = how != "Contacts" && how != "Escape";
    // Cancel keeps the edit and the typed town, whatever the way out.
    if (answer == Answer::Cancel) {
        QVERIFY(w.isVisible());
        QCOMPARE(w.mode(), Mode::Edit);
        QCOMPARE(control<QLineEdit>(w, "Text_Town")->text(), QString("Leeds"));
    } else if (closing) {
        // QTRY waits for the QPointer to clear, as the window may be deleted only once the event
        // loop has run.
        QTRY_VERIFY(f.window.isNull());
    } else {
        QCOMPARE(w.mode(), Mode::List);
        QCOMPARE(w.entryText(), QString("Ann Lee"));
    }
    // Read through a fresh ContactStore: only Save stores "Leeds"; otherwise the town stays empty,
    // as the fixture's contact has none.
    QCOMPARE(storedField(ContactStore(), "Ann Lee", ContactField::Town),
             answer == Answer::Save ? QString("Leeds") : QString());
    if (answer != Answer::Save)
        QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
}

// One row per way a form can be left with nothing to save: viewing, editing without a change, a
// change typed and undone, an empty new contact, and the plain list.
void tst_UnsavedEdits::nothingAskedWithoutEdits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("how");
    QTest::newRow("view, Escape") << "View"
                                  << "Escape";
    QTest::newRow("edit unchanged, Contacts") << "Edit"
                                              << "Contacts";
    QTest::newRow("edit changed back, Escape") << "Edit changed back"
                                               << "Escape";
    QTest::newRow("edit unchanged, Exit") << "Edit"
                                          << "Exit";
    QTest::newRow("new and empty, Escape") << "New"
                                           << "Escape";
    QTest::newRow("list, window manager") << "List"
                                          << "window manager";
}

void tst_UnsavedEdits::nothingAskedWithoutEdits()
{
    QFETCH(QString, mode);
    QFETCH(QString, how);
    MainWindowFixture f({"Ann Lee"});
    Address_Contact_Manager &w = *f.window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    f.selectEntry("Ann Lee");
    // The first word of the mode names the button, so "Edit changed back" clicks XPButton_Edit;
    // the List row clicks nothing.
    if (mode != "List")
        f.click(w.findChild<XPButton *>("XPButton_" + mode.section(u' ', 0, 0)));
    // Typing "1" then Backspace leaves the phone as it was, so this row passes only if the form
    // compares contents rather than noting that a key was pressed.
    if (mode == "Edit changed back") {
        QTest::keyClicks(control<QLineEdit>(w, "Text_Phone"), "1");
        QTest::keyClick(control<QLineEdit>(w, "Text_Phone"), Qt::Key_Backspace);
    }
    leave(f, how);
    QCOMPARE(f.boxes.count(), 0);
    // Exit and the window manager close the window; Escape and Contacts return to the list.
    if (how == "Exit" || how == "window manager")
        QTRY_VERIFY(f.window.isNull());
    else
        QCOMPARE(w.mode(), Mode::List);
}

// Each row types a given name, a surname and a phone into a new contact and answers Save; asked
// lists every box text in order and entries the list afterwards.
void tst_UnsavedEdits::newContact_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("asked"); // the texts of the boxes shown, in turn
    QTest::addColumn<QStringList>("entries");
    // Save adds the contact; an Add that is refused keeps the new contact mode.
    QTest::newRow("typed name") << "Cy"
                                << "Dow"
                                << "" << QStringList{"Save changes to Cy Dow?"}
                                << QStringList{"Ann Lee", "Cy Dow"};
    // Given name only: the question names "Cy", Save is answered, but the Add refuses with a
    // second box and the list keeps only Ann Lee.
    QTest::newRow("given name only")
        << "Cy"
        << ""
        << "" << QStringList{"Save changes to Cy?", "Please enter surname"}
        << QStringList{"Ann Lee"};
    // With no name typed the question speaks of "the new contact", and the refusal asks for a
    // name.
    QTest::newRow("a phone number only")
        << ""
        << ""
        << "0113" << QStringList{"Save changes to the new contact?", "Please enter name"}
        << QStringList{"Ann Lee"};
}

void tst_UnsavedEdits::newContact()
{
    QFETCH(QString, given);
    QFETCH(QString, surname);
    QFETCH(QString, phone);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, entries);
    MainWindowFixture f({"Ann Lee"});
    Address_Contact_Manager &w = *f.window;
    f.click(control<XPButton>(w, "XPButton_New"));
    QTest::keyClicks(control<QLineEdit>(w, "Text_Name"), given);
    QTest::keyClicks(control<QLineEdit>(w, "Text_SurName"), surname);
    QTest::keyClicks(control<QLineEdit>(w, "Text_Phone"), phone);
    // Only Save is queued, for the question; a refusal box that follows is recorded all the same.
    f.boxes.answerNext(Answer::Save);

    f.click(control<XPButton>(w, "XPButton_Contacts"));
    QStringList texts;
    // The texts of all recorded boxes, in the order shown, compared with the row's asked list.
    for (const MsgBox::Box &box : f.boxes.boxes())
        texts.append(box.text);
    QCOMPARE(texts, asked);
    QCOMPARE(f.entries(), entries);
    // Two entries mean the Add went through and the window went back to the list; otherwise it
    // stays in New mode with the typed fields.
    QCOMPARE(w.mode(), entries.size() == 2 ? Mode::List : Mode::New);
}

// Exit with another window open: the question comes before any window closes, so Cancel keeps
// them all; Discard then closes them all.
void tst_UnsavedEdits::cancelKeepsOtherWindowsOpen()
{
    MainWindowFixture f({"Ann Lee"});
    // The notes window is made by hand and watched through a QPointer, so its deletion on Exit
    // shows as null.
    QPointer<BorderlessWindow> other =
        new BorderlessWindow({.name = "frmNotes", .width = 3000, .height = 2000});
    other->show();
    Address_Contact_Manager &w = *f.window;
    f.selectEntry("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");

    // Cancel first: the question must come before any window closes, so both windows are still
    // visible after it.
    f.boxes.answerNext(Answer::Cancel);
    f.click(control<XPButton>(w, "XPButton_Exit"));
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(other && other->isVisible());
    QVERIFY(w.isVisible());

    // The edit is still unsaved, so the second Exit asks again; Discard closes both.
    f.boxes.answerNext(Answer::Discard);
    f.click(control<XPButton>(w, "XPButton_Exit"));
    // Both QTRYs wait for deletion, which happens through the event loop.
    QTRY_VERIFY(other.isNull());
    QTRY_VERIFY(f.window.isNull());
}

QTEST_MAIN(tst_UnsavedEdits)
#include "tst_UnsavedEdits.moc"
