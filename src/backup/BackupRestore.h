#pragma once

#include "backup/vbXCopy.h"
#include "controls/BorderlessWindow.h"

#include <QStringList>

#include <functional>

class DirListBox;
class DriveListBox;
class ImageControl;
class QLabel;
class QLineEdit;
class QRadioButton;
class ShapeControl;
class XPButton;

// The backup and restore window: copies the contact store to a removable volume or any folder,
// and copies a saved backup back into the data folder. The user picks Backup or Restore, may
// browse for the other side, and runs the copy; the outcome shows in the heading.
class BackupRestore : public BorderlessWindow {
    Q_OBJECT

public:
    // logo: the program's emblem for the strip's left end.
    explicit BackupRestore(const QPixmap &logo = {}, QWidget *parent = nullptr);

    ShapeControl *Shape2 = nullptr;
    ImageControl *Image2 = nullptr;
    QLabel *Label3 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image1 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ShapeControl *Shape1 = nullptr;
    QLabel *Label_Backup_Err = nullptr;
    QLabel *Label_Msg = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text_Backup_Path = nullptr;
    DriveListBox *Drive2 = nullptr;
    DirListBox *Dir1 = nullptr;
    XPButton *XPButton_Restore_Browse = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text_Restore_Path = nullptr;
    DriveListBox *Drive1 = nullptr;
    XPButton *XPButton_Ok = nullptr;
    XPButton *XPButton_Backup_Browse = nullptr;
    QRadioButton *Option_Backup = nullptr;
    QRadioButton *Option_Restore = nullptr;
    XPButton *XPButton_Backup_Restore = nullptr;
    XPButton *XPButton_Exit = nullptr;

    // The explanation a failed backup shows under the heading.
    static QString usualBackupError();
    // What the path boxes show until Backup or Restore is chosen.
    static QString hint();
    // What a failed backup shows under the heading for its first error: the system's reason and
    // the path where a permission was refused (through fitPath when given), else
    // usualBackupError().
    static QString backupErrorText(const std::optional<vbXCopy::XCopyError> &error,
                                   const std::function<QString(const QString &)> &fitPath = {});
    // The message after a restore that left entries out.
    static QString skippedText(const QStringList &skipped);

signals:
    // A restore has run and may have changed the data folder, also when some file failed.
    void restored();

private:
    static QString title();
    void buildControls(const QPixmap &logo);
    void chooseBackup();
    void chooseRestore();
    void browseBackup();
    void SelectFloppyDrive();
    void browseRestore();
    void takeFolder();
    void backupRestoreClicked();
    bool refuseEmptyPaths();
    // The run's outcome: its status, and the first error and the entries left alone, if any.
    struct Outcome {
        vbXCopy::XCopyStatus status = vbXCopy::XCopyDone;
        std::optional<vbXCopy::XCopyError> firstError;
        QStringList skipped; // "name (a symbolic link)"
    };
    // With keepReplaced, each contact file the copy replaces goes to the trash first; one that
    // cannot is left as it is, and the run fails.
    Outcome copy(const vbXCopy::XCopyOptions &options, bool keepReplaced = false);
    void RunBackup();
    void RunRestore();
};
