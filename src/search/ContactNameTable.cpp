/*
 * Holds one slot per listed file name, in list order. A slot is never reused: removal only marks
 * it dead and drops its details. The costly parts are built lazily on first use: per-slot Details,
 * an open-addressing hash from name to slot, folded name keys, and the first-name and surname
 * orders. After that, add, remove, setRead and takeBuild keep each built order sorted by inserting
 * or erasing single slots. Search runs through matching over candidate slots, and the group views
 * count live slots only.
 */
#include "search/ContactNameTable.h"

#include "search/SearchQuery.h"
#include "search/SearchText.h"

#include <algorithm>

void ContactNameTable::reset(FileNameList fileNames)
{
    // Start-up makes only what the list shows: the names in one text. The folded names, the
    // surnames, the look-up and the orders wait until something wants them.
    m_fileNames = std::move(fileNames);
    // After a reset every slot is alive, and a slot number is the name's position in the list.
    m_alive.assign(std::size_t(m_fileNames.size()), 1);
    m_liveCount = int(m_fileNames.size());
    // Empty details mean none have been made yet; knownDetails then returns null, and namesOf
    // splits the file name instead.
    m_details = {};
    m_groupNames.clear();
    m_groupIds.clear();
    m_slotTable = {};
    m_slotTableUsed = 0;
    m_nameKeysReady = false;
    m_firstNameOrder.clear();
    m_firstNameOrderValid = false;
    m_surnameOrder.clear();
    m_surnameOrderValid = false;
}

int ContactNameTable::add(QStringView fileName)
{
    // The new slot is always appended after all others, alive or dead.
    const int slot = int(m_fileNames.size());
    m_fileNames.append(fileName);
    m_alive.push_back(1);
    ++m_liveCount;
    // When no details exist yet, the details call below creates them for every slot, this one
    // included.
    if (!m_details.empty())
        m_details.emplace_back();
    // Known at once, as the list does not wait for a search to want it.
    Details &added = details(slot);
    added.nameKey = SearchText::folded(fileName);
    const auto [surname, given] = ContactNames::splitFileName(fileName);
    added.names = {surname.toString(), given.toString()};
    added.namesKnown = true;
    // This does nothing when the hash is not built yet; building it later places every live slot,
    // this one too.
    rememberSlot(slot);
    placeInOrders(slot);
    return slot;
}

int ContactNameTable::remove(QStringView fileName)
{
    // placeOf gives either the place holding this name or the first empty place reached, which
    // holds -1.
    const std::size_t place = placeOf(fileName);
    const int slot = m_slotTable[place];
    if (slot < 0)
        return -1;
    removeFromOrders(slot);
    // A removed mark stays in its place, so the names placed after it are still found.
    m_slotTable[place] = -2;
    m_alive[std::size_t(slot)] = 0;
    --m_liveCount;
    // Its texts are dropped. Loops check alive, so a dead slot is left out either way.
    if (!m_details.empty())
        m_details[std::size_t(slot)] = Details{};
    return slot;
}

ContactNameTable::Details &ContactNameTable::details(int slot)
{
    // Created on first use, one entry for each slot that exists.
    if (m_details.empty())
        m_details.resize(std::size_t(m_fileNames.size()));
    return m_details[std::size_t(slot)];
}

const ContactNameTable::Details *ContactNameTable::knownDetails(int slot) const
{
    return m_details.empty() ? nullptr : &m_details[std::size_t(slot)];
}

std::size_t ContactNameTable::placeOf(QStringView fileName) const
{
    if (m_slotTable.empty()) {
        // The size is a power of two, so masking works as the modulo, and it is at least twice the
        // number of names. For example, 100 names give 64, then 128, then 256.
        std::size_t size = 64;
        while (size < std::size_t(m_fileNames.size()) * 2)
            size *= 2;
        m_slotTable.assign(size, -1);
        m_slotTableUsed = 0;
        for (int slot = 0; slot < int(m_fileNames.size()); ++slot)
            rememberSlot(slot);
    }
    const std::size_t mask = m_slotTable.size() - 1;
    std::size_t at = qHash(fileName) & mask;
    // Linear probing steps over removed marks (-2) and stops at an empty place (-1) or at this
    // name's live slot. Keeping the table at most half used leaves an empty place to stop at.
    for (int slot = m_slotTable[at]; slot != -1 && (slot < 0 || fileNameOf(slot) != fileName);
         slot = m_slotTable[at])
        at = (at + 1) & mask;
    return at;
}

