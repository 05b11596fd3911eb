/*
 * Covers ContactListModel: the list of contact file names in first-name or surname order, the
 * query that filters it, and its counts. Also covered are the index that startIndexing builds by
 * reading each file's fields, and how contactWritten, contactRemoved, setContacts and
 * applyFolderChanges keep list and index current. Each test gets a fresh temporary folder and
 * store; contacts are written through the store, and the model is then given the store's names.
 * Until indexReadyChanged reports true, searching and surname order go by file names alone. The
 * last tests check that the build runs on IndexBuild's own pool, never on Qt's global one, and
 * that a selection model keeps its contact from the model's signals alone.
 */
#include "ContactFields.h"
#include "search/ContactListModel.h"
#include "search/ContactSort.h"
#include "search/IndexBuildRunner.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QItemSelectionModel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <thread>

namespace {

// Each row's text for a role: the display text by default, "Lee, Ann" in surname order and the
// file name in first-name order.
QStringList shown(const ContactListModel &model, int role = Qt::DisplayRole)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.data(model.index(row), role).toString());
    return rows;
}

} // namespace

class tst_ContactListModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ordersAndTheirNames();
    void startsInSurnameOrder();
    void queryRowsAndCounts();
    void everyNameIsFoundThroughAddsAndRemovals();
    void typingGivesWhatAFreshSearchGives_data();
    void typingGivesWhatAFreshSearchGives();
    void fieldsAreSearchedOnceRead();
    void commandsKeepTheIndexCurrent();
    void changesDuringTheBuildAreKept();
    void folderChangesYieldToNewerCommands();
    void aNewListStartsTheBuildAgain();
    void buildsWhileQtsOwnThreadsAreBusy();
    void theBuildLeavesQtsOwnThreadsAlone();
    void aViewKeepsItsSelectionByItself_data();
    void aViewKeepsItsSelectionByItself();

private:
    void write(const QString &fileName, const QStringList &fields);
    void startIndexed(ContactListModel &model);

    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<ContactStore> m_store;
};

void tst_ContactListModel::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    QVERIFY(m_folder->isValid());
    m_store = std::make_unique<ContactStore>(m_folder->dataFolder());
}

void tst_ContactListModel::cleanup()
{
    m_store.reset();
    m_folder.reset();
}

void tst_ContactListModel::write(const QString &fileName, const QStringList &fields)
{
    // No extra vCard lines, unlike the group tests.
    QVERIFY(m_store->writeWhole(fileName, {contactOf(fields), {}}).ok());
}

void tst_ContactListModel::startIndexed(ContactListModel &model)
{
    model.setContacts(m_store->list());
    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    model.startIndexing(m_folder->dataFolder());
    QVERIFY(ready.wait());
    // The last signal must report ready, not only that the state changed.
    QCOMPARE(ready.last().at(0).toBool(), true);
    QVERIFY(model.indexReady());
}

void tst_ContactListModel::ordersAndTheirNames()
{
    write("Anna van Berg", {"Name=Anna", "Surname=van Berg"});
    write("Carl Berg", {"Name=Carl", "Surname=Berg"});
    write("bob Berg", {"Name=bob", "Surname=Berg"});
    write("Madonna", {"Surname=Madonna"});
    // Renamed by hand: its fields no longer name the file, so the file name does.
    write("Zoe Adams", {"Name=Zoe", "Surname=Smith"});
    ContactListModel model;
    // Not indexed yet, so the rows are the file names in the same order sortedContactNames gives.
    model.setContacts(m_store->list());
    const QStringList firstNameOrder = sortedContactNames(m_store->list());
    QCOMPARE(shown(model), firstNameOrder);

    // Before the fields are read, the last word of a file name is taken as the surname: "Anna van
    // Berg" shows as "Berg, Anna van".
    model.setOrder(ContactOrder::Surname);
    QCOMPARE(model.order(), ContactOrder::Surname);
    // Lower-case "bob" sorts between Anna and Carl, so case does not decide the order.
    QCOMPARE(shown(model),
             QStringList({"Adams, Zoe", "Berg, Anna van", "Berg, bob", "Berg, Carl", "Madonna"}));
    // FileNameRole still gives the file each row stands for.
    QCOMPARE(shown(model, ContactListModel::FileNameRole),
             QStringList({"Zoe Adams", "Anna van Berg", "bob Berg", "Carl Berg", "Madonna"}));

    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    model.startIndexing(m_folder->dataFolder());
    QVERIFY(ready.wait());
    // Once read, Anna's surname field "van Berg" moves her under v, while Zoe keeps the name her
    // file gives.
    QCOMPARE(shown(model),
             QStringList({"Adams, Zoe", "Berg, bob", "Berg, Carl", "Madonna", "van Berg, Anna"}));

    // The query keeps the current order and matches "van Berg" as well as "Berg".
    model.setQuery("berg");
    QCOMPARE(shown(model), QStringList({"Berg, bob", "Berg, Carl", "van Berg, Anna"}));
    model.setOrder(ContactOrder::FirstName);
    QCOMPARE(shown(model), QStringList({"Anna van Berg", "bob Berg", "Carl Berg"}));
    // Clearing the query brings back the full first-name order as at first.
    model.setQuery({});
    QCOMPARE(shown(model), firstNameOrder);
}

