#pragma once

#include "storage/ContactStore.h"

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
    // Add and Save: whether the contact was written (the window is back in list mode then); for
    // Save also when the user dropped the edits of a contact another program removed meanwhile.
    bool Add();
    bool Save();
    void Delete();

signals:
    // Delete moved the contact's file into the trash, as this entry.
    void deleted(const QString &fileName, const QString &trashId);

public:
    // The main fields as Edit loaded them into the boxes.
    const ContactRecord &loadedRecord() const { return m_loaded; }
    // Another program's change to the contact open in Edit, told while it is open: the file Edit
    // opened (while the window is in edit mode), and whether the file as it is now differs in a
    // main field from what Edit read (a change of its notes or kept card lines alone is taken in by
    // Save without asking).
    const QString &editedFile() const { return m_editedFile; }
    bool mainFieldsDifferFrom(const ContactLookup &now) const;
    // Reload: the contact as it is now in the boxes, the edits dropped.
    void reloadEdited(const ContactLookup &now) { loadForEdit(now); }
    // Keep Mine: the edits stay; Save then writes them over the file as it is now without asking
    // again, or makes a removed contact again whole.
    void keepMine(const ContactLookup &now);
    // Keep Both: the edits are saved now as a contact of their own ("Name Surname (2)", with
    // everything the contact held as Edit read it but its UID), the other program's version
    // stays; the window goes back to the list with the new one selected. False when not written
    // (the user was told why).
    bool keepBoth();

private:
    // What became of the edits Save tried to write.
    enum class Outcome {
        Written,
        Kept,    // not written: the edits stay in the boxes (or the user had them reloaded)
        Dropped, // the contact is gone and the user dropped the edits
    };

    // Save of a contact whose name or surname was changed: the file gets the new name.
    bool saveRenamed();
    // Writes the boxes into the file "to" (the file Edit opened, or its new name) only while the
    // file Edit opened is still as it was read. When another program changed or removed it
    // meanwhile, asks what to do: write over it, show it as it is now, or make it again.
    Outcome writeEdits(const QString &to, const ContactRecord &record, const QString &entry,
                       const QString &title);
    // Shows the contact in the boxes for editing and remembers it as read.
    void loadForEdit(const ContactLookup &found);
    // The file the typed name gives, after the checks Add and a rename share (blanks around the
    // name go first); empty, after saying why, when the name cannot name a contact file or
    // another contact than self (empty for a new one) has it. Messages carry titleFormat with the
    // trimmed name for %1.
    QString usableFileName(const QString &titleFormat, const QString &self);

    Address_Contact_Manager *m_window;
    // The contact file Edit opened, which Save writes back, as it was read: its digest tells
    // whether another program changed it since.
    QString m_editedFile;
    ContactRecord m_loaded;
    QByteArray m_editedDigest;
    ContactFile m_editedWhole;
    bool m_remakeOnSave = false; // Keep Mine for a contact removed meanwhile
};
