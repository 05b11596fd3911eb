/*
 * Turns each delete reported by the editing commands into a timed note with an Undo button, and
 * opens a single Trash window from the Trash button or Ctrl+T. The note's state is m_undo (what
 * Undo runs), m_undoId (the trash entry it would restore), the single-shot timer and the Ctrl+Z
 * shortcut. offerUndo sets all of them and hideNote clears all of them, so the note and its
 * shortcut are on or off together. Restores from the note and from the Trash window both end in
 * showRestored.
 */
#include "addressbook/TrashCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "trash/ContactTrash.h"
#include "trash/TrashQuestions.h"
#include "trash/TrashWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QShortcut>

namespace {

// A fresh ContactTrash over the default trash folder and the window's current store, built at each
// use rather than kept.
ContactTrash trashOf(Address_Contact_Manager *window)
{
    return ContactTrash(ContactTrash::defaultFolder(), window->store());
}

} // namespace

TrashCommands::TrashCommands(Address_Contact_Manager *window, EditingCommands *editing,
                             const Controls &controls)
    : QObject(window), m_window(window), m_controls(controls)
{
    connect(editing, &EditingCommands::deleted, this, &TrashCommands::showNote);
    connect(controls.undo, &XPButton::Click, this, &TrashCommands::Undo);
    connect(controls.trash, &XPButton::Click, this, &TrashCommands::Trash);
    // Ctrl+T opens the trash from any mode, as Ctrl+B the birthdays.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), window), &QShortcut::activated, this,
            &TrashCommands::Trash);
    // Kept as a member so offerUndo and hideNote can switch it: Ctrl+Z reaches Undo only while a
    // note is showing.
    m_undoKey = new QShortcut(QKeySequence::Undo, window);
    m_undoKey->setEnabled(false);
    connect(m_undoKey, &QShortcut::activated, this, &TrashCommands::Undo);

    m_noteTimer.setSingleShot(true);
    m_noteTimer.setInterval(kNoteMilliseconds);
    // While the mouse is over the note or the focus is inside it, the timer starts again for a
    // full interval, so the note lingers in steps of kNoteMilliseconds.
    connect(&m_noteTimer, &QTimer::timeout, this, [this] {
        // Not while the user is reaching for it.
        const QWidget *focus = QApplication::focusWidget();
        if (m_controls.note->underMouse() || (focus && m_controls.note->isAncestorOf(focus)))
            m_noteTimer.start();
        else
            hideNote();
    });
    // The next action ends it: another mode, or another list.
    connect(window, &Address_Contact_Manager::modeChanged, this, &TrashCommands::hideNote);
}

// The Trash window is made without a parent, so nothing else deletes it; the QPointer is null if
// it is already gone, and deleting null does nothing.
TrashCommands::~TrashCommands()
{
    // The window lists the main window's data folder: it goes with it.
    delete m_trashWindow;
}

void TrashCommands::showNote(const QString &entry, const QString &trashId)
{
    // The note names the file the trash recorded for that id; when that name is empty, the list
    // entry text sent with the signal is used instead.
    const ContactTrash::Entry trashed = trashOf(m_window).entry(trashId);
    const QString text =
        TrashQuestions::deletedText(trashed.fileName.isEmpty() ? entry : trashed.fileName);
    offerUndo(text, tr("Undo or Ctrl+Z brings the contact back"), [this, trashId] {
        const QString fileName = TrashQuestions::restore(trashOf(m_window), trashId, m_window);
        if (!fileName.isEmpty())
            showRestored(fileName);
    });
    // Set after offerUndo, because offerUndo clears m_undoId first; in the other order the id
    // would be lost.
    m_undoId = trashId;
}

void TrashCommands::offerUndo(const QString &text, const QString &hint, std::function<void()> undo)
{
    m_undoId.clear();
    m_undo = std::move(undo);
    // A long name is cut with an ellipsis; the tooltip and screen readers have it whole.
    m_controls.noteText->setText(m_controls.noteText->fontMetrics().elidedText(
        text, Qt::ElideMiddle, m_controls.noteText->width()));
    m_controls.noteText->setToolTip(text);
    //: The note's name for screen readers: the note, then its button.
    m_controls.note->setAccessibleName(tr("%1 Undo").arg(text));
    m_controls.note->setAccessibleDescription(hint);
    m_controls.undo->setAccessibleDescription(text);
    m_controls.note->show();
    m_controls.note->raise();
    m_undoKey->setEnabled(true);
    m_noteTimer.start();
    // An open Trash window reloads so the entry just trashed shows in it.
    if (m_trashWindow)
        m_trashWindow->reload();
    // Heard at once, without taking the focus from the list.
    QAccessibleEvent alert(m_controls.note, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TrashCommands::hideNote()
{
    m_noteTimer.stop();
    m_undoId.clear();
    m_undo = nullptr;
    m_undoKey->setEnabled(false);
    // Checked before hiding, because hiding moves the focus out of the note; the focus goes back
    // to the list only in list mode.
    const bool hadFocus = m_controls.note->isAncestorOf(QApplication::focusWidget());
    m_controls.note->hide();
    if (hadFocus && m_window->mode() == Address_Contact_Manager::Mode::List)
        m_window->findChild<QWidget *>(QStringLiteral("List1"))->setFocus();
}

void TrashCommands::Undo()
{
    // Copied first because hideNote clears m_undo, which would leave nothing to call afterwards.
    // Outside list mode the note stays and nothing runs.
    const std::function<void()> undo = m_undo;
    if (!undo || m_window->mode() != Address_Contact_Manager::Mode::List)
        return;
    hideNote();
    undo();
}

TrashWindow *TrashCommands::Trash()
{
    return showOnce(m_trashWindow, [this] {
        auto *w = new TrashWindow(trashOf(m_window), addressBookEmblem(64));
        connect(w, &TrashWindow::restored, this, &TrashCommands::showRestored);
        return w;
    });
}

void TrashCommands::showRestored(const QString &fileName)
{
    Address_Contact_Manager &w = *m_window;
    w.contactWritten(fileName);
    if (w.mode() != Address_Contact_Manager::Mode::List)
        return;
    // When the entry cannot be selected, for instance because a search hides it, the search is
    // cleared and the selection is tried once more.
    if (!w.selectEntry(fileName)) {
        w.clearSearch();
        w.selectEntry(fileName);
    }
}
