/*
 * Owns the AutoSync that syncs the main window's data folder by itself, and the status row beside
 * the Sync button. The constructor wires AutoSync to the window: a changed contact or a finished
 * sync reloads the list, a change made here is passed on, and AutoSync asks openForEditing before
 * touching a file. AutoSync's statusChanged and the Sync button's show and hide events both lead
 * to showStatus, which rebuilds the text, mark, tooltip and accessible names. The Sync button
 * opens the setup while no address book is configured, else the sync window.
 */
#include "addressbook/SyncCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "controls/Fonts.h"
#include "controls/Twips.h"
#include "controls/WarningSign.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "details/frmDetails.h"
#include "notes/frmNotes.h"
#include "notify/DesktopNotice.h"
#include "sync/AutoSync.h"
#include "sync/SyncSetup.h"
#include "sync/SyncWindow.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>

// The default QLocale's short time format is used, with a date in front for a day other than
// today, e.g. "3 Jun 14:05".
QString SyncCommands::whenShown(const QDateTime &when)
{
    const QLocale locale;
    // Minutes are enough for a glance; some locales' short form carries seconds.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    // The seconds are cut from the format string before it is used, so "HH:mm:ss" becomes "HH:mm".
    QString time =
        locale.toString(when.time(), locale.timeFormat(QLocale::ShortFormat).remove(seconds));
    if (when.date() == QDate::currentDate())
        return time;
    return locale.toString(when.date(),
                           //: The day and short month of a sync before today, as a QDate format:
                           //: "d. MMM" in German.
                           tr("d MMM")) +
           u' ' + time;
}

// m_button is null when the window has no child named XPButton_Sync; each use of it checks first.
SyncCommands::SyncCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window), m_auto(new AutoSync(window->store().dataFolder(), this)),
      m_button(window->findChild<XPButton *>(QStringLiteral("XPButton_Sync")))
{
    // Lets AutoSync leave alone a contact file that is open for editing here.
    m_auto->setBusyCheck([this](const QString &file) { return openForEditing(file); });
    connect(m_auto, &AutoSync::contactsChanged, m_window, &Address_Contact_Manager::reloadList);
    // A sync that ended with an error may have written some files before it.
    connect(m_auto, &AutoSync::finished, m_window, &Address_Contact_Manager::reloadList);
    connect(m_auto, &AutoSync::statusChanged, this, &SyncCommands::showStatus);
    connect(m_window, &Address_Contact_Manager::contactsChangedHere, m_auto,
            &AutoSync::localChange);
    // Only the first line of the error text goes into the notice.
    connect(m_auto, &AutoSync::stoppedWorking, this, [](const QString &error) {
        DesktopNotice::send(tr("Contacts sync stopped working"),
                            error.section(u'\n', 0, 0) +
                                tr("\nDalvor keeps trying; the Sync window shows "
                                   "the last error."));
    });
    connect(m_auto, &AutoSync::worksAgain, this, [] {
        DesktopNotice::send(tr("Contacts sync works again"),
                            tr("The contacts are in step with the server again."));
    });
    // The status widgets must exist before begin, since showStatus uses m_text, m_mark and
    // m_status without checking them.
    buildStatus();
    m_auto->begin();
}

// A QPointer already nulled by its window's own destruction makes the delete do nothing.
SyncCommands::~SyncCommands()
{
    delete m_setup;
    delete m_syncWindow;
}

