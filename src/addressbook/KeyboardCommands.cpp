#include "addressbook/KeyboardCommands.h"

#include "addressbook/EditingCommands.h"

#include <QAbstractItemView>
#include <QShortcut>

KeyboardCommands::KeyboardCommands(Address_Contact_Manager *window, EditingCommands *editing,
                                   const Controls &controls)
    : QObject(window), m_window(window), m_editing(editing), m_controls(controls)
{
    using Mode = Address_Contact_Manager::Mode;
    QAbstractItemView *list = controls.list;
    // Enter gives activated; a double-click gives doubleClicked and, on most styles, activated
    // too: the first of them leaves list mode, so the second finds nothing to do.
    connect(list, &QAbstractItemView::activated, this, &KeyboardCommands::viewEntry);
    connect(list, &QAbstractItemView::doubleClicked, this, &KeyboardCommands::viewEntry);

    auto *remove =
        new QShortcut(QKeySequence(Qt::Key_Delete), list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        if (m_window->mode() == Mode::List && m_controls.remove->isEnabled())
            m_editing->Delete();
    });

    auto *create = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), window);
    connect(create, &QShortcut::activated, this, [this] {
        if (m_window->mode() == Mode::List && m_controls.create->isEnabled())
            m_editing->New();
    });

    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(m_escape, &QShortcut::activated, window, &Address_Contact_Manager::leaveContact);
    connect(window, &Address_Contact_Manager::modeChanged, this, &KeyboardCommands::modeChanged);
    modeChanged(window->mode());
}

void KeyboardCommands::viewEntry(const QModelIndex &index)
{
    if (m_window->mode() != Address_Contact_Manager::Mode::List)
        return;
    // The entry Enter was pressed on is the one viewed, even when it was current but not yet
    // selected (as the first entry is when the list takes the focus).
    m_controls.list->setCurrentIndex(index);
    m_editing->View();
}

void KeyboardCommands::modeChanged(Address_Contact_Manager::Mode mode)
{
    m_escape->setEnabled(mode != Address_Contact_Manager::Mode::List);
}
