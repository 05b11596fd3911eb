/*
 * Opens the Duplicates window, keeps one instance of it, and feeds it the list model's match keys
 * once the list's index is read. Merges done in the window update the main window's list at once
 * and put up the undo note through TrashCommands. undoMerge brings merged contacts back from the
 * trash and history, refreshes their entries and reports an undo that failed in whole or in part.
 */
#include "addressbook/DuplicatesCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/TrashCommands.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "duplicates/ContactMergeUndo.h"
#include "duplicates/DuplicatesWindow.h"
#include "history/ContactHistory.h"
#include "search/ContactListModel.h"
#include "trash/ContactTrash.h"

#include <QKeySequence>
#include <QShortcut>

DuplicatesCommands::DuplicatesCommands(Address_Contact_Manager *window, TrashCommands *undoNote)
    : QObject(window), m_window(window), m_undoNote(undoNote)
{
    // The shortcut belongs to the main window, so it works while that window is active.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), window),
            &QShortcut::activated, this, &DuplicatesCommands::Duplicates);
}

// If the window has already been destroyed, the QPointer is null and the delete does nothing.
DuplicatesCommands::~DuplicatesCommands()
{
    // The window shows the main window's contacts: it goes with it.
    delete m_duplicates;
}

DuplicatesWindow *DuplicatesCommands::Duplicates()
{
    // This records whether this call makes the window, since m_duplicates is set once showOnce
    // returns.
    const bool fresh = !m_duplicates;
    DuplicatesWindow *w = showOnce(m_duplicates, [this] {
        auto *made = new DuplicatesWindow(
            ContactTrash(ContactTrash::defaultFolder(), m_window->store()), addressBookEmblem(64));
        // The source returns nullopt until the index is read, so the window can tell "not ready"
        // from "no contacts".
        made->setSource([this]() -> std::optional<DuplicatesWindow::Contacts> {
            const ContactListModel *model = m_window->listModel();
            if (!model->indexReady())
                return std::nullopt;
            return model->matchKeys();
        });
        connect(made, &DuplicatesWindow::merged, this,
                [this](const QString &fileName, const QStringList &away) {
                    // The merged-away entries go before the merged contact is refreshed; it is
                    // selected only in list mode, so another mode is left as it is.
                    for (const QString &gone : away)
                        m_window->contactRemoved(gone);
                    m_window->contactWritten(fileName);
                    if (m_window->mode() == Address_Contact_Manager::Mode::List)
                        m_window->selectEntry(fileName);
                });
        connect(made, &DuplicatesWindow::mergeDone, this,
                [this](const ContactMerge::Outcome &merge) {
                    // The outcome is captured by value, so Undo still has it after the signal
                    // returns.
                    m_undoNote->offerUndo(tr("Merged into %1.").arg(merge.fileName),
                                          tr("Undo or Ctrl+Z takes the merge back"),
                                          [this, merge] { undoMerge(merge); });
                });
        return made;
    });
    if (fresh) {
        w->find();
        // Opened before the list's index is read: searched as soon as it is.
        disconnect(m_waitForIndex);
        if (!m_window->listModel()->indexReady())
            m_waitForIndex = connect(m_window->listModel(), &ContactListModel::indexReadyChanged,
                                     this, [this](bool ready) {
                                         // The signal also fires when the index stops being ready;
                                         // only ready triggers a search.
                                         if (!ready)
                                             return;
                                         disconnect(m_waitForIndex);
                                         // The window may have been closed while the index was
                                         // being read.
                                         if (m_duplicates)
                                             m_duplicates->find();
                                     });
    }
    return w;
}

void DuplicatesCommands::undoMerge(const ContactMerge::Outcome &merge)
{
    const ContactStore &store = m_window->store();
    const ContactMerge::Undone undone =
        ContactMerge::undo(ContactTrash(ContactTrash::defaultFolder(), store),
                           ContactHistory(ContactHistory::defaultFolder(), store), merge);
    // Restored files are refreshed in the list even when the undo failed partway.
    for (const QString &fileName : undone.restored)
        m_window->contactWritten(fileName);
    if (!undone.result.ok()) {
        // No restored files means nothing changed; some restored files mean the undo was only
        // partial.
        const QString text = undone.restored.isEmpty()
                                 ? tr("The merge cannot be undone: %1 Nothing was changed.")
                                 : tr("The merge was undone only in part: %1");
        MsgBox::inform(text.arg(undone.result.reason), MsgBox::Icon::Information, tr(" Undo Merge"),
                       m_window);
    }
    if (!undone.restored.isEmpty())
        m_undoNote->showRestored(merge.fileName);
}
