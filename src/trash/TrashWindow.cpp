/*
 * Shows the trash of one data folder as a list, newest first. Each row keeps its entry's id in the
 * name column's UserRole. Every lookup of a row's entry reads that id, never the row number. Each
 * command acts on the current row, then calls reload() to rebuild the list from m_trash. The Enter
 * and Delete keys reach the same commands as the buttons through eventFilter. enableCommands()
 * keeps the buttons in step with the list.
 */
#include "trash/TrashWindow.h"

#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "trash/TrashQuestions.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
constexpr FontDef kListFont{"MS Sans Serif", 9.75, false};

// Columns in the order of setHeaderLabels. NameColumn also carries the id and the row's
// screen-reader text.
enum Column { NameColumn, WhenColumn, WhyColumn };

// Local time in the user's locale, short form for the column. The screen-reader text uses the long
// form of the same time.
QString whenText(const QDateTime &when)
{
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

// Places and sizes are in twips, the unit twipsToPx converts for the button row.
TrashWindow::TrashWindow(ContactTrash trash, const QPixmap &logo, QWidget *parent)
    : BorderlessWindow({.name = "TrashWindow",
                        .caption = tr("Dalvor Trash"),
                        .width = 7470,
                        .height = 5895,
                        .inTaskBar = true},
                       parent),
      m_trash(std::move(trash))
{
    takeToolFrame(this, addToolFrame(logo, tr("Trash"), 4815));
    Label_Count = addLabel({.name = "Label_Count",
                            .place = {600, 1320, 6255, 255},
                            .text = QString(),
                            .font = kLargeFont,
                            .color = kNavy});

    // The list starts at 600 and is 6255 wide, so it ends at 6855, the same span the button row is
    // spread over.
    List_Trash = addWidget<QTreeWidget>("List_Trash", {600, 1680, 6255, 3360});
    List_Trash->setFont(kListFont.toFont());
    List_Trash->setColumnCount(3);
    List_Trash->setHeaderLabels({tr("Name"), tr("Deleted"), tr("How")});
    List_Trash->setRootIsDecorated(false);
    List_Trash->setUniformRowHeights(true);
    List_Trash->setAllColumnsShowFocus(true);
    List_Trash->setSelectionMode(QAbstractItemView::SingleSelection);
    List_Trash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List_Trash->header()->setSectionsMovable(false);
    List_Trash->header()->setStretchLastSection(false);
    // Every column fits its contents except the name, which stretches over the rest. Last-section
    // stretch is off so the How column keeps its fitted width.
    List_Trash->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    List_Trash->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    List_Trash->setAccessibleName(tr("Deleted contacts"));
    // The filter lets eventFilter take Enter and Delete before the list handles them.
    List_Trash->installEventFilter(this);
    connect(List_Trash, &QTreeWidget::itemDoubleClicked, this, &TrashWindow::Restore);
    connect(List_Trash, &QTreeWidget::currentItemChanged, this, &TrashWindow::enableCommands);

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
    XPButton_Restore =
        button("XPButton_Restore", {600, 5160, 1095, 375}, tr("&Restore"), frame, kHoverBlue);
    XPButton_Delete = button("XPButton_Delete", {1800, 5160, 2055, 375}, tr("&Delete for Good"),
                             frame, kHoverBlue);
    XPButton_Empty =
        button("XPButton_Empty", {3960, 5160, 1575, 375}, tr("&Empty Trash"), frame, kHoverBlue);
    XPButton_Close = button("XPButton_Close", {5640, 5160, 1215, 375}, tr("Close"),
                            QColor(0, 128, 0), QColor(255, 0, 0));
    // Longer words than the English ones: the row spreads its buttons over the same span.
    CaptionRoom::spreadRow({XPButton_Restore, XPButton_Delete, XPButton_Empty, XPButton_Close},
                           twipsToPx(600), twipsToPx(6855));
    connect(XPButton_Restore, &XPButton::Click, this, &TrashWindow::Restore);
    connect(XPButton_Delete, &XPButton::Click, this, &TrashWindow::DeleteForGood);
    connect(XPButton_Empty, &XPButton::Click, this, &TrashWindow::EmptyTrash);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);
    // Escape presses Close, so closing always takes the button's own click path.
    onEscape(this, [this] { XPButton_Close->press(); });

    // The list is filled before focus arrives, so it gets focus with a current row already set.
    reload();
    List_Trash->setFocus();
}

