#pragma once

#include "search/ContactNameTable.h"
#include "search/ContactOrder.h"
#include "search/FolderChanges.h"
#include "search/SearchQuery.h"
#include "storage/FileNameList.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>

#include <vector>

class IndexBuildRunner;

// The Qt model behind the main window's QListView: every contact by its file name, in first-name
// or surname order, narrowed to the contacts that match the search. The fields of all contacts
// are read once off the GUI thread (startIndexing); until then the search looks at names only.
//
// Adds, saves and removals are told as rows inserted, changed, moved or removed; a new list, a
// search, an order and the index being read are told as a change of layout that keeps every
// persistent index (a view's selection and current row) on its contact while it is shown. So a
// view keeps its selection by itself.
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
    // Shows only the contacts in the group (combined with the query); empty: every contact. A
    // contact counts as in a group once its fields are read.
    void setGroup(const QString &group);
    QString group() const { return m_group; }
    // Each group of the contacts listed with its number of contacts, in the list's order; empty
    // until the index is read.
    QList<std::pair<QString, int>> groups() const { return m_groups; }
    // The names of those groups, for a choice of groups elsewhere.
    QStringList groupNames() const;
    // The file names of the contacts read to be in the group.
    QStringList membersOf(const QString &group) const { return m_names.membersOf(group); }
    // Each contact listed with a birthday (file name, its BDAY line); complete once indexReady().
    QList<std::pair<QString, QString>> birthdayLines() const { return m_names.birthdayLines(); }
    // Each contact listed with its MatchKeys::packed; complete once indexReady().
    QList<std::pair<QString, QByteArray>> matchKeys() const { return m_names.matchKeys(); }
    int totalCount() const { return m_names.liveCount(); } // all contacts
    QString fileNameAt(int row) const;                     // empty when out of range
    int rowOf(const QString &fileName) const;              // -1 when not shown
    void startIndexing(const QString &dataFolder);         // reads every file off the GUI thread
    bool indexReady() const { return m_indexReady; }
    // Keep list and index current after a command (Add, Save, Notes, import: written; Delete:
    // removed). The written file is read at once, here.
    void contactWritten(const QString &fileName);
    void contactRemoved(const QString &fileName);
    // Many contacts written at once (a group renamed): each read, the rows laid out once.
    void contactsWritten(const QStringList &fileNames);

    // Following the data folder as other programs change it (see LiveList): what the index
    // holds, for a scan of the folder to compare with; commands' changes are noted from here on.
    FolderSnapshot folderSnapshot();
    // Takes in what a scan from that snapshot found (a part of it at a time, so the window never
    // waits long): contacts a command wrote or removed since the snapshot are left as the command
    // made them, its reading being the newer. Returns the contacts taken in; none when the list
    // was made anew since the snapshot.
    FolderChanges applyFolderChanges(FolderChanges changes);
    bool indexBuilding() const;
    quint64 generation() const { return m_generation; }        // a new one with every new list
    const QString &dataFolder() const { return m_dataFolder; } // empty until indexing starts

    // The bytes the index holds (texts, names and the lists that order them), for the benchmark.
    qsizetype indexBytes() const;

signals:
    void indexReadyChanged(bool ready);
    void countsChanged(); // totalCount() or rowCount() changed
    void groupsChanged(); // groups() changed

private:
    void startBuild();
    void buildFinished();
    // The slots that match the query, in the current order; narrowing tries the rows shown only.
    std::vector<int> matchingRows(bool narrowing);
    // Shows rows that differ from those shown in one contact's place at most, with the row
    // signals that say so (a change of layout when they differ in more).
    void showRows(std::vector<int> rows, int slot);
    // Makes the change, then shows the rows it gives as a change of layout: every persistent
    // index follows its contact, or becomes invalid when its contact is no longer shown.
    template <typename Change> void changeLayout(Change change);
    void updateGroups();
    // Reads a written contact's file into the index (adding its name when new): its slot.
    int reread(const QString &fileName);

    ContactNameTable m_names;
    std::vector<int> m_rows; // the slots shown
    ContactOrder m_order = ContactOrder::FirstName;
    QString m_queryText;
    SearchQuery m_query;
    QString m_group;
    QList<std::pair<QString, int>> m_groups;

    // Contacts commands wrote or removed since the last folderSnapshot(), and the list's
    // generation (a new one with every new list).
    QSet<QString> m_touched;
    quint64 m_generation = 0;

    QString m_dataFolder; // empty until indexing is asked for
    bool m_indexReady = false;
    IndexBuildRunner *m_build = nullptr;
};
