/*
 * Tests the main window's Print and Print All commands. PrintFixture opens the window on a list of
 * contacts, writes two print flags into the settings, and swaps the printer chooser for a scripted
 * one that answers with a recorder. That recorder stores, at every printed line, the window's
 * pointer shape and selected entry, so tests can check that printing ran under the wait cursor and
 * which entry was selected while each contact printed. The cases cover: no selection, one contact,
 * all contacts, a failure partway through, Cancel in the system print dialog, and the progress box
 * with its Cancel.
 */
#include "PrintSamples.h"
#include "addressbook/PrintCommands.h"
#include "controls/ProgressBox.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/PrintRecorder.h"

#include <QApplication>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Notes, at every printed line, the main window's pointer and selected entry.
class WatchingRecorder : public PrintRecorder {
public:
    explicit WatchingRecorder(Address_Contact_Manager *window) : m_window(window) {}
    void printLine(const QString &text) override
    {
        // The shape is read at the moment each line is printed, so the tests can compare every
        // sample with WaitCursor.
        pointers.append(m_window->cursor().shape());
        entries.append(m_window->entryText());
        // The line is then passed on to the base class, so the recorded documents are the same as
        // with a plain recorder.
        PrintRecorder::printLine(text);
    }

    // Holds one sample per printed line, counted across all documents, in print order.
    QList<Qt::CursorShape> pointers;
    // Indexed like pointers, so the first line of each document shows which entry was selected
    // when that document started.
    QStringList entries;

private:
    Address_Contact_Manager *m_window;
};

// The main window on three contacts, its print dialog replaced by one that answers with the
// recorder.
struct PrintFixture {
    // Members are built in declaration order, so main is already constructed when recorder takes
    // main.window.
    explicit PrintFixture(const char *checked2, const char *checked3,
                          const QStringList &contacts = {"Alice Jones", "Bob Smith", "Carol White"})
        : main(contacts), recorder(main.window)
    {
        main.folder.writeSettings(printFlags(checked2, checked3));
        auto scripted = std::make_unique<ScriptedPrinterChooser>(&recorder);
        // The raw pointer is kept before the unique_ptr moves into the commands object, which owns
        // the chooser from then on; tests read its shown count through this pointer.
        chooser = scripted.get();
        commands()->setPrinterChooser(std::move(scripted));
    }
    PrintCommands *commands() const { return main.window->findChild<PrintCommands *>(); }
    bool pointerIsNormal() const { return main.window->cursor().shape() == Qt::ArrowCursor; }

    MainWindowFixture main;
    WatchingRecorder recorder;
    ScriptedPrinterChooser *chooser = nullptr;
};

} // namespace

class tst_PrintCommands : public QObject {
    Q_OBJECT

private slots:
    void printWithoutSelectionShowsTheMessage();
    void printPrintsTheSelectedContact();
    void printAllSelectsEveryEntryInTurn();
    void failureBringsThePointerBack();
    void cancelInTheSystemDialog();
    void printAllShowsProgressAndStaysResponsive();
    void cancelInTheProgressStopsAfterTheContact();
};

namespace {

// Six contacts leave the zero-interval timers in the last two tests room to fire between
// documents.
const QStringList kSixContacts{"Alice Jones", "Bob Smith", "Carol White",
                               "Dan Brown",   "Eve Green", "Frank Black"};

// What a timer that fires while printing sees of the progress box.
struct ProgressSeen {
    // documentsEnded is stored next to the box's values so each sample can be checked against how
    // far printing had got.
    int documentsEnded = 0;
    int value = 0;
    int maximum = 0;
    QString label;
};

} // namespace

void tst_PrintCommands::printWithoutSelectionShowsTheMessage()
{
    PrintFixture f("1", "1");
    f.main.window->backToList(); // Print is enabled now, with no entry selected
    QVERIFY(control<XPButton>(f.main.window, "XPButton_Print")->isEnabled());

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print"));

    const MsgBox::Box expected{"Please highlight name to print out the details! ",
                               " Print Out Contact Details", MsgBox::Icon::Information,
                               MsgBox::Buttons::Ok, MsgBox::Answer::Ok};
    // Only the message appears: the chooser is never shown and nothing is recorded.
    QCOMPARE(f.main.boxes.boxes(), QList<MsgBox::Box>{expected});
    QCOMPARE(f.chooser->shown, 0);
    QVERIFY(f.recorder.items().isEmpty());
}

