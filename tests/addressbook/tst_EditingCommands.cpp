/*
 * Tests of the address book window's editing commands, driven by clicking its XPButtons and typing
 * into its line edits through a MainWindowFixture. Each test builds a fixture whose contact files
 * sit in a temporary folder. It then checks three things: the message boxes the fixture records in
 * f.boxes, the list entries from f.entries(), and the bytes and names of the files on disk. Boxes
 * are recorded rather than shown, and answerNext sets the answer the next box gets. Each
 * data-driven slot pairs a _data function with the test of the same name, and QFETCH reads the
 * row's columns by name. The failure tests ask the folder to refuse writes, and they skip where
 * the file system cannot.
 */
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using MsgBox::Answer;
using MsgBox::Box;
using MsgBox::Buttons;
using MsgBox::Icon;

namespace {

// Builds the expected Box for an information message, with text before title: the Information
// icon, an Ok button alone, and Ok as its answer. Tests compare it whole, so blanks at either end
// of the text or title must match as they stand.
Box info(const QString &text, const QString &title)
{
    return {text, title, Icon::Information, Buttons::Ok, Answer::Ok};
}

// Opens new contact mode through New and types both names key by key, so every other field starts
// empty. Add is left to the caller, so a test can fill more fields or press it later.
void typeContact(MainWindowFixture &f, const QString &given, const QString &surname)
{
    f.click(control<XPButton>(f.window, "XPButton_New"));
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Name"), given);
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_SurName"), surname);
}

} // namespace

// Each private slot is a QTest function. A slot ending in _data only supplies rows for the slot of
// the same name without the suffix.
class tst_EditingCommands : public QObject {
    Q_OBJECT

private slots:
    void clickEnablesTheContactsCommands();
    void messages_data();
    void messages();
    void addWritesTheMainSectionsAndListsTheContact();
    void addTrimsBothNames_data();
    void addTrimsBothNames();
    void addOfAKnownNameTypedWithATrailingBlank();
    void saveWritesTheFileEditOpened_data();
    void saveWritesTheFileEditOpened();
    void addOfAnExistingContactThenAnotherSurname();
    void saveKeepsNotes();
    void longStoredValuesStayWhole();
    void deleteAsksFirst();
    void deleteOfAFileAlreadyGone();
    void deleteRemovesOnlyItsOwnFile();
    void failedAddKeepsTheNewContact();
    void failedSaveKeepsTheEdits();
    void failedDeleteKeepsTheEntry();
};

