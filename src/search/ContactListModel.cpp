/*
 * Keeps a Qt list model over the contacts in a ContactNameTable, where each row is a slot number
 * and m_rows holds the slots shown in the current order, narrowed by query and group. Most changes
 * run through changeLayout, which remaps the views' persistent indexes by file name. A change that
 * touches one contact goes through showRows instead, which reports it as a single row inserted,
 * removed, moved or changed. An IndexBuildRunner reads every file in the background, and
 * buildFinished merges its result. m_generation and m_touched let applyFolderChanges drop scan
 * results that a new list or a command's own write has made stale; folderSnapshot must come before
 * the matching applyFolderChanges.
 */
#include "search/ContactListModel.h"

#include "search/IndexBuildRunner.h"
#include "storage/ContactStore.h"

#include <QSet>

#include <algorithm>

// The runner has this model as its QObject parent, so Qt deletes it with the model; its finished
// signal leads to buildFinished, which merges what it read.
ContactListModel::ContactListModel(QObject *parent)
    : QAbstractListModel(parent), m_build(new IndexBuildRunner(this))
{
    connect(m_build, &IndexBuildRunner::finished, this, &ContactListModel::buildFinished);
}

ContactListModel::~ContactListModel()
{
    // The runner is stopped before the members are destroyed, because its finished signal leads
    // into buildFinished, which uses them.
    m_build->stop();
}

int ContactListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    // Any row outside m_rows, including a row left over from an older layout, gives an empty
    // QVariant.
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_rows.size())
        return {};
    const int slot = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        // In first-name order the file name itself is shown; in surname order the text comes from
        // namesOf, which gives the read names once known and otherwise splits the file name.
        if (m_order != ContactOrder::Surname)
            return m_names.fileNameOf(slot).toString();
        const auto [surname, given] = m_names.namesOf(slot);
        return ContactNames{surname.toString(), given.toString()}.shown();
    }
    case FileNameRole:
        return m_names.fileNameOf(slot).toString();
    default:
        return {};
    }
}

