#include "addressbook/Address_Contact_Manager.h"

#include "addressbook/EditingCommands.h"
#include "addressbook/ImportExportCommands.h"
#include "addressbook/KeyboardCommands.h"
#include "addressbook/ListSearch.h"
#include "addressbook/MainWindowNames.h"
#include "addressbook/OpenWindowCommands.h"
#include "addressbook/PrintCommands.h"
#include "addressbook/SyncCommands.h"
#include "addressbook/UnsavedEdits.h"
#include "addressbook/WebAddress.h"
#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/ShownText.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "search/ContactListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace {

// The ground of the name and surname boxes while a stored contact is edited, and of a box that
// shows its field cut: boxes that cannot be changed.
const QColor kLightYellow(255, 255, 192);
// The boxes after Name and Surname, whose ground nothing else sets.
constexpr std::size_t kFirstBoxAfterNames = 2;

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
    m_model = new ContactListModel(this);
    // The list keeps its selection on its contact while the rows change. A contact the search
    // hides meanwhile is selected again when it shows again, unless another was picked. Noted
    // before the list is given the model, so ahead of the list's dropping a removed row.
    const auto noteSelection = [this] {
        if (!entryText().isEmpty())
            m_hiddenSelection = entryText();
    };
    const auto rowsChanged = [this] {
        if (entryText().isEmpty() && !m_hiddenSelection.isEmpty()) {
            if (const int row = m_model->rowOf(m_hiddenSelection); row >= 0)
                List1->selectionModel()->setCurrentIndex(m_model->index(row),
                                                         QItemSelectionModel::ClearAndSelect);
        }
        if (entryText().isEmpty())
            return;
        m_hiddenSelection.clear();
        List1->scrollTo(List1->selectionModel()->selectedIndexes().first());
    };
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, noteSelection);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, noteSelection);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, rowsChanged);
    buildControls();
    nameMainWindowControls(*this);

    connect(List1, &QListView::clicked, this, &Address_Contact_Manager::listClicked);
    // A selection moved with the keyboard counts as a click on the entry. The current row alone
    // does not: Qt makes the first row current when the list takes the focus, selecting nothing.
    // Nor does the selected contact's moving to another row, nor a hidden one selected again.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                if ((!selected.isEmpty() || !deselected.isEmpty()) &&
                    List1->selectionModel()->hasSelection() &&
                    std::exchange(m_hiddenSelection, QString()) != entryText())
                    listClicked();
            });
    connect(XPButton_Contacts, &XPButton::Click, this, &Address_Contact_Manager::backToList);
    connect(XPButton_Exit, &XPButton::Click, this, &Address_Contact_Manager::Exit);
    // An address typed or pasted with its own scheme needs no "http://" label before it.
    connect(Text_Web_Site, &QLineEdit::textChanged, this, [this] {
        if (mode() == Mode::Edit || mode() == Mode::New)
            placeWebSiteBoxForEditing();
    });

    // Each family of the other commands lives in a class of its own.
    m_editing = new EditingCommands(this);
    m_unsaved = new UnsavedEdits(this, m_editing);
    new KeyboardCommands(this, m_editing);
    new PrintCommands(this);
    new OpenWindowCommands(this);
    new ImportExportCommands(this);
    new SyncCommands(this);
    new ListSearch(this, [editing = m_editing] { editing->View(); });
    Load();
}

void Address_Contact_Manager::Load()
{
    // The search box and its count take the top of the list's old place.
    placeTwips(List1, 2500, 2040, 4550, 5360);
    Start_Show();
    readListOrder();
    reloadList();
}

void Address_Contact_Manager::readListOrder()
{
    setListOrder(readContactOrder());
}

void Address_Contact_Manager::showEvent(QShowEvent *event)
{
    BorderlessWindow::showEvent(event);
    // The index is read once the window is on screen, off the GUI thread: the list of names
    // comes first, and the search covers the other fields when the index is ready.
    if (!m_indexStarted) {
        m_indexStarted = true;
        QTimer::singleShot(0, this, [this] { m_model->startIndexing(m_store.dataFolder()); });
    }
}

void Address_Contact_Manager::reloadList()
{
    // The selected contact stays selected while it is listed (see the list's rows above).
    int undecodable = 0;
    m_model->setContacts(m_store.listNames(&undecodable));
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
}

QString Address_Contact_Manager::entryText() const
{
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString()
                              : selected.first().data(ContactListModel::FileNameRole).toString();
}

int Address_Contact_Manager::entryCount() const
{
    return m_model->rowCount();
}

bool Address_Contact_Manager::selectEntry(const QString &fileName)
{
    const int row = m_model->rowOf(fileName);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void Address_Contact_Manager::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row);
    List1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    List1->scrollTo(index);
    // The row may have been the selected one already, which announces no change.
    listClicked();
}

void Address_Contact_Manager::contactWritten(const QString &fileName)
{
    m_model->contactWritten(fileName);
}

void Address_Contact_Manager::contactRemoved(const QString &fileName)
{
    m_model->contactRemoved(fileName);
    if (m_hiddenSelection == fileName)
        m_hiddenSelection.clear();
}

