// What the notes window writes: never a note longer than it edits, never a file larger than the
// store reads, never over another program's change unasked, never a removed contact made again
// with its notes alone.
#include "notes/NotesCommand.h"
#include "notes/frmNotes.h"

#include "controls/ShownText.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "storage/ContactStore.h"
#include "storage/RegularFile.h"
#include "support/MessageBoxRecorder.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

using MsgBox::Answer;

namespace {

// The contact every test starts from; its BDAY card line is kept by the store as an extra line,
// which otherWriter checks after each write.
const QString kAnn = QStringLiteral("Ann Lee");
const QByteArray kAnnFile = "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Email]\r\n"
                            "Email=ann@old\r\n[Notes]\r\nNotes=call after six\r\n[vCard]\r\n"
                            "1=BDAY:1980-01-02\r\n";

// Gathers the titles in the order the boxes came up, so a test can compare the whole sequence,
// including an empty list when no box appeared.
QStringList titlesOf(const MessageBoxRecorder &boxes)
{
    QStringList titles;
    for (const MsgBox::Box &box : boxes.boxes())
        titles.append(box.title);
    return titles;
}

} // namespace

class tst_NotesWrites : public QObject {
    Q_OBJECT

private slots:
    // Closing the notes window must not quit the application between tests.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void longNoteShownCut();
    void saveRefused_data();
    void saveRefused();
    void otherWriter_data();
    void otherWriter();
    void savedTwiceAsksNothing();

private:
    frmNotes *openAndEdit(const QString &typed);

    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    std::unique_ptr<NotesCommand> m_command;
};

void tst_NotesWrites::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    m_command = std::make_unique<NotesCommand>();
    // Written afresh for each test; tests that need other content overwrite it before opening the
    // window.
    m_folder->writeContact(kAnn, kAnnFile);
}

void tst_NotesWrites::cleanup()
{
    // Whatever a failed test left typed is dropped unasked.
    m_boxes->answerNext(Answer::Discard);
    closeAllWindows();
    // qWait(0) lets deferred deletions run before the command and the folder go away.
    QTest::qWait(0);
    m_command.reset();
    m_boxes.reset();
    m_folder.reset();
}

// Enters edit mode and appends at the end with insertPlainText, which goes in at once like a paste
// rather than key by key, so long texts are quick.
frmNotes *tst_NotesWrites::openAndEdit(const QString &typed)
{
    m_command->run(kAnn);
    frmNotes *window = m_command->window();
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    window->Text_Notes->moveCursor(QTextCursor::End);
    window->Text_Notes->insertPlainText(typed);
    return window;
}

// A note longer than the window edits (written by another program) is shown cut and cannot be
// edited, so no Save ever writes the part shown over it.
void tst_NotesWrites::longNoteShownCut()
{
    // "lorem " repeated 50,000 times plus "ipsum" gives 300,005 characters, written as Latin-1
    // straight into the file.
    const QString note = QString("lorem ").repeated(50000) + "ipsum";
    m_folder->writeContact(kAnn,
                           "[Name]\r\nName=Ann\r\n[Notes]\r\nNotes=" + note.toLatin1() + "\r\n");
    const QByteArray before = TempAppFolder::readFile(m_folder->contactPath(kAnn));
    m_command->run(kAnn);
    frmNotes *window = m_command->window();

    // Opening raises exactly one box, the warning that the note is too long.
    QCOMPARE(titlesOf(*m_boxes), QStringList{" Notes Too Long"});
    QVERIFY(window->noteIsCut());
    QCOMPARE(window->Text_Notes->toPlainText(), ShownText::cut(note, kMaxShownFieldChars));
    QVERIFY(window->Text_Notes->isReadOnly());
    QVERIFY(!window->XPButton_Edit->isEnabled());
    QVERIFY(!window->XPButton_Save->isVisible());
    QTest::mouseClick(window->XPButton_Close, Qt::LeftButton);
    // Close raises no further box, since a note that could not be edited has nothing to ask about.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(TempAppFolder::readFile(m_folder->contactPath(kAnn)), before);
}

void tst_NotesWrites::saveRefused_data()
{
    QTest::addColumn<QByteArray>("kept"); // kept card lines that fill the file
    QTest::addColumn<int>("typed");       // characters typed
    QTest::addColumn<QString>("reason");  // the start of the reason given
    // Typing exactly kMaxShownFieldChars after the stored "call after six" (14 characters) gives a
    // note of the limit plus 14, the count the message reports, both numbers in the current
    // locale's format.
    QTest::newRow("a note past the field limit")
        << QByteArray() << int(kMaxShownFieldChars)
        << QStringLiteral("they hold %1 characters; notes may hold at most %2")
               .arg(QLocale().toString(kMaxShownFieldChars + 14),
                    QLocale().toString(kMaxShownFieldChars));
    // A photo fills the file: a short note would take it past the file limit.
    QTest::newRow("the file past its limit")
        << QByteArray(RegularFile::kMaxBytes - kAnnFile.size() - 20, 'A') << 40
        << QStringLiteral("the file is too large");
}

void tst_NotesWrites::saveRefused()
{
    QFETCH(QByteArray, kept);
    QFETCH(int, typed);
    QFETCH(QString, reason);
    if (!kept.isEmpty())
        m_folder->writeContact(kAnn, kAnnFile + "2=PHOTO:" + kept + "\r\n");
    const QByteArray before = TempAppFolder::readFile(m_folder->contactPath(kAnn));
    // A run of 'x' of the row's length, appended after the stored note.
    const QString note = QString(typed, u'x');
    frmNotes *window = openAndEdit(note);
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(titlesOf(*m_boxes), QStringList{" Notes Not Saved"});
    const QString text = m_boxes->last().text;
    QVERIFY2(text.startsWith("The notes could not be saved! (" + reason), qPrintable(text));
    // The refused save leaves the file byte for byte, keeps edit mode and keeps the typed text.
    QCOMPARE(TempAppFolder::readFile(m_folder->contactPath(kAnn)), before);
    QVERIFY(window->XPButton_Save->isVisible());
    QVERIFY(!window->Text_Notes->isReadOnly());
    QCOMPARE(window->Text_Notes->toPlainText(), "call after six" + note);
}

