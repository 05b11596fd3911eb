#pragma once

#include "search/ContactIndex.h"
#include "search/ContactOrder.h"
#include "search/ContactSort.h"
#include "storage/FileNameList.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

class SearchQuery;

// Every contact of the list by slot: its file name, what is known of it, the look-up by name and
// the two orders; plain C++, shown by ContactListModel.
//
// A contact keeps its slot while it is listed; a removed one leaves a dead slot. The look-up by
// name (open addressing) and each order are made only when first wanted, so that start-up makes
// nothing but the order shown.
class ContactNameTable {
public:
    // The whole list anew; the names are all different.
    void reset(FileNameList fileNames);
    // A contact added after the list was made, placed in the orders made; returns its slot.
    int add(QStringView fileName);
    // Takes the contact off the list and out of the orders; returns the slot it had, or -1.
    int remove(QStringView fileName);
    int slotOf(QStringView fileName) const; // -1 when not listed

    int liveCount() const { return m_liveCount; }
    qsizetype slotCount() const { return m_fileNames.size(); }
    bool alive(int slot) const { return m_alive[std::size_t(slot)] != 0; }
    QStringView fileNameOf(int slot) const { return m_fileNames.at(slot); }
    // Surname and given name: the ones known, else the file name's split (views into it).
    std::pair<QStringView, QStringView> namesOf(int slot) const;
    std::vector<int> liveSlots() const; // the slots of the contacts there, in slot order
    // The file names of the contacts there, in slot order; with every contact there (as at
    // start-up) they share the list's text.
    FileNameList liveFileNames() const;

    // The live slots in the order, made when first wanted.
    const std::vector<int> &order(ContactOrder order);
    // The slots that the query matches, in their order: by their fields once read, else by
    // their names; with a group (groupId()), only the contacts read to be in it.
    static constexpr int kAnyGroup = -1;
    static constexpr int kNoSuchGroup = -2;
    std::vector<int> matching(const std::vector<int> &candidates, const SearchQuery &query,
                              int group = kAnyGroup);

    // The groups of the contacts read: the number a group goes by here, kNoSuchGroup for a
    // group no contact is in.
    int groupId(const QString &group) const;
    // Each group some contact listed is in, with the number of its contacts, in the list's order.
    QList<std::pair<QString, int>> groupCounts() const;
    // The file names of the contacts listed in the group.
    QStringList membersOf(const QString &group) const;
    // Each contact listed whose fields say a birthday: its file name and the BDAY line.
    QList<std::pair<QString, QString>> birthdayLines() const;
    // Each contact listed whose fields are read: its file name and MatchKeys::packed.
    QList<std::pair<QString, QByteArray>> matchKeys() const;

    // The stamp of the contact's file as its fields were read; unknown until they are.
    ContactFileStamp stampOf(int slot) const
    {
        const Details *known = knownDetails(slot);
        return known ? known->stamp : ContactFileStamp{};
    }

    // A contact's fields, read by a command: it moves in the surname order if its names changed.
    void setRead(int slot, IndexedContact read);
    // What the index build read, for every contact still listed and not in changedMeanwhile
    // (newer than what the build read); the surname order then comes from the build.
    void takeBuild(IndexBuild &build, const QSet<QString> &changedMeanwhile);

    // The bytes the table holds (texts, names, the orders and the look-up), for the benchmark.
    qsizetype bytes() const;

private:
    // What is known of a contact beyond its file name: made for every contact together, when a
    // search, the index or a command first wants it, so that start-up makes none.
    struct Details {
        QByteArray nameKey; // the folded file name; empty until a search first wants it
        QByteArray index;   // SearchText::indexText, empty until read
        ContactNames names;
        std::vector<int> groups; // the numbers of its groups in m_groupNames
        QString birthdayLine;    // IndexedContact::birthdayLine
        QByteArray matchKeys;    // IndexedContact::matchKeys
        ContactFileStamp stamp;  // IndexedContact::stamp
        // names is set (from the file's name or its fields); until then the file name says
        bool namesKnown = false;
    };

    Details &details(int slot); // makes every contact's details when there are none yet
    const Details *knownDetails(int slot) const; // null while there are none
    void ensureNameKeys();
    void setGroups(Details &contact, const QStringList &groups);
    // Where the name's slot is in the look-up, or the free place ending its run.
    std::size_t placeOf(QStringView fileName) const;
    void rememberSlot(int slot) const; // in the look-up, once it is made
    void placeInOrders(int slot);
    void placeInSurnameOrder(int slot);
    void removeFromOrders(int slot);
    bool firstNameBefore(int a, int b) const;
    bool surnameBefore(int a, int b) const;

    FileNameList m_fileNames;  // by slot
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
    ContactCollation m_collation;
    // Every group name met, each once: a contact holds their numbers.
    QStringList m_groupNames;
    QHash<QString, int> m_groupIds;
};
