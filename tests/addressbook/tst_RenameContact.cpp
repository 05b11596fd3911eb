/*
 * Tests renaming a contact through edit mode. retype selects the entry, presses Edit, empties the
 * name and surname boxes, types the new values into them and "Leeds" into the town box, and the
 * test then presses Save. Each rename row checks one of two outcomes. Either the contact takes the
 * new name and keeps its town, notes and extra vCard line, or a single box refuses it and the
 * window stays in edit mode with the typed town and the old file's bytes unchanged. Either way,
 * the list entries and the data folder's file names must equal the row's expected list.
 * failedRenameKeepsTheEdits makes the data folder refuse writes and is skipped where the file
 * system cannot do that.
 */
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using Mode = Address_Contact_Manager::Mode;

namespace {

// The stored contact has a notes section and a vCard line. A rename must carry both over, as
// checked at 796–797.
const QByteArray kNotesAndCard =
    "[Notes]\r\nNotes=call after six\r\n[vCard]\r\n1=BDAY:1980-01-02\r\n";

// The contact of that file in edit mode, its name boxes retyped and the town changed.
void retype(MainWindowFixture &f, const QString &entry, const QString &given,
            const QString &surname)
{
    Address_Contact_Manager &w = *f.window;
    f.selectEntry(entry);
    f.click(control<XPButton>(w, "XPButton_Edit"));
    for (QLineEdit *box :
         {control<QLineEdit>(w, "Text_Name"), control<QLineEdit>(w, "Text_SurName")}) {
        // Selecting everything and pressing Delete empties the box, so the typed text replaces the
        // old name instead of being added to it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(control<QLineEdit>(w, "Text_Name"), given);
    QTest::keyClicks(control<QLineEdit>(w, "Text_SurName"), surname);
    // The town is changed too, so a refused save can be shown to keep an unsaved edit (784).
    QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");
}

} // namespace

class tst_RenameContact : public QObject {
    Q_OBJECT

private slots:
    void rename_data();
    void rename();
    void failedRenameKeepsTheEdits();
};

void tst_RenameContact::rename_data()
{
    QTest::addColumn<QString>("entry"); // the contact edited; stored as "given surname"
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("refusal"); // the text of the box that refuses; empty: renamed
    QTest::addColumn<QStringList>("entries");
    const QString forbidden("A name or surname cannot hold any of these characters: "
                            "\\ / : * ? \" < > | ");
    QTest::newRow("a new surname") << "Ann Lee"
                                   << "Ann"
                                   << "Leigh" << QString() << QStringList{"Ann Leigh", "Bob Ray"};
    // The contact is stored in lower case. Retyping it as "Ann Lee" changes only letter case, and
    // must still rename it.
    QTest::newRow("letter case only") << "ann lee"
                                      << "Ann"
                                      << "Lee" << QString() << QStringList{"Ann Lee", "Bob Ray"};
    // The blanks around the typed values are dropped: " Anne " and "Lee " become "Anne Lee".
    QTest::newRow("blanks around the new name")
        << "Ann Lee"
        << " Anne "
        << "Lee " << QString() << QStringList{"Anne Lee", "Bob Ray"};
    // Using the other contact's name is refused, and both contacts stay as they were.
    QTest::newRow("another contact's name")
        << "Ann Lee"
        << "Bob"
        << "Ray"
        << " Name Bob Ray already in the contact manager !" << QStringList{"Ann Lee", "Bob Ray"};
    // A forbidden character is refused in either box, with the same message.
    QTest::newRow("a slash") << "Ann Lee"
                             << "Ann"
                             << "Lee/Ray" << forbidden << QStringList{"Ann Lee", "Bob Ray"};
    QTest::newRow("a colon in the given name")
        << "Ann Lee"
        << "A:nn"
        << "Lee" << forbidden << QStringList{"Ann Lee", "Bob Ray"};
    // An empty surname is refused with a message of its own.
    QTest::newRow("no surname") << "Ann Lee"
                                << "Ann"
                                << ""
                                << "Please enter surname" << QStringList{"Ann Lee", "Bob Ray"};
}

// Save after the name was changed gives the contact its new name, with everything it held, and
// shows it selected in the list; a name that cannot be used is refused and changes nothing.
void tst_RenameContact::rename()
{
    QFETCH(QString, entry);
    QFETCH(QString, given);
    QFETCH(QString, surname);
    QFETCH(QString, refusal);
    QFETCH(QStringList, entries);
    MainWindowFixture f;
    // The given name and surname come from splitting the entry at its first blank, so "ann lee" is
    // stored as "ann" and "lee".
    f.writeContact(entry, entry.section(u' ', 0, 0), entry.section(u' ', 1), kNotesAndCard);
    f.writeContact("Bob Ray", "Bob", "Ray");
    f.open();
    // The file's bytes before the edit; a refused save must leave them exactly as they were (785).
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath(entry));
    Address_Contact_Manager &w = *f.window;
    retype(f, entry, given, surname);
    f.click(control<XPButton>(w, "XPButton_Save"));

