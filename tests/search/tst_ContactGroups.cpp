/*
 * Each test gets a fresh TempAppFolder and a ContactStore over its data folder, and writes its
 * contacts through that store. The search and group tests then give a ContactListModel the store's
 * list, wait for its index to be read from the folder, and compare the rows by file name. The
 * group edits go through GroupChange, either by apply or by read and then write. After each file
 * written or removed, the test tells the model, as a command would. The last two tests check the
 * exact bytes of a file that GroupChange has rewritten.
 */
#include "ContactFields.h"
#include "search/ContactListModel.h"
#include "search/GroupChange.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QSignalSpy>
#include <QTest>

// The search through every detail a card holds, the list narrowed to a group, and a group renamed
// or removed across contacts.
class tst_ContactGroups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchFindsEveryDetail_data();
    void searchFindsEveryDetail();
    void groupChoiceFiltersTheList();
    void groupListFollowsTheContacts();
    void changeTouchesOnlyTheGroupLines_data();
    void changeTouchesOnlyTheGroupLines();
    void contactChangedMeanwhileIsSkipped();

private:
    void write(const QString &fileName, const QStringList &fields, const QStringList &extra);
    void startIndexed(ContactListModel &model);
    QStringList rows(const ContactListModel &model) const;

    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<ContactStore> m_store;
};

void tst_ContactGroups::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    QVERIFY(m_folder->isValid());
    // The store reads and writes inside the temporary folder's data folder, so no test touches
    // another's contacts.
    m_store = std::make_unique<ContactStore>(m_folder->dataFolder());
}

void tst_ContactGroups::cleanup()
{
    // Freed in the reverse order of init: the store goes before the folder it was made on.
    m_store.reset();
    m_folder.reset();
}

void tst_ContactGroups::write(const QString &fileName, const QStringList &fields,
                              const QStringList &extra)
{
    // contactOf turns the "Field=value" lines into the record's fields, and the extra lines go in
    // as given; QVERIFY failing here returns only from this helper, so the test itself still runs
    // on.
    QVERIFY(m_store->writeWhole(fileName, {contactOf(fields), extra}).ok());
}

void tst_ContactGroups::startIndexed(ContactListModel &model)
{
    // The model first holds the store's names alone; the spy is made before startIndexing so the
    // signal cannot pass unseen.
    model.setContacts(m_store->list());
    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    model.startIndexing(m_folder->dataFolder());
    // The index is built away from this thread, so the event loop must run until indexReadyChanged
    // arrives (QSignalSpy waits five seconds by default).
    QVERIFY(ready.wait());
    QVERIFY(model.indexReady());
}

QStringList tst_ContactGroups::rows(const ContactListModel &model) const
{
    QStringList shown;
    // Rows by file name, in the model's current order and filtered by its query and group.
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.fileNameAt(row));
    return shown;
}

void tst_ContactGroups::searchFindsEveryDetail_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    const QStringList ann = {"Ann Smith"};
    QTest::newRow("nickname") << "kiki" << ann;
    // "Geschäftsführer" found with its umlauts typed as plain letters.
    QTest::newRow("job title, folded") << "geschaftsfuhrer" << ann;
    QTest::newRow("department") << "research" << ann;
    QTest::newRow("further e-mail") << "ann@home.example" << ann;
    QTest::newRow("group") << "book club" << ann;
    QTest::newRow("further address") << "galway" << ann;
    QTest::newRow("web address") << "ann.example.net" << ann;
    QTest::newRow("messaging") << "jabber" << ann;
    QTest::newRow("social profile") << "annsmith" << ann;
    QTest::newRow("birthday") << "1978" << ann;
    // The digits of "+44 20 7946 0123" less the country code, typed without blanks.
    QTest::newRow("further phone, digits") << "2079460123" << ann;
    // Brackets, blanks and dashes in the query are dropped, leaving digits found inside the stored
    // number.
    QTest::newRow("further phone, pasted") << "+44 (20) 7946-0123" << ann;
    // From the item1.TEL line, whose value carries a "tel:" scheme and dashes.
    QTest::newRow("third phone, a piece") << "555 0199" << ann;
    QTest::newRow("main phone still") << "0113 496" << ann;
    QTest::newRow("second contact's phone") << "0161 4960" << QStringList{"Bob Jones"};
    // Digits never run on from one number into the next.
    QTest::newRow("across two numbers") << "49600002079" << QStringList();
    // Photos and bookkeeping are not text to find.
    QTest::newRow("photo data") << "zebrazebra" << QStringList();
    // The UID line is as little to be found as the photo.
    QTest::newRow("uid") << "f81d4fae" << QStringList();
}

