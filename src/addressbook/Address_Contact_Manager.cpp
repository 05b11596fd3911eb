#include "addressbook/Address_Contact_Manager.h"

#include "addressbook/BirthdayCommands.h"
#include "addressbook/ContactForm.h"
#include "addressbook/DetailsCommands.h"
#include "addressbook/DiskChangeCommands.h"
#include "addressbook/DuplicatesCommands.h"
#include "addressbook/EditingCommands.h"
#include "addressbook/HistoryCommands.h"
#include "addressbook/ImportExportCommands.h"
#include "addressbook/KeyboardCommands.h"
#include "addressbook/ListGroups.h"
#include "addressbook/ListSearch.h"
#include "addressbook/OpenWindowCommands.h"
#include "addressbook/PrintCommands.h"
#include "addressbook/SyncCommands.h"
#include "addressbook/TrashCommands.h"
#include "addressbook/UnsavedEdits.h"
#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "search/ContactListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QTimer>

namespace {

// Qt marks the first row of a list current when the list takes the focus with no row current,
// but only until something made a row current; the list's rows now change in place, so this
// keeps that mark coming back whenever no row is current, as it did after each reading.
class FirstRowOnFocus : public QObject {
public:
    explicit FirstRowOnFocus(QListView *list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason &&
            !m_list->currentIndex().isValid() && m_list->model()->rowCount() > 0)
            m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
        return false;
    }

private:
    QListView *m_list;
};

} // namespace

// The controls are made from the window's construction tables, in
// Address_Contact_Manager_Layout.cpp; this file holds what the window does with them.
Address_Contact_Manager::Address_Contact_Manager(QWidget *parent)
    : BorderlessWindow({.name = "Address_Contact_Manager",
                        .caption = tr("Contact Manager"),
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
    nameControls();
    // After a change of rows with nothing selected no row stays current, as when the list is read
    // anew, and the next time the list takes the focus its first row is marked current again
    // (FirstRowOnFocus). Otherwise the mark would stay on whatever row a removal or a move left
    // it. Made after the list has the model, so the list has moved its rows first.
    List1->installEventFilter(new FirstRowOnFocus(List1));
    const auto dropLoneCurrent = [this] {
        if (!List1->selectionModel()->hasSelection())
            List1->selectionModel()->clearCurrentIndex();
    };
    connect(m_model, &QAbstractItemModel::layoutChanged, this, dropLoneCurrent);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, dropLoneCurrent);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, dropLoneCurrent);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, dropLoneCurrent);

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
    connectCommands();
    buildDiskChangeBar();
    Load();
}

void Address_Contact_Manager::Load()
{
    // The search box, its count and the group choice take the top of the list's old place.
    placeTwips(List1, 2500, 2460, 4550, 4940);
    for (QWidget *w : sideSet())
        w->show();
    readListOrder();
    reloadList();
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
            XPButton_Birthdays,
            XPButton_Settings,
            XPButton_Trash,
            XPButton_History,
            XPButton_Print_All_Contacts,
            Image5,
            Image6,
            Image8};
}

