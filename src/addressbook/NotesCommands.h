#pragma once

#include "notes/NotesCommand.h"

#include <QObject>

class Address_Contact_Manager;

// Notes: the selected contact's note in the notes window.
class NotesCommands : public QObject {
    Q_OBJECT

public:
    explicit NotesCommands(Address_Contact_Manager *window);

    void Notes();

private:
    Address_Contact_Manager *m_window;
    NotesCommand m_notes;
};
