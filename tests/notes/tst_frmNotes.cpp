/*
 * Checks the notes window opened through NotesCommand: what it shows for a contact, how Edit and
 * Save switch it between view and edit mode, how typed or pasted text is cleaned, and what it asks
 * before closing. Each test starts from a new temporary folder holding two contacts. Every box the
 * window raises goes to a MessageBoxRecorder, whose queued answers stand in for the user and whose
 * whileShown callback inspects the window while a box is up. open() runs the command and waits for
 * the window to be exposed; edit() enters edit mode and types at the end. Saved notes are read
 * back through ContactStore or as raw file bytes.
 */
#include "notes/NotesCommand.h"
#include "notes/frmNotes.h"

#include "controls/ImageControl.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "storage/ContactStore.h"
#include "support/MessageBoxRecorder.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace {

const QString kAlice = QStringLiteral("Alice Jones");
const QString kBob = QStringLiteral("Bob Smith");

// The Notes value is inserted as given, so an empty string gives "Notes=" with no value.
QByteArray contactWithNotes(const char *notes)
{
    return crlfLines({"[Name]", "Name=Someone", "[Notes]", QStringLiteral("Notes=%1").arg(notes)});
}

QString storedNotes(const QString &entry)
{
    return storedField(ContactStore(), entry, ContactField::Notes);
}

using namespace MsgBox;

} // namespace

class tst_frmNotes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noContactSelected();
    void missingNotes_data();
    void missingNotes();
    void storedNoteShownAndSavedWithBlanks();
    void notSignShowsAsBlankWithCaretKept_data();
    void notSignShowsAsBlankWithCaretKept();
    void enterIsRefused_data();
    void enterIsRefused();
    void saveWritesToTheBoundContact();
    void notesCommandRebindsAnOpenWindow();
    void closeAsksAboutEdits_data();
    void closeAsksAboutEdits();
    void closeWithoutEditsAsksNothing();
    void pastedLineBreaksBecomeBlanks();
    void nonBreakingSpacesAreSavedAsShown_data();
    void nonBreakingSpacesAreSavedAsShown();
    void failedSaveKeepsTheEdits();

private:
    frmNotes *open(const QString &entry);
    void edit(const QString &typed);

    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    std::unique_ptr<NotesCommand> m_command;
};

void tst_frmNotes::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_frmNotes::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    m_command = std::make_unique<NotesCommand>();
    // The ¬ signs in this stored note show as blanks in the window, which several tests below rely
    // on.
    m_folder->writeContact(kAlice, contactWithNotes("Call¬back¬on¬Monday"));
    m_folder->writeContact(kBob, contactWithNotes("Owes us lunch"));
}

void tst_frmNotes::cleanup()
{
    closeAllWindows();
    QTest::qWait(0); // closed windows are deleted
    m_command.reset();
    m_boxes.reset();
    m_folder.reset();
}

frmNotes *tst_frmNotes::open(const QString &entry)
{
    m_command->run(entry);
    frmNotes *window = m_command->window();
    // The command can return no window, as with no contact selected; the wait for exposure runs
    // only when there is one.
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("notes window not exposed");
    return window;
}

void tst_frmNotes::edit(const QString &typed)
{
    frmNotes *window = m_command->window();
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    window->Text_Notes->moveCursor(QTextCursor::End);
    // keyClicks sends real key events, so the typed text passes through the same handling as a
    // user's typing.
    QTest::keyClicks(window->Text_Notes, typed);
}

void tst_frmNotes::noContactSelected()
{
    // An empty name opens no window and shows one information box.
    QVERIFY(!open(QString()));
    QCOMPARE(m_boxes->boxes(), (QList<Box>{{"Please highlight name to view notes! ",
                                            " Highlight Name", Icon::Information}}));
}

void tst_frmNotes::missingNotes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty value") << contactWithNotes("");
    QTest::newRow("no notes key") << crlfLines({"[Name]", "Name=Carol", "[Notes]"});
    QTest::newRow("no notes section") << crlfLines({"[Name]", "Name=Carol"});
}

