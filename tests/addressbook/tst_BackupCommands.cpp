/*
 * Checks the backup and restore command from the main window's side. One press shows one
 * BackupRestore window, and a second press brings back that same window as it stood. Exit closes
 * it, and a restore merges saved contacts into the list. openBackupWindows counts the visible
 * top-level BackupRestore windows, and a QPointer holds each window that may be deleted.
 */
#include "backup/BackupRestore.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Hidden widgets are skipped, so a window that is closed but not yet deleted is not counted.
QList<BackupRestore *> openBackupWindows()
{
    QList<BackupRestore *> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<BackupRestore *>(w); window && window->isVisible())
            open.append(window);
    }
    return open;
}

} // namespace

class tst_BackupCommands : public QObject {
    Q_OBJECT

private slots:
    void backRestOpensTheWindowOnce();
    void exitClosesTheBackupWindowToo();
    void restoreRefreshesTheList();
};

void tst_BackupCommands::backRestOpensTheWindowOnce()
{
    MainWindowFixture f({"Alice Jones"});
    QVERIFY(control<XPButton>(f.window, "XPButton_Back_Rest")->isVisible());
    f.click(control<XPButton>(f.window, "XPButton_Back_Rest"));
    QCOMPARE(openBackupWindows().size(), 1);
    QPointer<BackupRestore> first = openBackupWindows().first();
    QVERIFY(!first->Image2->picture().isNull()); // the program's emblem in the strip

    // A second press brings the open window to the front as it stands.
    first->Option_Restore->setChecked(true);
    // Checking Restore and then minimising set up a state the next press must keep: the same
    // window, shown again, with Restore still checked.
    first->showMinimized();
    f.click(control<XPButton>(f.window, "XPButton_Back_Rest"));
    QCOMPARE(openBackupWindows(), QList<BackupRestore *>{first.data()});
    QVERIFY(!first->isMinimized());
    QVERIFY(first->Option_Restore->isChecked());

    // Closed, it is gone; the next press opens a fresh one.
    first->close();
    QTRY_VERIFY(first.isNull());
    f.click(control<XPButton>(f.window, "XPButton_Back_Rest"));
    QCOMPARE(openBackupWindows().size(), 1);
    // Restore is unchecked here, which shows this window was built anew.
    QVERIFY(!openBackupWindows().first()->Option_Restore->isChecked());
    delete openBackupWindows().first();
}

void tst_BackupCommands::exitClosesTheBackupWindowToo()
{
    MainWindowFixture f;
    f.click(control<XPButton>(f.window, "XPButton_Back_Rest"));
    // value(0) gives null when no window opened, so the QVERIFY fails rather than the test using a
    // null pointer.
    QPointer<BackupRestore> backup = openBackupWindows().value(0);
    QVERIFY(backup);
    f.click(control<XPButton>(f.window, "XPButton_Exit"));
    QTRY_VERIFY(backup.isNull());
}

void tst_BackupCommands::restoreRefreshesTheList()
{
    MainWindowFixture f({"Alice Jones", "Carol King"});
    QTemporaryDir saved;
    TempAppFolder::writeFile(saved.filePath("Bob Smith"),
                             crlfLines({"[Name]", "Name=Bob", "[Surname]", "SurName=Smith"}));
    f.select("Carol King");
    f.click(control<XPButton>(f.window, "XPButton_Back_Rest"));
    QPointer<BackupRestore> backup = openBackupWindows().value(0);
    QVERIFY(backup);
    QTest::mouseClick(backup->Option_Restore, Qt::LeftButton);
    backup->Text_Backup_Path->setText(saved.path());

    f.click(backup->XPButton_Backup_Restore);

    QCOMPARE(backup->Label3->text(), QStringLiteral("Restore Successful"));
    // The restored Bob Smith lands between the two contacts already listed, in sorted order.
    QCOMPARE(f.entries(), (QStringList{"Alice Jones", "Bob Smith", "Carol King"}));
    // The contact that was selected still is, and its commands still work on it.
    QCOMPARE(f.window->entryText(), QStringLiteral("Carol King"));
    delete backup.data();
}

QTEST_MAIN(tst_BackupCommands)
#include "tst_BackupCommands.moc"
