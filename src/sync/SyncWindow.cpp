/*
 * Drives the sync window: it shows the saved account, runs a sync, follows its progress and then
 * shows its summary. There are two paths. Without a scheduler, syncNow reads the settings and the
 * password, creates a CardDavSync held in m_sync, and wires its progress, contactsChanged and
 * finished signals here. With a scheduler, attach routes the scheduler's started, progress and
 * finished signals into the same slots. finished clears m_sync, shows the summary, offers merges
 * for conflict pairs whose two files remain, and re-enables the buttons, Sync Now through
 * showAccount. Whether m_auto is set decides which branch syncNow, running, showAccount and
 * finished take.
 */
#include "sync/SyncWindow.h"

#include "controls/CaptionRoom.h"
#include "controls/KeyboardAccess.h"
#include "controls/XPButton.h"
#include "duplicates/MergeWindow.h"
#include "storage/ContactStore.h"
#include "sync/AutoSync.h"
#include "sync/SyncPassword.h"
#include "trash/ContactTrash.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>

// The controls are built before showAccount, which enables Sync Now from the settings, and before
// any button is connected; Escape presses Exit, which closes the window.
SyncWindow::SyncWindow(QString dataFolder, const QPixmap &logo, QWidget *parent)
    : SyncFrame("SyncWindow", tr("Dalvor Sync"), 5520, parent), m_dataFolder(std::move(dataFolder))
{
    buildControls(logo);
    showAccount();
    connect(XPButton_Sync_Now, &XPButton::Click, this, &SyncWindow::syncNow);
    connect(XPButton_Setup, &XPButton::Click, this, &SyncWindow::setupRequested);
    connect(XPButton_Exit, &XPButton::Click, this, &QWidget::close);
    connect(XPButton_Merge_Conflict, &XPButton::Click, this, &SyncWindow::MergeConflict);
    onEscape(this, [this] { XPButton_Exit->press(); });
}

void SyncWindow::buildControls(const QPixmap &logo)
{
    buildFrame(logo, tr("Sync"), 5280);
    Label_Account = addNavyLabel("Label_Account", {480, 1200, 6495, 495});
    Label_Account->setTextInteractionFlags(Qt::TextSelectableByMouse);
    XPButton_Sync_Now = addButton("XPButton_Sync_Now", {480, 1800, 1935, 375}, tr("Sync Now"));
    XPButton_Setup = addButton("XPButton_Setup", {2640, 1800, 1935, 375}, tr("Setup..."));
    Label_Step = addNavyLabel("Label_Step", {480, 2400, 6495, 255});
    Progress = addWidget<QProgressBar>("Progress", {480, 2700, 6495, 255});
    Progress->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar before any sync; showProgress later sets the
    // range from each step's total.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    // The counts come first; the lines naming each conflict and each contact not synced may be
    // many, and scroll rather than fall off the panel.
    Scroll_Summary = addWidget<QScrollArea>("Scroll_Summary", {480, 3120, 6495, 1575});
    Scroll_Summary->setFrameShape(QFrame::NoFrame);
    Scroll_Summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the widget resizable and horizontal scrolling off, the summary label takes the
    // viewport's width and grows only downward.
    Scroll_Summary->setWidgetResizable(true);
    Scroll_Summary->viewport()->setAutoFillBackground(false);
    Label_Summary = addNavyLabel("Label_Summary", {480, 3120, 6495, 1575});
    Label_Summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Scroll_Summary->setWidget(Label_Summary);
    Label_Summary->setAutoFillBackground(false); // the panel shows through
    buildEvery();
    XPButton_Exit = addButton("XPButton_Exit", {5640, 4800, 1215, 375}, tr("Exit"), true);
    XPButton_Merge_Conflict =
        addButton("XPButton_Merge_Conflict", {4800, 1800, 2175, 375}, tr("&Merge Conflict..."));
    XPButton_Merge_Conflict->setToolTip(
        //: The blanks around the text are the Windows program's; a translation needs none.
        tr(" Both versions of a conflict side by side, to make them one "));
    // The Merge button is added before this call, so its x can bound the room given to Sync Now
    // and Setup.
    CaptionRoom::makeRoom({XPButton_Sync_Now, XPButton_Setup}, XPButton_Merge_Conflict->x() - 7);
    CaptionRoom::makeRoom({XPButton_Merge_Conflict}, (480 + 6495) / 15);
    // Hidden until a finished sync leaves conflict pairs whose two contacts still exist
    // (offerMerges).
    XPButton_Merge_Conflict->hide();
}

