#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class DuplicatesWindow;
class TrashCommands;
namespace ContactMerge {
struct Outcome;
}

// The Duplicates button (list mode) and Ctrl+Shift+D: the Duplicates window, searching the
// list's index once it is read; a merge there shows in the list at once, with the note whose
// Undo (or Ctrl+Z) takes it back while the files are as it left them.
class DuplicatesCommands : public QObject {
    Q_OBJECT

public:
    DuplicatesCommands(Address_Contact_Manager *window, TrashCommands *undoNote);
    ~DuplicatesCommands() override;

    DuplicatesWindow *Duplicates();

private:
    void undoMerge(const ContactMerge::Outcome &merge);

    Address_Contact_Manager *m_window;
    TrashCommands *m_undoNote;
    QPointer<DuplicatesWindow> m_duplicates;
    QMetaObject::Connection m_waitForIndex;
};