void tst_ContactListModel::startsInSurnameOrder()
{
    // As the program starts when surname order was chosen: only that order is made, from the
    // file names, and what comes later finds its place among contacts whose fields are unread.
    ContactListModel model;
    model.setOrder(ContactOrder::Surname);
    model.setContacts({"Carl Berg", "Ann Lee", "bob Berg", "Madonna"});
    QCOMPARE(shown(model), QStringList({"Berg, bob", "Berg, Carl", "Lee, Ann", "Madonna"}));
    // The model is told of a name with no file behind it and places it by name alone.
    model.contactWritten("Al Berg");
    QCOMPARE(shown(model),
             QStringList({"Berg, Al", "Berg, bob", "Berg, Carl", "Lee, Ann", "Madonna"}));
    model.setQuery("be");
    QCOMPARE(shown(model), QStringList({"Berg, Al", "Berg, bob", "Berg, Carl"}));
    // First-name order is made only now, and the query still applies to it.
    model.setOrder(ContactOrder::FirstName);
    QCOMPARE(shown(model), QStringList({"Al Berg", "bob Berg", "Carl Berg"}));
    // Removed while filtered out of neither order; it is gone from both once the query is cleared.
    model.contactRemoved("bob Berg");
    model.setQuery({});
    QCOMPARE(shown(model), QStringList({"Al Berg", "Ann Lee", "Carl Berg", "Madonna"}));
}

void tst_ContactListModel::queryRowsAndCounts()
{
    ContactListModel model;
    QSignalSpy counts(&model, &ContactListModel::countsChanged);
    model.setContacts({"Ann Lee", "Bob Ray", "Cy Leeds", "Dee Dee", "Al Blee"});
    // Setting the list signals the counts once.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(model.totalCount(), 5);
    QCOMPARE(model.rowCount(), 5);

    // Blanks around the query and its case do not count for matching, yet query() gives back the
    // text as typed.
    model.setQuery("  LEE ");
    QCOMPARE(counts.size(), 2);
    QCOMPARE(model.query(), QString("  LEE "));
    // "lee" is found inside words too: Al Blee, Ann Lee and Cy Leeds.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.totalCount(), 5);
    QCOMPARE(model.fileNameAt(0), QString("Al Blee"));
    QCOMPARE(model.fileNameAt(2), QString("Cy Leeds"));
    // A row past the end or below zero gives an empty name, not a failure.
    QCOMPARE(model.fileNameAt(3), QString());
    QCOMPARE(model.fileNameAt(-1), QString());
    QCOMPARE(model.rowOf("Cy Leeds"), 2);
    // rowOf gives -1 both for a contact filtered out and for one never listed.
    QCOMPARE(model.rowOf("Bob Ray"), -1);
    QCOMPARE(model.rowOf("Nobody"), -1);
    QCOMPARE(model.data(model.index(1), ContactListModel::FileNameRole).toString(),
             QString("Ann Lee"));

    // Every word must match: "zz" matches none, so no rows.
    model.setQuery("lee zz");
    QCOMPARE(model.rowCount(), 0);
    model.setQuery({});
    QCOMPARE(model.rowCount(), 5);
    // Unfiltered, Bob Ray is back at row 2 of the first-name order.
    QCOMPARE(model.rowOf("Bob Ray"), 2);
}

