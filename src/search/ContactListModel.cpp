#include "search/ContactListModel.h"

#include "search/ContactSort.h"
#include "search/SearchText.h"
#include "storage/ContactStore.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

ContactListModel::ContactListModel(QObject *parent) : QAbstractListModel(parent) {}

ContactListModel::~ContactListModel()
{
    stopBuild();
}

int ContactListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_rows.size())
        return {};
    const int slot = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        if (m_order != ContactOrder::Surname)
            return fileNameOf(slot).toString();
        const auto [surname, given] = namesOf(slot);
        return ContactNames{surname.toString(), given.toString()}.shown();
    }
    case FileNameRole:
        return fileNameOf(slot).toString();
    default:
        return {};
    }
}

void ContactListModel::setContacts(const QStringList &fileNames)
{
    FileNameList names;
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
    stopBuild();
    beginResetModel();
    // Start-up makes only what the list shows: the names in one text, and the order shown. The
    // folded names, the surnames and the name table wait until something wants them.
    m_fileNames = std::move(fileNames);
    m_alive.assign(std::size_t(m_fileNames.size()), 1);
    m_liveCount = int(m_fileNames.size());
    m_details = {};
    m_slotTable = {};
    m_slotTableUsed = 0;
    m_nameKeysReady = false;
    // Only the order shown is made now; the other waits until it is first wanted.
    m_firstNameOrder.clear();
    m_firstNameOrderValid = false;
    m_surnameOrder.clear();
    m_surnameOrderValid = false;
    ensureOrder(m_order);
    m_rows.clear();
    const bool wasReady = m_indexReady;
    m_indexReady = false;
    refilter(false);
    endResetModel();
    emit countsChanged();
    if (wasReady)
        emit indexReadyChanged(false);
    if (!m_dataFolder.isEmpty())
        startBuild();
}

int ContactListModel::addContact(QStringView fileName)
{
    const int slot = int(m_fileNames.size());
    m_fileNames.append(fileName);
    m_alive.push_back(1);
    ++m_liveCount;
    if (!m_details.empty())
        m_details.emplace_back();
    // Known at once, as the list does not wait for a search to want it.
    Details &added = details(slot);
    added.nameKey = SearchText::folded(fileName);
    const auto [surname, given] = ContactNames::splitFileName(fileName);
    added.names = {surname.toString(), given.toString()};
    added.namesKnown = true;
    rememberSlot(slot);
    return slot;
}

ContactListModel::Details &ContactListModel::details(int slot)
{
    if (m_details.empty())
        m_details.resize(std::size_t(m_fileNames.size()));
    return m_details[std::size_t(slot)];
}

const ContactListModel::Details *ContactListModel::knownDetails(int slot) const
{
    return m_details.empty() ? nullptr : &m_details[std::size_t(slot)];
}

std::size_t ContactListModel::placeOf(QStringView fileName) const
{
    if (m_slotTable.empty()) {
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
    for (int slot = m_slotTable[at]; slot != -1 && (slot < 0 || fileNameOf(slot) != fileName);
         slot = m_slotTable[at])
        at = (at + 1) & mask;
    return at;
}

int ContactListModel::slotOf(QStringView fileName) const
{
    return m_slotTable[placeOf(fileName)];
}

void ContactListModel::rememberSlot(int slot) const
{
    if (m_slotTable.empty() || !alive(slot))
        return;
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

void ContactListModel::ensureNameKeys()
{
    if (m_nameKeysReady)
        return;
    for (int slot = 0; slot < int(m_fileNames.size()); ++slot) {
        if (alive(slot) && details(slot).nameKey.isEmpty())
            details(slot).nameKey = SearchText::folded(fileNameOf(slot));
    }
    m_nameKeysReady = true;
}

void ContactListModel::setOrder(ContactOrder order)
{
    if (order == m_order)
        return;
    beginResetModel();
    m_order = order;
    ensureOrder(order);
    // The same matches, laid out in the other order.
    std::vector<char> shown(std::size_t(m_fileNames.size()), 0);
    for (const int slot : m_rows)
        shown[std::size_t(slot)] = 1;
    m_rows.clear();
    for (const int slot : currentOrder()) {
        if (shown[std::size_t(slot)])
            m_rows.push_back(slot);
    }
    endResetModel();
}

void ContactListModel::setQuery(const QString &text)
{
    if (text == m_queryText)
        return;
    m_queryText = text;
    SearchQuery query(text);
    if (query == m_query)
        return;
    const bool narrowing = query.narrows(m_query);
    m_query = std::move(query);
    beginResetModel();
    refilter(narrowing);
    endResetModel();
    emit countsChanged();
}

QString ContactListModel::fileNameAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return {};
    return fileNameOf(m_rows[std::size_t(row)]).toString();
}

int ContactListModel::rowOf(const QString &fileName) const
{
    const int slot = slotOf(fileName);
    if (slot < 0)
        return -1;
    const auto it = std::find(m_rows.begin(), m_rows.end(), slot);
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

void ContactListModel::startIndexing(const QString &dataFolder)
{
    m_dataFolder = dataFolder;
    if (!m_dataFolder.endsWith(u'/'))
        m_dataFolder.append(u'/');
    startBuild();
}

void ContactListModel::contactWritten(const QString &fileName)
{
    beginResetModel();
    int slot = slotOf(fileName);
    if (slot < 0) {
        slot = addContact(fileName);
        placeInOrders(slot);
    }
    if (!m_dataFolder.isEmpty())
        readContact(slot);
    if (m_watcher)
        m_changedDuringBuild.insert(fileName);
    refilter(false);
    endResetModel();
    emit countsChanged();
}

void ContactListModel::contactRemoved(const QString &fileName)
{
    const std::size_t place = placeOf(fileName);
    const int slot = m_slotTable[place];
    if (slot < 0)
        return;
    beginResetModel();
    removeFromOrders(slot);
    // A removed mark stays in its place, so the names placed after it are still found.
    m_slotTable[place] = -2;
    m_alive[std::size_t(slot)] = 0;
    --m_liveCount;
    if (!m_details.empty())
        m_details[std::size_t(slot)] = Details{};
    if (m_watcher)
        m_changedDuringBuild.insert(fileName);
    m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), slot), m_rows.end());
    endResetModel();
    emit countsChanged();
}