void SyncWindow::buildEvery()
{
    // Up to the box: the caption needs a little more than the Windows program gave it.
    Label_Every = addNavyLabel("Label_Every", {480, 4860, 1860, 255}, tr("Sync automatically:"));
    Label_Every->setWordWrap(false);
    Combo_Every = addWidget<QComboBox>("Combo_Every", {2340, 4800, 2535, 375});
    Combo_Every->addItem(tr("Off"), 0);
    for (const int minutes : {5, 15, 30})
        Combo_Every->addItem(tr("Every %n minutes", nullptr, minutes), minutes);
    Combo_Every->addItem(tr("Every hour"), 60);
    Combo_Every->addItem(tr("Every 4 hours"), 240);
    // A number Settings.ini holds besides is offered as it stands.
    const int stored = readSyncEveryMinutes();
    // A stored value outside the list, for example 10, gets its own "Every 10 minutes" item
    // appended, so findData below always finds an index; a stored 0 matches Off.
    if (Combo_Every->findData(stored) < 0)
        Combo_Every->addItem(tr("Every %n minutes", nullptr, stored), stored);
    Combo_Every->setCurrentIndex(Combo_Every->findData(stored));
    Combo_Every->setAccessibleName(tr("Sync automatically"));
    Combo_Every->setToolTip(tr("Also at start and a few seconds after a change here; "
                               "Off syncs only when you press Sync Now"));
    Label_Every->setBuddy(Combo_Every);
    // activated fires only on a user's choice, not on setCurrentIndex, so the restore in
    // everyChosen does not call it again.
    connect(Combo_Every, &QComboBox::activated, this, &SyncWindow::everyChosen);
}

void SyncWindow::everyChosen()
{
    const int minutes = Combo_Every->currentData().toInt();
    QString error;
    // On a failed write, the error shows in the summary and the box returns to the value still
    // stored, with its signals blocked, so the box never shows a choice the settings do not hold.
    if (!writeSyncEveryMinutes(minutes, &error)) {
        showSummary(error, true);
        const QSignalBlocker blocker(Combo_Every);
        Combo_Every->setCurrentIndex(Combo_Every->findData(readSyncEveryMinutes()));
        return;
    }
    // An attached scheduler is told of the change before others hear of it through
    // everyMinutesChanged.
    if (m_auto)
        m_auto->settingsChanged();
    emit everyMinutesChanged(minutes);
}

CardDavSync *SyncWindow::running() const
{
    // With a scheduler, its sync is reported and m_sync is ignored; otherwise m_sync, being a
    // QPointer, reads null once the sync object is deleted.
    return m_auto ? m_auto->running() : m_sync.data();
}

void SyncWindow::attach(AutoSync *scheduler)
{
    m_auto = scheduler;
    connect(scheduler, &AutoSync::started, this, &SyncWindow::syncStarted);
    connect(scheduler, &AutoSync::progress, this, &SyncWindow::showProgress);
    connect(scheduler, &AutoSync::finished, this,
            [this](const SyncSummary &summary) { finished(summary); });
    // A sync already under way is shown as started with an open-ended bar (total 0), since its
    // step and counts are unknown until its next progress signal; otherwise the last failure, if
    // any, is shown.
    if (scheduler->busy()) {
        syncStarted();
        showProgress(tr("Syncing..."), 0, 0);
    } else {
        showLastFailure();
    }
    // Runs last, so Sync Now's enabled state follows the scheduler's busy flag.
    showAccount();
}

void SyncWindow::syncStarted()
{
    // Clears the previous summary and locks both buttons; finished re-enables Setup, and
    // showAccount re-enables Sync Now.
    Label_Summary->clear();
    XPButton_Sync_Now->setEnabled(false);
    XPButton_Setup->setEnabled(false);
}

void SyncWindow::showLastFailure()
{
    // Reached from attach, after m_auto is set.
    if (m_auto->status().lastFailed)
        showSummary(lastFailureText(m_auto->status()), true);
}

QString SyncWindow::lastFailureText(const SyncStatus &status)
{
    // The times in the user's own format.
    const QString when = QLocale().toString(status.lastAttempt, QLocale::ShortFormat);
    QString text = status.offline ? tr("The server could not be reached at %1:").arg(when)
                                  : tr("The last sync, at %1, failed:").arg(when);
    text += u'\n' + status.lastError;
    if (status.nextRetry.isValid())
        text += tr("\nTrying again at %1.")
                    .arg(QLocale().toString(status.nextRetry.time(), QLocale::ShortFormat));
    return text;
}

void SyncWindow::showAccount()
{
    const SyncSettings account = readSyncSettings();
    Label_Account->setText(account.addressBook.isEmpty()
                               ? tr("No account is set up yet: press Setup...")
                               : tr("%1 at %2").arg(account.user, account.addressBook));
    // A sync counts as running when the scheduler is busy or, without one, while m_sync still
    // points at a sync; Sync Now is enabled only with an address book set and nothing running.
    const bool running = m_auto ? m_auto->busy() : bool(m_sync);
    XPButton_Sync_Now->setEnabled(!account.addressBook.isEmpty() && !running);
}