void tst_ContactListModel::everyNameIsFoundThroughAddsAndRemovals()
{
    // Enough names for long runs in the model's table of names, and enough adds and removals to
    // outgrow it more than once.
    QStringList listed;
    for (int i = 0; i < 1000; ++i)
        listed.append(QString("Ann Lee%1").arg(i));
    ContactListModel model;
    // The three repeated names are dropped, leaving 1000.
    model.setContacts(listed + listed.first(3)); // a name given twice is listed once
    QCOMPARE(model.totalCount(), 1000);
    QStringList expected = listed;
    // Removes i = 0, 3, ..., 999: 334 names, leaving 666.
    for (int i = 0; i < 1000; i += 3) {
        model.contactRemoved(listed[i]);
        expected.removeOne(listed[i]);
    }
    for (int i = 0; i < 1500; ++i) {
        const QString name = QString("Bo Ray%1").arg(i);
        model.contactWritten(name);
        expected.append(name);
        // At i = 0, 4, 8, ..., 1496 it removes Bo Ray0, Bo Ray2, ..., Bo Ray748, each added
        // already since i/2 is never above i: 375 removals, so 666 + 1500 - 375 = 1791 remain.
        if (i % 4 == 0) {
            model.contactRemoved(QString("Bo Ray%1").arg(i / 2));
            expected.removeOne(QString("Bo Ray%1").arg(i / 2));
        }
    }
    // An unknown name is ignored and changes no count.
    model.contactRemoved("Nobody");
    QCOMPARE(model.totalCount(), expected.size());
    const QStringList sorted = sortedContactNames(expected);
    QCOMPARE(shown(model), sorted);
    // rowOf must agree with each row after all the growth and shrinking.
    for (int row = 0; row < sorted.size(); ++row)
        QCOMPARE(model.rowOf(sorted[row]), row);
    for (int i = 0; i < 1000; i += 3)
        QCOMPARE(model.rowOf(listed[i]), -1);
}

void tst_ContactListModel::typingGivesWhatAFreshSearchGives_data()
{
    QTest::addColumn<QStringList>("steps"); // the search box after each key
    const auto typed = [](const QString &text) {
        QStringList steps;
        for (qsizetype i = 1; i <= text.size(); ++i)
            steps.append(text.first(i));
        return steps;
    };
    // Each prefix of the text in turn, as each key is pressed.
    QTest::newRow("phone number") << typed("(0113) 496-0000");
    QTest::newRow("dash, then a phone word") << typed("-4");
    QTest::newRow("two words") << typed("ann leeds");
    QTest::newRow("backspace") << QStringList{"le", "lee", "le", "l", "", "ra"};
    // A word typed in front of one already there, not only at the end.
    QTest::newRow("word put before") << QStringList{"leeds", "a leeds", "an leeds"};
}

void tst_ContactListModel::typingGivesWhatAFreshSearchGives()
{
    QFETCH(QStringList, steps);
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Town=Leeds", "Phone=(0113) 496-0000"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee", "Phone=0114"});
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Leeds-4 Ltd"});
    write("Al Blee", {"Name=Al", "Surname=Blee", "Fax=+44 113 496 0001"});
    ContactListModel typing;
    ContactListModel fresh;
    startIndexed(typing);
    startIndexed(fresh);
    // typing goes from its previous query to the next; fresh is cleared first so each step is
    // searched from nothing; the rows must be the same.
    for (const QString &step : steps) {
        typing.setQuery(step);
        fresh.setQuery(QString());
        fresh.setQuery(step);
        QCOMPARE(shown(typing), shown(fresh));
    }
}

void tst_ContactListModel::fieldsAreSearchedOnceRead()
{
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Notes=met at the Berlin fair"});
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Berlin Ltd"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee"});
    ContactListModel model;
    model.setContacts(m_store->list());
    // Before the index, "berlin" in a note or company is not searched, so nothing is found.
    model.setQuery("berlin");
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.indexReady());

    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    QSignalSpy counts(&model, &ContactListModel::countsChanged);
    model.startIndexing(m_folder->dataFolder());
    QVERIFY(ready.wait());
    QVERIFY(model.indexReady());
    // When the index is ready, the current query is applied again over the fields without being
    // set anew, and the counts are signalled.
    QVERIFY(!counts.isEmpty());
    QCOMPARE(shown(model), QStringList({"Ann Lee", "Bob Ray"}));
}

