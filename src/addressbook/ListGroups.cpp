/*
 * Keeps the group choice in step with the list model's groups, and carries out the Group...
 * button's rename and remove on the contacts in a group. fill rebuilds the choice whenever the
 * model reports new groups and selects the model's current group; chosen passes the user's pick
 * back to the model as its filter. Renaming makes the choice editable, and eventFilter catches its
 * keys and focus loss until endRename either renames or rebuilds. Rename and remove both ask
 * first; change then applies a GroupChange to the store, tells the model which contacts were
 * written and lists the rest.
 */
#include "addressbook/ListGroups.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/MsgBox.h"
#include "controls/XPButton.h"
#include "search/CardLineText.h"
#include "search/ContactListModel.h"
#include "search/GroupChange.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

namespace {

// The All contacts entry keeps an empty string here.
constexpr int kGroupRole = Qt::UserRole; // the group an entry stands for

QString renameTitle()
{
    return QCoreApplication::translate("ListGroups", " Rename Group");
}

QString removeTitle()
{
    return QCoreApplication::translate("ListGroups", " Remove Group");
}

// Exactly one gets the singular text. Any other count gets the plural form with the number in the
// locale's digits, so 3 gives "3 contacts".
QString contactsText(int count)
{
    return count == 1 ? QCoreApplication::translate("ListGroups", "1 contact")
                      : QCoreApplication::translate("ListGroups", "%Ln contacts", nullptr, count);
}

} // namespace

ListGroups::ListGroups(Address_Contact_Manager *window, QComboBox *choice, XPButton *change)
    : QObject(window), m_window(window), m_choice(choice), m_change(change)
{
    m_choice->setInsertPolicy(QComboBox::NoInsert);
    m_choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ContactListModel *model = window->listModel();
    connect(model, &ContactListModel::groupsChanged, this, &ListGroups::fill);
    // activated comes only from the user's pick, not from setCurrentIndex, so the rebuilds in fill
    // do not reset the model's group.
    connect(m_choice, &QComboBox::activated, this, &ListGroups::chosen);
    connect(m_change, &XPButton::Click, this, &ListGroups::showMenu);
    m_choice->installEventFilter(this);
    fill();
}

// The count is formatted for the current locale: 1234 in an English locale gives "Work (1,234)".
QString ListGroups::choiceText(const QString &group, int count)
{
    return QStringLiteral("%1 (%2)").arg(group, QLocale().toString(count));
}

QString ListGroups::chosenGroup() const
{
    return m_window->listModel()->group();
}

void ListGroups::fill()
{
    // An update arriving mid-rename drops the rename, because the box is about to be cleared under
    // the typed name.
    if (m_renaming)
        endRename(false);
    const ContactListModel *model = m_window->listModel();
    const QString group = model->group();
    QSignalBlocker blocker(m_choice);
    m_choice->clear();
    m_choice->addItem(tr("All contacts"), QString());
    // Stays 0, the All contacts entry, unless the model's group is listed. With groups A and B and
    // B chosen, B is found when two entries exist, so this becomes 2.
    int current = 0;
    for (const auto &[name, count] : model->groups()) {
        if (name == group)
            current = m_choice->count();
        m_choice->addItem(choiceText(name, count), name);
    }
    if (current == 0 && !group.isEmpty()) {
        if (model->indexReady()) {
            // Its last contact left it (renamed, removed, deleted): every contact again.
            m_window->listModel()->setGroup({});
        } else {
            // While the index is read again, the choice stands.
            current = m_choice->count();
            m_choice->addItem(group, group);
        }
    }
    m_choice->setCurrentIndex(current);
    // Rename and remove only apply to a real group, so the button is off on All contacts.
    m_change->setEnabled(!model->group().isEmpty());
}

void ListGroups::chosen(int index)
{
    m_window->listModel()->setGroup(m_choice->itemData(index, kGroupRole).toString());
    m_change->setEnabled(!chosenGroup().isEmpty());
}

void ListGroups::showMenu()
{
    if (chosenGroup().isEmpty())
        return;
    QMenu menu(m_window);
    menu.addAction(tr("&Rename Group..."), this, &ListGroups::startRename);
    menu.addAction(tr("Re&move Group..."), this, &ListGroups::removeChosen);
    menu.exec(m_change->mapToGlobal(QPoint(0, m_change->height())));
}

void ListGroups::startRename()
{
    const QString group = chosenGroup();
    // A second request while a rename is open is ignored, so the typed text is not reset.
    if (group.isEmpty() || m_renaming)
        return;
    m_renaming = true;
    m_choice->setEditable(true);
    m_choice->lineEdit()->setText(group);
    m_choice->lineEdit()->setAccessibleName(tr("New name of the group"));
    m_choice->installEventFilter(this);
    // The line edit only exists once the choice is editable, so its filter can only be installed
    // here.
    m_choice->lineEdit()->installEventFilter(this);
    m_choice->lineEdit()->selectAll();
    // The menu that asked for this may have left no window active: the new name is typed here.
    m_choice->activateWindow();
    m_choice->setFocus(Qt::OtherFocusReason);
}

