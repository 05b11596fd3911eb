/*
 * Runs the main window's Notes command. It checks that an entry is selected, looks the contact up
 * in the store, and either explains why it cannot be shown or binds the notes window to it. The
 * window is kept in a QPointer, so it reads as null once that window is destroyed. After binding,
 * a message over the window reports an empty note or one shown cut.
 */
#include "notes/NotesCommand.h"

#include "notes/frmNotes.h"

#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"

#include <QCoreApplication>
#include <QLocale>

// m_saved may be empty; run then connects nothing to the window.
NotesCommand::NotesCommand(std::function<void(const QString &)> saved) : m_saved(std::move(saved))
{}

void NotesCommand::run(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(
            QCoreApplication::translate("NotesCommand", "Please highlight name to view notes! "),
            MsgBox::Icon::Information,
            QCoreApplication::translate("NotesCommand", " Highlight Name"), parent);
        return;
    }
    const ContactLookup found = ContactStore().lookupWhole(entryText);
    // refused() and reason choose the message that ContactMessages builds.
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entryText, found.refused(), found.reason);
        MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, parent);
        return;
    }
    // Read from the lookup before binding, so the checks below go by the stored note.
    const QString note = found.record[ContactField::Notes];
    frmNotes *window = showOnce(m_window, [this] {
        auto *made = new frmNotes;
        // Connected only when the window is made, with the window as context.
        if (m_saved)
            QObject::connect(made, &frmNotes::notesSaved, made, m_saved);
        return made;
    });
    window->bind(entryText, found);
    // Shown over the open window: the user can press Edit and write a first note.
    if (note.isEmpty())
        MsgBox::inform(QCoreApplication::translate("NotesCommand", "No notes for this contact! "),
                       MsgBox::Icon::Information,
                       QCoreApplication::translate("NotesCommand", " No Notes"), window);
    else if (window->noteIsCut())
        MsgBox::inform(
            QCoreApplication::translate(
                "NotesCommand", "The notes of %1 hold %2 characters, more than this window "
                                "shows (%3): they are shown cut and cannot be edited here. ")
                .arg(ContactFileName::trimBlanks(entryText), QLocale().toString(note.size()),
                     QLocale().toString(kMaxShownFieldChars)),
            MsgBox::Icon::Information,
            QCoreApplication::translate("NotesCommand", " Notes Too Long"), window);
}

frmNotes *NotesCommand::window() const
{
    return m_window;
}