void tst_ContactListModel::commandsKeepTheIndexCurrent()
{
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Acme"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee"});
    ContactListModel model;
    startIndexed(model);
    model.setOrder(ContactOrder::Surname);

    // Add
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Acme"});
    // contactWritten reads the new file, so its company is searchable at once.
    model.contactWritten("Bob Ray");
    QCOMPARE(model.totalCount(), 3);
    model.setQuery("acme");
    QCOMPARE(shown(model), QStringList({"Lee, Ann", "Ray, Bob"}));

    // Save, with a surname of two words
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Zenith"});
    model.contactWritten("Ann Lee");
    // The old company no longer finds Ann once her save is read.
    QCOMPARE(shown(model), QStringList({"Ray, Bob"}));
    model.setQuery("zenith");
    QCOMPARE(shown(model), QStringList({"Lee, Ann"}));

    // Notes
    QVERIFY(m_store->writeNotes("Cy Dee", "owes us a lunch").ok());
    // Notes written apart from the fields are searched once the model is told.
    model.contactWritten("Cy Dee");
    model.setQuery("lunch");
    QCOMPARE(shown(model), QStringList({"Dee, Cy"}));

    // Delete
    QVERIFY(m_store->remove("Cy Dee").ok());
    model.contactRemoved("Cy Dee");
    // Removed while shown: the rows are empty and the total drops to 2.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.totalCount(), 2);
    model.contactRemoved("Nobody");
    model.setQuery({});
    QCOMPARE(shown(model), QStringList({"Lee, Ann", "Ray, Bob"}));
    model.setOrder(ContactOrder::FirstName);
    QCOMPARE(shown(model), QStringList({"Ann Lee", "Bob Ray"}));
}

void tst_ContactListModel::folderChangesYieldToNewerCommands()
{
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Acme"});
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Acme"});
    ContactListModel model;
    startIndexed(model);
    // The snapshot holds the listed files, their stamps and the list's generation.
    FolderSnapshot snapshot = model.folderSnapshot();
    QCOMPARE(snapshot.files.size(), 2);
    QVERIFY(snapshot.stamps[0].known() && snapshot.stamps[1].known());

    // What a scan from the snapshot read: Ann changed, Bob gone, Cy new.
    const auto read = [&](const QString &fileName) {
        return std::pair{fileName, IndexedContact::read(*m_store, fileName)};
    };
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Scanned"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee", "Company=Scanned"});
    FolderChanges changes;
    // The generation ties these changes to the list the snapshot was taken from.
    changes.generation = snapshot.generation;
    changes.written = {read("Ann Lee"), read("Cy Dee")};
    changes.removed = {"Bob Ray"};
    // Meanwhile the window saved Ann and made Bob again: its reading is the newer.
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Saved"});
    model.contactWritten("Ann Lee");
    model.contactWritten("Bob Ray");

    // applyFolderChanges returns only what it took: Ann's scanned reading and Bob's removal lose
    // to the later contactWritten calls, and Cy, new, is taken.
    const FolderChanges taken = model.applyFolderChanges(changes);
    QCOMPARE(taken.written.size(), std::size_t(1));
    QCOMPARE(taken.written.front().first, QStringLiteral("Cy Dee"));
    QVERIFY(taken.removed.isEmpty());
    QCOMPARE(shown(model), QStringList({"Ann Lee", "Bob Ray", "Cy Dee"}));
    model.setQuery("saved");
    // Ann keeps the reading from her save, not the scan's.
    QCOMPARE(shown(model), QStringList({"Ann Lee"}));
    model.setQuery("scanned");
    QCOMPARE(shown(model), QStringList({"Cy Dee"}));

    // A list made anew since the snapshot takes nothing of it.
    model.setQuery({});
    // setContacts makes a new list, so changes from the old snapshot are refused whole and Ann
    // stays.
    model.setContacts(m_store->list());
    changes.removed = {"Ann Lee"};
    QVERIFY(model.applyFolderChanges(changes).isEmpty());
    QCOMPARE(model.totalCount(), 3);
}

