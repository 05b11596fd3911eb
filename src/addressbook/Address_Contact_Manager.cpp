#include "addressbook/Address_Contact_Manager.h"

#include "search/ContactSort.h"
#include "addressbook/EditingCommands.h"
#include "addressbook/ImportExportCommands.h"
#include "addressbook/KeyboardCommands.h"
#include "addressbook/MainWindowNames.h"
#include "addressbook/OpenWindowCommands.h"
#include "addressbook/PrintCommands.h"
#include "addressbook/SyncCommands.h"
#include "addressbook/UnsavedEdits.h"
#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// The ground of the name and surname boxes while a stored contact is edited.
const QColor kLightYellow(255, 255, 192);

} // namespace

// The controls are made from the window's construction tables, in
// Address_Contact_Manager_Layout.cpp; this file holds what the window does with them.
Address_Contact_Manager::Address_Contact_Manager(QWidget *parent)
    : BorderlessWindow({.name = "Address_Contact_Manager",
                        .caption = QStringLiteral("Contact Manager"),
                        .width = 9615,
                        .height = 7950,
                        .inTaskBar = true},
                       parent)
{
    buildScenery();
    buildControls();
    nameMainWindowControls(*this);

    connect(List1, &QListWidget::itemClicked, this, &Address_Contact_Manager::listClicked);
    // A selection moved with the keyboard counts as a click on the entry. The current row alone
    // does not: Qt makes the first row current when the list takes the focus, selecting nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List1->selectedItems().isEmpty())
            listClicked();
    });
    connect(XPButton_Contacts, &XPButton::Click, this, &Address_Contact_Manager::backToList);
    connect(XPButton_Exit, &XPButton::Click, this, &Address_Contact_Manager::Exit);

    // Each family of the other commands lives in a class of its own.
    m_editing = new EditingCommands(this);
    m_unsaved = new UnsavedEdits(this, m_editing);
    new KeyboardCommands(this, m_editing);
    new PrintCommands(this);
    new OpenWindowCommands(this);
    new ImportExportCommands(this);
    new SyncCommands(this);
    Load();
}

void Address_Contact_Manager::Load()
{
    placeTwips(List1, 2500, 1300, 4550, 6100);
    Start_Show();
    reloadList();
}

void Address_Contact_Manager::reloadList()
{
    const QString selected = entryText();
    // Sorted before the list control sees any entry: one insertion of the whole list.
    List1->clear();
    int undecodable = 0;
    List1->addItems(sortedContactNames(m_store.list(&undecodable)));
    // Files whose names are not valid UTF-8 cannot be reached by a listed text: they are left
    // out, and the user is told once, over the shown window, how many and where.
    if (undecodable > 0) {
        QTimer::singleShot(0, this, [this, undecodable] {
            MsgBox::inform(
                QStringLiteral("%1 file(s) in the data folder %2 are left out of the list: their "
                               "names are not valid UTF-8. Rename them to see them listed. ")
                    .arg(undecodable)
                    .arg(QDir::toNativeSeparators(m_store.dataFolder())),
                MsgBox::Icon::Information, QStringLiteral(" Contacts Left Out"), this);
        });
    }
    if (!selected.isEmpty())
        selectEntry(selected);
}

void Address_Contact_Manager::selectEntry(const QString &entry)
{
    if (const QList<QListWidgetItem *> same = List1->findItems(entry, Qt::MatchExactly);
        !same.isEmpty())
        List1->setCurrentItem(same.first());
}

QString Address_Contact_Manager::entryText() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QList<QWidget *> Address_Contact_Manager::sideSet() const
{
    return {XPButton_Phone,
            XPButton_Mobile,
            XPButton_Email,
            XPButton_Web_Site,
            XPButton_Notes,
            XPButton_Back_Rest,
            XPButton_Import_Export,
            XPButton_Sync,
            XPButton_Settings,
            XPButton_Print_All_Contacts,
            Image5,
            Image6,
            Image8};
}

void Address_Contact_Manager::Start_Show()
{
    for (QWidget *w : sideSet())
        w->show();
}

void Address_Contact_Manager::Start_Hide()
{
    for (QWidget *w : sideSet())
        w->hide();
}

QLineEdit *Address_Contact_Manager::fieldBox(ContactField field) const
{
    return m_fieldBoxes[static_cast<std::size_t>(field)];
}

void Address_Contact_Manager::setFieldBoxesShown(bool shown)
{
    for (QLineEdit *box : m_fieldBoxes)
        box->setVisible(shown);
    for (QLabel *label : m_fieldLabels)
        label->setVisible(shown);
}

void Address_Contact_Manager::setFieldBoxesEditable(bool editable)
{
    // Editable boxes have the sunken frame; read-only ones are flat.
    for (QLineEdit *box : m_fieldBoxes) {
        box->setReadOnly(!editable);
        box->setFrame(editable);
    }
}

void Address_Contact_Manager::clearFieldBoxes()
{
    for (QLineEdit *box : m_fieldBoxes)
        box->clear();
}