void tst_ContactGroups::searchFindsEveryDetail()
{
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    write("Ann Smith", {"Name=Ann", "Surname=Smith", "Phone=(0113) 496 0000"},
          {"NICKNAME:Kiki", "TITLE:Geschäftsführer", "ORG:Acme;Research",
           "TEL;TYPE=work:+44 20 7946 0123", "item1.TEL:tel:+1-555-0199",
           "EMAIL;TYPE=home:ann@home.example.org", "CATEGORIES:Book club,Family",
           "ADR;TYPE=work:;;1 Quay Street;Galway;;H91;Ireland", "URL:https://ann.example.net",
           "IMPP:xmpp:ann@jabber.example",
           "X-SOCIALPROFILE;TYPE=twitter:https://x.example/annsmith", "BDAY:19780315",
           "PHOTO:data:image/jpeg;base64,/9j/zebrazebra",
           "UID:urn:uuid:f81d4fae-7dec-11d0-a765-00a0c91e6bf6"});
    // Bob's own TEL line of "2222" keeps the second contact's numbers from being only those in its
    // fields.
    write("Bob Jones", {"Name=Bob", "Surname=Jones", "Phone=0161 4960 111"}, {"TEL:2222"});
    ContactListModel model;
    startIndexed(model);
    // The index is ready, so the query looks through every field and extra line, not only names.
    model.setQuery(query);
    QCOMPARE(rows(model), found);
}

void tst_ContactGroups::groupChoiceFiltersTheList()
{
    write("Ann Smith", {"Name=Ann", "Surname=Smith"}, {"CATEGORIES:Family"});
    // Two CATEGORIES lines, and a group whose name holds an escaped comma.
    write("Bob Smith", {"Name=Bob", "Surname=Smith"},
          {"CATEGORIES:Family", "CATEGORIES:Work,Smith\\, Jones & Co"});
    write("Carl Jones", {"Name=Carl", "Surname=Jones"}, {"CATEGORIES:work, Work"});
    write("Dora Smith", {"Name=Dora", "Surname=Smith"}, {});
    ContactListModel model;
    startIndexed(model);
    using Groups = QList<std::pair<QString, int>>;
    // Groups differing in case are two groups, as the cards name them.
    QCOMPARE(model.groups(),
             Groups({{"Family", 2}, {"Smith, Jones & Co", 1}, {"Work", 2}, {"work", 1}}));
    // groupNames holds the same names, in the same order, without their counts.
    QCOMPARE(model.groupNames(), QStringList({"Family", "Smith, Jones & Co", "Work", "work"}));

    QSignalSpy counts(&model, &ContactListModel::countsChanged);
    // Carl's "work, Work" counts in two groups: the blank after the comma is not part of the name,
    // and case keeps them apart.
    model.setGroup("Family");
    QCOMPARE(rows(model), QStringList({"Ann Smith", "Bob Smith"}));
    // Choosing a group signals the counts once.
    QCOMPARE(counts.size(), 1);
    // totalCount is the whole list, whatever the group leaves shown.
    QCOMPARE(model.totalCount(), 4);
    // Query and group narrow together: a row must pass both.
    model.setQuery("bob");
    QCOMPARE(rows(model), QStringList({"Bob Smith"}));
    model.setGroup("Work");
    QCOMPARE(rows(model), QStringList({"Bob Smith"}));
    // Carl is in Work but not a Smith, so Bob alone remains.
    model.setQuery("smith");
    QCOMPARE(rows(model), QStringList({"Bob Smith"}));
    model.setGroup("Smith, Jones & Co");
    QCOMPARE(rows(model), QStringList({"Bob Smith"}));
    // A group no card names leaves the list empty rather than unfiltered.
    model.setGroup("Nobody's group");
    QCOMPARE(rows(model), QStringList());
    // An empty group lifts only the group filter; the "smith" query still stands, so Carl stays
    // out.
    model.setGroup({});
    QCOMPARE(rows(model), QStringList({"Ann Smith", "Bob Smith", "Dora Smith"}));
    model.setQuery({});
    QCOMPARE(model.rowCount(), 4);
}