void TrashWindow::reload()
{
    // The selection is kept by id because clear() drops the current item. If that entry is gone,
    // for example erased or restored, the first row (the newest) becomes current instead.
    const QString keep = selectedId();
    List_Trash->clear();
    const QList<ContactTrash::Entry> entries = m_trash.entries();
    QList<QTreeWidgetItem *> items;
    QTreeWidgetItem *current = nullptr;
    for (const ContactTrash::Entry &e : entries) {
        const QString why = ContactTrash::whyText(e.why);
        auto *item = new QTreeWidgetItem({e.fileName, whenText(e.deletedAt), why});
        // shownIds, selectId and selectedId all read the entry id back from here.
        item->setData(NameColumn, Qt::UserRole, e.id);
        // What a screen reader says of the row: the whole of it, the time written out.
        item->setData(
            NameColumn, Qt::AccessibleTextRole,
            //: A row as a screen reader says it: the name, how it went (in lower case), when.
            tr("%1, %2 %3")
                .arg(e.fileName, why.toLower(),
                     QLocale().toString(e.deletedAt.toLocalTime(), QLocale::LongFormat)));
        if (e.id == keep)
            current = item;
        items.append(item);
    }
    List_Trash->addTopLevelItems(items);
    const int count = int(entries.size());
    // One contact has a text of its own. Larger counts use the %n plural, for example 3 gives "3
    // deleted contacts:".
    Label_Count->setText(entries.isEmpty() ? tr("The trash is empty.")
                         : count == 1      ? tr("1 deleted contact:")
                                           : tr("%n deleted contacts:", nullptr, count));
    if (!current && !items.isEmpty())
        current = items.first();
    if (current)
        List_Trash->setCurrentItem(current);
    // Called here as well, so the buttons match the new list even when the current row did not
    // change.
    enableCommands();
}

QStringList TrashWindow::shownIds() const
{
    QStringList ids;
    for (int i = 0; i < List_Trash->topLevelItemCount(); ++i)
        ids.append(List_Trash->topLevelItem(i)->data(NameColumn, Qt::UserRole).toString());
    return ids;
}

bool TrashWindow::selectId(const QString &id)
{
    for (int i = 0; i < List_Trash->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = List_Trash->topLevelItem(i);
        if (item->data(NameColumn, Qt::UserRole).toString() == id) {
            List_Trash->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QString TrashWindow::selectedId() const
{
    // Empty when no row is current, or before the list exists.
    const QTreeWidgetItem *item = List_Trash ? List_Trash->currentItem() : nullptr;
    return item ? item->data(NameColumn, Qt::UserRole).toString() : QString();
}

void TrashWindow::enableCommands()
{
    // Restore and Delete need a current row. Empty Trash only needs some row to exist.
    const bool any = List_Trash->topLevelItemCount() > 0;
    XPButton_Restore->setEnabled(!selectedId().isEmpty());
    XPButton_Delete->setEnabled(!selectedId().isEmpty());
    XPButton_Empty->setEnabled(any);
}

void TrashWindow::Restore()
{
    const QString id = selectedId();
    if (id.isEmpty())
        return;
    // The list is reloaded even when nothing came back, because Replace sends the contact it
    // replaces into the trash as a new entry. Only a real restore emits restored().
    const QString name = TrashQuestions::restore(m_trash, id, this);
    reload();
    if (!name.isEmpty())
        emit restored(name);
}

void TrashWindow::DeleteForGood()
{
    const QString id = selectedId();
    if (id.isEmpty())
        return;
    // Taken from the row before the erase, so the question and any failure message can still name
    // it.
    const QString name = List_Trash->currentItem()->text(NameColumn);
    if (MsgBox::ask(tr("Delete %1 for good? It cannot be brought back.").arg(name),
                    MsgBox::Icon::Question, tr(" Delete for Good: %1").arg(name),
                    MsgBox::Answer::No, this) != MsgBox::Answer::Yes)
        return;
    const StoreResult gone = m_trash.erase(id);
    // A failure is reported, and the list is reloaded either way so it shows what the trash really
    // holds.
    if (!gone.ok())
        MsgBox::inform(tr("%1 could not be deleted: %2").arg(name, gone.reason),
                       MsgBox::Icon::Information, tr(" Delete for Good: %1").arg(name), this);
    reload();
}

void TrashWindow::EmptyTrash()
{
    // The count shown in the question is what the list shows, not a fresh read of the trash.
    const int count = List_Trash->topLevelItemCount();
    if (count == 0)
        return;
    if (MsgBox::ask(count == 1 ? tr("Delete the contact in the trash for good? It cannot be "
                                    "brought back.")
                               : tr("Delete all %n contacts in the trash for good? They "
                                    "cannot be brought back.",
                                    nullptr, count),
                    MsgBox::Icon::Question, tr(" Empty Trash"), MsgBox::Answer::No,
                    this) != MsgBox::Answer::Yes)
        return;
    QStringList failures;
    // Only the failures are used. The number removed shows in the reloaded list.
    m_trash.empty(&failures);
    if (!failures.isEmpty())
        MsgBox::inform(tr("These could not be deleted:\n%1").arg(failures.join(u'\n')),
                       MsgBox::Icon::Information, tr(" Empty Trash"), this);
    reload();
}

bool TrashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List_Trash && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only keys pressed without modifiers count, with the keypad flag ignored so the keypad's
        // Enter works too. Shift+Delete, for instance, goes on to the list.
        if (!(key->modifiers() & ~Qt::KeypadModifier)) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Restore();
                // Consumed, so the list does not act on the key as well.
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                DeleteForGood();
                return true;
            }
        }
    }
    return BorderlessWindow::eventFilter(watched, event);
}
