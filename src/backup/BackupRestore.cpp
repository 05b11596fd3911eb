#include "backup/BackupRestore.h"

#include "backup/BackupRun.h"
#include "backup/DirListBox.h"
#include "backup/DriveListBox.h"
#include "backup/Volumes.h"
#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/ToolFrame.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "notify/DesktopNotice.h"
#include "storage/ContactFolder.h"
#include "storage/RegularFile.h"
#include "storage/ReplacedVersions.h"
#include "trash/ContactTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QThread>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);

constexpr FontDef kPathLabelFont{"MS Sans Serif", 8.25, true};
constexpr FontDef kSmallButtonFont{"Microsoft Sans Serif", 9, true};
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};

// The designed height holds the option panel below the visible part; loading cuts it off.
constexpr int kDesignedHeight = 8760;
constexpr int kLoadedHeight = 5175;
constexpr int kOpenFolderListHeight = 2000;

// An editable box has the sunken frame; a read-only one is flat.
void setEditable(QLineEdit *box, bool editable)
{
    box->setReadOnly(!editable);
    box->setFrame(editable);
}

} // namespace

QString BackupRestore::usualBackupError()
{
    //: "already exist", "flopy" and the blank at the end: kept as the Windows program shows it;
    //: translate the meaning.
    return tr("Backup Error: Backup already exist, delete old backup first! or wrong drive "
              "letter! or no flopy in drive! or floppy full! ");
}

QString BackupRestore::hint()
{
    //: Stands in both path boxes until Backup or Restore is chosen; the leading blank is kept.
    return tr(" Choose From Backup or Restore Option to Enter Path");
}

QString BackupRestore::title()
{
    //: The title of its message boxes, after the blank every title starts with.
    return tr(" Backup - Restore");
}

BackupRestore::BackupRestore(const QPixmap &logo, QWidget *parent)
    : BorderlessWindow({.name = "BackupRestore",
                        //: "Bacup": kept as the Windows program shows it; translate the meaning.
                        .caption = tr("Dalvor Bacup Restore"),
                        .width = 7470,
                        .height = kDesignedHeight,
                        .inTaskBar = true},
                       parent)
{
    buildControls(logo);
    setFixedHeight(twipsToPx(kLoadedHeight));

    connect(Option_Backup, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseBackup();
    });
    connect(Option_Restore, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseRestore();
    });
    connect(XPButton_Backup_Browse, &XPButton::Click, this, &BackupRestore::browseBackup);
    connect(XPButton_Restore_Browse, &XPButton::Click, this, &BackupRestore::browseRestore);
    connect(XPButton_Ok, &XPButton::Click, this, &BackupRestore::takeFolder);
    connect(XPButton_Backup_Restore, &XPButton::Click, this, &BackupRestore::backupRestoreClicked);
    connect(XPButton_Exit, &XPButton::Click, this, &QWidget::close);
    onEscape(this, [this] { XPButton_Exit->press(); });
    // The labels change with the mode; a reader names each box by its label as it stands.
    Label1->setBuddy(Text_Backup_Path);
    Label2->setBuddy(Text_Restore_Path);
    Drive1->setAccessibleName(tr("Drive"));
    Drive2->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folder"));
    // A drive that cannot be shown leaves the boxes and the folder list as they were.
    connect(Drive1, &DriveListBox::Change, this,
            [this] { Text_Restore_Path->setText(BackupRun::folderText(Drive1->drive())); });
    connect(Drive2, &DriveListBox::Change, this, [this] { Dir1->setPath(Drive2->drive()); });
}