// Each row gives a command, the names to type, and the one box the command must show. The names
// are typed only for Add, so the other rows leave them empty.
void tst_EditingCommands::messages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<Box>("expected");
    // Shared by the three rows with no selection. The leading blank is part of the compared title.
    const QString highlight(" Highlight Name");
    QTest::newRow("View without a selection")
        << "View"
        << ""
        << "" << info("Please highlight name to view! ", highlight);
    QTest::newRow("Edit without a selection")
        << "Edit"
        << ""
        << "" << info("Please highlight name to edit! ", highlight);
    QTest::newRow("Delete without a selection")
        << "Delete"
        << ""
        << "" << info("Please highlight name to delete! ", highlight);
    // With both names empty, the name message comes and the surname message does not, so the given
    // name is checked first.
    QTest::newRow("Add without a name, surname empty too")
        << "Add"
        << ""
        << "" << info("Please enter name", " Enter Name");
    QTest::newRow("Add without a surname") << "Add"
                                           << "Ann"
                                           << "" << info("Please enter surname", " Enter Surname");
    QTest::newRow("Add of a contact that exists")
        << "Add"
        << "Ann"
        << "Lee" << info(" Name Ann Lee already in the contact manager !", " Add Name: Ann Lee");
    // Blanks around the names go before anything else is looked at.
    QTest::newRow("Add of a contact that exists, typed with blanks around")
        << "Add"
        << " Ann "
        << "Lee " << info(" Name Ann Lee already in the contact manager !", " Add Name: Ann Lee");
    // A name of blanks only is trimmed to empty before the check, so it gets the same message as
    // no name at all.
    QTest::newRow("Add with a given name of blanks only")
        << "Add"
        << "  "
        << "Lee" << info("Please enter name", " Enter Name");
    QTest::newRow("Add with a surname of blanks only")
        << "Add"
        << "Ann"
        << " " << info("Please enter surname", " Enter Surname");
    // Enclosing quotes would not come back from the file.
    const QString quoted("A name or surname cannot begin and end with a quotation mark. ");
    // The title shows the names trimmed with their quotes kept. The next row's " 'Lee' " appears
    // as "Ann 'Lee'".
    QTest::newRow("Add of a given name in quotes") << "Add"
                                                   << "'Ann'"
                                                   << "Lee" << info(quoted, " Add Name: 'Ann' Lee");
    QTest::newRow("Add of a surname in quotes, blanks around")
        << "Add"
        << "Ann"
        << " 'Lee' " << info(quoted, " Add Name: Ann 'Lee'");
    // The title keeps the refused name exactly as typed, slash included.
    QTest::newRow("Add of a name a file cannot hold")
        << "Add"
        << "Ann"
        << "Lee/Ray"
        << info("A name or surname cannot hold any of these characters: \\ / : * ? \" < > | ",
                " Add Name: Ann Lee/Ray");
}

// Each run starts from one stored contact, Ann Lee, and reaches list mode through View then
// Contacts. The selection is then cleared, so View, Edit and Delete run with nothing selected. The
// file's bytes are read first so any write by a refused command shows up at the end.
void tst_EditingCommands::messages()
{
    QFETCH(QString, command);
    QFETCH(QString, given);
    QFETCH(QString, surname);
    QFETCH(Box, expected);
    MainWindowFixture f({"Ann Lee"});
    Address_Contact_Manager &w = *f.window;
    // The commands are enabled whether or not an entry is selected, after the Contacts command.
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_View"));
    f.click(control<XPButton>(w, "XPButton_Contacts"));
    control<QListView>(w, "List1")->clearSelection();
    const QByteArray fileBefore = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));

    // A refused Add stays in new contact mode, with both boxes showing the trimmed names: " Ann "
    // comes back as "Ann".
    if (command == "Add") {
        typeContact(f, given, surname);
        f.click(control<XPButton>(w, "XPButton_Add"));
        QVERIFY(control<XPButton>(w, "XPButton_Add")->isVisible()); // still in new contact mode
        QCOMPARE(control<QLineEdit>(w, "Text_Name")->text(), given.trimmed());
        QCOMPARE(control<QLineEdit>(w, "Text_SurName")->text(), surname.trimmed());
    } else {
        // The other three commands leave the list on screen.
        f.click(command == "View"   ? control<XPButton>(w, "XPButton_View")
                : command == "Edit" ? control<XPButton>(w, "XPButton_Edit")
                                    : control<XPButton>(w, "XPButton_Delete"));
        QVERIFY(control<QListView>(w, "List1")->isVisible());
    }
    // Exactly one box is allowed, equal in every field to the expected one. After it, the entry,
    // the folder listing and the file's bytes must all be as before.
    QCOMPARE(f.boxes.boxes(), QList<Box>{expected});
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files), QStringList{"Ann Lee"});
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), fileBefore);
}

