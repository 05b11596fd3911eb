/*
 * Decides by the window's mode whether the boxes hold edits not yet stored. settle() asks the user
 * about them before the caller goes on, and saves through EditingCommands when asked to.
 */
#include "addressbook/UnsavedEdits.h"

#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "controls/MsgBox.h"
#include "storage/ContactFileName.h"

UnsavedEdits::UnsavedEdits(Address_Contact_Manager *window, EditingCommands *editing)
    : QObject(window), m_window(window), m_editing(editing)
{}

bool UnsavedEdits::changed() const
{
    using Mode = Address_Contact_Manager::Mode;
    switch (m_window->mode()) {
    case Mode::Edit:
        // Compares the whole record in the boxes with the one Edit loaded, so a change that was
        // typed and then undone counts as unchanged.
        return m_window->boxesRecord() != m_editing->loadedRecord();
    case Mode::New:
        return !m_window->boxesEmpty();
    case Mode::List:
    case Mode::View:
        break;
    }
    return false;
}

QString UnsavedEdits::contactName() const
{
    if (m_window->mode() == Address_Contact_Manager::Mode::Edit)
        return m_window->entryText();
    const QString typed = ContactFileName::trimBlanks(m_window->boxText(ContactField::Name) + u' ' +
                                                      m_window->boxText(ContactField::Surname));
    // When both name boxes are blank, the joined text trims to nothing and the question names "the
    // new contact".
    return typed.isEmpty() ? tr("the new contact") : typed;
}

bool UnsavedEdits::settle()
{
    if (!changed())
        return true;
    const bool adding = m_window->mode() == Address_Contact_Manager::Mode::New;
    switch (MsgBox::askToSave(tr("Save changes to %1?").arg(contactName()), tr(" Unsaved Changes"),
                              m_window)) {
    case MsgBox::Answer::Save:
        return adding ? m_editing->Add() : m_editing->Save();
    case MsgBox::Answer::Discard:
        return true;
    // Cancel, or any other answer, keeps the edits where they are.
    default:
        return false;
    }
}