void tst_ContactGroups::groupListFollowsTheContacts()
{
    write("Ann Smith", {"Name=Ann", "Surname=Smith"}, {"CATEGORIES:Family"});
    write("Bob Smith", {"Name=Bob", "Surname=Smith"}, {"TEL:1", "CATEGORIES:Family,Choir"});
    ContactListModel model;
    startIndexed(model);
    model.setGroup("Family");
    using Groups = QList<std::pair<QString, int>>;
    QCOMPARE(model.groups(), Groups({{"Choir", 1}, {"Family", 2}}));
    QSignalSpy changed(&model, &ContactListModel::groupsChanged);

    // Renamed in every contact, the list told of each write as a command tells it.
    QStringList members = model.membersOf("Family");
    // membersOf is sorted here so the comparison does not depend on its order.
    members.sort();
    QCOMPARE(members, QStringList({"Ann Smith", "Bob Smith"}));
    const GroupChange::Outcome outcome =
        GroupChange{"Family", "Relatives"}.apply(*m_store, members);
    QCOMPARE(outcome.changed, members);
    for (const QString &fileName : outcome.changed)
        model.contactWritten(fileName);
    QCOMPARE(model.groups(), Groups({{"Choir", 1}, {"Relatives", 2}}));
    // How many times groupsChanged fires is not fixed, only that it does.
    QVERIFY(changed.size() >= 1);
    QCOMPARE(rows(model), QStringList()); // the group chosen is gone
    model.setGroup("Relatives");
    QCOMPARE(rows(model), QStringList({"Ann Smith", "Bob Smith"}));

    const GroupChange::Outcome removed =
        GroupChange{"Choir", {}}.apply(*m_store, model.membersOf("Choir"));
    QCOMPARE(removed.changed, QStringList({"Bob Smith"}));
    model.contactWritten("Bob Smith");
    // Choir goes from the list once no card names it.
    QCOMPARE(model.groups(), Groups({{"Relatives", 2}}));
    QVERIFY(m_store->remove("Ann Smith").ok());
    model.contactRemoved("Ann Smith");
    // A removed contact takes its share of each group's count with it.
    QCOMPARE(model.groups(), Groups({{"Relatives", 1}}));
    QCOMPARE(rows(model), QStringList({"Bob Smith"}));
}

void tst_ContactGroups::changeTouchesOnlyTheGroupLines_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("before"); // the lines of the file that change
    QTest::addColumn<QStringList>("after");  // what they become ("" where a line goes)

    // Keys 3 and 5 of the [vCard] section, as they stand in the file written below.
    const QStringList lines = {"3=CATEGORIES:Family",
                               "5=item2.CATEGORIES;PID=1:Work,Family,Smith\\, Jones"};
    QTest::newRow("rename") << "Family"
                            << "Relatives" << lines
                            << QStringList(
                                   {"3=CATEGORIES:Relatives",
                                    "5=item2.CATEGORIES;PID=1:Work,Relatives,Smith\\, Jones"});
    QTest::newRow("rename onto a group there")
        << "Family"
        << "Work" << lines
        << QStringList({"3=CATEGORIES:Work", "5=item2.CATEGORIES;PID=1:Work,Smith\\, Jones"});
    QTest::newRow("remove, a line left empty goes")
        << "Family"
        << "" << lines << QStringList({"", "5=item2.CATEGORIES;PID=1:Work,Smith\\, Jones"});
    // The group is matched by its unescaped name, and the semicolon of the new name is written
    // escaped as "\;".
    QTest::newRow("a group with an escaped comma")
        << "Smith, Jones"
        << "Smith; Jones & Co" << QStringList({lines[1]})
        << QStringList({"5=item2.CATEGORIES;PID=1:Work,Family,Smith\\; Jones & Co"});
}

