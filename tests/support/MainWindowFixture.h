#pragma once

#include "addressbook/Address_Contact_Manager.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/Control.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStringList>

// The main window's boxes of the main fields, in the order of ContactField (Name to WebSite).
QList<QLineEdit *> fieldBoxes(const QWidget &window);

// A program folder holding the given contacts ("Given Surname": the given name up to the first
// blank), and the main window opened on it, with every message box recorded.
class MainWindowFixture {
public:
    explicit MainWindowFixture(const QStringList &contacts = {});
    ~MainWindowFixture();

    // Writes a contact file as the program writes it, with the given name and surname.
    void writeContact(const QString &fileName, const QString &given, const QString &surname,
                      const QByteArray &extra = {}) const;
    // Opens the window (again); the data folder is read now.
    Address_Contact_Manager *open();

    // Clicks the list entry of that file, as the user would.
    void select(const QString &entry) const;
    void selectEntry(const QString &entry) const { select(entry); }
    // A click of the left mouse button in the middle of the button.
    static void click(XPButton *button);
    // The file names behind the entries shown, top to bottom.
    QStringList entries() const;
    // The texts the entries show ("Surname, Name" in surname order).
    QStringList shownTexts() const;
    // Lists an entry whose file is not there (gone since the list was read).
    void listWithoutFile(const QString &entry) const;
    // Waits until the index of every field is built.
    bool waitForIndex() const;

    TempAppFolder folder;
    MessageBoxRecorder boxes;
    QPointer<Address_Contact_Manager> window;
};