// Add with two fields filled writes thirteen sections in a fixed order: each key is present even
// when empty, and every line ends in CRLF. The list stays sorted, so Cy Moe lands between Bob Ray
// and Dan Fox.
void tst_EditingCommands::addWritesTheMainSectionsAndListsTheContact()
{
    MainWindowFixture f({"Bob Ray", "Dan Fox"});
    typeContact(f, "Cy", "Moe");
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Phone"), "0123");
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Web_Site"), "moe.example");
    f.click(control<XPButton>(f.window, "XPButton_Add"));

    QCOMPARE(f.boxes.count(), 0);
    QCOMPARE(f.entries(), (QStringList{"Bob Ray", "Cy Moe", "Dan Fox"}));
    QVERIFY(control<QListView>(f.window, "List1")->isVisible());
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Cy Moe")),
             crlfLines({"[Name]",        "Name=Cy",
                        "[Surname]",     "SurName=Moe",
                        "[Company]",     "Company=",
                        "[Address1]",    "Address1=",
                        "[Address2]",    "Address2=",
                        "[Town]",        "Town=",
                        "[County]",      "County=",
                        "[PostCode]",    "PostCode=",
                        "[Email]",       "Email=",
                        "[Phone]",       "Phone=0123",
                        "[MobilePhone]", "MobilePhone=",
                        "[Fax]",         "Fax=",
                        "[WebSite]",     "WebSite=moe.example"}));
}

// Every row trims to given name Ann and surname Lee.
void tst_EditingCommands::addTrimsBothNames_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::newRow("a blank after the given name") << "Ann "
                                                  << "Lee";
    QTest::newRow("blanks around the given name") << "  Ann "
                                                  << "Lee";
    QTest::newRow("blanks around the surname") << "Ann"
                                               << " Lee  ";
}

// The first half stores the contact under its trimmed names. The second half shows a later Add of
// the same untrimmed names is refused as a duplicate.
void tst_EditingCommands::addTrimsBothNames()
{
    QFETCH(QString, given);
    QFETCH(QString, surname);
    MainWindowFixture f;
    typeContact(f, given, surname);
    f.click(control<XPButton>(f.window, "XPButton_Add"));
    QCOMPARE(f.boxes.count(), 0);
    // Entry, file and stored names agree, so the contact is reached through its entry.
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files), QStringList{"Ann Lee"});
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QVERIFY(TempAppFolder::readFile(f.folder.contactPath("Ann Lee"))
                .startsWith("[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n"));
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_View"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_Name")->text(), QString("Ann"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_SurName")->text(), QString("Lee"));

    // The exists test sees the same name.
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    typeContact(f, given, surname);
    f.click(control<XPButton>(f.window, "XPButton_Add"));
    // A single box, the duplicate message, and no second entry.
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});

    // The refused contact is dropped on the way back to the list.
    f.boxes.answerNext(Answer::Discard);
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    // Contacts with unsaved new contact data asks a question: that is the second box, and Discard
    // drops the contact.
    QCOMPARE(f.boxes.count(), 2);
    f.select("Ann Lee");
    // No answer is queued here, and the entry and file still go, so the recorder's own answer lets
    // the delete go ahead.
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    QCOMPARE(f.boxes.count(), 3); // the question only
    QCOMPARE(f.entries(), QStringList());
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files), QStringList());
}

// The stored phone 222 differs from the typed 111, so any write by the refused Add would change
// the bytes compared below.
void tst_EditingCommands::addOfAKnownNameTypedWithATrailingBlank()
{
    // "Ann Lee" exists; the new contact's surname is typed "Lee ": it is the same name.
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Phone]\r\nPhone=222\r\n");
    f.open();
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    typeContact(f, "Ann", "Lee ");
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Phone"), "111");
    f.click(control<XPButton>(f.window, "XPButton_Add"));
    QCOMPARE(f.boxes.boxes(), QList<Box>{info(" Name Ann Lee already in the contact manager !",
                                              " Add Name: Ann Lee")});
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files), QStringList{"Ann Lee"});
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);

    // Edit and Save of "Ann Lee" keep its own phone number.
    f.boxes.answerNext(Answer::Discard);
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    QCOMPARE(f.boxes.count(), 2); // the refused contact is dropped
    f.select("Ann Lee");
    // Edit then Save with no changes shows no box and leaves 222, so nothing of the refused
    // contact reached the stored one.
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    f.click(control<XPButton>(f.window, "XPButton_Save"));
    QCOMPARE(f.boxes.count(), 2);
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QCOMPARE(storedField(f.window->store(), "Ann Lee", ContactField::Phone), QString("222"));
}

