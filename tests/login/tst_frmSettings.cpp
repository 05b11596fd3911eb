/*
 * Drives the settings window through its OK, Cancel and close controls and checks what reaches the
 * settings file in a fresh temporary program folder. Each test gets its own folder and message-box
 * recorder from init and opens the window with open(). Afterwards cleanup closes every window,
 * runs pending deferred deletes and requires the recorder to be empty, so a test that expects a
 * box clears it itself. The load cases write a file with settingsWith and read the three check
 * boxes back. The save cases click OK and compare the file's bytes or read them through Settings.
 * The refused-write and full-disk cases check that the window reports the failure, stays open and
 * leaves the file as it was.
 */
#include "controls/ImageControl.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmSettings.h"
#include "storage/DB_Module.h"
#include "storage/Settings.h"
#include "support/FullDisk.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// A settings file holding the three flags; a null text leaves the key out.
QByteArray settingsWith(const QByteArray &logon, const QByteArray &checked2,
                        const QByteArray &checked3)
{
    // Both section headers are written even when every key is left out, so three nulls still give
    // a file with two empty sections; lines end in CR LF because the tests compare raw bytes.
    QByteArray bytes = "[DataSource]\r\n";
    // isNull rather than isEmpty: an empty but non-null QByteArray still writes the key with
    // nothing after the equals sign, which is how the "Checked2 empty" row gets its value.
    if (!logon.isNull())
        bytes += "logon=" + logon + "\r\n";
    bytes += "[CheckedDataSource]\r\n";
    if (!checked2.isNull())
        bytes += "Checked2=" + checked2 + "\r\n";
    if (!checked3.isNull())
        bytes += "Checked3=" + checked3 + "\r\n";
    return bytes;
}

} // namespace

class tst_frmSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_data();
    void load();
    void okWritesTheThreeFlagsInOrder();
    void okOverwritesAnotherNumber();
    void printListBoxLoadsAndSaves();
    void trashDaysLoadAndSave();
    void historyKeepingLoadsAndSaves();
    void callWithLoadsAndSaves();
    void cancelAndCloseWriteNothing_data();
    void cancelAndCloseWriteNothing();
    void okReportsARefusedWriteAndStaysOpen_data();
    void okReportsARefusedWriteAndStaysOpen();
    void okReportsAFullDiskAndStaysOpen();

private:
    frmSettings *open();

    // Made anew for each test so every test starts from an empty program folder; reset in cleanup
    // only after the windows are gone.
    std::unique_ptr<TempAppFolder> m_folder;
    // Records message boxes instead of showing them; cleanup requires its count to be zero, so a
    // test that expects a box must clear it before returning.
    std::unique_ptr<MessageBoxRecorder> m_boxes;
};

void tst_frmSettings::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    QVERIFY(m_folder->isValid());
    m_boxes = std::make_unique<MessageBoxRecorder>();
    // Passes a no-op as the action for when no window is left open, so closing the settings window
    // inside a test runs nothing.
    endProgramWhenNoWindowOpen([] {});
}

void tst_frmSettings::cleanup()
{
    closeAllWindows();
    // Closed windows are deleted later; sending the posted deferred deletes here destroys them
    // before the recorder and folder they use are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_boxes->count(), 0); // the settings window never shows a message
    m_boxes.reset();
    m_folder.reset();
}

frmSettings *tst_frmSettings::open()
{
    // Returned as a plain pointer; tests that need to see the window deleted after OK or Cancel
    // hold it in a QPointer, which turns null once the window is gone.
    auto *window = new frmSettings;
    window->show();
    return window;
}

