#pragma once

#include "addressbook/Address_Contact_Manager.h"

#include <QObject>

class EditingCommands;
class QAbstractItemView;
class QModelIndex;
class QShortcut;

// The main window's keys: Enter or a double-click on a list entry views it, Delete on the list
// deletes the selected contact (asking first), Ctrl+N starts a new contact and Escape goes back
// from a contact to the list. Each works only in the mode its command belongs to; none reaches
// the window while a message box is up, since the box is then the active window.
class KeyboardCommands : public QObject {
    Q_OBJECT

public:
    // The window's controls the keys work on: the list, and the buttons whose state says whether
    // Delete and New may run.
    struct Controls {
        QAbstractItemView *list;
        const QWidget *remove;
        const QWidget *create;
    };

    KeyboardCommands(Address_Contact_Manager *window, EditingCommands *editing,
                     const Controls &controls);

private:
    void viewEntry(const QModelIndex &index);
    // Escape is left to the list mode's own boxes: it is on only while a contact is shown.
    void modeChanged(Address_Contact_Manager::Mode mode);

    Address_Contact_Manager *m_window;
    EditingCommands *m_editing;
    Controls m_controls;
    QShortcut *m_escape = nullptr;
};