// Both files of each row read back as the name "Ann Lee". The rows change only the second file's
// name and its stored names.
void tst_EditingCommands::saveWritesTheFileEditOpened_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("storedGiven");
    QTest::addColumn<QString>("storedSurname");
    // Each file's stored name reads back as "Ann Lee", the name of another contact.
    QTest::newRow("surname stored with a trailing blank") << "Ann Lee "
                                                          << "Ann"
                                                          << "Lee ";
    QTest::newRow("given name stored in quotes") << "'Ann' Lee"
                                                 << "'Ann'"
                                                 << "Lee";
    QTest::newRow("file renamed by hand") << "Annie Lee"
                                          << "Ann"
                                          << "Lee";
}

// Edit of the second file shows "Ann" and "Lee", with quotes and blanks gone from the display.
// Save must still write to that file and not to the file called Ann Lee.
void tst_EditingCommands::saveWritesTheFileEditOpened()
{
    QFETCH(QString, fileName);
    QFETCH(QString, storedGiven);
    QFETCH(QString, storedSurname);
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Phone]\r\nPhone=222\r\n");
    f.writeContact(fileName, storedGiven, storedSurname, "[Phone]\r\nPhone=333\r\n");
    f.open();
    const QByteArray annLee = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.select(fileName);
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_Name")->text(), QString("Ann"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_SurName")->text(), QString("Lee"));
    // The name stays as it was: Save writes the file Edit opened, whatever its name.
    QVERIFY(!control<QLineEdit>(f.window, "Text_Name")->isReadOnly() &&
            !control<QLineEdit>(f.window, "Text_SurName")->isReadOnly());
    control<QLineEdit>(f.window, "Text_Phone")->setText("111");
    f.click(control<XPButton>(f.window, "XPButton_Save"));

    // No duplicate message comes. The second file gets 111, Ann Lee's bytes stay the same, and
    // there are still two files.
    QCOMPARE(f.boxes.count(), 0);
    QCOMPARE(storedField(f.window->store(), fileName, ContactField::Phone), QString("111"));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), annLee);
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files).size(), 2);
}

// After a refused Add the window stays in new contact mode with the typed fields kept. Changing
// only the surname and pressing Add again stores Ann Ray with no second box.
void tst_EditingCommands::addOfAnExistingContactThenAnotherSurname()
{
    MainWindowFixture f({"Ann Lee"});
    typeContact(f, "Ann", "Lee");
    f.click(control<XPButton>(f.window, "XPButton_Add"));
    QCOMPARE(f.boxes.count(), 1);
    control<QLineEdit>(f.window, "Text_SurName")->setText("Ray");
    f.click(control<XPButton>(f.window, "XPButton_Add"));
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Ann Ray"}));
}

// Notes are not among the typed boxes, yet Save keeps them. The file then has the Notes section
// right after the two name sections, unlike the Add layout, which has none.
void tst_EditingCommands::saveKeepsNotes()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Notes]\r\nNotes=call after six\r\n");
    f.open();
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_Name")->text(), QString("Ann"));
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Town"), "Leeds");
    f.click(control<XPButton>(f.window, "XPButton_Save"));

    QCOMPARE(f.boxes.count(), 0);
    QVERIFY(control<QListView>(f.window, "List1")->isVisible());
    const ContactRecord saved = storedRecord(f.window->store(), "Ann Lee");
    QCOMPARE(saved[ContactField::Town], QString("Leeds"));
    QCOMPARE(saved[ContactField::Notes], QString("call after six"));
    QVERIFY(TempAppFolder::readFile(f.folder.contactPath("Ann Lee"))
                .startsWith("[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Notes]\r\n"));
    QVERIFY(!control<QLineEdit>(f.window, "Text_Name")->isReadOnly());
}