void tst_ContactGroups::changeTouchesOnlyTheGroupLines()
{
    QFETCH(QString, group);
    QFETCH(QString, to);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // As another program may leave a file: blanks around "=", a section of its own, keys not
    // numbered in a row, notes after the extra section, a kept line in quotes.
    const QByteArray original = crlfLines(
        {"[Name]", "Name = Ann", "[Surname]", "SurName=Smith", "[Phone]", "Phone=(0113) 496 0000",
         "[Other]", "Mine=yes", "[vCard]", "1=NICKNAME:Kiki", "3=CATEGORIES:Family",
         "4=\"NOTE:ends in a blank \"", "5=item2.CATEGORIES;PID=1:Work,Family,Smith\\, Jones",
         "9=TEL;TYPE=work:+44 20 7946 0123", "[Notes]", "Notes=Met in Leeds"});
    m_folder->writeContact("Ann Smith", original);

    const GroupChange::Outcome outcome = GroupChange{group, to}.apply(*m_store, {"Ann Smith"});
    QCOMPARE(outcome.changed, QStringList({"Ann Smith"}));
    QVERIFY(outcome.skipped.isEmpty());
    QVERIFY(outcome.failed.isEmpty());

    // The expected file is the original with each changed line swapped or dropped, CRLF included;
    // every other byte, the odd spacing and the quoted note among them, must match.
    QByteArray expected = original;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QByteArray from = before[i].toLatin1() + "\r\n";
        QVERIFY(expected.contains(from));
        expected.replace(from, after[i].isEmpty() ? QByteArray() : after[i].toLatin1() + "\r\n");
    }
    QCOMPARE(TempAppFolder::readFile(m_folder->contactPath("Ann Smith")), expected);

    // Once more finds nothing left to change.
    const GroupChange::Outcome again = GroupChange{group, to}.apply(*m_store, {"Ann Smith"});
    QVERIFY(again.changed.isEmpty());
    // A second run writes nothing and counts the file as unchanged.
    QCOMPARE(again.unchanged, 1);
}

void tst_ContactGroups::contactChangedMeanwhileIsSkipped()
{
    write("Ann Smith", {"Name=Ann", "Surname=Smith"}, {"CATEGORIES:Family"});
    write("Bob Smith", {"Name=Bob", "Surname=Smith"}, {"CATEGORIES:Family"});
    const GroupChange change{"Family", "Relatives"};
    GroupChange::Outcome outcome;
    // read returns one entry per file it could read; a name with no file goes to outcome.failed,
    // its message led by the file name.
    const std::vector<GroupChange::Read> reads =
        change.read(*m_store, {"Ann Smith", "Bob Smith", "Gone Away"}, &outcome);
    QCOMPARE(reads.size(), std::size_t(2));
    QCOMPARE(outcome.failed.size(), 1);
    QVERIFY(outcome.failed.first().startsWith("Gone Away: "));

    // Another writer saves Bob between the read and the write.
    QVERIFY(m_store->writeNotes("Bob Smith", "Called today").ok());
    const QByteArray bobNow = TempAppFolder::readFile(m_folder->contactPath("Bob Smith"));

    // write saves only files that still hold what read saw: Bob, saved in between, is counted as
    // skipped and keeps the other writer's content.
    change.write(*m_store, reads, &outcome);
    QCOMPARE(outcome.changed, QStringList({"Ann Smith"}));
    QCOMPARE(outcome.skipped, QStringList({"Bob Smith"}));
    QCOMPARE(TempAppFolder::readFile(m_folder->contactPath("Bob Smith")), bobNow);
    // Ann's one CATEGORIES line is renamed, and her other lines stay.
    QCOMPARE(m_store->lookupWhole("Ann Smith").extraLines, QStringList({"CATEGORIES:Relatives"}));
}

QTEST_GUILESS_MAIN(tst_ContactGroups)
#include "tst_ContactGroups.moc"
