/*
 * Drives the backup and restore window through Qt Test, using a throwaway application folder, a
 * temporary folder standing for the removable volume and a temporary HOME. The tests check the
 * window's layout, its modes, its copying and its messages. init swaps in a volume provider that
 * lists the system root and a volume that does not exist, plus the stick while m_stickMounted is
 * set. cleanup deletes any open window and puts back HOME and the provider. MessageBoxRecorder
 * catches message boxes, so tests count and compare them instead of blocking on them.
 */
#include "backup/BackupRestore.h"
#include "backup/DirListBox.h"
#include "backup/DriveListBox.h"
#include "backup/Volumes.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using MsgBox::Box;

namespace {

// Both path boxes show this text at design time; its leading space is part of it and is compared
// exactly.
const QString kHint = QStringLiteral(" Choose From Backup or Restore Option to Enter Path");
// kTitle is the caption of the refusal boxes; kApp is the caption of the missing-floppy box.
const QString kTitle = QStringLiteral(" Backup - Restore");
const QString kApp = MsgBox::kApplicationTitle;

// The files of a folder, name and contents, subfolders as "name/".
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    // Hidden is needed so dot files such as ".hidden" count. Subfolders are not descended into, so
    // equal maps prove equal top-level names and file bytes only.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            files.insert(entry.fileName() + QLatin1Char('/'), {});
        else
            files.insert(entry.fileName(), TempAppFolder::readFile(entry.filePath()));
    }
    return files;
}

// What Label_Msg and XPButton_Exit showed each time the label was painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QLabel *label, QWidget *exit) : m_label(label), m_exit(exit)
    {
        // The filter sees only the label's own events. A record is therefore taken each time the
        // label repaints during the run, which keeps text that is gone by the time the run ends.
        label->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            seen << m_label->text() + (m_exit->isEnabled() ? QStringLiteral(" | exit enabled")
                                                           : QStringLiteral(" | exit disabled"));
        }
        // Returning false lets the paint reach the label unchanged.
        return false;
    }

private:
    QLabel *m_label;
    QWidget *m_exit;
};

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, and once per
// row of its _data slot.
class tst_BackupRestore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadState_data();
    void loadState();
    void loadLook();
    void modes_data();
    void modes();
    void backupBrowse_data();
    void backupBrowse();
    void restoreBrowseTakesTheChosenFolder();
    void backupCopiesTheDataFolder();
    void restoreCopiesIntoTheDataFolder();
    void restoreKeepsReplacedContactsInTheTrash_data();
    void restoreKeepsReplacedContactsInTheTrash();
    void runOutcome_data();
    void runOutcome();
    void linkedDataFolderIsFollowed();
    void fileThatCannotBeCopiedFailsTheRun_data();
    void fileThatCannotBeCopiedFailsTheRun();
    void backupIntoAReadOnlyFolderSaysWhy();
    void restoreCopiesRegularFilesOnly();
    void noOptionChosen();
    void emptyPathRefused_data();
    void emptyPathRefused();
    void exitAndCloseClose_data();
    void exitAndCloseClose();

private:
    BackupRestore *open();
    void click(QWidget *button);
    void writeContacts(const QString &folder, const QStringList &names);
    // This path is never created, so the provider lists a volume whose folder does not exist.
    QString goneVolume() const { return m_home->path() + QStringLiteral("/gone"); }

    std::unique_ptr<TempAppFolder> m_app;
    std::unique_ptr<QTemporaryDir> m_stick; // the removable volume, standing for the floppy
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    // The provider lambda reads this flag on every call, so changing it after the window opens
    // changes what later lookups see.
    bool m_stickMounted = true;
    QByteArray m_oldHome;
    // QPointer goes null when the window deletes itself, as Exit and Close do, so cleanup and the
    // close test can tell that it is gone.
    QPointer<BackupRestore> m_window;
};

void tst_BackupRestore::init()
{
    m_app = std::make_unique<TempAppFolder>();
    m_stick = std::make_unique<QTemporaryDir>();
    m_home = std::make_unique<QTemporaryDir>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    QVERIFY(m_app->isValid() && m_stick->isValid() && m_home->isValid());
    m_oldHome = qgetenv("HOME");
    // Pointing HOME at a temporary folder keeps anything the window looks up under home inside the
    // test.
    qputenv("HOME", QFile::encodeName(m_home->path()));
    m_stickMounted = true;
    Volumes::setProvider([this] {
        // A volume listed but gone by the time it is chosen.
        QList<Volumes::Volume> volumes{{QDir::rootPath(), QStringLiteral("system"), false},
                                       {goneVolume(), QStringLiteral("GONE"), false}};
        if (m_stickMounted)
            volumes.append({m_stick->path(), QStringLiteral("STICK"), true});
        return volumes;
    });
}

void tst_BackupRestore::cleanup()
{
    // The window is deleted before the provider and HOME are restored, because the window may
    // still consult them. Deleting a null pointer does nothing.
    delete m_window.data();
    Volumes::setProvider({});
    qputenv("HOME", m_oldHome);
    m_boxes.reset();
    m_home.reset();
    m_stick.reset();
    m_app.reset();
}

