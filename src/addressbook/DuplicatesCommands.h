#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class DuplicatesWindow;

// The Duplicates button (list mode) and Ctrl+Shift+D: the Duplicates window, searching the
// list's index once it is read; a merge there shows in the list at once.
class DuplicatesCommands : public QObject {
    Q_OBJECT

public:
    explicit DuplicatesCommands(Address_Contact_Manager *window);
    ~DuplicatesCommands() override;

    DuplicatesWindow *Duplicates();

private:
    Address_Contact_Manager *m_window;
    QPointer<DuplicatesWindow> m_duplicates;
    QMetaObject::Connection m_waitForIndex;
};