void SyncCommands::buildStatus()
{
    // Under the Birthdays button below Sync, beside the About picture, above the address book.
    m_status = new QWidget(m_window);
    m_status->setObjectName(QStringLiteral("Sync_Status"));
    placeTwips(m_status, 7800, 5880, 1455, 240);
    auto *row = new QHBoxLayout(m_status);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    m_mark = new QLabel(m_status);
    m_mark->setObjectName(QStringLiteral("Sync_Status_Mark"));
    // Scaled at the screen's pixel ratio and tagged with it: at ratio 2 the pixmap holds 28x28
    // pixels yet lays out as 14x14.
    const qreal ratio = m_window->devicePixelRatioF();
    QPixmap mark = warningPicture().scaled(QSize(14, 14) * ratio, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
    mark.setDevicePixelRatio(ratio);
    m_mark->setPixmap(mark);
    m_text = new QLabel(m_status);
    m_text->setObjectName(QStringLiteral("Sync_Status_Text"));
    m_text->setFont(FontDef{"Microsoft Sans Serif", 8.25, false}.toFont());
    m_text->setStyleSheet(QStringLiteral("color: #000080"));
    row->addWidget(m_mark);
    // Stretch 1 gives the text all the room the mark leaves.
    row->addWidget(m_text, 1);
    // Screen readers hear the whole status under one name, the reason with it.
    m_status->setFocusPolicy(Qt::NoFocus);
    // The filter lets the status row follow the button's visibility.
    if (m_button)
        m_button->installEventFilter(this);
    showStatus();
}

// Before any attempt, with none running, the text stays empty and the whole row is hidden.
void SyncCommands::showStatus()
{
    const SyncStatus &s = m_auto->status();
    QString text;
    QString said;
    if (s.running) {
        text = tr("Syncing...");
        said = tr("Syncing now");
    } else if (s.lastAttempt.isValid()) {
        text = s.lastSynced.isValid() ? tr("Synced %1").arg(whenShown(s.lastSynced))
                                      : tr("Not synced");
        said = s.lastSynced.isValid() ? tr("Last synced at %1").arg(whenShown(s.lastSynced))
                                      : tr("Not synced yet");
        // The failure reason goes only into the tooltip and the accessible text; the visible line
        // keeps the last success, and the mark signals the failure.
        if (s.lastFailed) {
            const QString why = s.offline ? tr("the server could not be reached")
                                          : s.lastError.section(u'\n', 0, 0);
            //: %1 is "Last synced at ..." or "Not synced yet".
            said = s.nextRetry.isValid()
                       ? tr("%1; the last sync, at %2, failed: %3; trying again at %4")
                             .arg(said, whenShown(s.lastAttempt), why, whenShown(s.nextRetry))
                       : tr("%1; the last sync, at %2, failed: %3")
                             .arg(said, whenShown(s.lastAttempt), why);
        }
    }
    m_text->setText(text);
    // The mark shows after a failed attempt, but not while a new run is going.
    m_mark->setVisible(s.lastFailed && !s.running);
    m_status->setToolTip(said);
    // The short name is given only when there is something to say; the full sentence goes into the
    // description.
    m_status->setAccessibleName(said.isEmpty() ? QString() : tr("Sync status"));
    m_status->setAccessibleDescription(said);
    m_text->setAccessibleName(said);
    // isHidden rather than isVisible, so the row follows the button's own state even while the
    // main window itself is not shown.
    m_status->setVisible(!text.isEmpty() && m_button && !m_button->isHidden());
}

// ShowToParent and HideToParent arrive when the button itself is shown or hidden; every event is
// passed on unchanged.
bool SyncCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Shown with the Sync button: in list mode alone.
    if (watched == m_button &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        showStatus();
    return QObject::eventFilter(watched, event);
}

bool SyncCommands::openForEditing(const QString &fileName) const
{
    // In Edit mode the EditingCommands child tells which file is being edited.
    if (m_window->mode() == Address_Contact_Manager::Mode::Edit)
        if (const auto *editing = m_window->findChild<EditingCommands *>();
            editing && editing->editedFile() == fileName)
            return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        // Only visible top-level windows count, so a closed notes or details window does not hold
        // back a sync.
        if (!w->isVisible())
            continue;
        // A notes window counts only while its text is editable; a read-only one just shows the
        // note.
        if (const auto *notes = qobject_cast<const frmNotes *>(w);
            notes && !notes->Text_Notes->isReadOnly() && notes->boundContact() == fileName)
            return true;
        // A details window counts whenever it is bound to this contact, editable or not.
        if (const auto *details = qobject_cast<const frmDetails *>(w);
            details && details->boundContact() == fileName)
            return true;
    }
    return false;
}

QWidget *SyncCommands::Sync()
{
    // An empty address book in the sync settings means no account is set up yet.
    if (readSyncSettings().addressBook.isEmpty())
        return SyncSetupOpen();
    return SyncWindowOpen();
}

SyncWindow *SyncCommands::SyncWindowOpen()
{
    return showOnce(m_syncWindow, [this] {
        auto *w = new SyncWindow(m_window->store().dataFolder(), addressBookEmblem(64));
        // The window shares the same AutoSync and can ask for the setup through setupRequested.
        w->attach(m_auto);
        connect(w, &SyncWindow::setupRequested, this, &SyncCommands::SyncSetupOpen);
        return w;
    });
}

SyncSetup *SyncCommands::SyncSetupOpen()
{
    return showOnce(m_setup, [this] {
        auto *w = new SyncSetup(addressBookEmblem(64));
        // A kept account is what the sync window shows, and opens it when it was not open.
        connect(w, &SyncSetup::saved, this, [this] {
            m_auto->settingsChanged();
            SyncWindowOpen()->showAccount();
        });
        return w;
    });
}
