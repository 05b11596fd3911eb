/*
 * Opens the History window of the contact selected in the main window, from the History button or
 * Ctrl+H, after saying so when no entry is selected. One window is tracked through a guarded
 * pointer and marked with its contact's file name, which the next request compares against. A
 * version restored there reaches the main window as a contact written.
 */
#include "addressbook/HistoryCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "history/ContactHistory.h"
#include "history/HistoryWindow.h"

#include <QKeySequence>
#include <QShortcut>

HistoryCommands::HistoryCommands(Address_Contact_Manager *window, XPButton *button)
    : QObject(window), m_window(window)
{
    connect(button, &XPButton::Click, this, &HistoryCommands::History);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), window), &QShortcut::activated, this,
            &HistoryCommands::History);
}

HistoryWindow *HistoryCommands::History()
{
    const QString entry = m_window->entryText();
    if (entry.isEmpty()) {
        MsgBox::inform(tr("Please highlight a name to see its earlier versions."),
                       MsgBox::Icon::Information, tr(" Highlight Name"), m_window);
        return nullptr;
    }
    const QString fileName = m_window->store().fileOf(entry);
    // One window, of the contact asked for: another contact's closes first.
    if (m_historyWindow && m_historyWindow->property("fileName").toString() != fileName)
        m_historyWindow->close();
    return showOnce(m_historyWindow, [this, fileName] {
        auto *w =
            new HistoryWindow(ContactHistory(ContactHistory::defaultFolder(), m_window->store()),
                              fileName, addressBookEmblem(64));
        // Read back by the next call to tell whether the open window already belongs to the
        // contact asked for.
        w->setProperty("fileName", fileName);
        // The restore is then shown in the list as any other write would be.
        connect(w, &HistoryWindow::restored, m_window, &Address_Contact_Manager::contactWritten);
        return w;
    });
}