template <typename Change> void ContactListModel::changeLayout(Change change)
{
    // Qt requires layoutAboutToBeChanged before the persistent indexes are read or the rows
    // change, and layoutChanged only after changePersistentIndexList.
    emit layoutAboutToBeChanged();
    // By name, not by slot: a new list gives every contact a new slot.
    const QModelIndexList before = persistentIndexList();
    QStringList names;
    names.reserve(before.size());
    for (const QModelIndex &index : before)
        names.append(fileNameAt(index.row()));
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QString &name : names) {
        // A contact the change no longer shows gives -1, so its index becomes invalid; for
        // example, a selected contact that the new query filters out loses its selection.
        const int row = name.isEmpty() ? -1 : rowOf(name);
        after.append(row < 0 ? QModelIndex() : index(row));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void ContactListModel::setContacts(const QStringList &fileNames)
{
    FileNameList names;
    // The views point into fileNames, which outlives the set. The first occurrence is kept:
    // ["a","b","a"] becomes ["a","b"].
    QSet<QStringView> seen;
    for (const QString &fileName : fileNames) {
        if (!seen.contains(fileName)) {
            seen.insert(fileName);
            names.append(fileName);
        }
    }
    setContacts(std::move(names));
}

void ContactListModel::setContacts(FileNameList fileNames)
{
    // A running build read the old list, so it is stopped. The new generation makes
    // applyFolderChanges drop results from any scan that began with an older snapshot.
    m_build->stop();
    ++m_generation;
    // Taken before the layout change clears m_indexReady, so indexReadyChanged(false) is sent only
    // when the flag really changes.
    const bool wasReady = m_indexReady;
    changeLayout([&] {
        m_names.reset(std::move(fileNames));
        m_indexReady = false;
        // Every slot is new, so the rows are matched afresh over the whole order.
        m_rows = matchingRows(false);
    });
    emit countsChanged();
    updateGroups();
    if (wasReady)
        emit indexReadyChanged(false);
    // Starts only when startIndexing has already set a data folder.
    startBuild();
}

void ContactListModel::setOrder(ContactOrder order)
{
    if (order == m_order)
        return;
    changeLayout([&] {
        m_order = order;
        // The same matches, laid out in the other order.
        std::vector<char> shown(std::size_t(m_names.slotCount()), 0);
        for (const int slot : m_rows)
            shown[std::size_t(slot)] = 1;
        m_rows.clear();
        for (const int slot : m_names.order(order)) {
            if (shown[std::size_t(slot)])
                m_rows.push_back(slot);
        }
    });
}

void ContactListModel::setQuery(const QString &text)
{
    // A text that parses to the same query only updates m_queryText and sends no signals.
    if (text == m_queryText)
        return;
    m_queryText = text;
    SearchQuery query(text);
    if (query == m_query)
        return;
    // Compared with the old query before it is replaced; when true, matchingRows tests only the
    // rows already shown.
    const bool narrowing = query.narrows(m_query);
    changeLayout([&] {
        m_query = std::move(query);
        m_rows = matchingRows(narrowing);
    });
    emit countsChanged();
}

void ContactListModel::setGroup(const QString &group)
{
    if (group == m_group)
        return;
    changeLayout([&] {
        m_group = group;
        m_rows = matchingRows(false);
    });
    emit countsChanged();
}

QStringList ContactListModel::groupNames() const
{
    QStringList names;
    names.reserve(m_groups.size());
    for (const auto &[name, count] : m_groups)
        names.append(name);
    return names;
}

void ContactListModel::updateGroups()
{
    QList<std::pair<QString, int>> groups = m_names.groupCounts();
    // groupsChanged is sent only when the list actually differs.
    if (groups == m_groups)
        return;
    m_groups = std::move(groups);
    emit groupsChanged();
}

QString ContactListModel::fileNameAt(int row) const
{
    // An empty result marks a row that is out of range; changeLayout relies on this.
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return {};
    return m_names.fileNameOf(m_rows[std::size_t(row)]).toString();
}

int ContactListModel::rowOf(const QString &fileName) const
{
    // An unknown name gives -1. Finding the row is a linear search of the rows shown.
    const int slot = m_names.slotOf(fileName);
    if (slot < 0)
        return -1;
    const auto it = std::find(m_rows.begin(), m_rows.end(), slot);
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

void ContactListModel::startIndexing(const QString &dataFolder)
{
    m_dataFolder = dataFolder;
    // A trailing slash is added so that a folder passed with or without one is stored the same
    // way.
    if (!m_dataFolder.endsWith(u'/'))
        m_dataFolder.append(u'/');
    startBuild();
}

int ContactListModel::reread(const QString &fileName)
{
    // A name not yet in the table is added first. Without a data folder only the name enters the
    // list. noteChanged and m_touched record the write, so a build or scan that read the file
    // earlier does not overwrite it.
    int slot = m_names.slotOf(fileName);
    if (slot < 0)
        slot = m_names.add(fileName);
    if (!m_dataFolder.isEmpty())
        m_names.setRead(slot, IndexedContact::read(ContactStore(m_dataFolder), fileName));
    m_build->noteChanged(fileName);
    m_touched.insert(fileName);
    return slot;
}

void ContactListModel::contactWritten(const QString &fileName)
{
    // The slot lets showRows report the change as a single row's signal when nothing else moved.
    const int slot = reread(fileName);
    showRows(matchingRows(false), slot);
    emit countsChanged();
    updateGroups();
}

void ContactListModel::contactsWritten(const QStringList &fileNames)
{
    // Every file is reread inside one layout change, so the views get one pair of layout signals
    // for the whole batch.
    changeLayout([&] {
        for (const QString &fileName : fileNames)
            reread(fileName);
        m_rows = matchingRows(false);
    });
    emit countsChanged();
    updateGroups();
}

void ContactListModel::contactRemoved(const QString &fileName)
{
    // A name the table does not know is ignored.
    const int slot = m_names.slotOf(fileName);
    if (slot < 0)
        return;
    m_build->noteChanged(fileName);
    m_touched.insert(fileName);
    const auto shown = std::find(m_rows.begin(), m_rows.end(), slot);
    // When the contact is not shown, no row signals are needed. Otherwise the table and the rows
    // are both changed between beginRemoveRows and endRemoveRows. m_names.remove also takes the
    // slot out of both orders.
    if (shown == m_rows.end()) {
        m_names.remove(fileName);
    } else {
        const int row = int(shown - m_rows.begin());
        beginRemoveRows({}, row, row);
        m_names.remove(fileName);
        m_rows.erase(shown);
        endRemoveRows();
    }
    emit countsChanged();
    updateGroups();
}

std::vector<int> ContactListModel::matchingRows(bool narrowing)
{
    const std::vector<int> &ordered = m_names.order(m_order);
    // With no query and no group, the cached order itself is copied as the rows.
    if (m_query.isEmpty() && m_group.isEmpty())
        return ordered;
    // An empty group means kAnyGroup; a name the table does not know maps to groupId's
    // kNoSuchGroup.
    const int group = m_group.isEmpty() ? ContactNameTable::kAnyGroup : m_names.groupId(m_group);
    // Narrowing tries only the rows shown, which are in the current order already.
    return m_names.matching(narrowing ? m_rows : ordered, m_query, group);
}

namespace {

// Whether the two lists hold the same slots in the same order once slot is left out of both.
bool sameApartFrom(const std::vector<int> &a, const std::vector<int> &b, int slot)
{
    // Each step skips one occurrence of slot on either side. For example, a=[1,4,2], b=[1,2] and
    // slot 4 give true.
    auto x = a.begin();
    auto y = b.begin();
    for (;;) {
        if (x != a.end() && *x == slot)
            ++x;
        if (y != b.end() && *y == slot)
            ++y;
        if (x == a.end() || y == b.end())
            return x == a.end() && y == b.end();
        if (*x++ != *y++)
            return false;
    }
}

} // namespace

void ContactListModel::showRows(std::vector<int> rows, int slot)
{
    // When the lists differ in more than this slot, a layout change is the only fitting signal.
    if (!sameApartFrom(m_rows, rows, slot)) {
        changeLayout([&] { m_rows = std::move(rows); });
        return;
    }
    const auto rowIn = [slot](const std::vector<int> &list) {
        const auto it = std::find(list.begin(), list.end(), slot);
        return it == list.end() ? -1 : int(it - list.begin());
    };
    const int from = rowIn(m_rows);
    const int to = rowIn(rows);
    // The slot is shown in neither list, so no row changes and nothing is sent, even though its
    // fields may have changed.
    if (from < 0 && to < 0)
        return;
    if (from < 0) {
        beginInsertRows({}, to, to);
        m_rows = std::move(rows);
        endInsertRows();
        return;
    }
    if (to < 0) {
        beginRemoveRows({}, from, from);
        m_rows = std::move(rows);
        endRemoveRows();
        return;
    }
    // Example: in rows [a,b,c,d], b moving from row 1 to row 2 gives destination 3, before d.
    if (from != to) {
        // Before the row that follows it once it is placed, counted as the rows are now.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_rows = std::move(rows);
        endMoveRows();
    }
    // Its fields, and in surname order the text shown, may have changed.
    emit dataChanged(index(to), index(to));
}

void ContactListModel::startBuild()
{
    // The runner needs the folder; without one no build starts.
    if (!m_dataFolder.isEmpty())
        m_build->start(m_dataFolder, m_names.liveFileNames());
}

void ContactListModel::buildFinished()
{
    QSet<QString> changedMeanwhile;
    // changedMeanwhile receives the names passed to noteChanged while the build ran; takeBuild
    // skips them.
    IndexBuild build = m_build->takeResult(&changedMeanwhile);
    // What a command wrote or removed while the build ran is newer than what the build read.
    changeLayout([&] {
        m_names.takeBuild(build, changedMeanwhile);
        m_indexReady = true;
        // Groups and fields are known now, so the rows are matched afresh over the whole order.
        m_rows = matchingRows(false);
    });
    emit countsChanged();
    updateGroups();
    emit indexReadyChanged(true);
}

qsizetype ContactListModel::indexBytes() const
{
    return m_names.bytes() + qsizetype(m_rows.capacity() * sizeof(int));
}

bool ContactListModel::indexBuilding() const
{
    return m_build->running();
}

FolderSnapshot ContactListModel::folderSnapshot()
{
    // m_touched is cleared here, so it records only the commands run since this snapshot.
    m_touched.clear();
    FolderSnapshot snapshot{m_dataFolder, m_names.liveFileNames(), {}, m_generation};
    snapshot.stamps.reserve(std::size_t(snapshot.files.size()));
    // Both the files and the stamps come from the live slots in slot order, so stamps[i] belongs
    // to files[i].
    for (const int slot : m_names.liveSlots())
        snapshot.stamps.push_back(m_names.stampOf(slot));
    return snapshot;
}

FolderChanges ContactListModel::applyFolderChanges(FolderChanges changes)
{
    FolderChanges taken;
    taken.generation = changes.generation;
    // A scan from a snapshot taken before the newest list is dropped whole; only the generation is
    // returned.
    if (changes.generation != m_generation)
        return taken;
    // A command's own write or removal since the snapshot is newer than the scan's reading.
    for (QString &name : changes.removed) {
        // A removal counts only for a name the table still holds and no command has touched since
        // the snapshot.
        if (!m_touched.contains(name) && m_names.slotOf(name) >= 0)
            taken.removed.append(std::move(name));
    }
    for (auto &written : changes.written) {
        if (!m_touched.contains(written.first))
            taken.written.push_back(std::move(written));
    }
    if (taken.isEmpty())
        return taken;
    if (taken.removed.isEmpty() && taken.written.size() == 1) {
        // One contact: told as its row inserted, changed or moved, as a command's write is.
        const auto &[name, read] = taken.written.front();
        int slot = m_names.slotOf(name);
        if (slot < 0)
            slot = m_names.add(name);
        m_names.setRead(slot, read);
        showRows(matchingRows(false), slot);
    } else if (taken.written.empty() && taken.removed.size() == 1) {
        contactRemoved(taken.removed.front());
        m_touched.remove(taken.removed.front());
        return taken;
    } else {
        // Several changes at once are laid out once, with removals applied before writes.
        changeLayout([&] {
            for (const QString &name : std::as_const(taken.removed))
                m_names.remove(name);
            for (const auto &[name, read] : taken.written) {
                int slot = m_names.slotOf(name);
                if (slot < 0)
                    slot = m_names.add(name);
                m_names.setRead(slot, read);
            }
            m_rows = matchingRows(false);
        });
    }
    emit countsChanged();
    updateGroups();
    return taken;
}