int ContactNameTable::slotOf(QStringView fileName) const
{
    return m_slotTable[placeOf(fileName)];
}

void ContactNameTable::rememberSlot(int slot) const
{
    // Dead slots are never placed in the hash.
    if (m_slotTable.empty() || !alive(slot))
        return;
    // Removed marks still count as used, since remove does not lower the count. With 64 places and
    // 32 used, a 33rd name gives 66 > 64, so the table is dropped and rebuilt on the next look-up,
    // twice as large as the names need.
    if (std::size_t(m_slotTableUsed + 1) * 2 > m_slotTable.size()) {
        m_slotTable = {}; // made again, larger, on the next look-up
        return;
    }
    const std::size_t mask = m_slotTable.size() - 1;
    std::size_t at = qHash(fileNameOf(slot)) & mask;
    while (m_slotTable[at] != -1)
        at = (at + 1) & mask;
    m_slotTable[at] = slot;
    ++m_slotTableUsed;
}

void ContactNameTable::ensureNameKeys()
{
    if (m_nameKeysReady)
        return;
    for (int slot = 0; slot < int(m_fileNames.size()); ++slot) {
        // Only missing keys are made, because add already folds the key of the name it adds.
        if (alive(slot) && details(slot).nameKey.isEmpty())
            details(slot).nameKey = SearchText::folded(fileNameOf(slot));
    }
    m_nameKeysReady = true;
}

std::vector<int> ContactNameTable::matching(const std::vector<int> &candidates,
                                            const SearchQuery &query, int group)
{
    ensureNameKeys();
    std::vector<int> matched;
    for (const int slot : candidates) {
        // ensureNameKeys has created the details for every live slot, so the candidates can be
        // indexed directly.
        const Details &contact = m_details[std::size_t(slot)];
        // A contact outside the group is skipped before its text is matched.
        if (group != kAnyGroup &&
            std::find(contact.groups.begin(), contact.groups.end(), group) == contact.groups.end())
            continue;
        if (query.matches(contact.nameKey, contact.index))
            matched.push_back(slot);
    }
    return matched;
}

void ContactNameTable::setGroups(Details &contact, const QStringList &groups)
{
    contact.groups.clear();
    for (const QString &group : groups) {
        // Ids are given in the order groups are first seen and are never taken back, so an id is
        // the index of its name in m_groupNames.
        auto it = m_groupIds.constFind(group);
        if (it == m_groupIds.constEnd()) {
            it = m_groupIds.insert(group, int(m_groupNames.size()));
            m_groupNames.append(group);
        }
        contact.groups.push_back(*it);
    }
}

int ContactNameTable::groupId(const QString &group) const
{
    return m_groupIds.value(group, kNoSuchGroup);
}

QList<std::pair<QString, QString>> ContactNameTable::birthdayLines() const
{
    QList<std::pair<QString, QString>> lines;
    // Only slots that have details are visited, so the list is empty until details exist.
    for (std::size_t slot = 0; slot < m_details.size(); ++slot) {
        if (alive(int(slot)) && !m_details[slot].birthdayLine.isEmpty())
            lines.append({fileNameOf(int(slot)).toString(), m_details[slot].birthdayLine});
    }
    return lines;
}

QList<std::pair<QString, QByteArray>> ContactNameTable::matchKeys() const
{
    QList<std::pair<QString, QByteArray>> keys;
    for (std::size_t slot = 0; slot < m_details.size(); ++slot) {
        if (alive(int(slot)) && !m_details[slot].matchKeys.isEmpty())
            keys.append({fileNameOf(int(slot)).toString(), m_details[slot].matchKeys});
    }
    return keys;
}

QList<std::pair<QString, int>> ContactNameTable::groupCounts() const
{
    // Counts are kept by group id. Groups with no live member are left out, and the rest are
    // sorted by collation, with a plain string compare breaking ties so the order is fixed.
    std::vector<int> counts(std::size_t(m_groupNames.size()), 0);
    for (std::size_t slot = 0; slot < m_details.size(); ++slot) {
        if (alive(int(slot))) {
            for (const int group : m_details[slot].groups)
                ++counts[std::size_t(group)];
        }
    }
    QList<std::pair<QString, int>> groups;
    for (std::size_t id = 0; id < counts.size(); ++id) {
        if (counts[id] > 0)
            groups.append({m_groupNames[qsizetype(id)], counts[id]});
    }
    std::sort(groups.begin(), groups.end(), [this](const auto &a, const auto &b) {
        const int c = m_collation.compare(a.first, b.first);
        return c != 0 ? c < 0 : a.first < b.first;
    });
    return groups;
}

