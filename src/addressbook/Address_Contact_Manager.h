#pragma once

#include "controls/BorderlessWindow.h"
#include "search/ContactOrder.h"
#include "storage/ContactRecord.h"
#include "storage/ContactStore.h"

class ContactForm;
class ContactListModel;
class DetailsCommands;
class DiskChangeCommands;
class EditingCommands;
class ImageControl;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class ShapeControl;
class UnsavedEdits;
class XPButton;

// The address book: the sorted list of contacts and, in its place, the fields of one contact.
// It is in one of four modes (list, contact view, contact edit, new contact); one table says what
// each mode shows, enables and focuses (Address_Contact_Manager_Modes.cpp). Each family of
// commands (editing, printing, the windows it opens, the search box) lives in a class of its own
// and works through the methods below; the controls are the window's own.
// The list shows a ContactListModel: commands change the list through the methods below, which
// keep the model, its index and the selection in step.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class Address_Contact_Manager : public BorderlessWindow {
    Q_OBJECT

public:
    enum class Mode { List, View, Edit, New };
    Q_ENUM(Mode)

    explicit Address_Contact_Manager(QWidget *parent = nullptr);

    // The file name behind the selected list entry; empty when none is selected.
    QString entryText() const;
    ContactStore &store() { return m_store; }
    ContactListModel *listModel() const { return m_model; }

    // The entries shown (all contacts, or the matches of the search).
    int entryCount() const;
    // Selects the entry of that file, as a click on it would; false when it is not shown.
    bool selectEntry(const QString &fileName);
    // Selects the entry in that row of the list, as a click on it would.
    void selectRow(int row);
    // No entry selected.
    void clearSelection();
    // A contact file was written (Add, Save, Notes, import) or removed (Delete): the list and the
    // search index follow; the selected contact stays selected while it is shown.
    void contactWritten(const QString &fileName);
    void contactRemoved(const QString &fileName);
    // The order of the list, as chosen here or in the settings window; the selection stays.
    void setListOrder(ContactOrder order);
    // The order Settings.ini holds, shown (at start-up and after the settings window's OK).
    void readListOrder();
    // Shows only the contacts matching text; the selection stays while its contact is shown.
    void setListQuery(const QString &text);
    // Empties the search box: every contact is listed again.
    void clearSearch();
    // The groups the contacts are in, as the list's index knows them, in the list's order (for a
    // choice of groups elsewhere).
    QStringList existingGroups() const;
    // Reads the list again from the data folder, as after a restore; the mode stays as it is and
    // the selected contact stays selected while its entry is still there.
    void reloadList();

    Mode mode() const { return m_mode; }
    // Shows, enables and focuses the controls as the mode's row of the table says, also when the
    // window is in that mode already; modeChanged tells of a change.
    void setMode(Mode mode);
    // View mode, showing the contact's fields.
    void showContact(const ContactRecord &record);
    // Edit mode, with the contact's fields in the editable boxes, its name too (Save then gives
    // the contact its new name).
    void startEdit(const ContactRecord &record);
    // New contact mode, with empty boxes.
    void startNew();
    // Back to list mode, dropping whatever the field boxes hold.
    void backToList();
    // The Contacts button and Escape: back to list mode, asking first what becomes of unsaved
    // edits; stays when the user cancels or the edits could not be saved.
    void leaveContact();
    // Before the field boxes are left: true when nothing unsaved is lost by going on (see
    // UnsavedEdits).
    bool settleUnsavedEdits();
    // Close and Exit: every open window of the program is closed, this one last; the program
    // ends. Unsaved edits in the field boxes are asked about first.
    void Exit();

    // The main fields as the boxes hold them; a field shown cut (too long for its box) as it is
    // stored, whole.
    ContactRecord boxesRecord() const;
    // The text a box shows (for a field shown cut, the cut text).
    QString boxText(ContactField field) const;
    // No box holds any text.
    bool boxesEmpty() const;
    // Whether a box shows its field cut: it is read-only then, and Save keeps the stored value.
    bool isShownCut(ContactField field) const;
    bool anyShownCut() const;
    // Blanks around the typed name and surname go from their boxes.
    void trimNameBoxes();
    // Puts the fields into the boxes, as they are (a new contact's fields an entry of its
    // details filled).
    void fillBoxes(const ContactRecord &record);
    // The details a new contact was given in the Details window (saved there or still open),
    // which Add writes with it.
    QStringList pendingDetailLines() const;

signals:
    // The user changed the order beside the search box (the settings window follows).
    void listOrderChosen(ContactOrder order);
    void modeChanged(Mode mode);
    // A contact file was written or removed from this window or one it opened (Add, Save,
    // Delete, Notes, Details, an import): the sync follows a short while later.
    void contactsChangedHere();