void tst_ContactListModel::changesDuringTheBuildAreKept()
{
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Acme"});
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Acme"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee", "Company=Acme"});
    ContactListModel model;
    model.setOrder(ContactOrder::Surname);
    model.setContacts(m_store->list());
    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    model.startIndexing(m_folder->dataFolder());
    // The build has read the old files; its result waits in the event queue.
    IndexBuild::pool()->waitForDone();
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Zenith"});
    // Each command is made while the old build's result is still queued.
    model.contactWritten("Bob Ray");
    QVERIFY(m_store->remove("Cy Dee").ok());
    model.contactRemoved("Cy Dee");
    write("Al Bee", {"Name=Al", "Surname=Bee", "Company=Acme"});
    model.contactWritten("Al Bee");
    // Not ready until that queued result is handled.
    QVERIFY(!model.indexReady());

    // The build's result is merged under the newer commands: Bob's new company, Cy gone, and Al
    // kept although the build never read him.
    QVERIFY(ready.wait());
    QCOMPARE(model.totalCount(), 3);
    QCOMPARE(shown(model), QStringList({"Bee, Al", "Lee, Ann", "Ray, Bob"}));
    model.setQuery("acme");
    QCOMPARE(shown(model), QStringList({"Bee, Al", "Lee, Ann"}));
    model.setQuery("zenith");
    QCOMPARE(shown(model), QStringList({"Ray, Bob"}));
}

void tst_ContactListModel::buildsWhileQtsOwnThreadsAreBusy()
{
    // Qt's global pool is what painting an image waits on: the build must neither need it nor
    // hold it, or the window's first frame waits for every contact to be read.
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Acme"});
    QThreadPool *global = QThreadPool::globalInstance();
    QSemaphore release;
    // Every thread of the global pool is held on the semaphore.
    const int busy = global->maxThreadCount();
    for (int i = 0; i < busy; ++i)
        global->start([&release] { release.acquire(); });
    ContactListModel model;
    // The index must still become ready within the spy's wait while the global pool cannot run
    // anything.
    startIndexed(model);
    release.release(busy);
    // The held tasks are freed and finished before the test ends, as they refer to a local
    // semaphore.
    global->waitForDone();
    model.setQuery("acme");
    QCOMPARE(model.rowCount(), 1);
}

void tst_ContactListModel::theBuildLeavesQtsOwnThreadsAlone()
{
    // Enough different names that sorting them could be split over two threads.
    const int count = 2100;
    for (int i = 0; i < count; ++i)
        m_folder->writeContact(QStringLiteral("Given%1 Sur%1").arg(i, 4, 10, QChar(u'0')),
                               "[Phone]\r\nPhone=0113 496 0000\r\n");
    // The build's threads are held, so the build is known to be running below.
    QThreadPool *own = IndexBuild::pool();
    const int threads = own->maxThreadCount();
    QSemaphore holding;
    QSemaphore release;
    // Every thread of the build's pool is held, and tryAcquire makes sure each task has started
    // before the build is queued behind them.
    for (int i = 0; i < threads; ++i)
        own->start([&] {
            holding.release();
            release.acquire();
        });
    QVERIFY(holding.tryAcquire(threads, 30000));
    IndexBuildRunner runner;
    QSignalSpy finished(&runner, &IndexBuildRunner::finished);
    // The runner is used directly with the store's names, without a model.
    runner.start(m_folder->dataFolder(), m_store->listNames());

    // Painting waits on Qt's global threads: they are free while the build runs.
    QSemaphore ran;
    // A task on the global pool runs while the build waits for its own threads.
    QThreadPool::globalInstance()->start([&ran] { ran.release(); });
    QVERIFY(ran.tryAcquire(1, 30000));
    QVERIFY(runner.running());
    QCOMPARE(finished.count(), 0);
    // The global pool must be idle before watching starts, so the task just run is not counted.
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);

    // And the build never takes one of them, to its end (its sort included).
    std::atomic_bool watching = true;
    std::atomic_int mostActive = 0;
    // Polls the global pool's active thread count for as long as the build runs, keeping the most
    // seen.
    std::thread watcher([&] {
        while (watching.load()) {
            const int active = QThreadPool::globalInstance()->activeThreadCount();
            if (active > mostActive.load())
                mostActive.store(active);
            std::this_thread::yield();
        }
    });
    // Lets the build's own threads go, so the build runs to its end.
    release.release(threads);
    const bool ended = finished.wait(60000);
    watching.store(false);
    watcher.join();
    QVERIFY(ended);
    // No global thread was seen active at any time during the build.
    QCOMPARE(mostActive.load(), 0);
    QSet<QString> changed;
    const IndexBuild build = runner.takeResult(&changed);
    QCOMPARE(qsizetype(build.contacts.size()), qsizetype(count));
    QCOMPARE(qsizetype(build.surnameOrder.size()), qsizetype(count));
    // surnameOrder holds indexes into files: Sur0000 first and Sur2099 last.
    QCOMPARE(build.files.at(build.surnameOrder.front()), QStringLiteral("Given0000 Sur0000"));
    QCOMPARE(build.files.at(build.surnameOrder.back()), QStringLiteral("Given2099 Sur2099"));
}

