#pragma once

#include "controls/BorderlessWindow.h"
#include "search/ContactOrder.h"
#include "storage/ContactRecord.h"
#include "storage/ContactStore.h"

#include <array>
#include <optional>

class EditingCommands;
class ContactListModel;
class ImageControl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class ShapeControl;
class UnsavedEdits;
class XPButton;

// The address book: the sorted list of contacts and, in its place, the fields of one contact.
// Four modes (list, contact view, contact edit, new contact) exist only as the state of the
// controls. The controls are public, as the parts the command classes work with; each family of
// commands (editing, printing, the windows it opens, the search box) lives in a class of its own.
// The list shows a ContactListModel: commands change the list through the methods below, which
// keep the model, its index and the selection in step.
class Address_Contact_Manager : public BorderlessWindow {
    Q_OBJECT

public:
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
    // The list and the search controls above it, shown in list mode and hidden in the others.
    void setListShown(bool shown);

    void Start_Show();
    void Start_Hide();
    void LockFields();
    // Shows the contact's fields in the editable boxes, its name too.
    void LoadContactForEdit(const ContactRecord &record);
    // View mode, showing the contact's fields.
    void ShowContact(const ContactRecord &record);

    // The mode, read from the controls that tell it: the list shown, Save shown, Add shown.
    enum class Mode { List, View, Edit, New };
    Mode mode() const;
    // The thirteen main fields as the boxes hold them; a field shown cut (too long for its box)
    // as it is stored, whole.
    ContactRecord boxesRecord() const;
    // Whether a box shows its field cut: it is read-only then, and Save keeps the stored value.
    bool isShownCut(ContactField field) const;
    bool anyShownCut() const;

    // List1's click: enables the commands that work on a contact.
    void listClicked();
    // Back to list mode, dropping whatever the field boxes hold; the list is sorted again.
    void Contacts();
    // The Contacts button and Escape: back to list mode, asking first what becomes of unsaved
    // edits; stays when the user cancels or the edits could not be saved.
    void backToList();
    // Before the field boxes are left: true when nothing unsaved is lost by going on (see
    // UnsavedEdits).
    bool settleUnsavedEdits();
    // Reads the list again from the data folder, as after a restore; the mode stays as it is and
    // the selected contact stays selected while its entry is still there.
    void reloadList();
    // Close and Exit: every open window of the program is closed, this one last; the program
    // ends. Unsaved edits in the field boxes are asked about first.
    void Exit();

    // The field boxes in the order of ContactField (Name to WebSite), and their labels.
    const std::array<QLineEdit *, kMainFieldCount> &fieldBoxes() const { return m_fieldBoxes; }
    QLineEdit *fieldBox(ContactField field) const;
    void setFieldBoxesShown(bool shown);
    void setFieldBoxesEditable(bool editable);
    void clearFieldBoxes();
    // Name and surname boxes: read-only on light yellow while a stored contact is edited.
    void setNameBoxesLocked(bool locked);
    void setWebSiteBoxBeside(bool besideHttpLabel);
    // In edit and new contact mode: the web site box beside the "http://" label while what it
    // holds names no scheme of its own ("https://..."), else the label hidden and the box wide.
    void placeWebSiteBoxForEditing();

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

    XPButton *XPButton_Contacts = nullptr;
    XPButton *XPButton_View = nullptr;
    XPButton *XPButton_Print = nullptr;
    XPButton *XPButton_Edit = nullptr;
    XPButton *XPButton_Delete = nullptr;
    XPButton *XPButton_New = nullptr;
    XPButton *XPButton_Add = nullptr;
    XPButton *XPButton_Save = nullptr;
    XPButton *XPButton_Exit = nullptr;
    XPButton *XPButton_Phone = nullptr;
    XPButton *XPButton_Mobile = nullptr;
    XPButton *XPButton_Email = nullptr;
    XPButton *XPButton_Web_Site = nullptr;
    XPButton *XPButton_Notes = nullptr;
    XPButton *XPButton_Print_All_Contacts = nullptr;
    XPButton *XPButton_Back_Rest = nullptr;
    XPButton *XPButton_Import_Export = nullptr;
    XPButton *XPButton_Sync = nullptr;
    XPButton *XPButton_Settings = nullptr;

    QLabel *Label_Name = nullptr;
    QLabel *Label_Surname = nullptr;
    QLabel *Label_Company = nullptr;
    QLabel *Label_Address = nullptr;
    QLabel *Label_Town = nullptr;
    QLabel *Label_County = nullptr;
    QLabel *Label_Post_Code = nullptr;
    QLabel *Label_Phone = nullptr;
    QLabel *Label_Fax = nullptr;
    QLabel *Label_Mobile = nullptr;
    QLabel *Label_Email = nullptr;
    QLabel *Label_Web_Site = nullptr;
    QLabel *Label_http = nullptr;

    QLineEdit *Text_Name = nullptr;
    QLineEdit *Text_SurName = nullptr;
    QLineEdit *Text_Company = nullptr;
    QLineEdit *Text_Address_1 = nullptr;
    QLineEdit *Text_Address_2 = nullptr;
    QLineEdit *Text_Town = nullptr;
    QLineEdit *Text_County = nullptr;
    QLineEdit *Text_Post_Code = nullptr;
    QLineEdit *Text_Email = nullptr;
    QLineEdit *Text_Phone = nullptr;
    QLineEdit *Text_Mobile = nullptr;
    QLineEdit *Text_Fax = nullptr;
    QLineEdit *Text_Web_Site = nullptr;

    // Kept out of sight below the window: the printing uses them.
    QLineEdit *Text1 = nullptr;
    QLabel *Label_Notes2 = nullptr;

signals:
    // The user changed the order beside the search box (the settings window follows).
    void listOrderChosen(ContactOrder order);

protected:
    void closeAction() override { Exit(); }
    void showEvent(QShowEvent *event) override;
    // However the window closes (Close, Exit or the window manager's own close), unsaved edits
    // are asked about first (Cancel keeps every window open), then the program's other windows
    // close, and the program ends.
    void closeEvent(QCloseEvent *event) override;

private:
    void setNameBoxesGround(const QColor &colour);
    static void setBoxGround(QLineEdit *box, const QColor &colour);
    // From the construction tables (Address_Contact_Manager_Layout.cpp): the icon, title strip,
    // panels, pictures and labels, then the list, the buttons and the field boxes above them.
    void buildScenery();
    void buildControls();
    void buildSearchControls();
    void Load();
    QList<QWidget *> sideSet() const;
    void fillFieldBoxes(const ContactRecord &record);

    ContactStore m_store;
    EditingCommands *m_editing = nullptr;
    UnsavedEdits *m_unsaved = nullptr;
    ContactListModel *m_model = nullptr;
    bool m_indexStarted = false;
    // The selected contact while the search hides it.
    QString m_hiddenSelection;
    std::array<QLineEdit *, kMainFieldCount> m_fieldBoxes{};
    // The stored value of each box that shows its field cut.
    std::array<std::optional<QString>, kMainFieldCount> m_cutFields{};
    // The twelve labels over the field boxes (Label_Address serves both address boxes).
    std::array<QLabel *, 12> m_fieldLabels{};
};
