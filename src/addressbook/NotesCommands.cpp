/*
 * Connects the main window's Notes button to a NotesCommand, which runs on the main window's entry
 * text at each click.
 */
#include "addressbook/NotesCommands.h"

#include "addressbook/Address_Contact_Manager.h"

#include "controls/XPButton.h"

NotesCommands::NotesCommands(Address_Contact_Manager *window) : QObject(window), m_window(window)
{
    connect(window->XPButton_Notes, &XPButton::Click, this, &NotesCommands::Notes);
}

void NotesCommands::Notes()
{
    m_notes.run(m_window->entryText(), m_window);
}