void tst_PrintCommands::printPrintsTheSelectedContact()
{
    PrintFixture f("2", "1");
    f.main.select("Bob Smith");

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print"));

    QCOMPARE(f.chooser->shown, 1);
    QCOMPARE(f.recorder.documentsEnded(), 1);
    const QStringList lines = f.recorder.lines(0);
    QCOMPARE(lines.size(), 31); // the empty line, four of five blanks, the 26 rows; no notes
    QCOMPARE(lines[5], QString("@0      Name:  Bob"));
    QCOMPARE(lines[7], QString("@0      Surname:  Smith"));
    // All 31 printed lines were sampled under the wait cursor, and the arrow is back afterwards
    // (218).
    QVERIFY(f.recorder.pointers.size() == 31 &&
            f.recorder.pointers.count(Qt::WaitCursor) == f.recorder.pointers.size());
    QVERIFY(f.pointerIsNormal());
    QVERIFY(f.main.boxes.boxes().isEmpty());
}

void tst_PrintCommands::printAllSelectsEveryEntryInTurn()
{
    PrintFixture f("1", "2");
    // Print needs a selection, but Print All works without one.
    QVERIFY(!control<XPButton>(f.main.window, "XPButton_Print")->isEnabled());

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print_All_Contacts"));

    QCOMPARE(f.chooser->shown, 1);
    QCOMPARE(f.recorder.documentsEnded(), 3);
    const QStringList names{"Alice", "Bob", "Carol"};
    const QStringList entries{"Alice Jones", "Bob Smith", "Carol White"};
    for (int doc = 0; doc < 3; ++doc) {
        QCOMPARE(f.recorder.lines(doc).at(2), "@0      Name:  " + names[doc]);
        // Each contact is printed while its own entry is the selected one.
        QCOMPARE(f.recorder.entries.at(doc * 28), entries[doc]);
    }
    // After the run, the last entry (row 2) stays selected, with the buttons enabled as if the
    // user had clicked it.
    QCOMPARE(control<QListView>(f.main.window, "List1")->currentIndex().row(), 2);
    QCOMPARE(f.main.window->entryText(), QString("Carol White"));
    // As after a click on the entry.
    for (XPButton *b : {control<XPButton>(f.main.window, "XPButton_View"),
                        control<XPButton>(f.main.window, "XPButton_Edit"),
                        control<XPButton>(f.main.window, "XPButton_Delete"),
                        control<XPButton>(f.main.window, "XPButton_Print")})
        QVERIFY(b->isEnabled());
    // Every sample is the wait cursor.
    QCOMPARE(f.recorder.pointers.count(Qt::WaitCursor), f.recorder.pointers.size());
    QVERIFY(f.pointerIsNormal());
}

void tst_PrintCommands::failureBringsThePointerBack()
{
    PrintFixture f("2", "2");
    f.recorder.failAfter(40); // in the middle of the second contact

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print_All_Contacts"));

    // The run stops at the failure: one abort, and only Alice's document ended. The selection is
    // left on Bob, the contact that failed, with the arrow pointer back and no box shown.
    QCOMPARE(f.recorder.aborted(), 1);
    QCOMPARE(f.recorder.documentsEnded(), 1);
    QCOMPARE(f.main.window->entryText(), QString("Bob Smith"));
    QVERIFY(f.pointerIsNormal());
    QVERIFY(f.main.boxes.boxes().isEmpty());
}