void tst_ContactListModel::aNewListStartsTheBuildAgain()
{
    write("Ann Lee", {"Name=Ann", "Surname=Lee", "Company=Acme"});
    ContactListModel model;
    model.setContacts(m_store->list());
    QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
    model.startIndexing(m_folder->dataFolder());
    // A restore brings other contacts while the first build runs.
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Company=Acme"});
    // A new list while the build runs starts it again, so the ready signal comes with Bob read
    // too.
    model.setContacts(m_store->list());
    QVERIFY(ready.wait());
    QVERIFY(model.indexReady());
    model.setQuery("acme");
    QCOMPARE(shown(model), QStringList({"Ann Lee", "Bob Ray"}));

    // Once ready, a new list is searched by names until it is read again.
    QFile::remove(m_folder->contactPath("Ann Lee"));
    model.setContacts(m_store->list());
    // When the index is ready, a new list at once reports it not ready.
    QCOMPARE(ready.last().at(0).toBool(), false);
    // The query "acme" matches no name, and fields are not searched until the list is read again.
    QCOMPARE(model.rowCount(), 0);
    // The new list is read again and searched by its fields.
    QVERIFY(ready.wait());
    QCOMPARE(shown(model), QStringList({"Bob Ray"}));
}

void tst_ContactListModel::aViewKeepsItsSelectionByItself_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("selected"); // before the change
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("stays"); // whether the contact is still selected afterwards
    const QString bob = "Bob Ray";
    // Al Bee lands before Bob, so Bob's row moves down by one.
    QTest::newRow("added before it")
        << "add Al Bee" << bob << QStringList{"Bee, Al", "Berg, Ann van", "Dee, Cy", "Ray, Bob"}
        << true;
    QTest::newRow("added after it")
        << "add Zed Zoo" << bob << QStringList{"Berg, Ann van", "Dee, Cy", "Ray, Bob", "Zoo, Zed"}
        << true;
    QTest::newRow("saved") << "save Bob Ray" << bob
                           << QStringList{"Berg, Ann van", "Dee, Cy", "Ray, Bob"} << true;
    // Ann's save gives her the surname "van Berg", moving her from first row to last.
    QTest::newRow("saved, moving")
        << "save Ann van Berg"
        << "Ann van Berg" << QStringList{"Dee, Cy", "Ray, Bob", "van Berg, Ann"} << true;
    QTest::newRow("another saved, moving past it")
        << "save Ann van Berg" << bob << QStringList{"Dee, Cy", "Ray, Bob", "van Berg, Ann"}
        << true;
    // Bob's town is no longer Leeds, so the query drops him and the selection goes with him.
    QTest::newRow("saved, no longer found")
        << "save Bob Ray in York" << bob << QStringList{"Berg, Ann van", "Dee, Cy"} << false;
    QTest::newRow("another removed")
        << "remove Cy Dee" << bob << QStringList{"Berg, Ann van", "Ray, Bob"} << true;
    QTest::newRow("removed") << "remove Bob Ray" << bob << QStringList{"Berg, Ann van", "Dee, Cy"}
                             << false;
    // The narrower query leaves Bob alone.
    QTest::newRow("searched") << "search" << bob << QStringList{"Ray, Bob"} << true;
    QTest::newRow("ordered by first name")
        << "order" << bob << QStringList{"Ann van Berg", "Bob Ray", "Cy Dee"} << true;
    // Cy's file is removed and Al's written before the list is made again.
    QTest::newRow("listed anew") << "list anew" << bob
                                 << QStringList{"Bee, Al", "Berg, Ann van", "Ray, Bob"} << true;
}