void ContactListModel::readContact(int slot)
{
    IndexedContact read =
        IndexedContact::read(ContactStore(m_dataFolder), fileNameOf(slot).toString());
    const auto [surname, given] = namesOf(slot);
    const bool same = read.names.surname == surname && read.names.given == given;
    Details &contact = details(slot);
    contact.index = std::move(read.text);
    contact.names = std::move(read.names);
    contact.namesKnown = true;
    if (same)
        return;
    const auto it = std::find(m_surnameOrder.begin(), m_surnameOrder.end(), slot);
    const bool placed = m_surnameOrderValid && it != m_surnameOrder.end();
    if (placed)
        m_surnameOrder.erase(it);
    if (placed)
        placeInSurnameOrder(slot);
}

void ContactListModel::placeInOrders(int slot)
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

void ContactListModel::placeInSurnameOrder(int slot)
{
    m_surnameOrder.insert(std::upper_bound(m_surnameOrder.begin(), m_surnameOrder.end(), slot,
                                           [this](int a, int b) { return surnameBefore(a, b); }),
                          slot);
}

void ContactListModel::removeFromOrders(int slot)
{
    for (std::vector<int> *order : {&m_firstNameOrder, &m_surnameOrder}) {
        const auto it = std::find(order->begin(), order->end(), slot);
        if (it != order->end())
            order->erase(it);
    }
}

bool ContactListModel::firstNameBefore(int a, int b) const
{
    return m_collation.compare(fileNameOf(a), fileNameOf(b)) < 0;
}

std::pair<QStringView, QStringView> ContactListModel::namesOf(int slot) const
{
    if (const Details *known = knownDetails(slot); known && known->namesKnown)
        return {known->names.surname, known->names.given};
    return ContactNames::splitFileName(fileNameOf(slot));
}

bool ContactListModel::surnameBefore(int a, int b) const
{
    const auto [xSurname, xGiven] = namesOf(a);
    const auto [ySurname, yGiven] = namesOf(b);
    if (const int c = m_collation.compare(xSurname, ySurname))
        return c < 0;
    if (const int c = m_collation.compare(xGiven, yGiven))
        return c < 0;
    return firstNameBefore(a, b);
}

std::vector<int> ContactListModel::liveSlots() const
{
    std::vector<int> live;
    live.reserve(std::size_t(m_liveCount));
    for (int slot = 0; slot < int(m_fileNames.size()); ++slot) {
        if (alive(slot))
            live.push_back(slot);
    }
    return live;
}

