/*
 * A window that lists a contact file's earlier versions, newest first, with when and why each was
 * made and its size, shows what differs between the selected one and the file now, and can put the
 * selected one back. reload() reads the current file into m_currentBytes and into the look-up
 * m_current that restore is handed, then refills the list and keeps the selection by the id stored
 * in each row. showChanges() follows every change of selection. Restore() asks first, calls
 * ContactHistory::restore(), reloads whether or not it worked and emits restored() only on
 * success.
 */
#include "history/HistoryWindow.h"

#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "history/HistoryDiff.h"
#include "storage/ContactIniLayout.h"
#include "storage/IniDocument.h"
#include "storage/clsIniFile.h"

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

// Versions are stored in UTC; they are shown in local time, in the user's locale.
QString whenText(const QDateTime &when, QLocale::FormatType format = QLocale::ShortFormat)
{
    return QLocale().toString(when.toLocalTime(), format);
}

// Single selection with no editing; the list is handed back so it can be set up where it is made.
QTreeWidget *setUpList(QTreeWidget *list, const QStringList &headings, const QString &name)
{
    list->setFont(kListFont.toFont());
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    list->setAccessibleName(name);
    return list;
}

} // namespace

HistoryWindow::HistoryWindow(ContactHistory history, QString fileName, const QPixmap &logo,
                             QWidget *parent)
    : BorderlessWindow({.name = "HistoryWindow",
                        .caption = tr("Dalvor History"),
                        .width = 7470,
                        .height = 7800,
                        .inTaskBar = true},
                       parent),
      m_history(std::move(history)), m_fileName(std::move(fileName))
{
    takeToolFrame(this, addToolFrame(logo, tr("History"), 6720));
    const auto label = [this](const char *name, int top) {
        return addLabel({.name = name,
                         .place = {600, top, 6255, 255},
                         .text = QString(),
                         .font = kLargeFont,
                         .color = kNavy});
    };
    Label_Contact = label("Label_Contact", 1200);
    List_Versions =
        setUpList(addWidget<QTreeWidget>("List_Versions", {600, 1500, 6255, 1800}),
                  {tr("When"), tr("What wrote it"), tr("Size")}, tr("Earlier versions"));
    // The first column takes the spare width; the others fit their text.
    List_Versions->header()->setStretchLastSection(false);
    List_Versions->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    List_Versions->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The filter lets Return and Enter on the list restore the selected version.
    List_Versions->installEventFilter(this);
    Label_Contact->setBuddy(List_Versions);
    connect(List_Versions, &QTreeWidget::itemDoubleClicked, this, &HistoryWindow::Restore);
    // Each new current row, including one set by reload(), redraws the changes below.
    connect(List_Versions, &QTreeWidget::currentItemChanged, this, &HistoryWindow::showChanges);

    Label_Changes = label("Label_Changes", 3420);
    List_Changes =
        setUpList(addWidget<QTreeWidget>("List_Changes", {600, 3720, 6255, 2640}),
                  {tr("Field"), tr("Then"), tr("Now")}, tr("Changes since the selected version"));
    List_Changes->setWordWrap(true);
    List_Changes->setUniformRowHeights(false);
    Label_Changes->setBuddy(List_Changes);
    Label_Space = label("Label_Space", 6480);
    // Two lines: the sizes and their words are longer than one line holds, in English too.
    Label_Space->setWordWrap(true);
    // Only the height changes; the width stays that of the label's place.
    Label_Space->resize(Label_Space->width(), twipsToPx(480));

    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Restore = addXPButton({.name = "XPButton_Restore",
                                    // Room for a longer word than English's.
                                    .place = {600, 6960, 2055, 375},
                                    .caption = tr("&Restore"),
                                    .foreColor = frame,
                                    .foreHover = kHoverBlue,
                                    .font = kLargeFont});
    XPButton_Close = addXPButton({.name = "XPButton_Close",
                                  .place = {5640, 6960, 1215, 375},
                                  .caption = tr("Close"),
                                  .foreColor = QColor(0, 128, 0),
                                  .foreHover = QColor(255, 0, 0),
                                  .font = kLargeFont});
    XPButton_Restore->setAccessibleDescription(
        tr("Puts the selected version back; the contact as it is now is kept"));
    connect(XPButton_Restore, &XPButton::Click, this, &HistoryWindow::Restore);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);
    // Escape goes through the Close button, the same path as a click.
    onEscape(this, [this] { XPButton_Close->press(); });

    // Filling the list before focus lets the first row already be current when focus arrives.
    reload();
    List_Versions->setFocus();
}

