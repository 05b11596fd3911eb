/*
 * Follows the contact files on disk and reacts when another program adds, changes or removes them.
 * start makes one LiveList, whose contactsChanged signal brings the written and removed file
 * lists. Those lists are passed first to any visible Notes or Details window bound to a touched
 * file, then handled by the main window's mode: view mode shows the contact afresh or goes back to
 * the list, and edit mode raises the bar through flag. The bar's buttons hand the choice to
 * EditingCommands, and m_gone, set by flag, decides which choice each button makes. A mode change
 * hides the bar and resets m_viewed.
 */
#include "addressbook/DiskChangeCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "controls/XPButton.h"
#include "details/frmDetails.h"
#include "notes/frmNotes.h"
#include "storage/ContactFileName.h"
#include "watch/LiveList.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>

using Mode = Address_Contact_Manager::Mode;

DiskChangeCommands::DiskChangeCommands(Address_Contact_Manager *window, EditingCommands *editing,
                                       Controls controls)
    : QObject(window), m_window(window), m_editing(editing), m_controls(controls)
{
    // Each mode change hides any bar and records which contact view mode shows.
    connect(window, &Address_Contact_Manager::modeChanged, this, &DiskChangeCommands::modeChanged);
    connect(m_controls.reload, &XPButton::Click, this, &DiskChangeCommands::reload);
    connect(m_controls.keepMine, &XPButton::Click, this, &DiskChangeCommands::keepMine);
    connect(m_controls.keepBoth, &XPButton::Click, this, &DiskChangeCommands::keepBoth);
}

void DiskChangeCommands::start()
{
    // Calling start again keeps the one LiveList rather than following the folder twice.
    if (m_live)
        return;
    m_live = new LiveList(m_window->listModel(), m_window->store().dataFolder(), m_window);
    connect(m_live, &LiveList::contactsChanged, this, &DiskChangeCommands::contactsChanged);
}

void DiskChangeCommands::modeChanged()
{
    // A bar belongs to the contact it was raised over.
    hideBar();
    // Outside view mode m_viewed is empty, so a later change in view mode is measured only against
    // the contact that mode was entered with.
    m_viewed = m_window->mode() == Mode::View ? m_window->entryText() : QString();
}

void DiskChangeCommands::tellOpenWindows(const QStringList &written,
                                         const QStringList &removed) const
{
    // A window bound to no file never counts as touched, even if a list holds an empty name.
    const auto touched = [&](const QString &file) {
        return !file.isEmpty() && (written.contains(file) || removed.contains(file));
    };
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        // The window gets lookupWhole's result, which is not found when its file was removed, so
        // it handles both a change and a removal.
        if (auto *notes = qobject_cast<frmNotes *>(w); notes && touched(notes->boundFile()))
            notes->changedOnDisk(m_window->store().lookupWhole(notes->boundFile()));
        else if (auto *details = qobject_cast<frmDetails *>(w);
                 details && touched(details->boundFile()))
            details->changedOnDisk(m_window->store().lookupWhole(details->boundFile()));
    }
}

void DiskChangeCommands::contactsChanged(const QStringList &written, const QStringList &removed)
{
    tellOpenWindows(written, removed);
    switch (m_window->mode()) {
    case Mode::View: {
        if (m_viewed.isEmpty())
            return;
        // A name in both lists is treated as removed.
        if (removed.contains(m_viewed)) {
            m_window->backToList();
            return;
        }
        if (!written.contains(m_viewed))
            return;
        const ContactLookup now = m_window->store().lookup(m_viewed);
        // If the file cannot be read now, the contact stays shown as it was.
        if (now.found())
            m_window->showContact(now.record); // as it is now; the mode stays
        return;
    }
    case Mode::Edit: {
        const QString &edited = m_editing->editedFile();
        // A removed file is flagged as gone at once, without reading the folder.
        if (removed.contains(edited)) {
            flag(true);
            return;
        }
        if (!written.contains(edited))
            return;
        const ContactLookup now = m_window->store().lookupWhole(edited);
        // Its notes or kept card lines alone changed: Save keeps those, nothing to tell.
        if (now.found() && !m_editing->mainFieldsDifferFrom(now))
            return;
        // Written but no longer found counts as gone. For example, a changed phone number in the
        // main fields gives flag(false).
        flag(!now.found());
        return;
    }
    case Mode::List:
    // List and New modes have no open file to follow, and open windows were already told.
    case Mode::New:
        return;
    }
}

void DiskChangeCommands::flag(bool gone)
{
    m_gone = gone;
    const QString name = ContactFileName::trimBlanks(m_editing->editedFile());
    // Short enough for one line beside the buttons, whatever the name (the boxes show it); the
    // whole sentence for screen readers and the tooltip.
    m_controls.text->setText(gone ? tr("Removed by another program.")
                                  : tr("Changed by another program."));
    const QString said = gone ? tr("%1 was removed or renamed by another program.").arg(name)
                              : tr("%1 was changed by another program.").arg(name);
    m_controls.text->setAccessibleName(said);
    m_controls.text->setToolTip(said);
    m_controls.reload->setCaption(gone ? tr("&Discard") : tr("&Reload"));
    m_controls.reload->setToolTip(gone ? tr(" Drop your changes and go back to the "
                                            "list ")
                                       : tr(" Show the contact as it is now, "
                                            "dropping your changes "));
    // Keep Both is offered only for a changed file, not for a removed one.
    m_controls.keepBoth->setVisible(!gone);
    m_controls.bar->show();
    // Raising it keeps the bar above the boxes it lies over.
    m_controls.bar->raise();
    // Heard at once, without taking the focus from the box being typed in.
    QAccessibleEvent alert(m_controls.text, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void DiskChangeCommands::hideBar()
{
    if (!m_controls.bar->isVisible())
        return;
    // Focus is checked before hiding, because hiding the bar moves the focus away.
    const bool hadFocus = m_controls.bar->isAncestorOf(QApplication::focusWidget());
    m_controls.bar->hide();
    // Only when the focus was in the bar is edit mode set again, to put the caret back.
    if (hadFocus && m_window->mode() == Mode::Edit)
        m_window->setMode(Mode::Edit); // the caret back in the name box
}

void DiskChangeCommands::reload()
{
    // For a gone file the button is Discard: the edits are dropped and the window returns to the
    // list.
    if (m_gone) {
        hideBar();
        m_window->backToList();
        return;
    }
    // The file is read again; if it vanished after the bar was raised, the bar comes back in its
    // gone form.
    const ContactLookup now = m_window->store().lookupWhole(m_editing->editedFile());
    hideBar();
    if (now.found())
        m_editing->reloadEdited(now);
    else
        flag(true);
}

void DiskChangeCommands::keepMine()
{
    // An empty lookup for a gone file makes Save write the contact anew; otherwise the file as it
    // is now becomes the one Save checks against.
    m_editing->keepMine(m_gone ? ContactLookup{}
                               : m_window->store().lookupWhole(m_editing->editedFile()));
    hideBar();
}

void DiskChangeCommands::keepBoth()
{
    // When keepBoth fails it has already shown why, and the bar stays up so the user can choose
    // again.
    if (m_editing->keepBoth())
        hideBar();
}
