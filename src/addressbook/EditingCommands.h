#pragma once

#include <QObject>
#include <QString>

class Address_Contact_Manager;

// View, Edit, New, Add, Save and Delete, and the name box's change: the only commands besides the
// notes window that create, rewrite and remove contact files.
class EditingCommands : public QObject {
    Q_OBJECT

public:
    explicit EditingCommands(Address_Contact_Manager *window);

    void View();
    void Edit();
    void New();
    void Add();
    void Save();
    void Delete();

private:
    // Whether the selected entry's contact file is there and readable; if not, says so.
    bool contactIsThere();
    // Shows the boxes editable with the web address beside its "http://" label.
    void showEditableFields();

    Address_Contact_Manager *m_window;
    // The contact file Edit opened, which Save writes back.
    QString m_editedFile;
};
