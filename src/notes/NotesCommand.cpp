#include "notes/NotesCommand.h"

#include "notes/frmNotes.h"

#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"

void NotesCommand::run(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(QStringLiteral("Please highlight name to view notes! "),
                       MsgBox::Icon::Information, QStringLiteral(" Highlight Name"), parent);
        return;
    }
    const ContactLookup found = ContactStore().lookup(entryText);
    if (!found.found()) {
        MsgBox::inform(found.problemText(entryText), MsgBox::Icon::Information,
                       found.problemTitle(), parent);
        return;
    }
    const QString note = found.record[ContactField::Notes];
    frmNotes *window = showOnce(m_window, [] { return new frmNotes; });
    window->bind(entryText, note);
    // Shown over the open window: the user can press Edit and write a first note.
    if (note.isEmpty())
        MsgBox::inform(QStringLiteral("No notes for this contact! "), MsgBox::Icon::Information,
                       QStringLiteral(" No Notes"), window);
}

frmNotes *NotesCommand::window() const
{
    return m_window;
}
