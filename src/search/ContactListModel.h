#pragma once

#include "search/ContactIndex.h"
#include "search/ContactOrder.h"
#include "search/ContactSort.h"
#include "search/SearchQuery.h"
#include "storage/FileNameList.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

// The list behind the main window's QListView: every contact by its file name, in first-name or
// surname order, narrowed to the contacts that match the search. The fields of all contacts are
// read once off the GUI thread (startIndexing); until then the search looks at names only.
class ContactListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int FileNameRole = Qt::UserRole + 1; // the file name behind a row

    explicit ContactListModel(QObject *parent = nullptr);
    ~ContactListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override; // rows shown
    // DisplayRole: the file name in first-name order, "Surname, Name" in surname order;
    // FileNameRole: the file name.
    QVariant data(const QModelIndex &index, int role) const override;

    // The whole list anew (start-up, restore, import). A name given twice is listed once.
    void setContacts(const QStringList &fileNames);
    // The same from a folder's listing, whose names are all different.
    void setContacts(FileNameList fileNames);
    void setOrder(ContactOrder order);
    ContactOrder order() const { return m_order; }
    void setQuery(const QString &text); // rows become the matches, in the current order
    QString query() const { return m_queryText; }
    int totalCount() const { return m_liveCount; } // all contacts
    QString fileNameAt(int row) const;             // empty when out of range
    int rowOf(const QString &fileName) const;      // -1 when not shown
    void startIndexing(const QString &dataFolder); // reads every file off the GUI thread
    bool indexReady() const { return m_indexReady; }
    // Keep list and index current after a command (Add, Save, Notes, import: written; Delete:
    // removed). The written file is read at once, here.
    void contactWritten(const QString &fileName);
    void contactRemoved(const QString &fileName);

    // The bytes the index holds (texts, names and the lists that order them), for the benchmark.
    qsizetype indexBytes() const;

signals:
    void indexReadyChanged(bool ready);
    void countsChanged(); // totalCount() or rowCount() changed

private:
    // What is known of a contact beyond its file name: made for every contact together, when a
    // search, the index or a command first wants it, so that start-up makes none.
    struct Details {
        QByteArray nameKey; // the folded file name; empty until a search first wants it
        QByteArray index;   // SearchText::indexText, empty until read
        ContactNames names;
        // names is set (from the file's name or its fields); until then the file name says
        bool namesKnown = false;
    };

    void stopBuild();
    void startBuild();
    void buildFinished();
    // A contact added after the list was made: its folded name and names are made at once.
    int addContact(QStringView fileName);
    void ensureNameKeys();
    void readContact(int slot);
    void placeInOrders(int slot);
    void placeInSurnameOrder(int slot);
    void removeFromOrders(int slot);
    bool firstNameBefore(int a, int b) const;
    bool surnameBefore(int a, int b) const;
    // Surname and given name: the ones known, else the file name's split (views into it).
    std::pair<QStringView, QStringView> namesOf(int slot) const;
    QStringView fileNameOf(int slot) const { return m_fileNames.at(slot); }
    bool alive(int slot) const { return m_alive[std::size_t(slot)] != 0; }
    Details &details(int slot); // makes every contact's details when there are none yet
    const Details *knownDetails(int slot) const; // null while there are none
    // Where the name's slot is in the name table, or the free place ending its run.
    std::size_t placeOf(QStringView fileName) const;
    int slotOf(QStringView fileName) const; // -1 when not listed
    void rememberSlot(int slot) const;      // in the name table, once it is made
    std::vector<int> liveSlots() const;     // the slots of the contacts there, in slot order
    void ensureOrder(ContactOrder order);
    const std::vector<int> &currentOrder() const;
    void refilter(bool narrowing);

    FileNameList m_fileNames;  // by slot; a removed contact leaves a dead slot
    std::vector<char> m_alive; // by slot
    int m_liveCount = 0;
    std::vector<Details> m_details; // by slot, or empty
    // Slots by file name, open addressing: made when a name is first looked up (-1 free,
    // -2 removed).
    mutable std::vector<int> m_slotTable;
    mutable qsizetype m_slotTableUsed = 0;
    std::vector<int> m_firstNameOrder; // empty and stale until first-name order is wanted
    bool m_firstNameOrderValid = false;
    std::vector<int> m_surnameOrder; // empty and stale until surname order is first wanted
    bool m_surnameOrderValid = false;
    bool m_nameKeysReady = true; // every live contact has its nameKey
    std::vector<int> m_rows;     // the slots shown
    ContactOrder m_order = ContactOrder::FirstName;
    QString m_queryText;
    SearchQuery m_query;
    ContactCollation m_collation;

    QString m_dataFolder; // empty until indexing is asked for
    bool m_indexReady = false;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QFutureWatcher<IndexBuild> *m_watcher = nullptr;
    QSet<QString> m_changedDuringBuild; // newer than what the running build read
};