void ContactListModel::ensureOrder(ContactOrder order)
{
    // Contacts are in live in the order they were listed or added, which is where equal names
    // stay. Names not read yet are split from the file name where it stands, without copies.
    std::vector<int> *made = nullptr;
    std::vector<qsizetype> sorted;
    const std::vector<int> live = liveSlots();
    const auto at = [&live](qsizetype i) {
        return live[std::size_t(i)];
    };
    if (order == ContactOrder::FirstName && !m_firstNameOrderValid) {
        sorted = contactSortOrder(qsizetype(live.size()),
                                  [&](qsizetype i) { return fileNameOf(at(i)); });
        made = &m_firstNameOrder;
        m_firstNameOrderValid = true;
    } else if (order == ContactOrder::Surname && !m_surnameOrderValid) {
        sorted = contactSurnameOrder(
            qsizetype(live.size()), [&](qsizetype i) { return namesOf(at(i)).first; },
            [&](qsizetype i) { return namesOf(at(i)).second; },
            [&](qsizetype i) { return fileNameOf(at(i)); });
        made = &m_surnameOrder;
        m_surnameOrderValid = true;
    }
    if (!made)
        return;
    made->clear();
    made->reserve(live.size());
    for (const qsizetype i : sorted)
        made->push_back(live[std::size_t(i)]);
}

const std::vector<int> &ContactListModel::currentOrder() const
{
    return m_order == ContactOrder::Surname ? m_surnameOrder : m_firstNameOrder;
}

void ContactListModel::refilter(bool narrowing)
{
    if (m_query.isEmpty()) {
        m_rows = currentOrder();
        return;
    }
    ensureNameKeys();
    // Narrowing tries only the rows shown, which are in the current order already.
    const std::vector<int> candidates = narrowing ? std::move(m_rows) : currentOrder();
    m_rows.clear();
    for (const int slot : candidates) {
        const Details &contact = m_details[std::size_t(slot)];
        if (m_query.matches(contact.nameKey, contact.index))
            m_rows.push_back(slot);
    }
}

void ContactListModel::startBuild()
{
    stopBuild();
    if (m_dataFolder.isEmpty())
        return;
    m_changedDuringBuild.clear();
    // In slot order, so the build's surname order keeps equal names where the list has them.
    // With every contact there (as at start-up) the build shares the list's text of names.
    FileNameList files;
    if (m_liveCount == m_fileNames.size()) {
        files = m_fileNames;
    } else {
        for (const int slot : liveSlots())
            files.append(fileNameOf(slot));
    }
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_watcher = new QFutureWatcher<IndexBuild>(this);
    connect(m_watcher, &QFutureWatcher<IndexBuild>::finished, this,
            &ContactListModel::buildFinished);
    m_watcher->setFuture(
        QtConcurrent::run([folder = m_dataFolder, files = std::move(files), cancel] {
            return IndexBuild::run(folder, files, cancel.get());
        }));
}

void ContactListModel::stopBuild()
{
    if (!m_watcher)
        return;
    m_cancel->store(true);
    m_watcher->disconnect(this);
    m_watcher->waitForFinished();
    delete m_watcher;
    m_watcher = nullptr;
    m_cancel.reset();
}

void ContactListModel::buildFinished()
{
    IndexBuild build = m_watcher->result();
    m_watcher->deleteLater();
    m_watcher = nullptr;
    m_cancel.reset();
    if (build.cancelled)
        return;
    beginResetModel();
    // What a command wrote or removed while the build ran is newer than what the build read.
    std::vector<int> slotAt(std::size_t(build.files.size()), -1);
    for (qsizetype i = 0; i < build.files.size(); ++i) {
        const QStringView file = build.files.at(i);
        const int slot = slotOf(file);
        if (slot < 0 ||
            (!m_changedDuringBuild.isEmpty() && m_changedDuringBuild.contains(file.toString())))
            continue;
        slotAt[std::size_t(i)] = slot;
        Details &contact = details(slot);
        contact.index = std::move(build.contacts[std::size_t(i)].text);
        contact.names = std::move(build.contacts[std::size_t(i)].names);
        contact.namesKnown = true;
    }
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
    m_changedDuringBuild.clear();
    m_indexReady = true;
    refilter(false);
    endResetModel();
    emit countsChanged();
    emit indexReadyChanged(true);
}

qsizetype ContactListModel::indexBytes() const
{
    qsizetype bytes = qsizetype(m_details.capacity() * sizeof(Details) + m_alive.capacity()) +
                      m_fileNames.bytes();
    for (const Details &contact : m_details) {
        bytes += contact.nameKey.capacity() + contact.index.capacity() +
                 contact.names.surname.capacity() * 2 + contact.names.given.capacity() * 2;
    }
    bytes += qsizetype((m_firstNameOrder.capacity() + m_surnameOrder.capacity() +
                        m_rows.capacity() + m_slotTable.capacity()) *
                       sizeof(int));
    return bytes;
}
