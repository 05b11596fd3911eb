#pragma once

#include <QObject>
#include <QString>

class Address_Contact_Manager;
class EditingCommands;

// Edits in the field boxes that are not stored yet, and the question that keeps them from being
// lost: going back to the list, Escape and closing the window all ask it first.
class UnsavedEdits : public QObject {
    Q_OBJECT

public:
    UnsavedEdits(Address_Contact_Manager *window, EditingCommands *editing);

    // In edit mode: a box differs from what Edit loaded; in new contact mode: a box holds text.
    bool changed() const;
    // The contact as the question names it: its list entry, or for a new one the typed name.
    QString contactName() const;
    // Asks "Save changes to <name>?" when the boxes hold unsaved edits. True when the caller may
    // go on: nothing was changed, the user discarded the edits, or they were saved (Save or Add,
    // which also bring the window back to the list). False for Cancel and for a save that failed
    // or was refused: the boxes then stay as they are.
    bool settle();

private:
    Address_Contact_Manager *m_window;
    EditingCommands *m_editing;
};
