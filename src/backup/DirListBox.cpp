/*
 * A lazily filled folder tree in which every item keeps its full path under kPathRole and a
 * listed-yet flag under kFilledRole. setPath turns the target into a cleaned absolute path and
 * climbs to its root. It then walks back down one name at a time through child(), which lists each
 * level on demand. Expanding an item lists its subfolders through fill. A new current item stores
 * its path in m_path and emits Change.
 */
#include "backup/DirListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;

} // namespace

DirListBox::DirListBox(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(12);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, &DirListBox::fill);
    connect(this, &QTreeWidget::currentItemChanged, this, &DirListBox::takeCurrent);
}

QTreeWidgetItem *DirListBox::newItem(const QString &text, const QString &path)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPathRole, path);
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    // Every folder shows an expand arrow before it is listed; fill takes the arrow away when the
    // listing comes back empty.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// Subfolders are listed when a folder is first opened, not before: a whole disk is never walked.
void DirListBox::fill(QTreeWidgetItem *item)
{
    if (item->data(0, kFilledRole).toBool())
        return;
    // The flag is set before listing, so a second expand or a child() call on the same item never
    // adds its children twice.
    item->setData(0, kFilledRole, true);
    const QDir folder(item->data(0, kPathRole).toString());
    // Without QDir::Hidden, hidden folders are left out of the listing. They are sorted by name,
    // ignoring case, in the locale's order.
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &entry : entries)
        item->addChild(newItem(entry.fileName(), entry.absoluteFilePath()));
    if (entries.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem *DirListBox::child(QTreeWidgetItem *item, const QString &name)
{
    fill(item);
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == name)
            return item->child(i);
    }
    // A hidden folder the path runs through.
    QTreeWidgetItem *added =
        newItem(name, QDir(item->data(0, kPathRole).toString()).filePath(name));
    item->addChild(added);
    return added;
}

bool DirListBox::setPath(const QString &path)
{
    const QFileInfo info(path);
    // Every check comes before clear(), so a rejected path leaves the tree and m_path untouched.
    if (path.isEmpty() || !info.isDir() || !QDir(info.absoluteFilePath()).isReadable())
        return false;
    const QString target = QDir::cleanPath(info.absoluteFilePath());

    QDir up(target);
    // The loop climbs to the top, for example from "/home/x/docs" to "/". It also stops if cdUp
    // fails before the root is reached.
    while (!up.isRoot() && up.cdUp()) {
    }
    const QString root = up.absolutePath();
    QStringList names =
        QDir(root).relativeFilePath(target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // When the target is the root itself, relativeFilePath gives ".", which would otherwise become
    // a bogus child name.
    names.removeAll(QStringLiteral("."));

    // With signals blocked, expanding items does not reach fill and changing the current item does
    // not reach takeCurrent. That is why the last item is filled and taken by hand below, so
    // Change fires once.
    const QSignalBlocker quiet(this);
    clear();
    QTreeWidgetItem *item = newItem(QDir::toNativeSeparators(root), root);
    addTopLevelItem(item);
    for (const QString &name : names) {
        item->setExpanded(true);
        item = child(item, name);
    }
    item->setExpanded(true);
    fill(item);
    setCurrentItem(item);
    scrollToItem(item);
    takeCurrent(item);
    return true;
}

void DirListBox::takeCurrent(QTreeWidgetItem *item)
{
    // currentItemChanged passes null when no item is current; m_path then keeps the last folder.
    if (!item)
        return;
    m_path = item->data(0, kPathRole).toString();
    emit Change();
}