void BackupRestore::buildControls(const QPixmap &logo)
{
    // The three small buttons, hidden until a mode or Browse calls for them.
    const auto smallButton = [this](const char *name, const TwipsRect &place,
                                    const QString &caption) {
        return addXPButton({.name = name,
                            .place = place,
                            .caption = caption,
                            .foreColor = sysColor(SysColor::WindowFrame),
                            .foreHover = kHoverBlue,
                            .font = kSmallButtonFont,
                            .visible = false});
    };

    takeToolFrame(this, addToolFrame(logo, tr("Backup - Restore"), 4095));
    Label_Backup_Err = addLabel({.name = "Label_Backup_Err",
                                 .place = {1200, 1080, 5655, 615},
                                 .font = FontDef{"Microsoft Sans Serif", 9, true},
                                 .color = QColor(255, 0, 0),
                                 .align = Qt::AlignHCenter});
    Label_Msg = addLabel({.name = "Label_Msg",
                          .place = {1440, 1320, 4575, 495},
                          .font = kLargeFont,
                          .color = QColor(0, 128, 0),
                          .align = Qt::AlignHCenter});

    Label1 = addLabel({.name = "Label1",
                       .place = {600, 1560, 6255, 255},
                       .text = tr("Path"),
                       .font = kPathLabelFont,
                       .color = kNavy});
    Text_Backup_Path = addWidget<QLineEdit>("Text_Backup_Path", {600, 1800, 6255, 285});
    Text_Backup_Path->setText(hint());
    Drive2 = addWidget<DriveListBox>("Drive2", {600, 1800, 2415, 315});
    Drive2->hide();
    Dir1 = addWidget<DirListBox>("Dir1", {3000, 1800, 3855, 315});
    Dir1->setPath(Volumes::homeFolder());
    Dir1->hide();
    XPButton_Restore_Browse =
        smallButton("XPButton_Restore_Browse", {600, 2160, 975, 300}, tr("Browse"));

    Label2 = addLabel({.name = "Label2",
                       .place = {600, 2760, 1455, 255},
                       .text = tr("Path"),
                       .font = kPathLabelFont,
                       .color = kNavy});
    Text_Restore_Path = addWidget<QLineEdit>("Text_Restore_Path", {600, 3000, 6255, 285});
    Text_Restore_Path->setText(hint());
    Drive1 = addWidget<DriveListBox>("Drive1", {600, 3000, 6255, 315});
    Drive1->hide();
    XPButton_Ok = smallButton("XPButton_Ok", {5640, 3240, 735, 300}, tr("OK"));
    XPButton_Backup_Browse =
        smallButton("XPButton_Backup_Browse", {600, 3360, 975, 300}, tr("Browse"));

    Option_Backup = addPanelOption("Option_Backup", {720, 3840, 1215, 255}, tr("Backup"));
    Option_Restore = addPanelOption("Option_Restore", {2520, 3840, 1335, 255}, tr("Restore"));
    // Longer words than the English ones: the options widen and follow one another.
    CaptionRoom::flowOptions({Option_Backup, Option_Restore}, twipsToPx(6855), twipsToPx(330));

    XPButton_Backup_Restore = addXPButton({.name = "XPButton_Backup_Restore",
                                           .place = {600, 4320, 3135, 375},
                                           .caption = tr("Backup - Restore"),
                                           .foreColor = sysColor(SysColor::WindowFrame),
                                           .foreHover = kHoverBlue,
                                           .font = kLargeFont});
    XPButton_Exit = addXPButton({.name = "XPButton_Exit",
                                 .place = {5640, 4320, 1215, 375},
                                 .caption = tr("Exit"),
                                 .foreColor = QColor(255, 0, 0),
                                 .foreHover = QColor(0, 192, 0),
                                 .font = kLargeFont});
}

void BackupRestore::chooseBackup()
{
    XPButton_Backup_Restore->setCaption(tr("Backup"));
    Dir1->hide();
    Drive2->hide();
    Label_Backup_Err->clear();
    Label1->setText(tr("Source"));
    Label2->setText(tr("Destination"));
    Label3->setText(tr("Backup"));
    XPButton_Backup_Browse->show();
    XPButton_Restore_Browse->hide();
    XPButton_Ok->hide();
    Text_Backup_Path->setText(BackupRun::backupSource());
    setEditable(Text_Backup_Path, false);
    setEditable(Text_Restore_Path, true);
    // The removable volume stands for the floppy drive; without one, the home folder.
    const std::optional<Volumes::Volume> floppy = Volumes::floppy();
    Text_Restore_Path->setText(
        BackupRun::folderText(floppy ? floppy->rootPath : Volumes::homeFolder()));
    Label_Msg->clear();
}

void BackupRestore::chooseRestore()
{
    XPButton_Backup_Restore->setCaption(tr("Restore"));
    Drive1->hide();
    Label_Backup_Err->clear();
    Label1->setText(tr("Source - Browse to where you saved the 'DalvorData' folder"));
    Label2->setText(tr("Destination"));
    Label3->setText(tr("Restore"));
    XPButton_Backup_Browse->hide();
    XPButton_Restore_Browse->show();
    Text_Backup_Path->clear();
    setEditable(Text_Backup_Path, true);
    setEditable(Text_Restore_Path, false);
    Text_Restore_Path->setText(BackupRun::restoreDestination());
    Label_Msg->clear();
}

