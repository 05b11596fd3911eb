// Issue 12, items 5, 6 and 7: every command that reads a contact says so when the entry has no
// file, or a file the store refuses to read (not a regular file, or larger than the limit),
// instead of showing empty boxes, printing an empty contact or reporting a success; and names that
// are not valid UTF-8 are left out of the list with one message at start-up.
#include "addressbook/PrintCommands.h"
#include "comm/PhoneCall.h"
#include "comm/frmMAPIOutXpress.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "notes/frmNotes.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"
#include "support/FullDisk.h"
#include "support/MainWindowFixture.h"
#include "support/PrintRecorder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Counts visible top-level widgets of the given window type; hidden windows that are waiting for
// deletion are not counted.
template <class Window> int openCount()
{
    int n = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            ++n;
    return n;
}

} // namespace

class tst_UnreachableContacts : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void commandsSayTheContactIsMissing_data();
    void commandsSayTheContactIsMissing();
    void printAllLeavesOutWhatItCannotRead();
    void namesNotValidUtf8AreCountedOnceAtStartUp();
    void fullDiskIsReportedByEveryCommandThatWrites();
};

void tst_UnreachableContacts::cleanup()
{
    // Deleting a null pointer does nothing in C++, so these lines also hold when the row made no
    // call and opened no dialer.
    delete PhoneCall::notice();
    delete PhoneCall::dialer();
    closeAllWindows();
    // Runs pending deletes now, so windows closed above are gone before the next row counts
    // top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_UnreachableContacts::commandsSayTheContactIsMissing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file"); // what stands behind the entry "Zed Lee"
    QTest::addColumn<QString>("expected");
    // The expected texts are matched with startsWith, so whatever the message adds after them may
    // vary.
    const QString missing =
        QStringLiteral("\"Zed Lee\" could not be found: there is no contact file of that name. ");
    const QString tooLarge = QStringLiteral("\"Zed Lee\" cannot be read: the file is too large");
    const QString notRegular =
        QStringLiteral("\"Zed Lee\" cannot be read: it is not a regular file. ");
    // Each of the nine buttons gets a no-file row, and each except Delete also gets an oversize
    // row and a /dev/zero row: 9 + 8 × 2 = 25 rows.
    for (const char *button :
         {"XPButton_View", "XPButton_Edit", "XPButton_Notes", "XPButton_Print", "XPButton_Email",
          "XPButton_Phone", "XPButton_Mobile", "XPButton_Web_Site", "XPButton_Delete"}) {
        QTest::addRow("%s, no file", button) << button << "none" << missing;
        if (QByteArray(button) != "XPButton_Delete") {
            QTest::addRow("%s, oversize file", button) << button << "oversize" << tooLarge;
            QTest::addRow("%s, link to /dev/zero", button) << button << "zero" << notRegular;
        }
    }
}