void Address_Contact_Manager::setListOrder(ContactOrder order)
{
    m_model->setOrder(order);
    const QSignalBlocker blocker(Check_Surname);
    Check_Surname->setChecked(order == ContactOrder::Surname);
}

void Address_Contact_Manager::setListQuery(const QString &text)
{
    m_model->setQuery(text);
}

void Address_Contact_Manager::setListShown(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{List1, Search_Label, Text_Search,
                                                       Search_Count, Check_Surname})
        w->setVisible(shown);
    Search_Hint->setVisible(shown && !m_model->indexReady());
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
    // Editable boxes have the sunken frame; read-only ones are flat. A box showing its field cut
    // stays read-only: what it shows is not what is stored.
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        m_fieldBoxes[i]->setReadOnly(!editable || m_cutFields[i]);
        m_fieldBoxes[i]->setFrame(editable);
    }
}

void Address_Contact_Manager::clearFieldBoxes()
{
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        if (m_cutFields[i] && i >= kFirstBoxAfterNames)
            setBoxGround(m_fieldBoxes[i], sysColor(SysColor::Window));
        m_fieldBoxes[i]->clear();
        m_fieldBoxes[i]->setToolTip(QString());
    }
    m_cutFields = {};
}

void Address_Contact_Manager::setNameBoxesLocked(bool locked)
{
    Text_Name->setReadOnly(locked || isShownCut(ContactField::Name));
    Text_SurName->setReadOnly(locked || isShownCut(ContactField::Surname));
    setNameBoxesGround(locked ? kLightYellow : sysColor(SysColor::Window));
}

bool Address_Contact_Manager::isShownCut(ContactField field) const
{
    return m_cutFields[static_cast<std::size_t>(field)].has_value();
}

bool Address_Contact_Manager::anyShownCut() const
{
    return std::any_of(m_cutFields.cbegin(), m_cutFields.cend(),
                       [](const std::optional<QString> &value) { return value.has_value(); });
}

void Address_Contact_Manager::setNameBoxesGround(const QColor &colour)
{
    setBoxGround(Text_Name, isShownCut(ContactField::Name) ? kLightYellow : colour);
    setBoxGround(Text_SurName, isShownCut(ContactField::Surname) ? kLightYellow : colour);
}

void Address_Contact_Manager::setBoxGround(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

void Address_Contact_Manager::setWebSiteBoxBeside(bool besideHttpLabel)
{
    if (besideHttpLabel)
        placeTwips(Text_Web_Site, 3360, 6960, 5775, 375);
    else
        placeTwips(Text_Web_Site, 2640, 6960, 6495, 375);
    Label_http->setVisible(besideHttpLabel);
}

void Address_Contact_Manager::placeWebSiteBoxForEditing()
{
    setWebSiteBoxBeside(WebAddress::schemeOf(Text_Web_Site->text()).isEmpty());
}

void Address_Contact_Manager::fillFieldBoxes(const ContactRecord &record)
{
    // A field longer than a box can show and edit at ease (written by another program, say) is
    // shown cut, with a mark, and kept from editing; Save writes its stored value back whole.
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        const QString &value = record.values[i];
        QLineEdit *box = m_fieldBoxes[i];
        if (ShownText::isCut(value, kMaxShownFieldChars)) {
            m_cutFields[i] = value;
            box->setText(ShownText::cut(value, kMaxShownFieldChars));
            box->setToolTip(QStringLiteral(" This field holds %1 characters, more than a box "
                                           "shows: it is shown cut, cannot be edited here and "
                                           "is kept whole. ")
                                .arg(QLocale().toString(value.size())));
            box->setReadOnly(true);
        } else {
            m_cutFields[i].reset();
            box->setText(value);
            box->setToolTip(QString());
        }
        // On light yellow, as the name boxes are while they cannot be changed.
        if (i >= kFirstBoxAfterNames)
            setBoxGround(box, m_cutFields[i] ? kLightYellow : sysColor(SysColor::Window));
    }
}

void Address_Contact_Manager::LockFields()
{
    setFieldBoxesEditable(false);
    for (XPButton *b : {XPButton_Delete, XPButton_New, XPButton_Edit, XPButton_View})
        b->setEnabled(false);
    XPButton_Save->hide();
    XPButton_Print->setEnabled(false);
    setListShown(false);
    XPButton_Contacts->setEnabled(true);
}

void Address_Contact_Manager::LoadContactForEdit(const ContactRecord &record)
{
    fillFieldBoxes(record);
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
        record.values[i] = m_cutFields[i] ? *m_cutFields[i] : m_fieldBoxes[i]->text();
    return record;
}

void Address_Contact_Manager::ShowContact(const ContactRecord &record)
{
    LockFields();
    fillFieldBoxes(record);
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
    setListShown(true);
    setFieldBoxesShown(false);
    XPButton_Add->hide();
    clearFieldBoxes();
    // The model keeps its rows sorted: there is nothing left to sort here.
    if (m_model->totalCount() == 0) {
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
    // A window that chose to stay (notes the user is still editing) keeps the program open.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window != this && window->isVisible() && window->isWindow() &&
            !window->inherits("QMessageBox")) {
            event->ignore();
            return;
        }
    BorderlessWindow::closeEvent(event);
}