void SyncWindow::syncNow()
{
    // With a scheduler, the request goes to it and nothing here is created.
    if (m_auto) {
        m_auto->syncNow();
        return;
    }
    // A second press while this window's own sync runs is ignored.
    if (m_sync)
        return;
    const SyncSettings account = readSyncSettings();
    // With no address book set, the press opens the setup instead of starting a sync.
    if (account.addressBook.isEmpty()) {
        emit setupRequested();
        return;
    }
    Label_Summary->clear();
    // The password is read before any sync object exists, so a failure leaves m_sync null;
    // showProgress({}, 0, 1) then empties the step text and the bar.
    showProgress(tr("Reading the password..."), 0, 0);
    const PasswordLookup password = readSyncPassword(account);
    if (!password.found) {
        showProgress({}, 0, 1);
        showSummary(password.error, true);
        return;
    }
    // Parented to the window and tracked by the QPointer; finished schedules its deletion.
    m_sync = new CardDavSync(m_dataFolder, this);
    connect(m_sync, &CardDavSync::progress, this, &SyncWindow::showProgress);
    connect(m_sync, &CardDavSync::contactsChanged, this, &SyncWindow::contactsChanged);
    connect(m_sync, &CardDavSync::finished, this, &SyncWindow::finished);
    XPButton_Sync_Now->setEnabled(false);
    XPButton_Setup->setEnabled(false);
    showProgress(tr("Connecting..."), 0, 0);
    m_sync->start(account, password.password);
}

void SyncWindow::showProgress(const QString &step, int done, int total)
{
    Label_Step->setText(step);
    // No total yet: the bar moves without one.
    Progress->setRange(0, qMax(total, 0));
    // The value is clamped to the range: done 7 with total 3 gives a full bar, and a total of 0 or
    // below gives a 0 to 0 range with value 0.
    Progress->setValue(total > 0 ? qBound(0, done, total) : 0);
}

void SyncWindow::finished(const SyncSummary &summary)
{
    // deleteLater, not delete: this slot runs from the sync's own finished signal, so the object
    // must outlive that emit. With a scheduler, m_sync is null and nothing is deleted here.
    if (m_sync)
        m_sync->deleteLater();
    m_sync = nullptr;
    // The bar is set full whether the sync succeeded or stopped.
    showProgress(summary.ok ? tr("Done.") : tr("Stopped."), 1, 1);
    showSummary(summary.text(), !summary.ok);
    offerMerges(summary);
    XPButton_Setup->setEnabled(true);
    // Re-enables Sync Now only if an account is still set and nothing is running.
    showAccount();
    // The files may have changed even without a word from the sync on each of them. (With a
    // scheduler, the list follows the scheduler itself, open window or not.)
    if (!m_auto)
        emit contactsChanged();
    emit syncFinished(summary);
}

void SyncWindow::offerMerges(const SyncSummary &summary)
{
    m_conflicts = summary.conflictCopies;
    const ContactStore store(m_dataFolder);
    // A pair is kept only while both files exist in the data folder; a copy deleted or merged
    // since then drops out.
    m_conflicts.removeIf([&store](const std::pair<QString, QString> &pair) {
        return !store.exists(pair.first) || !store.exists(pair.second);
    });
    XPButton_Merge_Conflict->setVisible(!m_conflicts.isEmpty());
}

MergeWindow *SyncWindow::MergeConflict()
{
    if (m_conflicts.isEmpty())
        return nullptr;
    const std::pair<QString, QString> conflict = m_conflicts.first();
    // At most one Merge window is open: the earlier one is deleted first. m_merge is a QPointer,
    // so it is null if that window is already gone, and deleting null does nothing.
    delete m_merge;
    auto *merge =
        new MergeWindow(ContactTrash(ContactTrash::defaultFolder(), ContactStore(m_dataFolder)),
                        {conflict.first, conflict.second});
    m_merge = merge;
    // The pair is captured by value, so the removal matches this pair even if m_conflicts changed
    // meanwhile; every equal pair is removed and the button's visibility refreshed.
    connect(merge, &MergeWindow::merged, this, [this, conflict] {
        m_conflicts.removeIf(
            [&](const std::pair<QString, QString> &pair) { return pair == conflict; });
        XPButton_Merge_Conflict->setVisible(!m_conflicts.isEmpty());
        emit contactsChanged();
    });
    merge->show();
    merge->raise();
    merge->activateWindow();
    return merge;
}

void SyncWindow::showSummary(const QString &text, bool failure)
{
    showMessage(Label_Summary, text, failure);
}

void SyncWindow::closeEvent(QCloseEvent *event)
{
    // A stopped sync leaves whole files and a state the next one completes. The scheduler's go on
    // in the background.
    if (m_sync)
        m_sync->cancel();
    // The open Merge window is deleted with this window.
    delete m_merge;
    BorderlessWindow::closeEvent(event);
}
