#pragma once

#include "search/ContactIndex.h"
#include "search/ContactOrder.h"
#include "search/SearchQuery.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QFutureWatcher>
#include <QHash>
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

    void
    setContacts(const QStringList &fileNames); // the whole list anew (start-up, restore, import)
    void setOrder(ContactOrder order);
    ContactOrder order() const { return m_order; }
    void setQuery(const QString &text); // rows become the matches, in the current order
    QString query() const { return m_queryText; }
    int totalCount() const { return int(m_slotOf.size()); } // all contacts
    QString fileNameAt(int row) const;                      // empty when out of range
    int rowOf(const QString &fileName) const;               // -1 when not shown
    void startIndexing(const QString &dataFolder);          // reads every file off the GUI thread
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
    struct Contact {
        QString fileName;
        QByteArray nameKey; // the folded file name; empty until a search first wants it
        QByteArray index;   // SearchText::indexText, empty until read
        ContactNames names;
        bool alive = true;
        // names is set (from the file's name or its fields); until then the file name says
        bool namesKnown = false;
    };

    void stopBuild();
    void startBuild();
    void buildFinished();
    // complete: with its folded name and names at once, as for a contact added later.
    int addContact(const QString &fileName, bool complete = true);
    void ensureNameKeys();
    void readContact(int slot);
    void placeInOrders(int slot);
    void placeInSurnameOrder(int slot);
    void removeFromOrders(int slot);
    bool firstNameBefore(int a, int b) const;
    bool surnameBefore(int a, int b) const;
    // Surname and given name: the ones known, else the file name's split (views into it).
    static std::pair<QStringView, QStringView> namesOf(const Contact &contact);
    std::vector<int> liveSlots() const; // the slots of the contacts there, in slot order
    void ensureOrder(ContactOrder order);
    const std::vector<int> &currentOrder() const;
    void refilter(bool narrowing);

    std::vector<Contact> m_contacts; // by slot; a removed contact leaves a dead slot
    QHash<QString, int> m_slotOf;
    std::vector<int> m_firstNameOrder; // empty and stale until first-name order is wanted
    bool m_firstNameOrderValid = false;
    std::vector<int> m_surnameOrder; // empty and stale until surname order is first wanted
    bool m_surnameOrderValid = false;
    bool m_nameKeysReady = true; // every live contact has its nameKey
    std::vector<int> m_rows;     // the slots shown
    ContactOrder m_order = ContactOrder::FirstName;
    QString m_queryText;
    SearchQuery m_query;
    QCollator m_collator;

    QString m_dataFolder; // empty until indexing is asked for
    bool m_indexReady = false;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QFutureWatcher<IndexBuild> *m_watcher = nullptr;
    QSet<QString> m_changedDuringBuild; // newer than what the running build read
};