QStringList ContactNameTable::membersOf(const QString &group) const
{
    const int id = groupId(group);
    QStringList members;
    // The id check in the loop condition gives an empty list at once when the id is negative.
    for (std::size_t slot = 0; id >= 0 && slot < m_details.size(); ++slot) {
        const std::vector<int> &groups = m_details[slot].groups;
        if (alive(int(slot)) && std::find(groups.begin(), groups.end(), id) != groups.end())
            members.append(fileNameOf(int(slot)).toString());
    }
    return members;
}

void ContactNameTable::setRead(int slot, IndexedContact read)
{
    // The names are taken before they are overwritten, to tell whether the surname order needs
    // this slot moved. The first-name order depends on the file name only and stays as it is.
    const auto [surname, given] = namesOf(slot);
    const bool same = read.names.surname == surname && read.names.given == given;
    Details &contact = details(slot);
    contact.index = std::move(read.text);
    contact.names = std::move(read.names);
    contact.namesKnown = true;
    setGroups(contact, read.groups);
    contact.birthdayLine = std::move(read.birthdayLine);
    contact.matchKeys = std::move(read.matchKeys);
    contact.stamp = read.stamp;
    if (same || !m_surnameOrderValid)
        return;
    const auto it = std::find(m_surnameOrder.begin(), m_surnameOrder.end(), slot);
    if (it == m_surnameOrder.end())
        return;
    // The slot is taken out and inserted again at its new place, so the order stays sorted.
    m_surnameOrder.erase(it);
    placeInSurnameOrder(slot);
}

void ContactNameTable::takeBuild(IndexBuild &build, const QSet<QString> &changedMeanwhile)
{
    // Maps each index in the build to its slot, or to -1 when that contact is skipped.
    std::vector<int> slotAt(std::size_t(build.files.size()), -1);
    for (qsizetype i = 0; i < build.files.size(); ++i) {
        const QStringView file = build.files.at(i);
        // The build read the list as it was made: most contacts are in the same place still.
        const int slot =
            i < slotCount() && alive(int(i)) && fileNameOf(int(i)) == file ? int(i) : slotOf(file);
        // The changedMeanwhile check skips contacts written or removed during the build, keeping
        // the command's reading.
        if (slot < 0 || (!changedMeanwhile.isEmpty() && changedMeanwhile.contains(file.toString())))
            continue;
        slotAt[std::size_t(i)] = slot;
        Details &contact = details(slot);
        contact.index = std::move(build.contacts[std::size_t(i)].text);
        contact.names = std::move(build.contacts[std::size_t(i)].names);
        contact.namesKnown = true;
        setGroups(contact, build.contacts[std::size_t(i)].groups);
        contact.birthdayLine = std::move(build.contacts[std::size_t(i)].birthdayLine);
        contact.matchKeys = std::move(build.contacts[std::size_t(i)].matchKeys);
        contact.stamp = build.contacts[std::size_t(i)].stamp;
    }
    // The build's surname order is taken through slotAt. Slots it did not cover (added after the
    // build, or skipped above) are then inserted one at a time.
    std::vector<char> placed(std::size_t(m_fileNames.size()), 0);
    m_surnameOrder.clear();
    m_surnameOrder.reserve(std::size_t(m_liveCount));
    for (const qsizetype i : build.surnameOrder) {
        const int slot = slotAt[std::size_t(i)];
        if (slot >= 0) {
            m_surnameOrder.push_back(slot);
            placed[std::size_t(slot)] = 1;
        }
    }
    m_surnameOrderValid = true;
    for (const int slot : liveSlots()) {
        if (!placed[std::size_t(slot)])
            placeInSurnameOrder(slot);
    }
}

void ContactNameTable::placeInOrders(int slot)
{
    // After the contacts it equals, as appending it to the list and sorting again would.
    if (m_firstNameOrderValid)
        m_firstNameOrder.insert(
            std::upper_bound(m_firstNameOrder.begin(), m_firstNameOrder.end(), slot,
                             [this](int a, int b) { return firstNameBefore(a, b); }),
            slot);
    if (m_surnameOrderValid)
        placeInSurnameOrder(slot);
}

void ContactNameTable::placeInSurnameOrder(int slot)
{
    m_surnameOrder.insert(std::upper_bound(m_surnameOrder.begin(), m_surnameOrder.end(), slot,
                                           [this](int a, int b) { return surnameBefore(a, b); }),
                          slot);
}