// A 30-letter given name and a 100-letter company, read from a file whose name is the given name
// plus " Lee", 34 characters in all.
void tst_EditingCommands::longStoredValuesStayWhole()
{
    // Longer than their boxes take by typing: written by another program, or by hand.
    const QString name(30, u'n');
    const QString company(100, u'c');
    const QString fileName = name + " Lee";
    MainWindowFixture f;
    f.writeContact(fileName, name, "Lee", "[Company]\r\nCompany=" + company.toLatin1() + "\r\n");
    f.open();
    f.select(fileName);
    f.click(control<XPButton>(f.window, "XPButton_View"));
    QCOMPARE(control<QLineEdit>(f.window, "Text_Name")->text(), name);
    QCOMPARE(control<QLineEdit>(f.window, "Text_Company")->text(), company);

    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    f.select(fileName);
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    // Moves the cursor to the end without selecting, so the typed x would append and not replace
    // the text.
    control<QLineEdit>(f.window, "Text_Company")->end(false);
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Company"), "x"); // no room left for typing
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Town"), "Leeds");
    f.click(control<XPButton>(f.window, "XPButton_Save"));

    // Both long values come back whole after Save, the town edit is kept, and the single file
    // keeps its long name.
    QCOMPARE(f.boxes.count(), 0);
    const ContactRecord saved = storedRecord(f.window->store(), fileName);
    QCOMPARE(saved[ContactField::Name], name);
    QCOMPARE(saved[ContactField::Company], company);
    QCOMPARE(saved[ContactField::Town], QString("Leeds"));
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files), QStringList{fileName});
}

// The first Delete is answered No and keeps both the entry and the file. The second is answered
// Yes and removes both.
void tst_EditingCommands::deleteAsksFirst()
{
    MainWindowFixture f({"Ann Lee"});
    f.select("Ann Lee");
    f.boxes.answerNext(Answer::No);
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    // "Comfirm" and the double blank are the Windows program's, kept.
    const Box question{"Delete Ann Lee from your address  book? ", " Comfirm Delete: Ann Lee",
                       Icon::None, Buttons::YesNo, Answer::Yes};
    QCOMPARE(f.boxes.boxes(), QList<Box>{question});
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QVERIFY(QFile::exists(f.folder.contactPath("Ann Lee")));

    f.boxes.answerNext(Answer::Yes);
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    QCOMPARE(f.entries(), QStringList());
    QVERIFY(!QFile::exists(f.folder.contactPath("Ann Lee")));
    // With no entry left, the entry text is empty and the three commands that need a contact are
    // disabled. New stays enabled.
    QCOMPARE(f.window->entryText(), QString());
    for (XPButton *b : {control<XPButton>(f.window, "XPButton_View"),
                        control<XPButton>(f.window, "XPButton_Edit"),
                        control<XPButton>(f.window, "XPButton_Delete")})
        QVERIFY(!b->isEnabled());
    QVERIFY(control<XPButton>(f.window, "XPButton_New")->isEnabled());
}

// Every command on the selected contact waits for a contact, and a click in the list gives one.
void tst_EditingCommands::clickEnablesTheContactsCommands()
{
    // The five commands on a contact start disabled and are all enabled by selecting an entry.
    // QVERIFY2 names the button that fails.
    MainWindowFixture f({"Ann Lee"});
    const QList<XPButton *> commands = {control<XPButton>(f.window, "XPButton_View"),
                                        control<XPButton>(f.window, "XPButton_Print"),
                                        control<XPButton>(f.window, "XPButton_Edit"),
                                        control<XPButton>(f.window, "XPButton_Delete"),
                                        control<XPButton>(f.window, "XPButton_History")};
    for (XPButton *b : commands)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    f.select("Ann Lee");
    for (XPButton *b : commands)
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

// The file is removed behind the window's back before Delete, so the question comes, then a
// not-found message.
void tst_EditingCommands::deleteOfAFileAlreadyGone()
{
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    QFile::remove(f.folder.contactPath("Ann Lee"));
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    // The question, then the news that nothing was deleted (issue 12, item 5).
    QCOMPARE(f.boxes.count(), 2);
    QVERIFY(f.boxes.last().text.startsWith("\"Ann Lee\" could not be found"));
    // The entry still leaves the list. Edit stays enabled while another contact remains.
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});
    QCOMPARE(f.window->entryText(), QString());
    QVERIFY(control<XPButton>(f.window, "XPButton_Edit")->isEnabled());
}