// Turns the box back into a plain choice. It then renames to the typed text, or, for Escape and
// focus loss, refills the choice with the names as they were.
void ListGroups::endRename(bool rename)
{
    if (!m_renaming)
        return;
    // Cleared first, because fill calls back here while this flag is set.
    m_renaming = false;
    // Read before setEditable(false), which takes the line edit away.
    const QString to = m_choice->lineEdit()->text();
    m_choice->removeEventFilter(this);
    m_choice->lineEdit()->removeEventFilter(this);
    m_choice->setEditable(false);
    if (rename)
        renameChosen(to);
    else
        fill();
}

bool ListGroups::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the choice, which has the focus and hands them to its line edit without
    // passing them through filters; the line edit's own focus comes and goes with it.
    if (!m_renaming || !m_choice->lineEdit() ||
        (watched != m_choice && watched != m_choice->lineEdit()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Enter and Escape end the renaming, ahead of the window's shortcuts.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
        // Returning false lets the key still reach the box. Accepting the override is what keeps
        // window shortcuts, such as Escape's, from firing.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Later: the box is taken away inside its own key handling otherwise.
            QMetaObject::invokeMethod(
                this, [this, key] { endRename(key != Qt::Key_Escape); }, Qt::QueuedConnection);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        QMetaObject::invokeMethod(
            this, [this] { endRename(false); }, Qt::QueuedConnection);
    }
    return false;
}

// The cleaned name is compared with the chosen group. No group, an empty name or the same name
// refills the choice, which puts the old name back; otherwise the user is asked, with the member
// count.
void ListGroups::renameChosen(const QString &typed)
{
    const QString group = chosenGroup();
    const QString to = CardLineText::cleanGroupName(typed);
    if (group.isEmpty() || to.isEmpty() || to == group) {
        fill();
        return;
    }
    const int count = int(m_window->listModel()->membersOf(group).size());
    if (MsgBox::ask(
            tr("Rename the group \"%1\" to \"%2\" in %3?").arg(group, to, contactsText(count)),
            MsgBox::Icon::Question, renameTitle(), MsgBox::Answer::Yes,
            m_window) != MsgBox::Answer::Yes) {
        fill();
        return;
    }
    change(group, to);
}

void ListGroups::removeChosen()
{
    const QString group = chosenGroup();
    if (group.isEmpty())
        return;
    const int count = int(m_window->listModel()->membersOf(group).size());
    // Removal defaults to No, unlike rename's Yes, so Enter on the question leaves the group in
    // place.
    if (MsgBox::ask(tr("Remove the group \"%1\" from %2? The contacts stay.")
                        .arg(group, contactsText(count)),
                    MsgBox::Icon::Question, removeTitle(), MsgBox::Answer::No,
                    m_window) != MsgBox::Answer::Yes)
        return;
    // An empty target is what makes change remove the group.
    change(group, {});
}

void ListGroups::change(const QString &group, const QString &to)
{
    ContactListModel *model = m_window->listModel();
    // apply runs before anything else here, so the wait cursor covers the writes and the refill.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GroupChange::Outcome outcome =
        GroupChange{group, to}.apply(m_window->store(), model->membersOf(group));
    // The renamed group is the one shown; once removed, every contact is.
    model->setGroup(to);
    // Only the written contacts go to the model; the skipped and failed ones are reported below.
    model->contactsWritten(outcome.changed);
    fill();
    QApplication::restoreOverrideCursor();
    if (outcome.skipped.isEmpty() && outcome.failed.isEmpty())
        return;
    QStringList lines;
    for (const QString &fileName : outcome.skipped)
        lines.append(tr("%1: changed by another program meanwhile; left as it is").arg(fileName));
    lines.append(outcome.failed);
    // The total counts every member handled. For example, 1 skipped, 1 failed and 8 changed read
    // "2 of 10 contacts could not be changed:", with the lines themselves under details.
    MsgBox::show({.text = tr("%1 of %2 could not be changed:")
                              .arg(QLocale().toString(lines.size()),
                                   contactsText(int(lines.size() + outcome.changed.size()))),
                  .title = to.isEmpty() ? removeTitle() : renameTitle(),
                  .icon = MsgBox::Icon::Information,
                  .buttons = MsgBox::Buttons::Ok,
                  .defaultButton = MsgBox::Answer::Ok,
                  .details = lines.join(u'\n')},
                 m_window);
}