void tst_frmNotes::missingNotes()
{
    QFETCH(QByteArray, file);
    m_folder->writeContact(QStringLiteral("Carol"), file);
    // A window left over from another contact is emptied as well.
    open(kAlice);
    m_boxes->clear();

    bool openWhileShown = false;
    // The callback runs while the box is up, so it checks that the window was already shown and
    // emptied before the message, not only afterwards.
    m_boxes->whileShown([&](const Box &) {
        frmNotes *window = m_command->window();
        openWhileShown = window && window->isVisible() &&
                         window->Text_Notes->toPlainText().isEmpty() &&
                         window->Label_Notes->text() == QStringLiteral("Notes");
    });
    frmNotes *window = open(QStringLiteral("Carol"));
    QVERIFY(window);
    QCOMPARE(m_boxes->boxes(),
             (QList<Box>{{"No notes for this contact! ", " No Notes", Icon::Information}}));
    QVERIFY(openWhileShown);
    QCOMPARE(window->boundContact(), QStringLiteral("Carol"));
}

void tst_frmNotes::storedNoteShownAndSavedWithBlanks()
{
    frmNotes *window = open(kAlice);
    QCOMPARE(m_boxes->count(), 0);
    // The ¬ separators in the file come out as spaces.
    QCOMPARE(window->Text_Notes->toPlainText(), QStringLiteral("Call back on Monday"));
    QCOMPARE(window->Label_Notes->text(), QStringLiteral("Notes: Alice Jones"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Dalvor Contact Manager - Notes"));
    QVERIFY(window->Text_Notes->isReadOnly());
    QVERIFY(window->XPButton_Edit->isVisible());
    QVERIFY(!window->XPButton_Save->isVisible());

    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    QVERIFY(!window->Text_Notes->isReadOnly());
    QVERIFY(!window->XPButton_Edit->isVisible());
    QVERIFY(window->XPButton_Save->isVisible());
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 0); // no message confirms a save
    // Saving the unchanged note writes it with plain spaces, no longer with the ¬ of the file.
    QVERIFY(TempAppFolder::readFile(m_folder->contactPath(kAlice))
                .endsWith("[Notes]\r\nNotes=Call back on Monday\r\n"));
    QVERIFY(window->Text_Notes->isReadOnly());
    QVERIFY(window->XPButton_Edit->isVisible());
    QVERIFY(!window->XPButton_Save->isVisible());
}

void tst_frmNotes::notSignShowsAsBlankWithCaretKept_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    // The stored note shows as "Call back on Monday".
    QTest::newRow("typed at the end") << 19 << "¬" << false << "Call back on Monday " << 20;
    QTest::newRow("typed in the middle") << 4 << "¬¬" << false << "Call   back on Monday" << 6;
    QTest::newRow("pasted") << 0 << "Do¬not¬" << true << "Do not Call back on Monday" << 7;
}

void tst_frmNotes::notSignShowsAsBlankWithCaretKept()
{
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);

    frmNotes *window = open(kAlice);
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    QTextCursor cursor = window->Text_Notes->textCursor();
    cursor.setPosition(caret);
    window->Text_Notes->setTextCursor(cursor);
    // insertPlainText stands for a paste and keyClicks for typing; both paths must turn ¬ into a
    // blank.
    if (pasted)
        window->Text_Notes->insertPlainText(typed);
    else
        QTest::keyClicks(window->Text_Notes, typed);

    QCOMPARE(window->Text_Notes->toPlainText(), shown);
    QCOMPARE(window->Text_Notes->textCursor().position(), caretAfter);
    QCOMPARE(window->Text_Notes->textCursor().hasSelection(), false);
}

void tst_frmNotes::enterIsRefused_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("edit mode, Return") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("edit mode, keypad Enter")
        << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("edit mode, Shift+Return")
        << true << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("view mode, Return") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers();
}