void tst_UnreachableContacts::commandsSayTheContactIsMissing()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    MainWindowFixture f({"Ann Lee"});
    f.folder.writeSettings("[CheckedDataSource]\r\nChecked2=1\r\nChecked3=1\r\n");
    const QString path = f.folder.contactPath("Zed Lee");
    if (file == "oversize") {
        // The notes alone are RegularFile::kMaxBytes long, so with the other fields added the file
        // is over the limit.
        f.writeContact("Zed Lee", "Zed", "Lee",
                       "[Phone]\r\nPhone=1\r\n[MobilePhone]\r\nMobilePhone=2\r\n[Email]\r\nEmail="
                       "z@example.org\r\n[WebSite]\r\nWebSite=example.org\r\n[Notes]\r\nNotes=" +
                           QByteArray(RegularFile::kMaxBytes, 'n') + "\r\n");
    }
    Address_Contact_Manager *w = f.open();
    // The file goes (or turns into a link to a device) after the list was read; or, for the
    // oversize file, it is listed as it is.
    if (file != "oversize")
        f.listWithoutFile("Zed Lee");
    if (file == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    PrintRecorder recorder;
    // The unique_ptr is empty after the move, so a raw pointer is kept to read later how often a
    // printer was asked for.
    auto chooser = std::make_unique<ScriptedPrinterChooser>(&recorder);
    ScriptedPrinterChooser *asked = chooser.get();
    w->findChild<PrintCommands *>()->setPrinterChooser(std::move(chooser));
    f.select("Zed Lee");
    // Queued in every row; the other buttons ask no question, so for them it stays unused.
    f.boxes.answerNext(MsgBox::Answer::Yes); // Delete's question

    MainWindowFixture::click(w->findChild<XPButton *>(button));
    const bool deleting = button == "XPButton_Delete";
    // Delete shows its confirmation first and then the error; every other button shows the error
    // alone.
    QCOMPARE(f.boxes.count(), deleting ? 2 : 1);
    QVERIFY2(f.boxes.last().text.startsWith(expected), qPrintable(f.boxes.last().text));
    QCOMPARE(f.boxes.last().title,
             file == "none" ? QString(" Contact Not Found") : QString(" Contact Not Read"));
    if (deleting) {
        // Nothing was deleted, and it says so; the entry that named nothing goes.
        QVERIFY(f.boxes.last().text.contains("It is taken off the list."));
        QCOMPARE(f.entries(), QStringList{"Ann Lee"});
        return;
    }
    // No empty boxes, no window, no printer asked, no dialer.
    QVERIFY(control<QListView>(w, "List1")->isVisible());
    QVERIFY(!control<QLineEdit>(w, "Text_Name")->isVisible());
    QCOMPARE(openCount<frmNotes>(), 0);
    QCOMPARE(openCount<frmMAPIOutXpress>(), 0);
    QVERIFY(!PhoneCall::dialer());
    QCOMPARE(asked->shown, 0);
    QVERIFY(recorder.items().isEmpty());
    // For every command except Delete, the unreadable entry stays listed beside Ann Lee.
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Zed Lee"}));
}

void tst_UnreachableContacts::printAllLeavesOutWhatItCannotRead()
{
    MainWindowFixture f({"Ann Lee", "Bob Roe"});
    f.folder.writeSettings("[CheckedDataSource]\r\nChecked2=2\r\nChecked3=2\r\n");
    Address_Contact_Manager *w = f.open();
    f.listWithoutFile("Zed Lee");
    PrintRecorder recorder;
    w->findChild<PrintCommands *>()->setPrinterChooser(
        std::make_unique<ScriptedPrinterChooser>(&recorder));
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Print_All_Contacts"));
    // Only the missing entry raises a message, and printing goes on without asking anything else.
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.last().text,
             QString("\"Zed Lee\" could not be found: there is no contact file of that name. "));
    // Two documents are ended, matching the two readable contacts; Zed Lee is left out.
    QCOMPARE(recorder.documentsEnded(), 2);
}

