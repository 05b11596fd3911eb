#pragma once

#include <QObject>

class Address_Contact_Manager;
class EditingCommands;
class QModelIndex;
class QShortcut;

// The main window's keys: Enter or a double-click on a list entry views it, Delete on the list
// deletes the selected contact (asking first), Ctrl+N starts a new contact and Escape goes back
// from a contact to the list. Each works only in the mode its command belongs to; none reaches
// the window while a message box is up, since the box is then the active window.
class KeyboardCommands : public QObject {
    Q_OBJECT

public:
    KeyboardCommands(Address_Contact_Manager *window, EditingCommands *editing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void viewEntry(const QModelIndex &index);
    // Escape is left to the list mode's own boxes: it is on only while a contact is shown.
    void updateEscape();

    Address_Contact_Manager *m_window;
    EditingCommands *m_editing;
    QShortcut *m_escape = nullptr;
};