void tst_frmNotes::enterIsRefused()
{
    QFETCH(bool, editMode);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    frmNotes *window = open(kAlice);
    if (editMode)
        QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    window->Text_Notes->moveCursor(QTextCursor::End);
    bool readOnlyWhileShown = false;
    // Records whether the text was read-only while the warning was up, so no key press can edit it
    // behind the box.
    m_boxes->whileShown(
        [&](const Box &) { readOnlyWhileShown = window->Text_Notes->isReadOnly(); });

    QTest::keyClick(window->Text_Notes, Qt::Key(key), modifiers);

    // "spase" is the Windows program's spelling, kept.
    QCOMPARE(m_boxes->boxes(), (QList<Box>{{"Use spase bar to go to next line!",
                                            "Ombrel Contact Manager", Icon::None}}));
    QVERIFY(readOnlyWhileShown);
    // The key inserts nothing, and afterwards the window is back in the mode it was in before.
    QCOMPARE(window->Text_Notes->toPlainText(), QStringLiteral("Call back on Monday"));
    QCOMPARE(window->Text_Notes->isReadOnly(), !editMode);
    QCOMPARE(window->XPButton_Save->isVisible(), editMode);
}

void tst_frmNotes::saveWritesToTheBoundContact()
{
    const QByteArray bob = TempAppFolder::readFile(m_folder->contactPath(kBob));
    frmNotes *window = open(kAlice);
    // What the main list selects meanwhile reaches the window only through a Notes command.
    edit(QStringLiteral(", not Tuesday"));
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(storedNotes(kAlice), QStringLiteral("Call back on Monday, not Tuesday"));
    // The second contact's file is compared byte for byte to show the save touched only the bound
    // contact.
    QCOMPARE(TempAppFolder::readFile(m_folder->contactPath(kBob)), bob);
}

void tst_frmNotes::notesCommandRebindsAnOpenWindow()
{
    frmNotes *window = open(kAlice);
    edit(QStringLiteral(" typed for Alice"));
    // A Notes command in edit mode: read-only again, Save still offered, now for Bob.
    QCOMPARE(open(kBob), window);
    QCOMPARE(window->boundContact(), kBob);
    QCOMPARE(window->Text_Notes->toPlainText(), QStringLiteral("Owes us lunch"));
    QCOMPARE(window->Label_Notes->text(), QStringLiteral("Notes: Bob Smith"));
    QVERIFY(window->Text_Notes->isReadOnly());
    QVERIFY(window->XPButton_Save->isVisible());
    QVERIFY(!window->XPButton_Edit->isVisible());

    // Save after rebinding writes the shown text to the new contact; the text typed for the first
    // contact is gone, and its file keeps the ¬ form.
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);
    QCOMPARE(storedNotes(kBob), QStringLiteral("Owes us lunch"));
    QCOMPARE(storedNotes(kAlice), QStringLiteral("Call¬back¬on¬Monday"));
}

void tst_frmNotes::closeAsksAboutEdits_data()
{
    QTest::addColumn<QString>("closer"); // a control clicked, or "Escape"
    QTest::addColumn<MsgBox::Answer>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QString>("stored");
    const QString before = QStringLiteral("Call¬back¬on¬Monday");
    const QString after = QStringLiteral("Call back on Monday and Friday");
    // Three closers times three answers give nine rows; only Cancel keeps the window open and the
    // note unsaved.
    for (const char *closer : {"XPButton_Close", "Image2", "Escape"}) {
        QTest::addRow("%s, Save", closer) << closer << MsgBox::Answer::Save << false << after;
        QTest::addRow("%s, Discard", closer)
            << closer << MsgBox::Answer::Discard << false << before;
        QTest::addRow("%s, Cancel", closer) << closer << MsgBox::Answer::Cancel << true << before;
    }
}

// An edited note is never dropped without asking, however the window is closed.
void tst_frmNotes::closeAsksAboutEdits()
{
    QFETCH(QString, closer);
    QFETCH(MsgBox::Answer, answer);
    QFETCH(bool, staysOpen);
    QFETCH(QString, stored);
    QPointer<frmNotes> window = open(kAlice);
    edit(QStringLiteral(" and Friday"));
    m_boxes->answerNext(answer);
    // Escape goes to the text box; the other closers are found by object name and clicked.
    if (closer == QStringLiteral("Escape"))
        QTest::keyClick(window->Text_Notes, Qt::Key_Escape);
    else
        QTest::mouseClick(window->findChild<QWidget *>(closer), Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().text, QStringLiteral("Save changes to the notes of Alice Jones?"));
    QCOMPARE(m_boxes->last().buttons, MsgBox::Buttons::SaveDiscardCancel);
    QCOMPARE(storedNotes(kAlice), stored);
    if (staysOpen) {
        // qWait(0) lets any pending close or deletion run before the window is checked.
        QTest::qWait(0);
        QVERIFY(!window.isNull() && window->isVisible());
        QVERIFY(!window->Text_Notes->isReadOnly());
    } else {
        QTRY_VERIFY(window.isNull());
    }
}

