#include "addressbook/ListSearch.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/MsgBox.h"
#include "search/ContactListModel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QShortcut>

#include <algorithm>

namespace {

// Text a key types into a box: printable, with no Ctrl, Alt or Meta held (those are commands).
// Space is left to the list, where it selects the entry it stands on.
bool typesText(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
        key->key() == Qt::Key_Space)
        return false;
    const QString text = key->text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

ListSearch::ListSearch(Address_Contact_Manager *window, const Controls &controls,
                       std::function<void()> view)
    : QObject(window), m_window(window), m_controls(controls), m_view(std::move(view))
{
    ContactListModel *model = window->listModel();
    connect(controls.box, &QLineEdit::textChanged, window, &Address_Contact_Manager::setListQuery);
    connect(model, &ContactListModel::countsChanged, this, &ListSearch::showCounts);
    connect(model, &ContactListModel::indexReadyChanged, this, &ListSearch::showCounts);
    connect(controls.bySurname, &QCheckBox::toggled, this, &ListSearch::orderToggled);

    // Only while the box is there to take the focus: not in the view, edit and new modes.
    auto *find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, this, [box = controls.box] {
        if (box->isVisible()) {
            box->setFocus(Qt::ShortcutFocusReason);
            box->selectAll();
        }
    });

    controls.box->installEventFilter(this);
    controls.list->installEventFilter(this);
    showCounts();
}

QString ListSearch::countText(int shown, int total)
{
    const QLocale locale;
    return tr("%1 of %2").arg(locale.toString(shown), locale.toString(total));
}

void ListSearch::showCounts()
{
    const ContactListModel *model = m_window->listModel();
    m_controls.count->setText(countText(model->rowCount(), model->totalCount()));
    m_controls.hint->setVisible(m_controls.box->isVisibleTo(m_window) && !model->indexReady());
}

void ListSearch::orderToggled(bool bySurname)
{
    const ContactOrder order = bySurname ? ContactOrder::Surname : ContactOrder::FirstName;
    m_window->setListOrder(order);
    // The order is shown at once; a setting the disk refuses is reported, and holds until the
    // program ends.
    QString error;
    if (!writeContactOrder(order, &error))
        MsgBox::inform(tr("The settings could not be saved! (%1)").arg(error),
                       MsgBox::Icon::Information, tr(" Settings Not Saved"), m_window);
    emit m_window->listOrderChosen(order);
}

bool ListSearch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_controls.box) {
        // Escape belongs to the box while it has the focus, ahead of any window shortcut.
        if (type == QEvent::ShortcutOverride) {
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                event->accept();
            return false;
        }
        return searchBoxKey(key);
    }
    if (watched == m_controls.list && type == QEvent::KeyPress)
        return listKey(key);
    return QObject::eventFilter(watched, event);
}

bool ListSearch::searchBoxKey(QKeyEvent *key)
{
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    Address_Contact_Manager &w = *m_window;
    switch (key->key()) {
    case Qt::Key_Escape:
        m_controls.box->clear();
        return true;
    case Qt::Key_Down:
        if (w.entryCount() > 0) {
            m_controls.list->setFocus(Qt::TabFocusReason);
            w.selectRow(0);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no match there is nothing to view, and nothing to ask the user to highlight.
        if (w.entryCount() == 0)
            return true;
        if (w.entryText().isEmpty())
            w.selectRow(0);
        m_view();
        return true;
    default:
        return false;
    }
}

bool ListSearch::listKey(QKeyEvent *key)
{
    // The list's own jump-by-typing finds first names only; the search box finds any field.
    if (!typesText(key))
        return false;
    m_controls.box->setFocus(Qt::OtherFocusReason);
    m_controls.box->end(false);
    m_controls.box->insert(key->text());
    return true;
}