void BackupRestore::browseBackup()
{
    Drive1->refresh(); // a stick put in since the window opened
    Drive1->show();
    Drive1->raise();
    XPButton_Backup_Browse->hide();
    SelectFloppyDrive();
}

void BackupRestore::SelectFloppyDrive()
{
    Drive1->show();
    if (const std::optional<Volumes::Volume> floppy = Volumes::floppy();
        floppy && Drive1->setDrive(floppy->rootPath))
        return;
    MsgBox::inform(tr("No floppy disk in drive, please insert floppy disk!"), MsgBox::Icon::None,
                   QString(), this);
    Text_Restore_Path->setText(BackupRun::folderText(Volumes::homeFolder()));
    Drive1->show();
    Drive1->setDrive(Volumes::homeFolder());
}

void BackupRestore::browseRestore()
{
    Drive2->refresh();
    Drive2->show();
    Dir1->setPath(Dir1->path()); // folders made since the list was filled, a backup's included
    Dir1->show();
    Dir1->resize(Dir1->width(), twipsToPx(kOpenFolderListHeight));
    // The open list lies over the destination box; OK stands on the list's lower right corner.
    Dir1->raise();
    XPButton_Ok->show();
    XPButton_Ok->raise();
}

void BackupRestore::takeFolder()
{
    Text_Backup_Path->setText(QDir::toNativeSeparators(Dir1->path()));
    XPButton_Ok->hide();
    Dir1->hide();
    Drive2->hide();
}

void BackupRestore::backupRestoreClicked()
{
    XPButton_Exit->setEnabled(false);
    Label_Backup_Err->clear();
    const bool backup = Option_Backup->isChecked();
    if (!backup && !Option_Restore->isChecked()) {
        //: The two blanks after the colon and the one at the end are kept as the Windows
        //: program shows them.
        MsgBox::inform(tr("Please choose an option:  Backup or Restore! "),
                       MsgBox::Icon::Information, title(), this);
        XPButton_Exit->setEnabled(true);
        return;
    }
    if (refuseEmptyPaths())
        return;
    Label_Msg->setText(backup ? tr("Backing Up.....") : tr("Restoring....."));
    // Once, so the text paints before the copy blocks; the user's clicks wait until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(10);
    if (backup)
        RunBackup();
    else
        RunRestore();
}

bool BackupRestore::refuseEmptyPaths()
{
    QString problem;
    if (BackupRun::sourceNamesNoFolder(Text_Backup_Path->text()))
        problem = tr("Please choose the source folder first! ");
    else if (BackupRun::destinationNamesNoFolder(Text_Restore_Path->text()))
        problem = tr("Please choose the destination folder first! ");
    else
        return false;
    MsgBox::inform(problem, MsgBox::Icon::Information, title(), this);
    XPButton_Exit->setEnabled(true);
    return true;
}