protected:
    void closeAction() override { Exit(); }
    void showEvent(QShowEvent *event) override;
    // However the window closes (Close, Exit or the window manager's own close), unsaved edits
    // are asked about first (Cancel keeps every window open), then the program's other windows
    // close, and the program ends.
    void closeEvent(QCloseEvent *event) override;

private:
    // From the construction tables (Address_Contact_Manager_Layout.cpp): the icon, title strip,
    // panels and pictures, then the list, the buttons and the contact's form above them.
    void buildScenery();
    void buildControls();
    void buildSearchControls();
    void buildForm();
    void buildTrashControls();
    // The bar that tells of another program's change to the contact open, and its commands
    // (Address_Contact_Manager_OnDisk.cpp).
    void buildDiskChangeBar();
    // Names for screen readers, where a control's text does not give one (MainWindowNames.cpp).
    void nameControls();
    // Each family of commands is wired to the controls that give them.
    void connectCommands();
    void Load();
    // The buttons and pictures at the right, shown in list mode alone.
    QList<QWidget *> sideSet() const;
    // List1's click: enables the commands that work on a contact.
    void listClicked();
    // The list and the search controls above it, shown in list mode and hidden in the others.
    void setListShown(bool shown);

    ContactStore m_store;
    Mode m_mode = Mode::List;
    EditingCommands *m_editing = nullptr;
    UnsavedEdits *m_unsaved = nullptr;
    DetailsCommands *m_details = nullptr;
    ContactListModel *m_model = nullptr;
    bool m_indexStarted = false;
    // The selected contact while the search hides it.
    QString m_hiddenSelection;

    // The controls, named as the window's design names them.
    QLabel *Label1 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image4 = nullptr;
    ImageControl *Image5 = nullptr;
    ImageControl *Image6 = nullptr;
    ImageControl *Image7 = nullptr;
    ImageControl *Image8 = nullptr;
    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ShapeControl *Shape4 = nullptr;
    ShapeControl *Shape5 = nullptr;
    QListView *List1 = nullptr;

    // Above the list in list mode: the search box, the count of matches and, while the index is
    // read, what the search covers; the order toggle beside them.
    QLabel *Search_Label = nullptr;
    QLineEdit *Text_Search = nullptr;
    QLabel *Search_Count = nullptr;
    QLabel *Search_Hint = nullptr;
    QCheckBox *Check_Surname = nullptr;
    // Under them: the group choice and the button that renames or removes the chosen group.
    QLabel *Group_Label = nullptr;
    QComboBox *Combo_Group = nullptr;
    XPButton *XPButton_Group = nullptr;

    XPButton *XPButton_Contacts = nullptr;
    XPButton *XPButton_View = nullptr;
    XPButton *XPButton_Print = nullptr;
    XPButton *XPButton_Edit = nullptr;
    XPButton *XPButton_Delete = nullptr;
    XPButton *XPButton_New = nullptr;
    XPButton *XPButton_Add = nullptr;
    XPButton *XPButton_Save = nullptr;
    XPButton *XPButton_Exit = nullptr;
    XPButton *XPButton_Details = nullptr;
    XPButton *XPButton_Phone = nullptr;
    XPButton *XPButton_Mobile = nullptr;
    XPButton *XPButton_Email = nullptr;
    XPButton *XPButton_Web_Site = nullptr;
    XPButton *XPButton_Notes = nullptr;
    XPButton *XPButton_Print_All_Contacts = nullptr;
    XPButton *XPButton_Back_Rest = nullptr;
    XPButton *XPButton_Import_Export = nullptr;
    XPButton *XPButton_Sync = nullptr;
    XPButton *XPButton_Birthdays = nullptr;
    XPButton *XPButton_Settings = nullptr;
    // The Trash button (list mode, where Details stands in the others), and the note over the
    // list's foot after a delete: "Deleted <name>." with its Undo button.
    XPButton *XPButton_Trash = nullptr;
    XPButton *XPButton_History = nullptr;
    QFrame *Frame_Deleted = nullptr;
    QLabel *Note_Deleted = nullptr;
    XPButton *XPButton_Undo = nullptr;
    // Likely duplicates (list mode, over Trash).
    XPButton *XPButton_Duplicates = nullptr;
    // Over the foot of the contact in Edit, when another program changed or removed it:
    // what happened, with Reload, Keep Mine and Keep Both.
    QFrame *Frame_OnDisk = nullptr;
    QLabel *Note_OnDisk = nullptr;
    XPButton *XPButton_Reload = nullptr;
    XPButton *XPButton_Keep_Mine = nullptr;
    XPButton *XPButton_Keep_Both = nullptr;
    DiskChangeCommands *m_onDisk = nullptr;

    // The boxes of the contact's fields and their labels (Text_Name, Label_Name, ...).
    ContactForm *m_form = nullptr;

    // Kept out of sight below the window: the printing uses them.
    QLineEdit *Text1 = nullptr;
    QLabel *Label_Notes2 = nullptr;
};