void tst_frmSettings::load_data()
{
    QTest::addColumn<QByteArray>("logon");
    QTest::addColumn<QByteArray>("checked2");
    QTest::addColumn<QByteArray>("checked3");
    QTest::addColumn<bool>("check1");
    QTest::addColumn<bool>("check2");
    QTest::addColumn<bool>("check3");
    // A default-constructed QByteArray is null, so settingsWith drops that key entirely, unlike
    // QByteArray(""), which writes an empty value.
    const QByteArray missing;
    // Each row gives the three stored values, then the expected Check1 to Check3; 1 ticks a box
    // and 2 clears it, so "2 1 2" gives off, on, off.
    QTest::newRow("2 1 2") << QByteArray("2") << QByteArray("1") << QByteArray("2") << false << true
                           << false;
    QTest::newRow("1 2 1") << QByteArray("1") << QByteArray("2") << QByteArray("1") << true << false
                           << true;
    // " 1 ", "1.0" and "2.00" are taken as the numbers 1, 1 and 2, giving on, on, off.
    QTest::newRow("other forms of 1 and 2")
        << QByteArray(" 1 ") << QByteArray("1.0") << QByteArray("2.00") << true << true << false;
    // Another number stops the load: the later boxes stay as they were made.
    QTest::newRow("logon 3 stops")
        << QByteArray("3") << QByteArray("1") << QByteArray("1") << true << false << false;
    // Check1 keeps its made state, on, and the load stops before Checked2=1, so Check2 and Check3
    // stay off although the file asks for them.
    QTest::newRow("logon 0 stops")
        << QByteArray("0") << QByteArray("1") << QByteArray("1") << true << false << false;
    QTest::newRow("Checked2 3 stops")
        << QByteArray("2") << QByteArray("3") << QByteArray("1") << false << false << false;
    // Only the last key is out of range, so the first two still load and Check3 keeps its made
    // state, off.
    QTest::newRow("Checked3 5 leaves it")
        << QByteArray("2") << QByteArray("1") << QByteArray("5") << false << true << false;
    // Missing, empty or not a number: the box as it was made, and the load goes on.
    QTest::newRow("nothing stored") << missing << missing << missing << true << false << false;
    // With logon missing, Check1 keeps its made state, on, and the two 1s after it still tick the
    // other boxes.
    QTest::newRow("logon missing, goes on")
        << missing << QByteArray("1") << QByteArray("1") << true << true << true;
    // A value that is not a number is skipped like a missing one rather than stopping the load:
    // Check1 stays on, and Checked2=2 and Checked3=1 still give off and on.
    QTest::newRow("logon not a number, goes on")
        << QByteArray("yes") << QByteArray("2") << QByteArray("1") << true << false << true;
    QTest::newRow("Checked2 empty, goes on")
        << QByteArray("2") << QByteArray("") << QByteArray("1") << false << false << true;
}

void tst_frmSettings::load()
{
    QFETCH(QByteArray, logon);
    QFETCH(QByteArray, checked2);
    QFETCH(QByteArray, checked3);
    QFETCH(bool, check1);
    QFETCH(bool, check2);
    QFETCH(bool, check3);
    m_folder->writeSettings(settingsWith(logon, checked2, checked3));

    // The boxes are filled when the window is made, so the file has to be written before open().
    frmSettings *window = open();
    QCOMPARE(window->Check1->isChecked(), check1);
    QCOMPARE(window->Check2->isChecked(), check2);
    QCOMPARE(window->Check3->isChecked(), check3);
}

void tst_frmSettings::okWritesTheThreeFlagsInOrder()
{
    // No file yet: the sections and keys come out in the order they were written.
    QPointer<frmSettings> window = open();
    // Off, on, off are written as logon=2, Checked2=1, Checked3=2: checked is stored as 1 and
    // unchecked as 2, the same codes the load reads.
    window->Check1->setChecked(false);
    window->Check2->setChecked(true);
    window->Check3->setChecked(false);
    // The ticked surname box is what gives ListOrder=Surname under [Options].
    window->Check_Surname->setChecked(true);
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // The list order goes in the same write.
    QCOMPARE(TempAppFolder::readFile(m_folder->settingsFile()),
             QByteArray("[DataSource]\r\nlogon=2\r\n"
                        "[CheckedDataSource]\r\nChecked2=1\r\nChecked3=2\r\n"
                        "[Options]\r\nListOrder=Surname\r\n"));
    // OK closes the window and its deletion is deferred, so QTRY_VERIFY lets the event loop run
    // until the pointer turns null.
    QTRY_VERIFY(window.isNull());
}

void tst_frmSettings::okOverwritesAnotherNumber()
{
    // logon=3 stops the load, so the boxes keep their made states on, off, off; OK writes these as
    // 1, 2, 2 over the stored numbers, and with the surname box clear the order is FirstName.
    m_folder->writeSettings(settingsWith("3", "1", "1"));
    frmSettings *window = open();
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(TempAppFolder::readFile(m_folder->settingsFile()),
             settingsWith("1", "2", "2") + "[Options]\r\nListOrder=FirstName\r\n");
}

// The compact list for Print All: off unless the file says 1, written on OK once changed.
void tst_frmSettings::printListBoxLoadsAndSaves()
{
    QPointer<frmSettings> window = open();
    // With no file yet the box starts off.
    QCOMPARE(window->Check_PrintList->isChecked(), false);
    window->Check_PrintList->setChecked(true);
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(Settings::readFlag(Settings::kPrintAllAsList), Settings::FlagValue::One);
    QTRY_VERIFY(window.isNull());

    window = open();
    QCOMPARE(window->Check_PrintList->isChecked(), true);
    window->Check_PrintList->setChecked(false);
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // Clearing the box writes 2 rather than removing the key, the same two codes the other flags
    // use.
    QCOMPARE(Settings::readFlag(Settings::kPrintAllAsList), Settings::FlagValue::Two);
}

