#pragma once

#include "sync/CardDavSync.h"
#include "sync/SyncFrame.h"
#include "sync/SyncSettings.h"

#include <QPixmap>
#include <QPointer>

class AutoSync;
struct SyncStatus;
class QComboBox;
class MergeWindow;
class QLabel;
class QProgressBar;
class QScrollArea;
class XPButton;

// The sync window: the account, Sync Now with its progress and, when it ends, the summary;
// Setup... opens the setup.
class SyncWindow : public SyncFrame {
    Q_OBJECT

public:
    // What the window says of the last sync when it failed: when, why and when it tries again.
    static QString lastFailureText(const SyncStatus &status);
    // dataFolder: the contacts' folder the sync keeps in step.
    explicit SyncWindow(QString dataFolder, const QPixmap &logo = {}, QWidget *parent = nullptr);

    // Shows the account as Settings.ini has it now.
    void showAccount();
    // Starts a sync of the saved account; the summary shows when it ends.
    void syncNow();
    // The sync running now, null when none.
    CardDavSync *running() const;
    // Syncs go through the program's one scheduler from now on: Sync Now asks it, the window shows
    // whatever sync it runs (automatic ones too) and the last failure it kept, and closing the
    // window leaves a sync under way running.
    void attach(AutoSync *scheduler);
    // Offers the merge of each conflict of the summary whose two contacts are still there.
    void offerMerges(const SyncSummary &summary);
    // Opens the Merge window on the first conflict offered; null when none is left.
    MergeWindow *MergeConflict();

    QLabel *Label_Account = nullptr;
    XPButton *XPButton_Sync_Now = nullptr;
    XPButton *XPButton_Setup = nullptr;
    QLabel *Label_Step = nullptr;
    QProgressBar *Progress = nullptr;
    QScrollArea *Scroll_Summary = nullptr;
    QLabel *Label_Summary = nullptr; // inside Scroll_Summary
    QLabel *Label_Every = nullptr;
    QComboBox *Combo_Every = nullptr; // SyncEveryMinutes
    // After a sync with conflicts: both versions of one side by side, to make them one.
    XPButton *XPButton_Merge_Conflict = nullptr;
    XPButton *XPButton_Exit = nullptr;

signals:
    void setupRequested();
    // SyncEveryMinutes was changed here.
    void everyMinutesChanged(int minutes);
    // Contact files were written or removed: the list must be read again.
    void contactsChanged();
    void syncFinished(const SyncSummary &summary);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(const QPixmap &logo);
    void showProgress(const QString &step, int done, int total);
    void finished(const SyncSummary &summary);
    void showSummary(const QString &text, bool failure);
    void buildEvery();
    void everyChosen();
    void syncStarted();
    void showLastFailure();

    QString m_dataFolder;
    QPointer<CardDavSync> m_sync;
    QPointer<AutoSync> m_auto;
    QList<std::pair<QString, QString>> m_conflicts;
    QPointer<QWidget> m_merge; // a MergeWindow; this header need not know it whole
};