void Address_Contact_Manager::setNameBoxesLocked(bool locked)
{
    for (QLineEdit *box : {Text_Name, Text_SurName})
        box->setReadOnly(locked);
    setNameBoxesGround(locked ? kLightYellow : sysColor(SysColor::Window));
}

void Address_Contact_Manager::setNameBoxesGround(const QColor &colour)
{
    for (QLineEdit *box : {Text_Name, Text_SurName}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
}

void Address_Contact_Manager::setWebSiteBoxBeside(bool besideHttpLabel)
{
    if (besideHttpLabel)
        placeTwips(Text_Web_Site, 3360, 6960, 5775, 375);
    else
        placeTwips(Text_Web_Site, 2640, 6960, 6495, 375);
    Label_http->setVisible(besideHttpLabel);
}

void Address_Contact_Manager::fillFieldBoxes(const ContactRecord &record)
{
    for (std::size_t i = 0; i < kMainFieldCount; ++i)
        m_fieldBoxes[i]->setText(record.values[i]);
}

void Address_Contact_Manager::LockFields()
{
    setFieldBoxesEditable(false);
    for (XPButton *b : {XPButton_Delete, XPButton_New, XPButton_Edit, XPButton_View})
        b->setEnabled(false);
    XPButton_Save->hide();
    XPButton_Print->setEnabled(false);
    List1->hide();
    XPButton_Contacts->setEnabled(true);
}

void Address_Contact_Manager::LoadContact()
{
    fillFieldBoxes(m_store.read(entryText()));
}

void Address_Contact_Manager::LoadContactForEdit()
{
    LoadContact();
    // The name may be changed too: Save then gives the contact its new name.
    setNameBoxesLocked(false);
}

Address_Contact_Manager::Mode Address_Contact_Manager::mode() const
{
    if (List1->isVisibleTo(this))
        return Mode::List;
    if (XPButton_Save->isVisibleTo(this))
        return Mode::Edit;
    if (XPButton_Add->isVisibleTo(this))
        return Mode::New;
    return Mode::View;
}

ContactRecord Address_Contact_Manager::boxesRecord() const
{
    ContactRecord record;
    for (std::size_t i = 0; i < kMainFieldCount; ++i)
        record.values[i] = m_fieldBoxes[i]->text();
    return record;
}

void Address_Contact_Manager::ShowContact()
{
    LockFields();
    LoadContact();
    setFieldBoxesShown(true);
    // Shown only: the boxes stay read-only, with the plain background.
    setNameBoxesGround(sysColor(SysColor::Window));
    setWebSiteBoxBeside(false);
    // The buttons that had the focus are disabled now; Qt would pass it on down to Exit.
    XPButton_Contacts->setFocus();
}

void Address_Contact_Manager::listClicked()
{
    for (XPButton *b : {XPButton_Delete, XPButton_Edit, XPButton_View, XPButton_Print,
                        XPButton_Print_All_Contacts})
        b->setEnabled(true);
}

void Address_Contact_Manager::Contacts()
{
    Start_Show();
    XPButton_Contacts->setEnabled(false);
    XPButton_Save->hide();
    for (XPButton *b :
         {XPButton_Edit, XPButton_Delete, XPButton_New, XPButton_View, XPButton_Print})
        b->setEnabled(true);
    List1->show();
    setFieldBoxesShown(false);
    XPButton_Add->hide();
    clearFieldBoxes();
    sortList();
    if (List1->count() == 0) {
        for (XPButton *b : {XPButton_Delete, XPButton_Edit, XPButton_View})
            b->setEnabled(false);
        XPButton_New->setFocus();
    } else {
        // Back on the list, at the contact that was current.
        List1->setFocus();
    }
}

void Address_Contact_Manager::backToList()
{
    if (mode() == Mode::List)
        return;
    if (settleUnsavedEdits() && mode() != Mode::List)
        Contacts();
}

bool Address_Contact_Manager::settleUnsavedEdits()
{
    return m_unsaved->settle();
}

void Address_Contact_Manager::sortList()
{
    QStringList names;
    names.reserve(List1->count());
    for (int i = 0; i < List1->count(); ++i)
        names.append(List1->item(i)->text());
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    const int selectedRow = selected.isEmpty() ? -1 : List1->row(selected.first());

    // The texts move to their sorted places; the contact that was selected stays selected.
    const std::vector<qsizetype> order = contactSortOrder(names);
    const QSignalBlocker blocker(List1);
    int newSelectedRow = -1;
    for (int i = 0; i < List1->count(); ++i) {
        List1->item(i)->setText(names[order[i]]);
        if (order[i] == selectedRow)
            newSelectedRow = i;
    }
    if (newSelectedRow >= 0)
        List1->setCurrentRow(newSelectedRow);
}

void Address_Contact_Manager::Exit()
{
    close();
}

void Address_Contact_Manager::closeEvent(QCloseEvent *event)
{
    // Asked before any window closes, so Cancel leaves all of them as they were.
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    closeOtherWindows(this);
    BorderlessWindow::closeEvent(event);
}