// The days deleted contacts stay in the trash: 30 unless the file says otherwise, written on OK
// once changed.
void tst_frmSettings::callWithLoadsAndSaves()
{
    QPointer<frmSettings> window = open();
    // Modem is what the box shows when the file has no [Phone] section.
    QCOMPARE(window->Combo_CallWith->currentText(), QStringLiteral("Modem"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // Unchanged: the file stays as the Windows program wrote it.
    QVERIFY(!TempAppFolder::readFile(m_folder->settingsFile()).contains("[Phone]"));
    QTRY_VERIFY(window.isNull());

    window = open();
    // The shown text "Ask each time" is stored as the shorter value Ask, which Settings::callWith
    // reads back as CallWith::Ask.
    window->Combo_CallWith->setCurrentIndex(window->Combo_CallWith->findText("Ask each time"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QVERIFY(
        TempAppFolder::readFile(m_folder->settingsFile()).contains("[Phone]\r\nCallWith=Ask\r\n"));
    QCOMPARE(Settings::callWith(), Settings::CallWith::Ask);
    QTRY_VERIFY(window.isNull());

    window = open();
    QCOMPARE(window->Combo_CallWith->currentText(), QStringLiteral("Ask each time"));
    // Below the trash's days, above OK, covering neither.
    QVERIFY(window->Combo_CallWith->geometry().top() >
            window->Combo_TrashDays->geometry().bottom());
    QVERIFY(window->Combo_CallWith->geometry().bottom() < window->XPButton_Ok->geometry().top());
    // Closed rather than confirmed, so this last open writes nothing; cleanup deletes the window.
    window->close();
}

void tst_frmSettings::trashDaysLoadAndSave()
{
    QPointer<frmSettings> window = open();
    // 30 is shown when the file has no [Trash] section, and an unchanged OK adds no such section.
    QCOMPARE(window->Combo_TrashDays->currentText(), QStringLiteral("30"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QVERIFY(!TempAppFolder::readFile(m_folder->settingsFile()).contains("[Trash]"));
    QTRY_VERIFY(window.isNull());

    window = open();
    window->Combo_TrashDays->setCurrentIndex(window->Combo_TrashDays->findText("7"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QVERIFY(
        TempAppFolder::readFile(m_folder->settingsFile()).contains("[Trash]\r\nKeepDays=7\r\n"));
    // Reading through Settings checks that the written text parses back to the number 7.
    QCOMPARE(Settings::trashKeepDays(), 7);
    QTRY_VERIFY(window.isNull());

    window = open();
    QCOMPARE(window->Combo_TrashDays->currentText(), QStringLiteral("7"));
    window->close();
    QTRY_VERIFY(window.isNull());

    // A number another program wrote is offered as it stands, and kept.
    QVERIFY(Settings::writeTrashKeepDays(45));
    window = open();
    QCOMPARE(window->Combo_TrashDays->currentText(), QStringLiteral("45"));
    // OK with the combo untouched keeps the 45 rather than replacing it with a listed value.
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(Settings::trashKeepDays(), 45);
}

void tst_frmSettings::historyKeepingLoadsAndSaves()
{
    QPointer<frmSettings> window = open();
    // 20 versions and 365 days are shown while [History] is absent.
    QCOMPARE(window->Combo_HistoryVersions->currentText(), QStringLiteral("20"));
    QCOMPARE(window->Combo_HistoryDays->currentText(), QStringLiteral("365"));
    // Below the call row, above OK, covering neither.
    QVERIFY(window->Combo_HistoryDays->geometry().top() >
            window->Combo_CallWith->geometry().bottom());
    QVERIFY(window->Combo_HistoryDays->geometry().bottom() < window->XPButton_Ok->geometry().top());
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // With both combos unchanged no [History] section is written at all.
    QVERIFY(!TempAppFolder::readFile(m_folder->settingsFile()).contains("[History]"));
    QTRY_VERIFY(window.isNull());

    // Only the key that changed is written.
    window = open();
    window->Combo_HistoryDays->setCurrentIndex(window->Combo_HistoryDays->findText("90"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    const QByteArray written = TempAppFolder::readFile(m_folder->settingsFile());
    QVERIFY(written.contains("[History]\r\nKeepDays=90\r\n"));
    QVERIFY(!written.contains("KeepVersions"));
    QCOMPARE(Settings::historyKeepDays(), 90);
    // KeepVersions is still absent from the file yet reads as 20, the value used when the key is
    // missing.
    QCOMPARE(Settings::historyKeepVersions(), 20);
    QTRY_VERIFY(window.isNull());

    window = open();
    QCOMPARE(window->Combo_HistoryDays->currentText(), QStringLiteral("90"));
    // Changing only the versions now leaves the 90 days written by the previous OK in place.
    window->Combo_HistoryVersions->setCurrentIndex(window->Combo_HistoryVersions->findText("5"));
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(Settings::historyKeepVersions(), 5);
    QCOMPARE(Settings::historyKeepDays(), 90);
}

void tst_frmSettings::cancelAndCloseWriteNothing_data()
{
    QTest::addColumn<QString>("way");
    // Each row names a control by object name; Image2 is the window's close image.
    QTest::newRow("Cancel") << QStringLiteral("XPButton_Cancel");
    QTest::newRow("Close image") << QStringLiteral("Image2");
}

void tst_frmSettings::cancelAndCloseWriteNothing()
{
    QFETCH(QString, way);
    const QByteArray before = settingsWith("1", "2", "2");
    m_folder->writeSettings(before);
    QPointer<frmSettings> window = open();
    // The boxes are changed from what was loaded, so any write would make the file differ from
    // before.
    window->Check1->setChecked(false);
    window->Check2->setChecked(true);
    // Looked up by object name, so a renamed control fails the QVERIFY below instead of being
    // dereferenced as null.
    QWidget *control = window->findChild<QWidget *>(way);
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(TempAppFolder::readFile(m_folder->settingsFile()), before);
}

void tst_frmSettings::okReportsARefusedWriteAndStaysOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    // Without its owner's write bit the file is refused by the program itself, as root too.
    QTest::newRow("read-only file") << "readonly"
                                    << "the file is read-only";
    // The reason is empty here, and contains("") is true for any text, so this row only checks the
    // message start and the title.
    QTest::newRow("immutable file") << "immutable"
                                    << "";
}

void tst_frmSettings::okReportsARefusedWriteAndStaysOpen()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    const QByteArray before = settingsWith("1", "2", "2");
    m_folder->writeSettings(before);
    // Clearing the owner's write bit needs no privilege; the immutable flag may be unavailable, in
    // which case the row is skipped.
    if (how == "readonly")
        QVERIFY(QFile::setPermissions(m_folder->settingsFile(), QFile::ReadOwner));
    else if (!m_folder->makeImmutable(m_folder->settingsFile()))
        QSKIP("the file system cannot make a file refuse writes");
    QPointer<frmSettings> window = open();
    window->Check3->setChecked(true);
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // Exactly one box; the test clears the recorder at its end so cleanup's zero-count check still
    // holds.
    QCOMPARE(m_boxes->count(), 1);
    const QString text = m_boxes->last().text;
    QVERIFY2(text.startsWith("The settings could not be saved! ("), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(m_boxes->last().title, QString(" Settings Not Saved"));
    // The window stays, with the boxes as the user left them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QVERIFY(window->Check3->isChecked());
    QCOMPARE(TempAppFolder::readFile(m_folder->settingsFile()), before);
    m_boxes->clear();
}

void tst_frmSettings::okReportsAFullDiskAndStaysOpen()
{
    // FullDisk provides a separate file system that the test can fill; where it cannot be mounted
    // the test is skipped.
    FullDisk disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    DB_Module::setAppFolder(disk.path());
    // The guard points the program folder back at the temporary one on every exit from this
    // function, including a failed check, so cleanup and later tests use it again.
    const auto restore = qScopeGuard([this] { DB_Module::setAppFolder(m_folder->path()); });
    // Defaults and a login are written before the disk is filled, so the file holds data that a
    // failed save must not lose.
    QVERIFY(Settings::writeDefaultsIfMissing());
    QVERIFY(Settings::writeLogin("Alice", "Secret"));
    const QByteArray before = TempAppFolder::readFile(DB_Module::SettingsFile());
    QVERIFY(disk.fill());

    QPointer<frmSettings> window = open();
    window->Check1->setChecked(false);
    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY2(m_boxes->last().text.startsWith("The settings could not be saved! (No space left on "
                                             "device"),
             qPrintable(m_boxes->last().text));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.isNull() && window->isVisible());
    // Settings.ini keeps logon, UNdata and PWdata; no temporary is left beside it.
    QCOMPARE(TempAppFolder::readFile(DB_Module::SettingsFile()), before);
    // Reading the user name back through Settings checks that the login is still usable, not only
    // that the bytes match.
    QCOMPARE(Settings::readUserName(), QString("Alice"));
    // Only the filler and the settings file are left, so the failed save left no partly written
    // file beside it.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"filler", "Settings.ini"}));
    window->close();
    // The expected box is cleared so cleanup's zero-count check passes.
    m_boxes->clear();
}

QTEST_MAIN(tst_frmSettings)
#include "tst_frmSettings.moc"