void HistoryWindow::reload()
{
    // The selection is taken before clear() empties the list, so the same version is current again
    // after a reload.
    const QString keep = selectedId();
    const RegularFile::ReadResult now = RegularFile::read(m_history.store().pathOf(m_fileName));
    // An unreadable file leaves no bytes and a look-up that is not Found, which keeps the Restore
    // button disabled.
    m_currentBytes = now.ok() ? now.bytes : QByteArray();
    m_current = {};
    if (now.ok()) {
        const IniDocument doc = IniDocument::fromBytes(now.bytes);
        m_current.status = ContactLookup::Status::Found;
        m_current.record = ContactIniLayout::recordOf(doc);
        // The digest of these exact bytes lets restore() notice when the file changed after this
        // read.
        m_current.digest = clsIniFile::digestOf(now.bytes);
    }
    List_Versions->clear();
    const QList<ContactHistory::Version> versions = m_history.versions(m_fileName);
    QList<QTreeWidgetItem *> items;
    QTreeWidgetItem *current = nullptr;
    qint64 space = 0;
    for (const ContactHistory::Version &v : versions) {
        const QString why = ContactHistory::whyText(v.why);
        auto *item =
            new QTreeWidgetItem({whenText(v.when), why, QLocale().formattedDataSize(v.size, 1)});
        // The id kept in the row is what selectedId(), selectId() and shownIds() read back.
        item->setData(0, Qt::UserRole, v.id);
        item->setData(0, Qt::AccessibleTextRole,
                      //: A row as a screen reader says it: when, and what wrote it.
                      tr("%1, %2").arg(whenText(v.when, QLocale::LongFormat), why));
        if (v.id == keep)
            current = item;
        items.append(item);
        // The sum covers this contact's versions only; spaceUsed() below covers the whole history.
        space += v.size;
    }
    List_Versions->addTopLevelItems(items);
    // Four cases in order: the file cannot be read, no version, exactly one version, or several
    // (with %n for the plural).
    Label_Contact->setText(
        !now.ok() ? tr("%1 cannot be read: %2")
                        .arg(m_fileName, now.reason.isEmpty() ? tr("it is gone") : now.reason)
        : versions.isEmpty() ? tr("%1 has no earlier versions.").arg(m_fileName)
        : versions.size() == 1
            ? tr("%1: 1 earlier version").arg(m_fileName)
            : tr("%1: %n earlier versions", nullptr, int(versions.size())).arg(m_fileName));
    Label_Space->setText(tr("The history takes %1 for this contact, %2 in all.")
                             .arg(QLocale().formattedDataSize(space, 1),
                                  QLocale().formattedDataSize(m_history.spaceUsed(), 1)));
    // When the version selected before is gone, or nothing was selected, the newest row becomes
    // current.
    if (!current && !items.isEmpty())
        current = items.first();
    if (current)
        List_Versions->setCurrentItem(current);
    // Called directly too, so the changes are cleared when the list is empty and no row is made
    // current.
    showChanges();
}

QString HistoryWindow::title()
{
    //: The title of its message boxes, after the blank every title starts with.
    return tr(" History");
}

