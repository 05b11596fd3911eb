/*
 * Window listing groups of likely duplicate contacts and opening a merge for one of them. find
 * asks m_source for the contacts and findAmong runs DuplicateFinder::find on a QtConcurrent thread
 * watched by m_watcher, with a shared atomic flag to stop it; starting a new search or closing
 * first stops the old one. A finished search fills m_groups and showGroups rebuilds the list,
 * keeping the selected group where it can. Merge opens a MergeWindow for the selected group, and
 * its merged signal returns to takeMerge, which trims m_groups and passes the signal on. Merge and
 * Find Again stay disabled while a search runs.
 */
#include "duplicates/DuplicatesWindow.h"

#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/XPButton.h"
#include "duplicates/MergeWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
constexpr FontDef kListFont{"MS Sans Serif", 9.75, false};

// Column indices of List_Groups; item data for the group is kept on ContactsColumn.
enum Column { ContactsColumn, WhyColumn };

} // namespace

DuplicatesWindow::DuplicatesWindow(ContactTrash trash, const QPixmap &logo, QWidget *parent)
    : BorderlessWindow({.name = "DuplicatesWindow",
                        .caption = tr("Dalvor Duplicates"),
                        .width = 7470,
                        .height = 5895,
                        .inTaskBar = true},
                       parent),
      m_trash(std::move(trash)), m_logo(logo)
{
    takeToolFrame(this, addToolFrame(logo, tr("Duplicates"), 4815));
    Label_Count = addLabel({.name = "Label_Count",
                            .place = {600, 1320, 6255, 255},
                            .text = QString(),
                            .font = kLargeFont,
                            .color = kNavy});

    List_Groups = addWidget<QTreeWidget>("List_Groups", {600, 1680, 6255, 3360});
    List_Groups->setFont(kListFont.toFont());
    List_Groups->setColumnCount(2);
    List_Groups->setHeaderLabels({tr("Contacts"), tr("Why")});
    List_Groups->setRootIsDecorated(false);
    List_Groups->setAllColumnsShowFocus(true);
    List_Groups->setTextElideMode(Qt::ElideMiddle); // a reason a line, its end kept
    List_Groups->setSelectionMode(QAbstractItemView::SingleSelection);
    List_Groups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List_Groups->header()->setSectionsMovable(false);
    List_Groups->header()->setSectionResizeMode(QHeaderView::Stretch);
    List_Groups->setAccessibleName(tr("Likely duplicates"));
    // The filter turns Return and Enter on the list into Merge.
    List_Groups->installEventFilter(this);
    connect(List_Groups, &QTreeWidget::itemDoubleClicked, this, &DuplicatesWindow::Merge);
    connect(List_Groups, &QTreeWidget::currentItemChanged, this, &DuplicatesWindow::enableCommands);

    const auto button = [this](const char *name, const TwipsRect &place, const QString &caption,
                               const QColor &fore, const QColor &hover) {
        return addXPButton({.name = name,
                            .place = place,
                            .caption = caption,
                            .foreColor = fore,
                            .foreHover = hover,
                            .font = kLargeFont});
    };
    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Merge =
        button("XPButton_Merge", {600, 5160, 1335, 375}, tr("&Merge..."), frame, kHoverBlue);
    XPButton_Find =
        button("XPButton_Find", {2040, 5160, 1575, 375}, tr("&Find Again"), frame, kHoverBlue);
    XPButton_Close = button("XPButton_Close", {5640, 5160, 1215, 375}, tr("Close"),
                            QColor(0, 128, 0), QColor(255, 0, 0));
    CaptionRoom::makeRoom({XPButton_Merge, XPButton_Find}, XPButton_Close->x() - 7);
    //: The blanks around the text are the Windows program's; a translation needs none.
    XPButton_Merge->setToolTip(tr(" Make the contacts of the group one "));
    //: The blanks around the text are the Windows program's; a translation needs none.
    XPButton_Find->setToolTip(tr(" Look for duplicates again "));
    connect(XPButton_Merge, &XPButton::Click, this, &DuplicatesWindow::Merge);
    connect(XPButton_Find, &XPButton::Click, this, &DuplicatesWindow::find);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);
    // Escape acts as if Close were pressed.
    onEscape(this, [this] { XPButton_Close->press(); });
    connect(&m_watcher, &QFutureWatcher<QList<DuplicateGroup>>::finished, this, [this] {
        // A cancelled search's result is dropped, so a stopped search never overwrites the groups
        // of the one that replaced it.
        if (m_watcher.isCanceled())
            return;
        m_searching = false;
        m_groups = m_watcher.result();
        showGroups();
        emit found();
    });

    // Shows the empty list and its label before any search has run.
    showGroups();
    List_Groups->setFocus();
}

DuplicatesWindow::~DuplicatesWindow()
{
    // The search is stopped and waited for before members go, so the worker never outlives the
    // window.
    stopSearch();
    delete m_mergeWindow;
}

void DuplicatesWindow::stopSearch()
{
    // The flag makes find stop at its next company; cancelling the watcher makes its finished
    // handler ignore the result; the wait returns once the worker has ended.
    if (m_cancel)
        m_cancel->store(true);
    m_watcher.cancel();
    m_watcher.waitForFinished();
    m_searching = false;
}

void DuplicatesWindow::find()
{
    // No source, or a source returning nothing, means the contacts are not ready to search yet.
    const std::optional<Contacts> contacts = m_source ? m_source() : std::nullopt;
    if (!contacts) {
        // The list's index is still being read: the caller searches once it is.
        stopSearch();
        Label_Count->setText(tr("Searching..."));
        enableCommands();
        return;
    }
    findAmong(*contacts);
}