// Nothing typed, or the note only viewed: closing asks nothing.
void tst_frmNotes::closeWithoutEditsAsksNothing()
{
    QPointer<frmNotes> window = open(kAlice);
    // Entering edit mode without typing does not count as an edit.
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    QTest::mouseClick(window->XPButton_Close, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(m_boxes->count(), 0);
}

void tst_frmNotes::pastedLineBreaksBecomeBlanks()
{
    frmNotes *window = open(kBob);
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    window->Text_Notes->moveCursor(QTextCursor::End);
    // LF, CR LF and a lone CR each become one space, as the stored value shows.
    window->Text_Notes->insertPlainText(QStringLiteral("\nat the\r\nstation\rat noon"));
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(storedNotes(kBob), QStringLiteral("Owes us lunch at the station at noon"));
    QVERIFY(TempAppFolder::readFile(m_folder->contactPath(kBob))
                .endsWith("Notes=Owes us lunch at the station at noon\r\n"));
    // After the save the window shows the same text as the store.
    QCOMPARE(window->Text_Notes->toPlainText(), storedNotes(kBob));
}

void tst_frmNotes::nonBreakingSpacesAreSavedAsShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // Unlike line breaks and ¬, U+00A0 is kept as it is, both in the file and in the window's
    // text.
    const QChar nbsp(0x00A0);
    QTest::newRow("stored, saved unchanged")
        << QString("10%1km north").arg(nbsp) << "" << QString("10%1km north").arg(nbsp);
    QTest::newRow("typed") << "Owes us lunch" << QString("%1at%1noon").arg(nbsp)
                           << QString("Owes us lunch%1at%1noon").arg(nbsp);
    // The not sign still stands for a blank beside them.
    QTest::newRow("beside a not sign")
        << "Call¬back" << QString("%1¬x").arg(nbsp) << QString("Call back%1 x").arg(nbsp);
}

void tst_frmNotes::nonBreakingSpacesAreSavedAsShown()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString carol = QStringLiteral("Carol Ng");
    m_folder->writeContact(carol,
                           crlfLines({"[Name]", "Name=Carol", "[Notes]", "Notes=" + stored}));
    frmNotes *window = open(carol);
    edit(typed);
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(storedNotes(carol), saved);
    // toRawText keeps U+00A0, which toPlainText would turn into ordinary spaces.
    QCOMPARE(window->Text_Notes->document()->toRawText(), saved);
}

void tst_frmNotes::failedSaveKeepsTheEdits()
{
    const QString path = m_folder->contactPath(kAlice);
    const QByteArray before = TempAppFolder::readFile(path);
    frmNotes *window = open(kAlice);
    edit(QStringLiteral("!"));
    // Writes are refused only after the window has opened and read the file normally; the test is
    // skipped where the file system cannot refuse them.
    if (!m_folder->refuseWrites(path))
        QSKIP("this file system cannot refuse writes");
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().title, QStringLiteral(" Notes Not Saved"));
    QVERIFY(m_boxes->last().text.startsWith(QStringLiteral("The notes could not be saved! ")));
    QCOMPARE(TempAppFolder::readFile(path), before);
    QVERIFY(window->XPButton_Save->isVisible());
    QVERIFY(!window->Text_Notes->isReadOnly());
    // The stored ¬ form shows as blanks and the typed "!" is still there.
    QCOMPARE(window->Text_Notes->toPlainText(), QStringLiteral("Call back on Monday!"));
}

QTEST_MAIN(tst_frmNotes)
#include "tst_frmNotes.moc"