void tst_ContactListModel::aViewKeepsItsSelectionByItself()
{
    QFETCH(QString, change);
    QFETCH(QString, selected);
    QFETCH(QStringList, shown);
    QFETCH(bool, stays);
    write("Ann van Berg", {"Name=Ann van", "Surname=Berg", "Town=Leeds"});
    write("Bob Ray", {"Name=Bob", "Surname=Ray", "Town=Leeds"});
    write("Cy Dee", {"Name=Cy", "Surname=Dee", "Town=Leeds"});
    ContactListModel model;
    model.setOrder(ContactOrder::Surname);
    startIndexed(model);
    model.setQuery("leeds");
    // Fails the test through QtTest whenever the model's signals disagree with its rows.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // What a QListView keeps its selection and current row in; nothing tells it what changed
    // but the model's own signals.
    QItemSelectionModel selection(&model);
    // Bob or Ann is made current and selected before the change.
    selection.setCurrentIndex(model.index(model.rowOf(selected)),
                              QItemSelectionModel::ClearAndSelect);
    QSignalSpy selectionChanges(&selection, &QItemSelectionModel::selectionChanged);

    // Everything after the first word: "add Al Bee" gives "Al Bee".
    const QString name = change.section(' ', 1);
    if (change.startsWith("add")) {
        // First word as Name and the rest as Surname: Al and Bee.
        write(name,
              {"Name=" + name.section(' ', 0, 0), "Surname=" + name.section(' ', 1), "Town=Leeds"});
        model.contactWritten(name);
    } else if (change == "save Bob Ray") {
        write("Bob Ray", {"Name=Bob", "Surname=Ray", "Town=Leeds", "Company=Zenith"});
        model.contactWritten("Bob Ray");
    } else if (change == "save Ann van Berg") {
        // The same file, now under its surname "van Berg".
        write("Ann van Berg", {"Name=Ann", "Surname=van Berg", "Town=Leeds"});
        model.contactWritten("Ann van Berg");
    } else if (change == "save Bob Ray in York") {
        write("Bob Ray", {"Name=Bob", "Surname=Ray", "Town=York"});
        model.contactWritten("Bob Ray");
    } else if (change.startsWith("remove")) {
        QVERIFY(m_store->remove(name).ok());
        model.contactRemoved(name);
    } else if (change == "search") {
        model.setQuery("leeds ra");
    } else if (change == "order") {
        model.setOrder(ContactOrder::FirstName);
    } else {
        // Without the search, which finds names alone until the new list is read.
        model.setQuery({});
        QVERIFY(m_store->remove("Cy Dee").ok());
        write("Al Bee", {"Name=Al", "Surname=Bee", "Town=Leeds"});
        QSignalSpy ready(&model, &ContactListModel::indexReadyChanged);
        model.setContacts(m_store->list());
        QVERIFY(ready.wait());
    }

    // The global function, as the QStringList fetched above hides its name here.
    QCOMPARE(::shown(model), shown);
    const QModelIndexList selectedRows = selection.selectedIndexes();
    if (stays) {
        QCOMPARE(selectedRows.size(), 1);
        QCOMPARE(selectedRows.first().data(ContactListModel::FileNameRole).toString(), selected);
        QCOMPARE(selection.currentIndex(), selectedRows.first());
        // Told at most that its row moved: nothing selected, nothing deselected.
        for (const QList<QVariant> &changed : selectionChanges) {
            QVERIFY(changed.at(0).value<QItemSelection>().isEmpty());
            QVERIFY(changed.at(1).value<QItemSelection>().isEmpty());
        }
    } else {
        QVERIFY(selectedRows.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_ContactListModel)
#include "tst_ContactListModel.moc"