void DuplicatesWindow::findAmong(Contacts contacts)
{
    stopSearch();
    // Each search gets a new flag; the lambda holds its own shared pointer to it, so the worker
    // can still read it after m_cancel is replaced.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_searching = true;
    Label_Count->setText(tr("Searching..."));
    List_Groups->clear();
    m_watcher.setFuture(QtConcurrent::run([contacts = std::move(contacts), cancel = m_cancel] {
        return DuplicateFinder::find(contacts, cancel.get());
    }));
    enableCommands();
}

void DuplicatesWindow::showGroups()
{
    // The selected group is remembered by its first file name, so after a rebuild the same group
    // is reselected if that name still leads it; otherwise the first row is.
    const QString keep = List_Groups->currentItem()
                             ? List_Groups->currentItem()->data(0, Qt::UserRole).toString()
                             : QString();
    List_Groups->clear();
    QList<QTreeWidgetItem *> items;
    QTreeWidgetItem *current = nullptr;
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        const DuplicateGroup &g = m_groups[i];
        const QString names = g.fileNames.join(QStringLiteral(", "));
        const QString why = g.reasons.join(QStringLiteral("; "));
        // A reason a line: the row grows rather than cut the second one off.
        auto *item = new QTreeWidgetItem({names, g.reasons.join(u'\n')});
        item->setData(ContactsColumn, Qt::UserRole, g.fileNames.first());
        // UserRole + 1 holds the group's index in m_groups; every change of m_groups is followed
        // by showGroups, which rebuilds the items, so the index stays in step.
        item->setData(ContactsColumn, Qt::UserRole + 1, int(i));
        item->setToolTip(ContactsColumn, g.fileNames.join(u'\n'));
        item->setToolTip(WhyColumn, g.reasons.join(u'\n'));
        // Screen readers get the names and the reasons on one line, the reasons joined with "; "
        // rather than line breaks.
        item->setData(ContactsColumn, Qt::AccessibleTextRole,
                      QStringLiteral("%1: %2").arg(names, why));
        if (g.fileNames.first() == keep)
            current = item;
        items.append(item);
    }
    List_Groups->addTopLevelItems(items);
    if (searching())
        Label_Count->setText(tr("Searching..."));
    else if (m_groups.isEmpty())
        Label_Count->setText(tr("No likely duplicates found."));
    else
        Label_Count->setText(m_groups.size() == 1 ? tr("1 group of likely duplicates:")
                                                  : tr("%n groups of likely duplicates:", nullptr,
                                                       int(m_groups.size())));
    // With the remembered group gone, the first row is selected so Merge has something to act on.
    if (!current && !items.isEmpty())
        current = items.first();
    if (current)
        List_Groups->setCurrentItem(current);
    enableCommands();
}

// Returns false, selecting nothing, when no listed group holds the file.
bool DuplicatesWindow::selectGroupOf(const QString &fileName)
{
    for (int i = 0; i < List_Groups->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = List_Groups->topLevelItem(i);
        const int group = item->data(ContactsColumn, Qt::UserRole + 1).toInt();
        if (m_groups[group].fileNames.contains(fileName)) {
            List_Groups->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

void DuplicatesWindow::enableCommands()
{
    // Merge needs a selected group and no search running; Find Again needs only the latter.
    XPButton_Merge->setEnabled(!searching() && List_Groups->currentItem() != nullptr);
    XPButton_Find->setEnabled(!searching());
}

MergeWindow *DuplicatesWindow::Merge()
{
    const QTreeWidgetItem *item = List_Groups->currentItem();
    // Returns null with nothing selected or while a search runs, since m_groups may be about to
    // change.
    if (!item || searching())
        return nullptr;
    // An index outside m_groups gives an empty group through QList::value rather than a failed
    // access.
    const DuplicateGroup group =
        m_groups.value(item->data(ContactsColumn, Qt::UserRole + 1).toInt());
    // The earlier merge window is deleted first, so at most one is open.
    delete m_mergeWindow;
    auto *w = new MergeWindow(m_trash, group.fileNames, m_logo);
    connect(w, &MergeWindow::merged, this, &DuplicatesWindow::takeMerge);
    connect(w, &MergeWindow::mergeDone, this, &DuplicatesWindow::mergeDone);
    m_mergeWindow = w;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// With groups {A,B}, {B,C,D} and {B,E}, keeping A and merging B away drops {A,B}, leaves {C,D},
// and drops {E} as it has fewer than two left.
void DuplicatesWindow::takeMerge(const QString &fileName, const QStringList &mergedAway)
{
    // The merged group is gone; the others stay as they were found (a contact merged away
    // leaves the groups it was in).
    QList<DuplicateGroup> left;
    for (DuplicateGroup g : std::as_const(m_groups)) {
        if (g.fileNames.contains(fileName))
            continue;
        for (const QString &gone : mergedAway)
            g.fileNames.removeAll(gone);
        if (g.fileNames.size() > 1)
            left.append(g);
    }
    m_groups = left;
    showGroups();
    emit merged(fileName, mergedAway);
}

bool DuplicatesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List_Groups && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Return or Enter with no modifier besides the keypad one merges, and the key is
        // consumed; everything else goes to the base filter.
        if (!(key->modifiers() & ~Qt::KeypadModifier) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Merge();
            return true;
        }
    }
    return BorderlessWindow::eventFilter(watched, event);
}