void Address_Contact_Manager::connectCommands()
{
    connect(XPButton_Contacts, &XPButton::Click, this, &Address_Contact_Manager::leaveContact);
    connect(XPButton_Exit, &XPButton::Click, this, &Address_Contact_Manager::Exit);
    // Every change of the name, typed or made by the program, makes Add available.
    connect(m_form, &ContactForm::nameChanged, XPButton_Add,
            [add = XPButton_Add] { add->setEnabled(true); });

    m_editing = new EditingCommands(this);
    m_unsaved = new UnsavedEdits(this, m_editing);
    connect(XPButton_View, &XPButton::Click, m_editing, &EditingCommands::View);
    connect(XPButton_Edit, &XPButton::Click, m_editing, &EditingCommands::Edit);
    connect(XPButton_New, &XPButton::Click, m_editing, &EditingCommands::New);
    connect(XPButton_Add, &XPButton::Click, m_editing, &EditingCommands::Add);
    connect(XPButton_Save, &XPButton::Click, m_editing, &EditingCommands::Save);
    connect(XPButton_Delete, &XPButton::Click, m_editing, &EditingCommands::Delete);

    new KeyboardCommands(this, m_editing,
                         {.list = List1, .remove = XPButton_Delete, .create = XPButton_New});

    auto *print = new PrintCommands(this);
    connect(XPButton_Print, &XPButton::Click, print, &PrintCommands::Print);
    connect(XPButton_Print_All_Contacts, &XPButton::Click, print, &PrintCommands::PrintAllContacts);

    auto *open = new OpenWindowCommands(this);
    connect(XPButton_Notes, &XPButton::Click, open, &OpenWindowCommands::Notes);
    connect(XPButton_Email, &XPButton::Click, open, &OpenWindowCommands::Email);
    connect(XPButton_Phone, &XPButton::Click, open, &OpenWindowCommands::Phone);
    connect(XPButton_Mobile, &XPButton::Click, open, &OpenWindowCommands::Mobile);
    connect(XPButton_Web_Site, &XPButton::Click, open, &OpenWindowCommands::WebSite);
    connect(Image8, &ImageControl::Click, open, &OpenWindowCommands::About);
    connect(XPButton_Settings, &XPButton::Click, open, &OpenWindowCommands::Settings);
    connect(XPButton_Back_Rest, &XPButton::Click, open, &OpenWindowCommands::BackRest);

    m_details = new DetailsCommands(this, XPButton_Details, [this] { return existingGroups(); });
    // Reached from Save (or Add) and on to Exit, as it stands between them.
    setTabOrder(XPButton_Save, XPButton_Details);
    setTabOrder(XPButton_Details, XPButton_Exit);

    auto *exchange = new ImportExportCommands(this);
    connect(XPButton_Import_Export, &XPButton::Click, exchange,
            &ImportExportCommands::ImportExportWindow);
    auto *sync = new SyncCommands(this);
    connect(XPButton_Sync, &XPButton::Click, sync, &SyncCommands::Sync);
    auto *birthdays = new BirthdayCommands(this);
    connect(XPButton_Birthdays, &XPButton::Click, birthdays, &BirthdayCommands::Birthdays);
    // Ctrl+B opens them from any mode, as the button does from the list.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this), &QShortcut::activated,
            birthdays, &BirthdayCommands::Birthdays);

    new HistoryCommands(this, XPButton_History);
    auto *trash = new TrashCommands(this, m_editing,
                                    {.trash = XPButton_Trash,
                                     .note = Frame_Deleted,
                                     .noteText = Note_Deleted,
                                     .undo = XPButton_Undo});
    auto *duplicates = new DuplicatesCommands(this, trash);
    connect(XPButton_Duplicates, &XPButton::Click, duplicates, &DuplicatesCommands::Duplicates);

    new ListSearch(this,
                   {.list = List1,
                    .box = Text_Search,
                    .count = Search_Count,
                    .hint = Search_Hint,
                    .bySurname = Check_Surname},
                   [editing = m_editing] { editing->View(); });
    new ListGroups(this, Combo_Group, XPButton_Group);
}

QStringList Address_Contact_Manager::pendingDetailLines() const
{
    return m_details ? m_details->pendingLines() : QStringList();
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
        QTimer::singleShot(0, this, [this] {
            m_model->startIndexing(m_store.dataFolder());
            m_onDisk->start(); // the list follows the folder from now on
        });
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
            MsgBox::inform(tr("%n file(s) in the data folder %1 are left out of the list: their "
                              "names are not valid UTF-8. Rename them to see them listed. ",
                              nullptr, undecodable)
                               .arg(QDir::toNativeSeparators(m_store.dataFolder())),
                           MsgBox::Icon::Information, tr(" Contacts Left Out"), this);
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
    emit contactsChangedHere();
}

void Address_Contact_Manager::contactRemoved(const QString &fileName)
{
    m_model->contactRemoved(fileName);
    if (m_hiddenSelection == fileName)
        m_hiddenSelection.clear();
    emit contactsChangedHere();
}

void Address_Contact_Manager::clearSelection()
{
    List1->selectionModel()->clear();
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

QStringList Address_Contact_Manager::existingGroups() const
{
    return m_model->groupNames();
}

void Address_Contact_Manager::clearSearch()
{
    Text_Search->clear();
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
