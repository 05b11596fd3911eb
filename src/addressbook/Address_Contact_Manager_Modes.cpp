// The main window's four modes: what each shows, enables and focuses, and the ways into them.
#include "addressbook/Address_Contact_Manager.h"

#include "addressbook/ContactForm.h"
#include "addressbook/UnsavedEdits.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "search/ContactListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

using Mode = Address_Contact_Manager::Mode;

enum class Form { Hidden, ReadOnly, Editable };
enum class Focus { List, Contacts, Name };

struct ModeRow {
    Mode mode;
    bool list;            // the list and the search controls over it
    bool sideSet;         // the buttons and pictures at the right
    Form form;            // hidden, it is emptied too
    bool contacts;        // the Contacts button enabled
    bool contactCommands; // View, Print, Edit and Delete enabled; View, Edit and Delete need an
                          // entry
    bool newContact;      // the New button enabled
    bool add;             // the Add button shown
    bool save;            // the Save button shown, in Add's place
    bool details;         // the Details button shown
    Focus focus;          // in list mode the list, or New when there is no contact
};

// Add is enabled by the first change of the name box and stays so; the boxes keep in list mode
// whether they were last shown or edited. Neither is the table's to set.
constexpr ModeRow kModes[] = {
    {.mode = Mode::List,
     .list = true,
     .sideSet = true,
     .form = Form::Hidden,
     .contacts = false,
     .contactCommands = true,
     .newContact = true,
     .add = false,
     .save = false,
     .details = false,
     .focus = Focus::List},
    {.mode = Mode::View,
     .list = false,
     .sideSet = false,
     .form = Form::ReadOnly,
     .contacts = true,
     .contactCommands = false,
     .newContact = false,
     .add = false,
     .save = false,
     .details = true,
     .focus = Focus::Contacts},
    {.mode = Mode::Edit,
     .list = false,
     .sideSet = false,
     .form = Form::Editable,
     .contacts = true,
     .contactCommands = false,
     .newContact = false,
     .add = false,
     .save = true,
     .details = true,
     .focus = Focus::Name},
    {.mode = Mode::New,
     .list = false,
     .sideSet = false,
     .form = Form::Editable,
     .contacts = true,
     .contactCommands = false,
     .newContact = false,
     .add = true,
     .save = false,
     .details = true,
     .focus = Focus::Name},
};

const ModeRow &rowOf(Mode mode)
{
    return kModes[static_cast<std::size_t>(mode)];
}

} // namespace

void Address_Contact_Manager::setMode(Mode mode)
{
    const ModeRow &row = rowOf(mode);
    Q_ASSERT(row.mode == mode);
    const bool changed = mode != m_mode;
    m_mode = mode;

    for (QWidget *w : std::initializer_list<QWidget *>{
             XPButton_Phone, XPButton_Mobile, XPButton_Email, XPButton_Web_Site, XPButton_Notes,
             XPButton_Back_Rest, XPButton_Import_Export, XPButton_Sync, XPButton_Birthdays,
             XPButton_Settings, XPButton_Print_All_Contacts, Image5, Image6, Image8, XPButton_Trash,
             XPButton_History, XPButton_Duplicates})
        w->setVisible(row.sideSet);
    XPButton_Contacts->setEnabled(row.contacts);
    for (XPButton *b :
         {XPButton_View, XPButton_Print, XPButton_Edit, XPButton_Delete, XPButton_History})
        b->setEnabled(row.contactCommands);
    XPButton_New->setEnabled(row.newContact);
    XPButton_Add->setVisible(row.add);
    if (row.save)
        XPButton_Save->setGeometry(XPButton_Add->geometry());
    XPButton_Save->setVisible(row.save);
    XPButton_Details->setVisible(row.details);
    setListShown(row.list);

    switch (row.form) {
    case Form::Hidden:
        m_form->hide();
        m_form->clear();
        break;
    case Form::ReadOnly:
    case Form::Editable:
        m_form->show();
        m_form->setEditable(row.form == Form::Editable);
        break;
    }

    // Nothing listed, nothing to view, edit or delete.
    const bool noContact = row.list && m_model->totalCount() == 0;
    if (noContact) {
        for (XPButton *b : {XPButton_Delete, XPButton_Edit, XPButton_View})
            b->setEnabled(false);
    }
    switch (row.focus) {
    case Focus::List:
        // Back on the list, at the contact that was current.
        if (noContact)
            XPButton_New->setFocus();
        else
            List1->setFocus();
        break;
    case Focus::Contacts:
        // The buttons that had the focus are disabled now; Qt would pass it on down to Exit.
        XPButton_Contacts->setFocus();
        break;
    case Focus::Name:
        // The user types the name next, so the caret waits there.
        m_form->focusName();
        break;
    }
    if (changed)
        emit modeChanged(mode);
}

void Address_Contact_Manager::showContact(const ContactRecord &record)
{
    m_form->fill(record);
    setMode(Mode::View);
}

void Address_Contact_Manager::startEdit(const ContactRecord &record)
{
    m_form->fill(record);
    setMode(Mode::Edit);
}

void Address_Contact_Manager::startNew()
{
    setMode(Mode::New);
}

void Address_Contact_Manager::backToList()
{
    setMode(Mode::List);
}

void Address_Contact_Manager::leaveContact()
{
    if (mode() == Mode::List)
        return;
    if (settleUnsavedEdits() && mode() != Mode::List)
        backToList();
}

bool Address_Contact_Manager::settleUnsavedEdits()
{
    return m_unsaved->settle();
}

void Address_Contact_Manager::listClicked()
{
    // The list can change under a contact's boxes (another program's change): its commands are
    // the list's alone.
    if (m_mode != Mode::List)
        return;
    for (XPButton *b : {XPButton_Delete, XPButton_Edit, XPButton_View, XPButton_Print,
                        XPButton_History, XPButton_Print_All_Contacts})
        b->setEnabled(true);
}

void Address_Contact_Manager::setListShown(bool shown)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{List1, Search_Label, Text_Search, Search_Count,
                                          Check_Surname, Group_Label, Combo_Group, XPButton_Group})
        w->setVisible(shown);
    Search_Hint->setVisible(shown && !m_model->indexReady());
}

ContactRecord Address_Contact_Manager::boxesRecord() const
{
    return m_form->record();
}

QString Address_Contact_Manager::boxText(ContactField field) const
{
    return m_form->text(field);
}

bool Address_Contact_Manager::boxesEmpty() const
{
    return m_form->isEmpty();
}

bool Address_Contact_Manager::isShownCut(ContactField field) const
{
    return m_form->isShownCut(field);
}

bool Address_Contact_Manager::anyShownCut() const
{
    return m_form->anyShownCut();
}

void Address_Contact_Manager::trimNameBoxes()
{
    m_form->trimNames();
}

void Address_Contact_Manager::fillBoxes(const ContactRecord &record)
{
    m_form->fill(record);
}