void ContactNameTable::removeFromOrders(int slot)
{
    // Each order is searched linearly, and the slot is erased where found.
    for (std::vector<int> *order : {&m_firstNameOrder, &m_surnameOrder}) {
        const auto it = std::find(order->begin(), order->end(), slot);
        if (it != order->end())
            order->erase(it);
    }
}

bool ContactNameTable::firstNameBefore(int a, int b) const
{
    // First-name order compares whole file names by collation.
    return m_collation.compare(fileNameOf(a), fileNameOf(b)) < 0;
}

std::pair<QStringView, QStringView> ContactNameTable::namesOf(int slot) const
{
    // Names read from the file take precedence; otherwise the file name is split where it stands.
    if (const Details *known = knownDetails(slot); known && known->namesKnown)
        return {known->names.surname, known->names.given};
    return ContactNames::splitFileName(fileNameOf(slot));
}

bool ContactNameTable::surnameBefore(int a, int b) const
{
    const auto [xSurname, xGiven] = namesOf(a);
    const auto [ySurname, yGiven] = namesOf(b);
    // Surname first, then given name, then the whole file name as a tie-break.
    if (const int c = m_collation.compare(xSurname, ySurname))
        return c < 0;
    if (const int c = m_collation.compare(xGiven, yGiven))
        return c < 0;
    return firstNameBefore(a, b);
}

std::vector<int> ContactNameTable::liveSlots() const
{
    std::vector<int> live;
    live.reserve(std::size_t(m_liveCount));
    for (int slot = 0; slot < int(m_fileNames.size()); ++slot) {
        if (alive(slot))
            live.push_back(slot);
    }
    return live;
}

FileNameList ContactNameTable::liveFileNames() const
{
    // With no removals, the stored list is returned whole.
    if (m_liveCount == m_fileNames.size())
        return m_fileNames;
    FileNameList files;
    for (const int slot : liveSlots())
        files.append(fileNameOf(slot));
    return files;
}

const std::vector<int> &ContactNameTable::order(ContactOrder order)
{
    // Contacts are in live in the order they were listed or added, which is where equal names
    // stay. Names not read yet are split from the file name where it stands, without copies.
    std::vector<int> *made = nullptr;
    std::vector<qsizetype> sorted;
    std::vector<int> live;
    const auto at = [&live](qsizetype i) {
        return live[std::size_t(i)];
    };
    // An order that is already valid is returned as kept. The sort functions return positions into
    // live, which are mapped back to slots below.
    if (order == ContactOrder::FirstName && !m_firstNameOrderValid) {
        live = liveSlots();
        sorted = contactSortOrder(qsizetype(live.size()),
                                  [&](qsizetype i) { return fileNameOf(at(i)); });
        made = &m_firstNameOrder;
        m_firstNameOrderValid = true;
    } else if (order == ContactOrder::Surname && !m_surnameOrderValid) {
        live = liveSlots();
        sorted = contactSurnameOrder(
            qsizetype(live.size()), [&](qsizetype i) { return namesOf(at(i)).first; },
            [&](qsizetype i) { return namesOf(at(i)).second; },
            [&](qsizetype i) { return fileNameOf(at(i)); });
        made = &m_surnameOrder;
        m_surnameOrderValid = true;
    }
    if (made) {
        made->clear();
        made->reserve(live.size());
        for (const qsizetype i : sorted)
            made->push_back(live[std::size_t(i)]);
    }
    return order == ContactOrder::Surname ? m_surnameOrder : m_firstNameOrder;
}

qsizetype ContactNameTable::bytes() const
{
    // Each QString's capacity is doubled, since it holds two bytes per character.
    qsizetype bytes = qsizetype(m_details.capacity() * sizeof(Details) + m_alive.capacity()) +
                      m_fileNames.bytes();
    for (const Details &contact : m_details) {
        bytes += contact.nameKey.capacity() + contact.index.capacity() +
                 contact.names.surname.capacity() * 2 + contact.names.given.capacity() * 2 +
                 qsizetype(contact.groups.capacity() * sizeof(int)) +
                 contact.birthdayLine.capacity() * 2 + contact.matchKeys.capacity();
    }
    bytes += qsizetype(
        (m_firstNameOrder.capacity() + m_surnameOrder.capacity() + m_slotTable.capacity()) *
        sizeof(int));
    return bytes;
}