void HistoryWindow::showChanges()
{
    List_Changes->clear();
    const QString id = selectedId();
    // Restore needs both a selected version and a current file that was read, the same test
    // Restore() makes.
    XPButton_Restore->setEnabled(!id.isEmpty() && m_current.found());
    if (id.isEmpty()) {
        Label_Changes->setText(QString());
        return;
    }
    const RegularFile::ReadResult then = m_history.read(id);
    if (!then.ok()) {
        Label_Changes->setText(tr("This version cannot be read: %1").arg(then.reason));
        return;
    }
    // The version read is the "then" side and the current file the "now" side.
    const QList<HistoryDiff::Row> rows = HistoryDiff::rows(then.bytes, m_currentBytes);
    Label_Changes->setText(rows.isEmpty() ? tr("No field differs from the contact now.")
                                          : tr("Changed since then:"));
    QList<QTreeWidgetItem *> items;
    for (const HistoryDiff::Row &row : rows) {
        auto *item = new QTreeWidgetItem({row.field, row.then, row.now});
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1: then %2, now %3")
                          .arg(row.field, row.then.isEmpty() ? tr("empty") : row.then,
                               row.now.isEmpty() ? tr("empty") : row.now));
        items.append(item);
    }
    List_Changes->addTopLevelItems(items);
    // The columns are sized again for each version, since the values vary in length.
    for (int c = 0; c < 3; ++c)
        List_Changes->resizeColumnToContents(c);
}

// In the list's order, newest first, as shown.
QStringList HistoryWindow::shownIds() const
{
    QStringList ids;
    for (int i = 0; i < List_Versions->topLevelItemCount(); ++i)
        ids.append(List_Versions->topLevelItem(i)->data(0, Qt::UserRole).toString());
    return ids;
}

// False when no row holds the id; the selection is left as it was.
bool HistoryWindow::selectId(const QString &id)
{
    for (int i = 0; i < List_Versions->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = List_Versions->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == id) {
            List_Versions->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QList<QStringList> HistoryWindow::shownChanges() const
{
    QList<QStringList> rows;
    for (int i = 0; i < List_Changes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = List_Changes->topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
}

// Empty when the list does not exist yet or no row is current.
QString HistoryWindow::selectedId() const
{
    const QTreeWidgetItem *item = List_Versions ? List_Versions->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void HistoryWindow::Restore()
{
    const QString id = selectedId();
    // The guard is repeated here because a double-click and Enter reach this without the button's
    // enabled state.
    if (id.isEmpty() || !m_current.found())
        return;
    // The time as the row shows it, in local time, is the one named in the question.
    const QString when = List_Versions->currentItem()->text(0);
    // No is the default answer, so pressing Enter in the box restores nothing.
    if (MsgBox::ask(tr("Restore %1 as it was on %2? The contact as it is now is kept "
                       "as an earlier version.")
                        .arg(m_fileName, when),
                    MsgBox::Icon::Question, title(), MsgBox::Answer::No,
                    this) != MsgBox::Answer::Yes)
        return;
    // m_current carries the record and digest of the last reload(); a file changed since then
    // makes the store refuse with status Changed.
    const StoreResult result = m_history.restore(m_fileName, id, m_current);
    if (!result.ok()) {
        MsgBox::inform(result.status == StoreResult::Status::Changed
                           ? tr("%1 was changed by another program meanwhile; it "
                                "is shown as it is now, nothing was restored.")
                                 .arg(m_fileName)
                           : tr("%1 could not be restored: %2").arg(m_fileName, result.reason),
                       MsgBox::Icon::Information, title(), this);
        // After a refusal the window shows the file as it is now, whatever the refusal was.
        reload();
        return;
    }
    reload();
    // Emitted after the reload, so the window already lists the version just kept when others
    // react.
    emit restored(m_fileName);
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List_Versions && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a keypad modifier is allowed, so the Enter key of the keypad counts but Ctrl+Enter
        // or Shift+Return does not.
        if (!(key->modifiers() & ~Qt::KeypadModifier) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Restore();
            // The key is consumed so the list does not act on it too.
            return true;
        }
    }
    return BorderlessWindow::eventFilter(watched, event);
}