// Ann Leeds begins with the deleted name and Bob Lee shares its surname; both files and entries
// must survive, still sorted.
void tst_EditingCommands::deleteRemovesOnlyItsOwnFile()
{
    MainWindowFixture f({"Ann Lee", "Bob Lee", "Ann Leeds"});
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    QCOMPARE(f.entries(), (QStringList{"Ann Leeds", "Bob Lee"}));
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files),
             (QStringList{"Ann Leeds", "Bob Lee"}));
}

// Writes are refused on the whole data folder, so Add cannot create the file. Without that refusal
// there is nothing to test, so the test skips.
void tst_EditingCommands::failedAddKeepsTheNewContact()
{
    MainWindowFixture f({"Bob Ray"});
    if (!f.folder.refuseWrites(QDir::cleanPath(f.folder.dataFolder())))
        QSKIP("this file system cannot refuse writes");
    typeContact(f, "Ann", "Lee");
    f.click(control<XPButton>(f.window, "XPButton_Add"));

    // One box, the failure, under the Add title. The window stays in new contact mode with the
    // typed surname kept.
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.startsWith("Adding Ann Lee failed: "));
    QCOMPARE(f.boxes.last().title, QString(" Add Name: Ann Lee"));
    QCOMPARE(f.entries(), QStringList{"Bob Ray"});
    QVERIFY(control<XPButton>(f.window, "XPButton_Add")->isVisible());
    QCOMPARE(control<QLineEdit>(f.window, "Text_SurName")->text(), QString("Lee"));
    // Hidden files are listed too, so no file of any kind may be left beside Bob Ray.
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Bob Ray"});
}

// Writes are refused only after Edit has read the file and Leeds is typed, so only Save meets the
// refusal.
void tst_EditingCommands::failedSaveKeepsTheEdits()
{
    MainWindowFixture f({"Ann Lee"});
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Town"), "Leeds");
    if (!f.folder.refuseWrites(f.folder.contactPath("Ann Lee")))
        QSKIP("this file system cannot refuse writes");
    f.click(control<XPButton>(f.window, "XPButton_Save"));

    // Save's failure keeps edit mode and the typed town, and leaves the file's bytes as they were.
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.startsWith("Saving Ann Lee failed: "));
    QVERIFY(control<XPButton>(f.window, "XPButton_Save")->isVisible());
    QCOMPARE(control<QLineEdit>(f.window, "Text_Town")->text(), QString("Leeds"));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
}

// The first box is the Delete question, the second the failure. Both the entry and the file
// remain.
void tst_EditingCommands::failedDeleteKeepsTheEntry()
{
    MainWindowFixture f({"Ann Lee"});
    if (!f.folder.refuseWrites(f.folder.contactPath("Ann Lee")))
        QSKIP("this file system cannot refuse writes");
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    QCOMPARE(f.boxes.count(), 2);
    QVERIFY(f.boxes.last().text.startsWith("Deleting Ann Lee failed: "));
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QVERIFY(QFile::exists(f.folder.contactPath("Ann Lee")));
}

// QTEST_MAIN supplies main, which creates the application and runs the slots. The moc include
// follows it because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_EditingCommands)
#include "tst_EditingCommands.moc"
