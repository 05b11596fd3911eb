#include "addressbook/KeyboardCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "controls/XPButton.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QShortcut>

KeyboardCommands::KeyboardCommands(Address_Contact_Manager *window, EditingCommands *editing)
    : QObject(window), m_window(window), m_editing(editing)
{
    using Mode = Address_Contact_Manager::Mode;
    QAbstractItemView *list = window->List1;
    // Enter gives activated; a double-click gives doubleClicked and, on most styles, activated
    // too: the first of them leaves list mode, so the second finds nothing to do.
    connect(list, &QAbstractItemView::activated, this, &KeyboardCommands::viewEntry);
    connect(list, &QAbstractItemView::doubleClicked, this, &KeyboardCommands::viewEntry);

    auto *remove =
        new QShortcut(QKeySequence(Qt::Key_Delete), list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        if (m_window->mode() == Mode::List && m_window->XPButton_Delete->isEnabled())
            m_editing->Delete();
    });

    auto *create = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), window);
    connect(create, &QShortcut::activated, this, [this] {
        if (m_window->mode() == Mode::List && m_window->XPButton_New->isEnabled())
            m_editing->New();
    });

    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(m_escape, &QShortcut::activated, window, &Address_Contact_Manager::backToList);
    // The list is shown in list mode alone; its showing and hiding marks every change of mode.
    list->installEventFilter(this);
    updateEscape();
}

bool KeyboardCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The list's own show() and hide(), not the window's showing or closing (nor its end).
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        updateEscape();
    return QObject::eventFilter(watched, event);
}

void KeyboardCommands::viewEntry(const QModelIndex &index)
{
    if (m_window->mode() != Address_Contact_Manager::Mode::List)
        return;
    // The entry Enter was pressed on is the one viewed, even when it was current but not yet
    // selected (as the first entry is when the list takes the focus).
    m_window->List1->setCurrentIndex(index);
    m_editing->View();
}

void KeyboardCommands::updateEscape()
{
    m_escape->setEnabled(m_window->mode() != Address_Contact_Manager::Mode::List);
}