BackupRestore *tst_BackupRestore::open()
{
    m_window = new BackupRestore();
    m_window->show();
    // A window that is not exposed only warns and the test goes on, so checks that grab pixels may
    // then fail.
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("window not exposed");
    return m_window;
}

void tst_BackupRestore::click(QWidget *button)
{
    // A failed check here returns from click only, but Qt Test still marks the calling test as
    // failed.
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_BackupRestore::writeContacts(const QString &folder, const QStringList &names)
{
    QDir().mkpath(folder);
    for (const QString &name : names)
        TempAppFolder::writeFile(
            folder + QLatin1Char('/') + name,
            crlfLines({QStringLiteral("[Name]"), QStringLiteral("Name=") + name}));
}

void tst_BackupRestore::loadState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<bool>("visible");
    // Each row is named after the control it checks. The rectangle is left, top, width, height, in
    // twips.
    const auto row = [](const char *name, int l, int t, int w, int h, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << visible;
    };
    row("Shape2", 120, 120, 7215, 615, true);
    row("Image2", 240, 170, 510, 510, true);
    row("Label3", 1320, 240, 4455, 495, true);
    row("Image3", 6360, 240, 375, 375, true);
    row("Image1", 6840, 240, 375, 375, true);
    row("Shape3", 120, 960, 7215, 4095, true);
    row("Shape1", 240, 1080, 6975, 3855, true);
    row("Label_Backup_Err", 1200, 1080, 5655, 615, true);
    row("Label_Msg", 1440, 1320, 4575, 495, true);
    row("Label1", 600, 1560, 6255, 255, true);
    row("Text_Backup_Path", 600, 1800, 6255, 285, true);
    // Hidden controls share places with visible ones: Drive2 starts where Text_Backup_Path does,
    // and Drive1 where Text_Restore_Path does.
    row("Drive2", 600, 1800, 2415, 315, false);
    row("Dir1", 3000, 1800, 3855, 315, false);
    row("XPButton_Restore_Browse", 600, 2160, 975, 300, false);
    row("Label2", 600, 2760, 1455, 255, true);
    row("Text_Restore_Path", 600, 3000, 6255, 285, true);
    row("Drive1", 600, 3000, 6255, 315, false);
    row("XPButton_Ok", 5640, 3240, 735, 300, false);
    row("XPButton_Backup_Browse", 600, 3360, 975, 300, false);
    row("Option_Backup", 720, 3840, 1215, 255, true);
    row("Option_Restore", 2520, 3840, 1335, 255, true);
    row("XPButton_Backup_Restore", 600, 4320, 3135, 375, true);
    row("XPButton_Exit", 5640, 4320, 1215, 375, true);
}

void tst_BackupRestore::loadState()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    BackupRestore *window = open();
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    const TwipsRect twips{place.x(), place.y(), place.width(), place.height()};
    // Expected pixels come from TwipsRect::toPixels, so a change to that conversion moves every
    // row together.
    QCOMPARE(control->geometry(), twips.toPixels());
    QCOMPARE(control->isVisible(), visible);
}