    QCOMPARE(f.entries(), entries);
    // Hidden files are listed too, so a stray one would fail the check. The sorted names must
    // equal the entries, one file per entry.
    QStringList files = QDir(f.folder.dataFolder()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    QCOMPARE(files, entries);
    if (!refusal.isEmpty()) {
        QCOMPARE(f.boxes.count(), 1);
        QCOMPARE(f.boxes.last().text, refusal);
        QCOMPARE(w.mode(), Mode::Edit);
        QCOMPARE(control<QLineEdit>(w, "Text_Town")->text(), QString("Leeds"));
        QCOMPARE(TempAppFolder::readFile(f.folder.contactPath(entry)), before);
        return;
    }
    QCOMPARE(f.boxes.count(), 0);
    const QString renamed = entries.first();
    QCOMPARE(w.mode(), Mode::List);
    QCOMPARE(w.entryText(), renamed);
    // The stored contact is read back under its new name. Name plus surname must equal the new
    // entry, and the town, notes and BDAY line must all be kept.
    const ContactFile stored = storedContact(w.store(), renamed);
    QCOMPARE(stored.record[ContactField::Name] + u' ' + stored.record[ContactField::Surname],
             renamed);
    QCOMPARE(stored.record[ContactField::Town], QString("Leeds"));
    QCOMPARE(stored.record[ContactField::Notes], QString("call after six"));
    QCOMPARE(stored.extraLines, QStringList{"BDAY:1980-01-02"});
}

// A rename the disk refuses is said, and leaves the edits in the boxes and the old file whole.
void tst_RenameContact::failedRenameKeepsTheEdits()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", kNotesAndCard);
    f.open();
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    Address_Contact_Manager &w = *f.window;
    retype(f, "Ann Lee", "Anne", "Lee");
    // The data folder is made to refuse writes only after the edits are typed, so only the save
    // meets the refusal.
    if (!f.folder.refuseWrites(QDir::cleanPath(f.folder.dataFolder())))
        QSKIP("this file system cannot refuse writes");
    f.click(control<XPButton>(w, "XPButton_Save"));

    QCOMPARE(f.boxes.count(), 1);
    // The box text starts with this fixed part, followed by a reason. On failure, the whole text
    // is printed.
    QVERIFY2(f.boxes.last().text.startsWith("Saving Anne Lee failed: "),
             qPrintable(f.boxes.last().text));
    QCOMPARE(w.mode(), Mode::Edit);
    QCOMPARE(control<QLineEdit>(w, "Text_Name")->text(), QString("Anne"));
    // The list, the folder and the old file's bytes still hold only the unrenamed contact.
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QCOMPARE(QDir(f.folder.dataFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Ann Lee"});
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
}

QTEST_MAIN(tst_RenameContact)
#include "tst_RenameContact.moc"
