#include "search/ContactListModel.h"

#include "search/ContactSort.h"
#include "search/SearchText.h"
#include "storage/ContactStore.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

ContactListModel::ContactListModel(QObject *parent)
    : QAbstractListModel(parent), m_collator(contactCollator())
{}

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
    const Contact &contact = m_contacts[std::size_t(m_rows[std::size_t(index.row())])];
    switch (role) {
    case Qt::DisplayRole:
        if (m_order != ContactOrder::Surname)
            return contact.fileName;
        return (contact.namesKnown ? contact.names : ContactNames::fromFileName(contact.fileName))
            .shown();
    case FileNameRole:
        return contact.fileName;
    default:
        return {};
    }
}

void ContactListModel::setContacts(const QStringList &fileNames)
{
    stopBuild();
    beginResetModel();
    m_contacts.clear();
    m_slotOf.clear();
    m_contacts.reserve(std::size_t(fileNames.size()));
    m_slotOf.reserve(fileNames.size());
    // The folded names and the surnames wait until a search or the surname order wants them:
    // start-up shows the list sooner without them.
    m_nameKeysReady = false;
    for (const QString &fileName : fileNames) {
        if (!m_slotOf.contains(fileName))
            addContact(fileName, false);
    }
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

int ContactListModel::addContact(const QString &fileName, bool complete)
{
    const int slot = int(m_contacts.size());
    Contact contact;
    contact.fileName = fileName;
    if (complete) {
        contact.nameKey = SearchText::folded(fileName);
        contact.names = ContactNames::fromFileName(fileName);
        contact.namesKnown = true;
    }
    m_contacts.push_back(std::move(contact));
    m_slotOf.insert(fileName, slot);
    return slot;
}

void ContactListModel::ensureNameKeys()
{
    if (m_nameKeysReady)
        return;
    for (Contact &contact : m_contacts) {
        if (contact.alive && contact.nameKey.isEmpty())
            contact.nameKey = SearchText::folded(contact.fileName);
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
    std::vector<char> shown(m_contacts.size(), 0);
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
    return m_contacts[std::size_t(m_rows[std::size_t(row)])].fileName;
}

int ContactListModel::rowOf(const QString &fileName) const
{
    const int slot = m_slotOf.value(fileName, -1);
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
    int slot = m_slotOf.value(fileName, -1);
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
    const int slot = m_slotOf.value(fileName, -1);
    if (slot < 0)
        return;
    beginResetModel();
    removeFromOrders(slot);
    m_slotOf.remove(fileName);
    m_contacts[std::size_t(slot)] = Contact{};
    m_contacts[std::size_t(slot)].alive = false;
    if (m_watcher)
        m_changedDuringBuild.insert(fileName);
    m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), slot), m_rows.end());
    endResetModel();
    emit countsChanged();
}

void ContactListModel::readContact(int slot)
{
    Contact &contact = m_contacts[std::size_t(slot)];
    IndexedContact read = IndexedContact::read(ContactStore(m_dataFolder), contact.fileName);
    contact.index = std::move(read.text);
    const auto [surname, given] = namesOf(contact);
    const bool same = read.names.surname == surname && read.names.given == given;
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
    return m_collator.compare(m_contacts[std::size_t(a)].fileName,
                              m_contacts[std::size_t(b)].fileName) < 0;
}

std::pair<QStringView, QStringView> ContactListModel::namesOf(const Contact &contact)
{
    if (contact.namesKnown)
        return {contact.names.surname, contact.names.given};
    return ContactNames::splitFileName(contact.fileName);
}

bool ContactListModel::surnameBefore(int a, int b) const
{
    const auto [xSurname, xGiven] = namesOf(m_contacts[std::size_t(a)]);
    const auto [ySurname, yGiven] = namesOf(m_contacts[std::size_t(b)]);
    if (const int c = m_collator.compare(xSurname, ySurname))
        return c < 0;
    if (const int c = m_collator.compare(xGiven, yGiven))
        return c < 0;
    return firstNameBefore(a, b);
}