void tst_BackupRestore::loadLook()
{
    BackupRestore *window = open();
    QCOMPARE(window->objectName(), QStringLiteral("BackupRestore"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Dalvor Bacup Restore")); // the Windows spelling
    // 7470 wide; the load cuts the designed 8760 twips down to 5175.
    QCOMPARE(window->size(), QSize(498, 345));
    QCOMPARE(window->backColor(), QColor(0, 0, 128));

    QCOMPARE(window->Label3->text(), QStringLiteral("Backup - Restore"));
    QCOMPARE(window->Label3->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(window->Label3->font().pointSizeF(), 15.75);
    QVERIFY(window->Label3->font().bold());
    QCOMPARE(window->Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(window->Label_Backup_Err->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window->Label_Msg->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(window->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(window->Label_Backup_Err->text().isEmpty() && window->Label_Msg->text().isEmpty());
    QCOMPARE(window->Label1->text(), QStringLiteral("Path"));
    QCOMPARE(window->Label2->text(), QStringLiteral("Path"));
    for (QLineEdit *box : {window->Text_Backup_Path, window->Text_Restore_Path}) {
        QCOMPARE(box->text(), kHint);
        QVERIFY(!box->isReadOnly());
    }
    for (QRadioButton *option : {window->Option_Backup, window->Option_Restore}) {
        QVERIFY(!option->isChecked());
        QCOMPARE(option->palette().color(QPalette::Window), QColor(255, 255, 192));
        QCOMPARE(option->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(option->font().pointSizeF(), 9.75);
    }
    // Painted as they are set: the options on light yellow, the heading over the strip's white
    // outline without hiding it.
    for (QRadioButton *option : {window->Option_Backup, window->Option_Restore}) {
        const QImage face = option->grab().toImage();
        // The pixel two in from the right edge at half height lies past the text and the
        // indicator, where only the background shows.
        QCOMPARE(face.pixelColor(face.width() - 2, face.height() / 2), QColor(255, 255, 192));
    }
    const QImage whole = window->grab().toImage();
    // Shape2's bottom edge is at 120 + 615 = 735 twips. The pixel just above it, at Label3's
    // centre, must still be white, so the heading does not paint over the outline.
    QCOMPARE(whole.pixelColor(window->Label3->geometry().center().x(), twipsToPx(120 + 615) - 1),
             QColor(Qt::white));
    QCOMPARE(window->Option_Backup->text(), QStringLiteral("Backup"));
    QCOMPARE(window->Option_Restore->text(), QStringLiteral("Restore"));
    QCOMPARE(window->Image3->toolTip(), QStringLiteral(" Move "));
    QCOMPARE(window->Image1->toolTip(), QStringLiteral(" Close "));

    QCOMPARE(window->XPButton_Backup_Restore->caption(), QStringLiteral("Backup - Restore"));
    QCOMPARE(window->XPButton_Exit->caption(), QStringLiteral("Exit"));
    QCOMPARE(window->XPButton_Exit->foreColor(), QColor(255, 0, 0));
    QCOMPARE(window->XPButton_Exit->foreHover(), QColor(0, 192, 0));
    for (XPButton *button : {window->XPButton_Ok, window->XPButton_Backup_Browse,
                             window->XPButton_Restore_Browse, window->XPButton_Backup_Restore}) {
        // The plain buttons use the system window-frame colour, which differs by platform; that is
        // why it is read rather than written out.
        QCOMPARE(button->foreColor(), sysColor(SysColor::WindowFrame));
        QCOMPARE(button->foreHover(), QColor(0, 0, 192));
    }
    QCOMPARE(window->XPButton_Ok->caption(), QStringLiteral("OK"));
    QCOMPARE(window->XPButton_Ok->font().family(), QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(window->XPButton_Ok->font().pointSizeF(), 9.0);
    QCOMPARE(window->XPButton_Exit->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window->XPButton_Exit->font().pointSizeF(), 9.75);
}

void tst_BackupRestore::modes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("source");      // "@app" and "@stick" stand for those folders
    QTest::addColumn<QString>("destination"); // likewise
    QTest::addColumn<bool>("sourceEditable");
    QTest::addColumn<QStringList>("shown"); // of the Browse buttons, OK and the lists

    const QString restoreLabel =
        QStringLiteral("Source - Browse to where you saved the 'DalvorData' folder");
    // In backup mode the source is fixed to the data side and read-only, and the destination is
    // the stick with a trailing separator. In restore mode the source starts empty and editable.
    QTest::newRow("backup") << QStringList{"backup"} << "Backup"
                            << "Source"
                            << "Backup"
                            << "@app/Data/db"
                            << "@stick/" << false << QStringList{"XPButton_Backup_Browse"};
    QTest::newRow("restore") << QStringList{"restore"} << "Restore" << restoreLabel << "Restore"
                             << ""
                             << "@app/Data/db/DalvorData" << true
                             << QStringList{"XPButton_Restore_Browse"};
    // A browse followed by a mode switch must end exactly like a plain switch: the other mode's
    // browse controls are hidden again.
    QTest::newRow("backup browse, then restore")
        << QStringList{"backup", "backupBrowse", "restore"} << "Restore" << restoreLabel
        << "Restore"
        << ""
        << "@app/Data/db/DalvorData" << true << QStringList{"XPButton_Restore_Browse"};
    QTest::newRow("restore browse, then backup")
        << QStringList{"restore", "restoreBrowse", "backup"} << "Backup"
        << "Source"
        << "Backup"
        << "@app/Data/db"
        << "@stick/" << false << QStringList{"XPButton_Backup_Browse"};
}

void tst_BackupRestore::modes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(QString, label1);
    QFETCH(QString, label3);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, sourceEditable);
    QFETCH(QStringList, shown);
    // text is taken by value, so replace edits the copy; "@stick/" becomes the stick's path
    // followed by "/".
    const auto path = [this](QString text) {
        return text.replace(QLatin1String("@app"), m_app->path())
            .replace(QLatin1String("@stick"), m_stick->path());
    };

    BackupRestore *w = open();
    // Leftover text from an earlier run is set here, so the test checks that choosing a mode
    // clears both labels.
    w->Label_Backup_Err->setText(QStringLiteral("left from a run"));
    w->Label_Msg->setText(QStringLiteral("left from a run"));
    for (const QString &step : steps) {
        if (step == "backup")
            click(w->Option_Backup);
        else if (step == "restore")
            click(w->Option_Restore);
        else if (step == "backupBrowse")
            click(w->XPButton_Backup_Browse);
        else if (step == "restoreBrowse")
            click(w->XPButton_Restore_Browse);
    }
    QCOMPARE(w->XPButton_Backup_Restore->caption(), caption);
    QCOMPARE(w->Label1->text(), label1);
    QCOMPARE(w->Label2->text(), QStringLiteral("Destination"));
    QCOMPARE(w->Label3->text(), label3);
    QVERIFY(w->Label_Backup_Err->text().isEmpty());
    QVERIFY(w->Label_Msg->text().isEmpty());
    QCOMPARE(w->Text_Backup_Path->text(), path(source));
    QCOMPARE(w->Text_Restore_Path->text(), path(destination));
    // Editable boxes are sunken, read-only ones flat.
    QCOMPARE(w->Text_Backup_Path->isReadOnly(), !sourceEditable);
    QCOMPARE(w->Text_Backup_Path->hasFrame(), sourceEditable);
    // The two boxes are always opposite: exactly one of them is editable and framed in each mode.
    QCOMPARE(w->Text_Restore_Path->isReadOnly(), sourceEditable);
    QCOMPARE(w->Text_Restore_Path->hasFrame(), !sourceEditable);
    QStringList visible;
    for (const char *name : {"XPButton_Backup_Browse", "XPButton_Restore_Browse", "XPButton_Ok",
                             "Drive1", "Drive2", "Dir1"}) {
        // All six controls exist, as loadState shows, so findChild never gives null here.
        if (w->findChild<QWidget *>(QString::fromLatin1(name))->isVisible())
            visible << QString::fromLatin1(name);
    }
    QCOMPARE(visible, shown);
    // Switching modes or browsing must not raise any message box.
    QVERIFY(m_boxes->boxes().isEmpty());
}

void tst_BackupRestore::backupBrowse_data()
{
    QTest::addColumn<bool>("stickMounted");
    QTest::addRow("removable volume mounted") << true;
    QTest::addRow("no removable volume") << false;
}

void tst_BackupRestore::backupBrowse()
{
    QFETCH(bool, stickMounted);
    BackupRestore *w = open();
    click(w->Option_Backup);
    // A stick put in or taken out after the window opened counts.
    m_stickMounted = stickMounted;
    // Browsing replaces whatever was typed in the destination box.
    w->Text_Restore_Path->setText(QStringLiteral("typed"));
    click(w->XPButton_Backup_Browse);

    QVERIFY(w->Drive1->isVisible());
    QVERIFY(!w->XPButton_Backup_Browse->isVisible());
    // Without the stick, the drive list falls back to the temporary HOME.
    const QString expected = stickMounted ? m_stick->path() : m_home->path();
    QCOMPARE(w->Drive1->drive(), expected);
    QCOMPARE(w->Text_Restore_Path->text(), expected + QLatin1Char('/'));
    if (stickMounted) {
        QVERIFY(m_boxes->boxes().isEmpty());
    } else {
        // Exactly one box, with no icon, warns that the removable volume is missing.
        QCOMPARE(m_boxes->count(), 1);
        QCOMPARE(m_boxes->last(),
                 (Box{QStringLiteral("No floppy disk in drive, please insert floppy disk!"), kApp,
                      MsgBox::Icon::None, MsgBox::Buttons::Ok}));
    }

    // Choosing another drive puts its root in the destination box.
    w->Drive1->setDrive(QDir::rootPath());
    // QDir::rootPath already ends in "/", so the box equals it with no separator added.
    QCOMPARE(w->Text_Restore_Path->text(), QDir::rootPath());
}

void tst_BackupRestore::restoreBrowseTakesTheChosenFolder()
{
    const QString saved = m_stick->path() + QStringLiteral("/DalvorData");
    QVERIFY(QDir().mkpath(saved));
    BackupRestore *w = open();
    click(w->Option_Restore);
    // A folder made since the window opened, as a backup makes one, is listed.
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Made later")));
    click(w->XPButton_Restore_Browse);
    // The lists start in HOME, which holds only "Made later". One child therefore proves the
    // folders were read at browse time, not when the window opened.
    QCOMPARE(w->Dir1->currentItem()->childCount(), 1);
    QCOMPARE(w->Dir1->currentItem()->child(0)->text(0), QStringLiteral("Made later"));
    QVERIFY(w->Drive2->isVisible() && w->Dir1->isVisible() && w->XPButton_Ok->isVisible());
    QVERIFY(w->XPButton_Restore_Browse->isVisible());
    // Once shown, the folder list is 2000 twips tall, well above the 315 it has at load.
    QCOMPARE(w->Dir1->height(), twipsToPx(2000));
    QCOMPARE(w->Dir1->path(), m_home->path()); // where the lists start

    QVERIFY(w->Drive2->setDrive(m_stick->path()));
    QCOMPARE(w->Dir1->path(), m_stick->path());
    // A drive that cannot be shown leaves the folder list where it was.
    QVERIFY(w->Drive2->setDrive(goneVolume()));
    QCOMPARE(w->Dir1->path(), m_stick->path());

    // A path that does not exist is refused; the next line shows a real one is accepted.
    QVERIFY(!w->Dir1->setPath(saved + QStringLiteral("/missing")));
    QVERIFY(w->Dir1->setPath(saved));
    QCOMPARE(w->Dir1->currentItem()->text(0), QStringLiteral("DalvorData"));
    // OK copies the chosen folder into the source box with no trailing separator, then hides the
    // lists and OK.
    click(w->XPButton_Ok);
    QCOMPARE(w->Text_Backup_Path->text(), saved);
    QVERIFY(!w->XPButton_Ok->isVisible() && !w->Dir1->isVisible() && !w->Drive2->isVisible());
}

void tst_BackupRestore::backupCopiesTheDataFolder()
{
    // The set covers a dot file and a file that is about to be made read-only, next to ordinary
    // contacts.
    writeContacts(m_app->dataFolder(), {"Alice Jones", "Bob Smith", ".hidden", "Read Only"});
    QVERIFY(QFile::setPermissions(m_app->contactPath("Read Only"), QFile::ReadOwner));
    BackupRestore *w = open();
    click(w->Option_Backup);
    // The watch is installed after the mode is chosen, so it records only the paints made during
    // the run.
    PaintWatch watch(w->Label_Msg, w->XPButton_Exit);
    click(w->XPButton_Backup_Restore);

    QCOMPARE(w->Label3->text(), QStringLiteral("Backup Successful"));
    QVERIFY(w->Label_Msg->text().isEmpty());
    QVERIFY(w->XPButton_Exit->isEnabled());
    // The progress text painted, with Exit disabled, before the copy ran.
    QVERIFY2(watch.seen.contains(QStringLiteral("Backing Up..... | exit disabled")),
             qPrintable(watch.seen.join(", ")));
    // The stick root gains the backup folder and nothing else.
    QCOMPARE(filesOf(m_stick->path()), (QMap<QString, QByteArray>{{"DalvorData/", {}}}));
    QCOMPARE(filesOf(m_stick->path() + QStringLiteral("/DalvorData")),
             filesOf(m_app->dataFolder()));
    // The run leaves the source untouched: all four contacts remain.
    QCOMPARE(filesOf(m_app->dataFolder()).size(), 4);
    // The backup holds the contacts: its folder is its owner's alone, as the data folder is.
    QCOMPARE(QFile::permissions(m_stick->path() + QStringLiteral("/DalvorData")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser);
    // A read-only contact is copied read-only.
    QCOMPARE(QFile::permissions(m_stick->path() + QStringLiteral("/DalvorData/Read Only")) &
                 (QFile::WriteOwner | QFile::ReadOwner),
             QFile::ReadOwner);
    // Both paths get their separator and keep their letter case.
    QCOMPARE(w->Text_Backup_Path->text(), m_app->path() + QStringLiteral("/Data/db/"));
    // After the run, both boxes end with a separator.
    QCOMPARE(w->Text_Restore_Path->text(), m_stick->path() + QLatin1Char('/'));
}

void tst_BackupRestore::restoreCopiesIntoTheDataFolder()
{
    writeContacts(m_app->dataFolder(), {"Alice Jones", "Carol King"});
    const QString saved = m_stick->path() + QStringLiteral("/Saved Backup/DalvorData");
    writeContacts(saved, {"Alice Jones", "Bob Smith", "Read Only"});
    // The saved copy of a contact that also exists in the data folder gets different bytes, so the
    // test can tell which copy ends up there.
    TempAppFolder::writeFile(saved + QStringLiteral("/Alice Jones"), "restored");
    QVERIFY(QFile::setPermissions(saved + QStringLiteral("/Read Only"), QFile::ReadOwner));
    // The data folder went missing: the restore makes it again.
    QVERIFY(QDir(m_app->dataFolder()).removeRecursively());

    BackupRestore *w = open();
    click(w->Option_Restore);
    w->Text_Backup_Path->setText(saved);
    PaintWatch watch(w->Label_Msg, w->XPButton_Exit);
    click(w->XPButton_Backup_Restore);

    QCOMPARE(w->Label3->text(), QStringLiteral("Restore Successful"));
    QVERIFY(w->Label_Backup_Err->text().isEmpty());
    QVERIFY2(watch.seen.contains(QStringLiteral("Restoring..... | exit disabled")),
             qPrintable(watch.seen.join(", ")));
    // The data folder was removed first. Equality with the saved folder therefore checks the copy
    // only, not whether a restore removes contacts the backup lacks.
    QCOMPARE(filesOf(m_app->dataFolder()), filesOf(saved));
    QCOMPARE(TempAppFolder::readFile(m_app->contactPath(QStringLiteral("Alice Jones"))),
             QByteArray("restored"));
    // The source box gains a trailing separator after the run.
    QCOMPARE(w->Text_Backup_Path->text(), saved + QLatin1Char('/'));
}

void tst_BackupRestore::restoreKeepsReplacedContactsInTheTrash_data()
{
    QTest::addColumn<bool>("trashUsable");
    QTest::newRow("into the trash") << true;
    QTest::newRow("a trash that cannot take it") << false;
}

void tst_BackupRestore::restoreKeepsReplacedContactsInTheTrash()
{
    QFETCH(bool, trashUsable);
    writeContacts(m_app->dataFolder(), {"Alice Jones", "Carol King"});
    // These bytes are kept so the test can find them in the trash or still in place afterwards.
    const QByteArray before = TempAppFolder::readFile(m_app->contactPath("Alice Jones"));
    const QString saved = m_stick->path() + QStringLiteral("/Saved Backup/DalvorData");
    writeContacts(saved, {"Bob Smith"});
    TempAppFolder::writeFile(saved + QStringLiteral("/Alice Jones"), "restored");
    if (!trashUsable)
        TempAppFolder::writeFile(ContactTrash::defaultFolder(), "in the way");

    BackupRestore *w = open();
    click(w->Option_Restore);
    w->Text_Backup_Path->setText(saved);
    click(w->XPButton_Backup_Restore);

    // A fresh ContactTrash reads the entries left on disk after the run.
    const QList<ContactTrash::Entry> trashed = ContactTrash().entries();
    if (!trashUsable) {
        // Not replaced: what it held would be gone at once.
        QCOMPARE(w->Label3->text(), QStringLiteral("Restore Error!"));
        QCOMPARE(TempAppFolder::readFile(m_app->contactPath("Alice Jones")), before);
        // The new contact is still copied: only replacing an existing one is held back, and the
        // run is reported as an error.
        QVERIFY(QFile::exists(m_app->contactPath("Bob Smith")));
        return;
    }
    QCOMPARE(w->Label3->text(), QStringLiteral("Restore Successful"));
    QCOMPARE(TempAppFolder::readFile(m_app->contactPath("Alice Jones")), QByteArray("restored"));
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(trashed[0].fileName, QStringLiteral("Alice Jones"));
    QCOMPARE(trashed[0].why, ContactTrash::Why::Restored);
    // The replaced contact's old bytes are stored under "files/" with the entry's id as the name.
    QCOMPARE(TempAppFolder::readFile(ContactTrash::defaultFolder() + "/files/" + trashed[0].id),
             before);
}

void tst_BackupRestore::runOutcome_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("error");

    QTest::newRow("backup") << "backup"
                            << ""
                            << "Backup Successful"
                            << "";
    // A backup folder already on the destination fails the run with the usual error rather than
    // being merged.
    QTest::newRow("backup onto an earlier backup")
        << "backup"
        << "earlier backup"
        << "Backup Error!" << BackupRestore::usualBackupError();
    QTest::newRow("backup to a new folder") << "backup"
                                            << "missing folder"
                                            << "Backup Successful"
                                            << "";
    QTest::newRow("backup where a file is in the way")
        << "backup"
        << "file in the way"
        << "Backup Error!" << BackupRestore::usualBackupError();
    QTest::newRow("backup into the data folder")
        << "backup"
        << "inside the source"
        << "Backup Error!" << BackupRestore::usualBackupError();
    QTest::newRow("restore from an empty folder") << "restore"
                                                  << ""
                                                  << "Restore Successful"
                                                  << "";
    // A missing source fails a restore with an empty error label; only backups fill that label.
    QTest::newRow("restore from a missing folder") << "restore"
                                                   << "missing folder"
                                                   << "Restore Error!"
                                                   << "";
    QTest::newRow("restore from the data folder's parent") << "restore"
                                                           << "inside the source"
                                                           << "Restore Error!"
                                                           << "";
}

void tst_BackupRestore::runOutcome()
{
    QFETCH(QString, mode);
    QFETCH(QString, setup);
    QFETCH(QString, heading);
    QFETCH(QString, error);
    writeContacts(m_app->dataFolder(), {"Alice Jones"});
    const bool backup = mode == "backup";
    // other is the destination box's text for a backup and the source box's text for a restore.
    QString other = m_stick->path(); // the box that is not the data side
    if (setup == "earlier backup")
        QVERIFY(QDir(other).mkdir(QStringLiteral("DalvorData")));
    else if (setup == "missing folder")
        other += QStringLiteral("/missing/new");
    else if (setup == "file in the way")
        TempAppFolder::writeFile(other += QStringLiteral("/file"), "not a folder");
    else if (setup == "inside the source")
        other = backup ? m_app->dataFolder() : m_app->path() + QStringLiteral("/Data/db");

    BackupRestore *w = open();
    click(backup ? w->Option_Backup : w->Option_Restore);
    (backup ? w->Text_Restore_Path : w->Text_Backup_Path)->setText(other);
    // Stale error text is set so the success rows prove that a run clears it.
    w->Label_Backup_Err->setText(QStringLiteral("left from a run"));
    click(w->XPButton_Backup_Restore);

    QCOMPARE(w->Label3->text(), heading);
    QCOMPARE(w->Label_Backup_Err->text(), error);
    QVERIFY(w->Label_Msg->text().isEmpty());
    QVERIFY(w->XPButton_Exit->isEnabled());
    QVERIFY(m_boxes->boxes().isEmpty());
    // In every row the data folder ends up holding only its one contact, so neither a failed run
    // nor a self-nesting run changes it.
    QCOMPARE(filesOf(m_app->dataFolder()).keys(), QStringList{"Alice Jones"});
    if (heading == "Backup Successful")
        QCOMPARE(filesOf(other + QStringLiteral("/DalvorData")), filesOf(m_app->dataFolder()));
    // A folder the backup had to make is private too.
    if (backup && setup == "missing folder")
        QCOMPARE(QFileInfo(other).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadUser |
                                                     QFile::WriteUser | QFile::ExeUser);
    // The same mode stays chosen; another run may follow.
    QVERIFY((backup ? w->Option_Backup : w->Option_Restore)->isChecked());
}

void tst_BackupRestore::linkedDataFolderIsFollowed()
{
    // The contacts live elsewhere; the data folder is a link to them, holding a link of its own.
    const QString real = m_home->path() + QStringLiteral("/contacts");
    writeContacts(real, {"Alice Jones"});
    // The link's target is relative, so it points to a name inside whatever folder the link is in.
    QVERIFY(QFile::link(QStringLiteral("Alice Jones"), real + QStringLiteral("/Also Alice")));
    // cleanPath drops any trailing separator, so the link is created under the folder's own name.
    const QString data = QDir::cleanPath(m_app->dataFolder());
    QVERIFY(QDir(data).removeRecursively());
    QVERIFY(QFile::link(real, data));

    BackupRestore *w = open();
    click(w->Option_Backup);
    click(w->XPButton_Backup_Restore);
    QCOMPARE(w->Label3->text(), QStringLiteral("Backup Successful"));
    const QString backup = m_stick->path() + QStringLiteral("/DalvorData");
    // The backup is a real folder holding the contacts, not a copy of the link.
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(filesOf(backup), filesOf(real));
    // Links below the data folder stay links.
    QCOMPARE(QFileInfo(backup + QStringLiteral("/Also Alice")).symLinkTarget(),
             backup + QStringLiteral("/Alice Jones"));

    // A restore goes through the link into the folder it names.
    const QString saved = m_stick->path() + QStringLiteral("/Saved");
    writeContacts(saved, {"Bob Smith"});
    // The same window runs again after a mode switch, with no reopening.
    click(w->Option_Restore);
    w->Text_Backup_Path->setText(saved);
    click(w->XPButton_Backup_Restore);
    QCOMPARE(w->Label3->text(), QStringLiteral("Restore Successful"));
    // The data folder stays a link, and the restored contact lands in the folder it points to.
    QVERIFY(QFileInfo(data).isSymLink());
    QCOMPARE(filesOf(real).keys(), (QStringList{"Alice Jones", "Also Alice", "Bob Smith"}));
}

void tst_BackupRestore::fileThatCannotBeCopiedFailsTheRun_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("error");
    // Each contact of a backup lies one folder down, where the engine passes failures over.
    QTest::newRow("backup of a pipe, which is never copied")
        << true << "Backup Error!" << BackupRestore::usualBackupError();
    QTest::newRow("restore into a data folder that refuses writes") << false << "Restore Error!"
                                                                    << "";
}

void tst_BackupRestore::fileThatCannotBeCopiedFailsTheRun()
{
    QFETCH(bool, backup);
    QFETCH(QString, heading);
    QFETCH(QString, error);
    writeContacts(m_app->dataFolder(), {"Alice Jones"});
    const QString saved = m_stick->path() + QStringLiteral("/DalvorData");
    if (backup) {
        // A pipe is never read: nothing could say when it ends.
        QCOMPARE(::mkfifo(QFile::encodeName(m_app->contactPath(QStringLiteral("pipe"))), 0644), 0);
    } else {
        writeContacts(saved, {"Bob Smith"});
        // When writes cannot be refused, the restore row is skipped instead of passing.
        if (!m_app->refuseWrites(m_app->dataFolder()))
            QSKIP("this file system cannot refuse writes");
    }

    BackupRestore *w = open();
    click(backup ? w->Option_Backup : w->Option_Restore);
    if (!backup)
        w->Text_Backup_Path->setText(saved);
    click(w->XPButton_Backup_Restore);

    QCOMPARE(w->Label3->text(), heading);
    QCOMPARE(w->Label_Backup_Err->text(), error);
    QVERIFY(w->XPButton_Exit->isEnabled());
    QVERIFY(m_boxes->boxes().isEmpty());
    // What could be copied was.
    if (backup)
        QCOMPARE(filesOf(saved).keys(), QStringList{"Alice Jones"});
    else
        QCOMPARE(filesOf(m_app->dataFolder()).keys(), QStringList{"Alice Jones"});
}

void tst_BackupRestore::backupIntoAReadOnlyFolderSaysWhy()
{
    writeContacts(m_app->dataFolder(), {"Alice Jones"});
    // Beside the application folder, whose fixture gives the folder its writes back.
    const QString readOnly = m_app->path() + QStringLiteral("/read-only");
    QVERIFY(QDir().mkdir(readOnly));
    // Some file systems ignore the removed write permission, so the test is skipped there.
    if (!m_app->refuseWrites(readOnly))
        QSKIP("this file system cannot refuse writes");
    BackupRestore *w = open();
    click(w->Option_Backup);
    w->Text_Restore_Path->setText(readOnly);
    click(w->XPButton_Backup_Restore);
    QCOMPARE(w->Label3->text(), QStringLiteral("Backup Error!"));
    // The reason the system gave, not the guesses about an earlier backup or a full floppy; the
    // label shortens a long path, its tooltip holds it whole.
    const QString error = w->Label_Backup_Err->toolTip();
    // Either system text is accepted, since the wording the system gives for a refused write can
    // differ.
    QVERIFY2(error.startsWith(QStringLiteral("Backup Error: ")) &&
                 (error.contains(QStringLiteral("Permission denied")) ||
                  error.contains(QStringLiteral("Operation not permitted"))) &&
                 error.contains(readOnly + QStringLiteral("/DalvorData")),
             qPrintable(error));
    // The visible text must start with everything before the tooltip's first "(". Any shortening
    // therefore cuts only from that point on.
    QVERIFY(w->Label_Backup_Err->text().startsWith(error.section(u'(', 0, 0)));
    // The failed backup leaves no partial folder behind.
    QVERIFY(!QFileInfo::exists(readOnly + QStringLiteral("/DalvorData")));
}

void tst_BackupRestore::restoreCopiesRegularFilesOnly()
{
    writeContacts(m_app->dataFolder(), {"Alice Jones"});
    const QString saved = m_stick->path() + QStringLiteral("/DalvorData");
    writeContacts(saved, {"Bob Smith"});
    // The saved folder gains a subfolder, a link to a file outside it and a pipe, none of which
    // are regular files.
    writeContacts(saved + QStringLiteral("/Sub"), {"Inner"});
    const QString secret = m_home->path() + QStringLiteral("/secret");
    TempAppFolder::writeFile(secret, "[Name]\r\nName=secret\r\n");
    QVERIFY(QFile::link(secret, saved + QStringLiteral("/Shadow")));
    QCOMPARE(::mkfifo(QFile::encodeName(saved + QStringLiteral("/Pipe")), 0600), 0);

    BackupRestore *w = open();
    click(w->Option_Restore);
    w->Text_Backup_Path->setText(saved);
    click(w->XPButton_Backup_Restore);

    QCOMPARE(w->Label3->text(), QStringLiteral("Restore Successful"));
    // Only regular files arrive: the subfolder's contact, the linked file and the pipe are all
    // left out.
    QCOMPARE(filesOf(m_app->dataFolder()).keys(), (QStringList{"Alice Jones", "Bob Smith"}));
    // A single box names every entry that was passed over, together with its kind.
    QCOMPARE(m_boxes->count(), 1);
    const QString text = m_boxes->last().text;
    for (const char *named : {"Shadow (a symbolic link)", "Pipe (a FIFO)", "Sub (a folder)"})
        QVERIFY2(text.contains(QString::fromLatin1(named)), qPrintable(text));
}

void tst_BackupRestore::noOptionChosen()
{
    BackupRestore *w = open();
    // Running with no mode chosen only shows a box.
    click(w->XPButton_Backup_Restore);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last(), (Box{QStringLiteral("Please choose an option:  Backup or Restore! "),
                                   kTitle, MsgBox::Icon::Information, MsgBox::Buttons::Ok}));
    QVERIFY(w->XPButton_Exit->isEnabled());
    // Heading, paths and progress text all keep their design state.
    QCOMPARE(w->Label3->text(), QStringLiteral("Backup - Restore"));
    QCOMPARE(w->Text_Backup_Path->text(), kHint);
    QCOMPARE(w->Text_Restore_Path->text(), kHint);
    QVERIFY(w->Label_Msg->text().isEmpty());
}

void tst_BackupRestore::emptyPathRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString source = QStringLiteral("Please choose the source folder first! ");
    QTest::newRow("restore from nothing") << "restore"
                                          << "" << source;
    QTest::newRow("restore from blanks") << "restore"
                                         << "   " << source;
    // Blanks and a lone separator count as no path, just as an empty box does.
    QTest::newRow("restore from a lone separator") << "restore"
                                                   << "/" << source;
    QTest::newRow("backup to nothing")
        << "backup"
        << "" << QStringLiteral("Please choose the destination folder first! ");
}

void tst_BackupRestore::emptyPathRefused()
{
    QFETCH(QString, mode);
    QFETCH(QString, text);
    QFETCH(QString, message);
    writeContacts(m_app->dataFolder(), {"Alice Jones"});
    const QMap<QString, QByteArray> before = filesOf(m_app->dataFolder());
    BackupRestore *w = open();
    const bool backup = mode == "backup";
    click(backup ? w->Option_Backup : w->Option_Restore);
    QLineEdit *box = backup ? w->Text_Restore_Path : w->Text_Backup_Path;
    box->setText(text);
    click(w->XPButton_Backup_Restore);

    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last(),
             (Box{message, kTitle, MsgBox::Icon::Information, MsgBox::Buttons::Ok}));
    // The box keeps the text exactly as typed; it is not trimmed.
    QCOMPARE(box->text(), text);
    QCOMPARE(w->Label3->text(), backup ? QStringLiteral("Backup") : QStringLiteral("Restore"));
    QVERIFY(w->Label_Msg->text().isEmpty());
    QVERIFY(w->XPButton_Exit->isEnabled());
    QCOMPARE(filesOf(m_app->dataFolder()), before);
    // The stick stays empty, so nothing was written before the refusal.
    QVERIFY(filesOf(m_stick->path()).isEmpty());
}

void tst_BackupRestore::exitAndCloseClose_data()
{
    QTest::addColumn<QString>("control");
    QTest::addRow("Exit") << "XPButton_Exit";
    QTest::addRow("Close image") << "Image1";
}

void tst_BackupRestore::exitAndCloseClose()
{
    QFETCH(QString, control);
    BackupRestore *w = open();
    click(w->Option_Restore);
    click(w->findChild<QWidget *>(control));
    // QTRY_VERIFY polls the event loop, since the window may be deleted there rather than during
    // the click.
    QTRY_VERIFY(m_window.isNull());
    // Opening again starts from the design state.
    w = open();
    QVERIFY(!w->Option_Restore->isChecked());
    QCOMPARE(w->Text_Backup_Path->text(), kHint);
}

QTEST_MAIN(tst_BackupRestore)
#include "tst_BackupRestore.moc"