void tst_UnreachableContacts::namesNotValidUtf8AreCountedOnceAtStartUp()
{
    MainWindowFixture f({"Ann Lee"});
    const QByteArray dir = QFile::encodeName(f.folder.dataFolder());
    for (const QByteArray &raw : {QByteArray("Zo\xEB Lee"), QByteArray("Ren\xE9 Roy")}) {
        // The names are made with the POSIX call on their raw bytes, so they reach the file system
        // exactly as written; O_EXCL makes the call fail if a name is already there.
        const int fd = ::open((dir + raw).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    f.open();
    // QTRY_COMPARE waits because the message comes through the event loop after the window opens.
    QTRY_COMPARE(f.boxes.count(), 1);
    QCoreApplication::processEvents(); // the message is shown once, not at every event
    QCOMPARE(f.boxes.count(), 1);
    const QString text = f.boxes.last().text;
    // One message covers both names, so its count is 2.
    QVERIFY2(text.startsWith("2 file(s) in the data folder " + f.folder.dataFolder()),
             qPrintable(text));
    QVERIFY2(text.contains("not valid UTF-8"), qPrintable(text));
    // Neither name reaches the list; only Ann Lee is shown.
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    for (const QByteArray &raw : {QByteArray("Zo\xEB Lee"), QByteArray("Ren\xE9 Roy")})
        QCOMPARE(::unlink((dir + raw).constData()), 0); // QTemporaryDir cannot remove them
}

void tst_UnreachableContacts::fullDiskIsReportedByEveryCommandThatWrites()
{
    FullDisk disk(64);
    // Skipped, with the class's own reason, when the disk cannot be mounted.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    MainWindowFixture f;
    // Points the app folder at the mounted disk; the scope guard restores the fixture's folder on
    // any return, including a failing QVERIFY, so later steps do not write to the full disk.
    DB_Module::setAppFolder(disk.path());
    const auto restore = qScopeGuard([&f] { DB_Module::setAppFolder(f.folder.path()); });
    // The data folder is made before the disk is filled, since making it later would also fail.
    QVERIFY(ContactStore().ensureDataFolder());
    const QByteArray ann(
        "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Phone]\r\nPhone=222\r\n"
        "[Notes]\r\nNotes=old note\r\n");
    const QString annPath = ContactStore().pathOf("Ann Lee");
    TempAppFolder::writeFile(annPath, ann);
    Address_Contact_Manager *w = f.open();
    // Filled only after Ann's file was written and the window opened, so every write from here on
    // meets a full disk.
    QVERIFY(disk.fill());

    // Edit and Save.
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Edit"));
    control<QLineEdit>(w, "Text_Phone")->setText("111");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY2(f.boxes.last().text.startsWith("Saving Ann Lee failed: No space left on device"),
             qPrintable(f.boxes.last().text));
    // The failed save leaves Ann's file with its old bytes; it is neither cut short nor emptied.
    QCOMPARE(TempAppFolder::readFile(annPath), ann);
    QCOMPARE(control<QLineEdit>(w, "Text_Phone")->text(), QString("111")); // kept for another try
    // Leaving them is asked first; they are dropped.
    f.boxes.answerNext(MsgBox::Answer::Discard);
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Contacts"));
    // The second box is the question about leaving the unsaved edits.
    QCOMPARE(f.boxes.count(), 2);

    // Notes, Edit, Save.
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Notes"));
    // Takes the visible notes window from among the top-level widgets; if several were visible,
    // the last one found would win.
    frmNotes *notes = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *n = qobject_cast<frmNotes *>(widget); n && n->isVisible())
            notes = n;
    QVERIFY(notes);
    MainWindowFixture::click(notes->XPButton_Edit);
    QTest::keyClicks(notes->Text_Notes, " more");
    MainWindowFixture::click(notes->XPButton_Save);
    // Box counts are cumulative: the two earlier boxes plus this failure message.
    QCOMPARE(f.boxes.count(), 3);
    QVERIFY2(
        f.boxes.last().text.startsWith("The notes could not be saved! (No space left on device"),
        qPrintable(f.boxes.last().text));
    QCOMPARE(TempAppFolder::readFile(annPath), ann);
    // Closing them asks first; the note is dropped.
    f.boxes.answerNext(MsgBox::Answer::Discard);
    notes->close();
    QCOMPARE(f.boxes.count(), 4);

    // New and Add: nothing is listed, no empty file is left.
    MainWindowFixture::click(control<XPButton>(w, "XPButton_New"));
    control<QLineEdit>(w, "Text_Name")->setText("Bob");
    control<QLineEdit>(w, "Text_SurName")->setText("Roe");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Add"));
    // Box counts are cumulative: the earlier four plus the add failure.
    QCOMPARE(f.boxes.count(), 5);
    QVERIFY2(f.boxes.last().text.startsWith("Adding Bob Roe failed: No space left on device"),
             qPrintable(f.boxes.last().text));
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    // Hidden entries are listed too, so neither an empty file nor a hidden file left by the failed
    // add may remain next to Ann Lee.
    QCOMPARE(QDir(ContactStore().dataFolder())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Ann Lee"});
}

QTEST_MAIN(tst_UnreachableContacts)
#include "tst_UnreachableContacts.moc"