BackupRestore::Outcome BackupRestore::copy(const vbXCopy::XCopyOptions &options, bool keepReplaced)
{
    Text_Backup_Path->setText(BackupRun::runPath(Text_Backup_Path->text()));
    Text_Restore_Path->setText(BackupRun::runPath(Text_Restore_Path->text()));
    vbXCopy::XCopyCallbacks callbacks;
    callbacks.askOverwrite = [this](const QString &question, const QString &) {
        return MsgBox::ask(question, MsgBox::Icon::Question, QString(), MsgBox::Answer::No, this) ==
               MsgBox::Answer::Yes;
    };
    // The engine's status counts only errors at the top folder's own level, and every contact of a
    // backup lies one level down: a full or failing disk would still read "Successful". A file or
    // folder that could not be copied fails the run.
    Outcome outcome;
    callbacks.reportError = [&outcome](const vbXCopy::XCopyError &error) {
        if (!outcome.firstError)
            outcome.firstError = error;
    };
    if (keepReplaced) {
        // A restore replaces contacts whole: what they held is kept in the trash, so nothing a
        // restore takes is gone at once.
        callbacks.beforeReplace = [&outcome](const QString &destinationFile) {
            const QFileInfo file(destinationFile);
            // The contact as it was is an earlier version of the restored one, too.
            if (const RegularFile::ReadResult before = RegularFile::read(destinationFile);
                before.ok()) {
                if (const std::optional<QString> notKept = ReplacedVersions::keep(
                        {file.absolutePath(), file.fileName(), file.fileName(), before.bytes,
                         ReplacedVersions::Why::Restore})) {
                    if (!outcome.firstError)
                        outcome.firstError = vbXCopy::XCopyError{destinationFile, *notKept};
                    return false;
                }
            }
            const ContactTrash trash(ContactTrash::defaultFolder(),
                                     ContactStore(file.absolutePath() + u'/'));
            const StoreResult kept = trash.keepCopy(file.fileName(), ContactTrash::Why::Restored);
            if (kept.ok())
                return true;
            if (!outcome.firstError)
                outcome.firstError = vbXCopy::XCopyError{destinationFile, kept.reason};
            return false;
        };
    }
    callbacks.reportSkipped = [&outcome](const QString &path, const QString &kind) {
        //: A file a restore left out, and what it is: "notes (a FIFO)".
        outcome.skipped.append(tr("%1 (%2)").arg(QFileInfo(path).fileName(), kind));
    };
    outcome.status = vbXCopy::XCopyFolder(Text_Backup_Path->text(), Text_Restore_Path->text(),
                                          options, callbacks);
    if (outcome.firstError)
        outcome.status = vbXCopy::XCopyFailed;
    return outcome;
}

QString BackupRestore::backupErrorText(const std::optional<vbXCopy::XCopyError> &error,
                                       const std::function<QString(const QString &)> &fitPath)
{
    // The old text guesses at an earlier backup, a wrong or empty drive, a full disk; a refused
    // permission is none of those, and the system's reason says what to change.
    const std::error_code code = error ? error->code : std::error_code();
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system) {
        const QString path = QDir::toNativeSeparators(error->path);
        return tr("Backup Error: %1 (%2)").arg(error->reason, fitPath ? fitPath(path) : path);
    }
    return usualBackupError();
}

void BackupRestore::RunBackup()
{
    // A folder typed that is not there yet becomes the backup's new place. Where it cannot be
    // made (no volume, no right to write there), the copy fails with the usual text.
    BackupRun::makeDestination(Text_Restore_Path->text());
    if (const Outcome outcome = copy(BackupRun::backupSwitches()); outcome.status < 0) {
        Label3->setText(tr("Backup Error!"));
        Label_Msg->clear();
        // A path has no blanks to wrap at: it is shortened in the middle to the label's width,
        // and the tooltip holds it whole.
        Label_Backup_Err->setText(backupErrorText(outcome.firstError, [this](const QString &path) {
            return Label_Backup_Err->fontMetrics().elidedText(path, Qt::ElideMiddle,
                                                              Label_Backup_Err->width());
        }));
        const QString whole = backupErrorText(outcome.firstError);
        Label_Backup_Err->setToolTip(whole == usualBackupError() ? QString() : whole);
    } else {
        Label3->setText(tr("Backup Successful"));
        Label_Msg->clear();
        Label_Backup_Err->setToolTip(QString());
    }
    XPButton_Exit->setEnabled(true);
}

QString BackupRestore::skippedText(const QStringList &skipped)
{
    // A box that fits the screen: the first names, and how many more.
    constexpr qsizetype kShown = 15;
    QStringList lines{tr("Only contact files are restored. Left out, as they are no "
                         "regular files:")};
    lines += skipped.mid(0, kShown);
    if (skipped.size() > kShown)
        lines.append(tr("and %n more", nullptr, int(skipped.size() - kShown)));
    return lines.join(u'\n');
}

void BackupRestore::RunRestore()
{
    // Copies into a missing data folder would all fail unseen and still report success.
    ContactFolder().ensureDataFolder();
    const Outcome outcome = copy(BackupRun::restoreSwitches(), true);
    if (outcome.status < 0) {
        Label3->setText(tr("Restore Error!"));
        Label_Msg->clear();
    } else {
        Label3->setText(tr("Restore Successful"));
        Label_Msg->clear();
    }
    XPButton_Exit->setEnabled(true);
    DesktopNotice::sendIfInBackground(tr("Restore finished"), Label3->text());
    emit restored();
    if (!outcome.skipped.isEmpty())
        MsgBox::inform(skippedText(outcome.skipped), MsgBox::Icon::Information, title(), this);
}