void tst_NotesWrites::otherWriter_data()
{
    QTest::addColumn<QString>("script"); // the other program's shell, in the data folder
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("notes"); // Ann's stored notes afterwards (none: no file)
    QTest::addColumn<QString>("email"); // and her e-mail
    QTest::addColumn<QString>("shown"); // the box's text afterwards
    QTest::addColumn<bool>("editing");  // still in edit mode

    // Each script writes the edited file to .other and moves it over the contact, so the file is
    // replaced whole rather than edited in place; sed's .* takes the CR too, so the replacement
    // adds it back.
    const QString notesChanged = QStringLiteral(
        "sed 's/^Notes=.*/Notes=moved to Leeds\\r/' 'Ann Lee' > .other && mv .other 'Ann Lee'");
    const QString emailChanged = QStringLiteral(
        "sed 's/^Email=.*/Email=ann@new\\r/' 'Ann Lee' > .other && mv .other 'Ann Lee'");
    const QString mine = QStringLiteral("call after six, or Sunday");
    const QString changed = QStringLiteral(" Notes Changed");
    const QString removed = QStringLiteral(" Contact Removed");
    const QStringList ann{kAnn};

    // Cancel leaves the other program's notes in the file and the window in edit mode with its own
    // text.
    QTest::newRow("notes changed, cancel") << notesChanged << QList<Answer>{Answer::Cancel}
                                           << QStringList{changed} << ann << "moved to Leeds"
                                           << "ann@old" << mine << true;
    // Save writes the window's text over the notes the other program changed.
    QTest::newRow("notes changed, save")
        << notesChanged << QList<Answer>{Answer::Save} << QStringList{changed} << ann << mine
        << "ann@old" << mine << false;
    // Discard drops the typed text, shows the stored notes and leaves edit mode.
    QTest::newRow("notes changed, discard") << notesChanged << QList<Answer>{Answer::Discard}
                                            << QStringList{changed} << ann << "moved to Leeds"
                                            << "ann@old"
                                            << "moved to Leeds" << false;
    // The window writes the notes alone: another field's change stays, unasked.
    QTest::newRow("e-mail changed") << emailChanged << QList<Answer>{} << QStringList{} << ann
                                    << mine << "ann@new" << mine << false;
    // Made again whole, beside the renamed contact.
    QTest::newRow("renamed, save again")
        << "mv 'Ann Lee' 'Ann Smith'" << QList<Answer>{Answer::Save} << QStringList{removed}
        << QStringList{kAnn, "Ann Smith"} << mine << "ann@old" << mine << false;
    // After rm with Cancel no file is left, and the null notes value makes the test stop before
    // reading the store.
    QTest::newRow("removed, cancel")
        << "rm 'Ann Lee'" << QList<Answer>{Answer::Cancel} << QStringList{removed} << QStringList{}
        << QString() << QString() << mine << true;
}

void tst_NotesWrites::otherWriter()
{
    QFETCH(QString, script);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, files);
    QFETCH(QString, notes);
    QFETCH(QString, email);
    QFETCH(QString, shown);
    QFETCH(bool, editing);

    frmNotes *window = openAndEdit(QStringLiteral(", or Sunday"));
    QProcess other; // a process of its own, as a second copy of the program would be
    other.setWorkingDirectory(m_folder->dataFolder());
    other.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    // The script finishes before Save is clicked, so the window meets a change that has already
    // happened.
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
    // Answers are queued before the click because the boxes come up during the Save click itself.
    for (const Answer answer : std::as_const(answers))
        m_boxes->answerNext(answer);
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(titlesOf(*m_boxes), titles);
    QStringList present = QDir(m_folder->dataFolder()).entryList(QDir::Files);
    // Sorted so the comparison does not depend on the order the directory lists its files in.
    present.sort();
    QCOMPARE(present, files);
    QCOMPARE(window->Text_Notes->toPlainText(), shown);
    QCOMPARE(window->XPButton_Save->isVisible(), editing);
    if (notes.isNull())
        return;
    // lookupWhole returns the fields plus lines the store does not parse, so the BDAY line can be
    // checked to survive every path that writes.
    const ContactLookup stored = ContactStore().lookupWhole(kAnn);
    QCOMPARE(stored.record[ContactField::Notes], notes);
    QCOMPARE(stored.record[ContactField::Email], email);
    QCOMPARE(stored.extraLines, QStringList{"BDAY:1980-01-02"});
}

// The window's own save is no other program's change.
void tst_NotesWrites::savedTwiceAsksNothing()
{
    frmNotes *window = openAndEdit(QStringLiteral(", or Sunday"));
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);
    // The second edit inserts at the start; if the window took its own first save for another
    // program's change, a Notes Changed box would make the count below non-zero.
    QTest::mouseClick(window->XPButton_Edit, Qt::LeftButton);
    window->Text_Notes->moveCursor(QTextCursor::Start);
    window->Text_Notes->insertPlainText(QStringLiteral("Do "));
    QTest::mouseClick(window->XPButton_Save, Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(storedField(ContactStore(), kAnn, ContactField::Notes),
             QString("Do call after six, or Sunday"));
}

QTEST_MAIN(tst_NotesWrites)
#include "tst_NotesWrites.moc"