void tst_PrintCommands::cancelInTheSystemDialog()
{
    // Without PrintFixture the window keeps its own chooser, so the system print dialog comes up
    // as the active modal widget.
    MainWindowFixture main({"Alice Jones"});
    main.folder.writeSettings(printFlags("1", "1"));
    main.select("Alice Jones");
    // Waits for the dialog to come up, then cancels it.
    bool dialogSeen = false;
    QTimer poll;
    // The poll fires inside the dialog's modal event loop. Rejecting the dialog acts like pressing
    // Cancel, and stopping the poll first means it is rejected only once.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            poll.stop();
            dialog->reject();
        }
    });
    poll.start(10);

    MainWindowFixture::click(control<XPButton>(main.window, "XPButton_Print"));

    // dialogSeen shows the dialog really came up. After Cancel the pointer is the arrow and no box
    // is shown.
    QVERIFY(dialogSeen);
    QCOMPARE(main.window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(main.boxes.boxes().isEmpty());
}

// While all contacts print, a progress box counts them and the program goes on handling events:
// a timer started before the click fires between the contacts.
void tst_PrintCommands::printAllShowsProgressAndStaysResponsive()
{
    PrintFixture f("1", "2", kSixContacts);
    QList<ProgressSeen> seen;
    QTimer timer;
    // An interval of 0 makes the timer fire whenever the event loop runs, so ticks land between
    // contacts only if printing lets events through.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        // Samples are taken only while the progress box is the active modal widget.
        if (auto *box = qobject_cast<ProgressBox *>(QApplication::activeModalWidget()))
            seen.append(
                {f.recorder.documentsEnded(), box->value(), box->maximum(), box->labelText()});
    });
    timer.start();

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print_All_Contacts"));
    timer.stop();

    QCOMPARE(f.recorder.documentsEnded(), 6);
    QVERIFY(!seen.isEmpty());
    // At least one tick falls in the middle of the run, after the third contact ended.
    QVERIFY(std::any_of(seen.begin(), seen.end(),
                        [](const ProgressSeen &s) { return s.documentsEnded == 3; }));
    for (const ProgressSeen &s : seen) {
        QCOMPARE(s.maximum, 6);
        QCOMPARE(s.value, s.documentsEnded);
        // Worked example: with 3 documents ended, the value is 3 and the label reads "Printing
        // contact 4 of 6...".
        QCOMPARE(s.label, QStringLiteral("Printing contact %1 of 6...").arg(s.documentsEnded + 1));
    }
    // The progress box is gone once the run returns.
    QVERIFY(f.main.window->findChildren<ProgressBox *>().isEmpty());
    QVERIFY(f.pointerIsNormal());
    QVERIFY(f.main.boxes.boxes().isEmpty());
}

// Cancel in the progress box: the contact being printed is finished, no further one is started,
// and what was printed goes out whole.
void tst_PrintCommands::cancelInTheProgressStopsAfterTheContact()
{
    PrintFixture f("1", "2", kSixContacts);
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<ProgressBox *>(QApplication::activeModalWidget());
        // The box's first push button is clicked once two documents have ended.
        if (box && f.recorder.documentsEnded() == 2) {
            // The timer is stopped before the click, so Cancel is pressed only once.
            user.stop();
            box->findChild<QPushButton *>()->click();
        }
    });
    user.start();

    MainWindowFixture::click(control<XPButton>(f.main.window, "XPButton_Print_All_Contacts"));

    // An inactive timer shows the click really happened.
    QVERIFY(!user.isActive());
    QCOMPARE(f.recorder.documentsEnded(), 2);
    // lines(2) being empty means the third contact never started. One finish and no abort means
    // the two printed contacts went out whole.
    QVERIFY(f.recorder.lines(2).isEmpty());
    QCOMPARE(f.recorder.finished(), 1);
    QCOMPARE(f.recorder.aborted(), 0);
    // The selection stays on Bob, the contact printing when Cancel was pressed.
    QCOMPARE(f.main.window->entryText(), QString("Bob Smith"));
    QVERIFY(f.main.window->findChildren<ProgressBox *>().isEmpty());
    QVERIFY(f.pointerIsNormal());
    QVERIFY(f.main.boxes.boxes().isEmpty());
}

QTEST_MAIN(tst_PrintCommands)
#include "tst_PrintCommands.moc"