std::vector<int> ContactListModel::liveSlots() const
{
    std::vector<int> live;
    live.reserve(m_contacts.size());
    for (std::size_t slot = 0; slot < m_contacts.size(); ++slot) {
        if (m_contacts[slot].alive)
            live.push_back(int(slot));
    }
    return live;
}

void ContactListModel::ensureOrder(ContactOrder order)
{
    // Contacts are in live in the order they were listed or added, which is where equal names
    // stay.
    if (order == ContactOrder::FirstName && !m_firstNameOrderValid) {
        const std::vector<int> live = liveSlots();
        QStringList names;
        names.reserve(qsizetype(live.size()));
        for (const int slot : live)
            names.append(m_contacts[std::size_t(slot)].fileName);
        m_firstNameOrder.clear();
        m_firstNameOrder.reserve(live.size());
        for (const qsizetype i : contactSortOrder(names))
            m_firstNameOrder.push_back(live[std::size_t(i)]);
        m_firstNameOrderValid = true;
    } else if (order == ContactOrder::Surname && !m_surnameOrderValid) {
        // Names not read yet are split from the file name where it stands, without copies.
        const std::vector<int> live = liveSlots();
        std::vector<QStringView> surnames;
        std::vector<QStringView> givens;
        std::vector<QStringView> names;
        surnames.reserve(live.size());
        givens.reserve(live.size());
        names.reserve(live.size());
        for (const int slot : live) {
            const Contact &contact = m_contacts[std::size_t(slot)];
            const auto [surname, given] = namesOf(contact);
            surnames.push_back(surname);
            givens.push_back(given);
            names.push_back(contact.fileName);
        }
        m_surnameOrder.clear();
        m_surnameOrder.reserve(live.size());
        for (const qsizetype i : contactSurnameOrder(surnames, givens, names))
            m_surnameOrder.push_back(live[std::size_t(i)]);
        m_surnameOrderValid = true;
    }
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
        const Contact &contact = m_contacts[std::size_t(slot)];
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
    QStringList files;
    files.reserve(qsizetype(m_contacts.size()));
    for (const int slot : liveSlots())
        files.append(m_contacts[std::size_t(slot)].fileName);
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_watcher = new QFutureWatcher<IndexBuild>(this);
    connect(m_watcher, &QFutureWatcher<IndexBuild>::finished, this,
            &ContactListModel::buildFinished);
    m_watcher->setFuture(QtConcurrent::run([folder = m_dataFolder, files, cancel] {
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
        const QString &file = build.files[i];
        const int slot = m_slotOf.value(file, -1);
        if (slot < 0 || m_changedDuringBuild.contains(file))
            continue;
        slotAt[std::size_t(i)] = slot;
        Contact &contact = m_contacts[std::size_t(slot)];
        contact.index = std::move(build.contacts[std::size_t(i)].text);
        contact.names = std::move(build.contacts[std::size_t(i)].names);
        contact.namesKnown = true;
    }
    std::vector<char> placed(m_contacts.size(), 0);
    m_surnameOrder.clear();
    m_surnameOrder.reserve(m_contacts.size());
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
    qsizetype bytes = qsizetype(m_contacts.capacity() * sizeof(Contact));
    for (const Contact &contact : m_contacts) {
        bytes += contact.fileName.capacity() * 2 + contact.nameKey.capacity() +
                 contact.index.capacity() + contact.names.surname.capacity() * 2 +
                 contact.names.given.capacity() * 2;
    }
    bytes +=
        qsizetype((m_firstNameOrder.capacity() + m_surnameOrder.capacity() + m_rows.capacity()) *
                  sizeof(int));
    bytes += m_slotOf.capacity() * qsizetype(sizeof(QString) + sizeof(int) + 8);
    return bytes;
}
