// An import writes its new contacts in batches and finds UIDs through an index kept between
// imports: what each card sees of the ones before it, what the index reads, and a full disk.
#include "CardBuilder.h"
#include "exchange/ContactImport.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using F = ContactField;

class tst_ImportBatches : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cardsSeeTheContactsBeforeThem_data();
    void cardsSeeTheContactsBeforeThem();
    void theIndexReadsOnlyFilesChangedSince();
    void aDamagedOrForeignIndexMisleadsNothing_data();
    void aDamagedOrForeignIndexMisleadsNothing();
    void aFullDiskLeavesWholeContactsOnly();

private:
    QString writeCards(const QString &name, const QList<VCard> &cards);
    ImportSummary import(const QString &file, DuplicateChoice choice = DuplicateChoice::Skip);
    static VCard person(const QString &given, const QString &family, const QString &phone,
                        const QString &uid = {});
    QStringList files() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ContactStore> m_store;
    QString m_index;
    qsizetype m_read = 0; // files the last import read for their UIDs
};

void tst_ImportBatches::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkdir("data");
    m_store = std::make_unique<ContactStore>(m_dir->filePath("data") + u'/');
    m_index = m_dir->filePath("Import-index");
}

QString tst_ImportBatches::writeCards(const QString &name, const QList<VCard> &cards)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    const QByteArray bytes = VCardWriter::write(cards);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

ImportSummary tst_ImportBatches::import(const QString &file, DuplicateChoice choice)
{
    ContactImport run(*m_store, choice);
    run.setIndexPath(m_index);
    const ImportSummary summary = run.run({file});
    m_read = run.filesReadForUids();
    return summary;
}

VCard tst_ImportBatches::person(const QString &given, const QString &family, const QString &phone,
                                const QString &uid)
{
    QList<VCardProperty> props{prop("N", {family, given, "", "", ""}),
                               prop("TEL", {phone}, {"TYPE=cell"})};
    if (!uid.isEmpty())
        props.append(prop("UID", {uid}));
    return card(props);
}

QStringList tst_ImportBatches::files() const
{
    QStringList names = m_store->list();
    names.sort();
    return names;
}

void tst_ImportBatches::cardsSeeTheContactsBeforeThem_data()
{
    QTest::addColumn<DuplicateChoice>("choice");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<QString>("phoneOfAnnLee");
    QTest::addColumn<QString>("summary");
    const QString noName = "A card with no name, organisation or e-mail: skipped";
    const QString taken = "Ann Lee: skipped, a contact of that name is already there";
    QTest::newRow("skip") << DuplicateChoice::Skip << QStringList{"Ann Lee", "Cy Do"} << "1"
                          << "Imported: 2\nUpdated: 1\nSkipped: 3\nFailed: 0\n" + taken + u'\n' +
                                 noName + u'\n' + taken;
    QTest::newRow("replace") << DuplicateChoice::Replace << QStringList{"Ann Lee", "Cy Do"} << "3"
                             << "Imported: 2\nUpdated: 3\nSkipped: 1\nFailed: 0\n" + noName;
    QTest::newRow("keep both") << DuplicateChoice::KeepBoth
                               << QStringList{"Ann Lee", "Ann Lee (2)", "Ann Lee (3)", "Cy Do"}
                               << "1"
                               << "Imported: 4\nUpdated: 1\nSkipped: 1\nFailed: 0\n" + noName;
}

void tst_ImportBatches::cardsSeeTheContactsBeforeThem()
{
    // One file names the same contact several times, by name and by UID: each card sees the
    // contacts the cards before it made, though they wait in the same batch.
    QFETCH(DuplicateChoice, choice);
    QFETCH(QStringList, expectedFiles);
    QFETCH(QString, phoneOfAnnLee);
    QFETCH(QString, summary);
    const QString path =
        writeCards("same.vcf", {person("Ann", "Lee", "1"), person("Cy", "Do", "c1", "u-cy"),
                                person("Ann", "Lee", "2"), card({prop("NOTE", {"no name"})}),
                                person("Ann", "Lee", "3"), person("Cy", "Do", "c2", "u-cy")});
    QCOMPARE(import(path, choice).text(), summary);
    QCOMPARE(files(), expectedFiles);
    QCOMPARE(storedRecord(*m_store, "Ann Lee")[F::MobilePhone], phoneOfAnnLee);
    QCOMPARE(storedRecord(*m_store, "Cy Do")[F::MobilePhone], "c2");
    if (choice == DuplicateChoice::KeepBoth)
        QCOMPARE(storedRecord(*m_store, "Ann Lee (3)")[F::MobilePhone], "3");
}

void tst_ImportBatches::theIndexReadsOnlyFilesChangedSince()
{
    QList<VCard> cards;
    for (int i = 0; i < 20; ++i)
        cards.append(person(QString("N%1").arg(i), "S", "1", QString("u%1").arg(i)));
    QCOMPARE(import(writeCards("all.vcf", cards)).imported, 20);
    QVERIFY(QFile::exists(m_index));

    // The contacts the import wrote are known by their stamps: none is read.
    ImportSummary s = import(writeCards("one.vcf", {person("N5", "S", "2", "u5")}));
    QCOMPARE(s.updated, 1);
    QCOMPARE(m_read, 0);
    QCOMPARE(storedRecord(*m_store, "N5 S")[F::MobilePhone], "2");

    // Another program gives one contact another UID in place, and adds one of its own: the
    // next import reads those (and the one the last import rewrote) and finds both UIDs.
    QFile changed(m_store->pathOf("N7 S"));
    QVERIFY(changed.open(QIODevice::ReadWrite));
    const QByteArray before = changed.readAll();
    QVERIFY(before.contains("UID:u7\r\n"));
    changed.resize(0); // written in place: the same inode
    changed.write(QByteArray(before).replace("UID:u7\r\n", "UID:u-new\r\n"));
    changed.close();
    ContactFile other;
    other.record[F::Name] = "Zed";
    other.record[F::Surname] = "Q";
    other.extraLines = {"UID:u-zed"};
    QVERIFY(m_store->writeWhole("Zed Q", other).ok());
    s = import(
        writeCards("two.vcf", {person("N7", "S", "3", "u-new"), person("Zed", "Q", "4", "u-zed"),
                               person("N9", "S", "5", "u9")}));
    QCOMPARE(s.text(), "Imported: 0\nUpdated: 3\nSkipped: 0\nFailed: 0");
    QCOMPARE(m_read, 3);
    QCOMPARE(storedRecord(*m_store, "N7 S")[F::MobilePhone], "3");
    QCOMPARE(storedRecord(*m_store, "Zed Q")[F::MobilePhone], "4");
    QCOMPARE(files().size(), 21);
}

void tst_ImportBatches::aDamagedOrForeignIndexMisleadsNothing_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("damaged") << QByteArray("damaged");
    QTest::newRow("cut short") << QByteArray("cut");
    QTest::newRow("of another data folder") << QByteArray("foreign");
}

void tst_ImportBatches::aDamagedOrForeignIndexMisleadsNothing()
{
    QFETCH(QByteArray, kind);
    QList<VCard> cards;
    for (int i = 0; i < 20; ++i)
        cards.append(person(QString("N%1").arg(i), "S", "1", QString("u%1").arg(i)));
    QCOMPARE(import(writeCards("all.vcf", cards)).imported, 20);
    QFile index(m_index);
    QVERIFY(index.open(QIODevice::ReadWrite));
    QByteArray bytes = index.readAll();
    if (kind == "damaged")
        bytes.replace("N3 S", "N4 S"); // N4's entry now comes twice, with N3's UID last
    else if (kind == "cut")
        bytes.chop(7);
    index.resize(0);
    index.write(bytes);
    index.close();
    if (kind == "foreign") {
        // The same folder's files under another path: their stamps all match.
        QVERIFY(QFile::rename(m_dir->filePath("data"), m_dir->filePath("moved")));
        QVERIFY(QFile::link(m_dir->filePath("moved"), m_dir->filePath("data")));
        m_store = std::make_unique<ContactStore>(m_dir->filePath("moved") + u'/');
    }
    // A card whose UID is N4's updates N4, whatever the kept index says.
    const ImportSummary s = import(writeCards("one.vcf", {person("N4", "S", "2", "u4")}));
    QCOMPARE(s.text(), "Imported: 0\nUpdated: 1\nSkipped: 0\nFailed: 0");
    QCOMPARE(storedRecord(*m_store, "N4 S")[F::MobilePhone], "2");
    // Each entry stands on its own stamp: those before the cut still count.
    if (kind == "foreign")
        QCOMPARE(m_read, 20);
    else if (kind == "cut")
        QCOMPARE(m_read, 1);
}

void tst_ImportBatches::aFullDiskLeavesWholeContactsOnly()
{
    FullDisk disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    m_store = std::make_unique<ContactStore>(disk.path() + u'/');
    QList<VCard> cards;
    for (int i = 0; i < 100; ++i)
        cards.append(
            card({prop("N", {"S", QString("N%1").arg(i), "", "", ""}),
                  prop("NOTE", {QString(8000, u'x')}), prop("X-N", {QString::number(i)})}));
    const ImportSummary s = import(writeCards("big.vcf", cards));
    QVERIFY2(s.imported > 0 && s.failed > 0, qPrintable(s.counts()));
    QCOMPARE(s.imported + s.failed, 100);
    QVERIFY2(s.lines.first().contains("No space left on device"), qPrintable(s.lines.first()));
    // Every contact there is whole, and no temporary is left.
    const QStringList names =
        QDir(disk.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(names.size(), s.imported);
    for (const QString &name : names) {
        const ContactFile c = storedContact(*m_store, name);
        QCOMPARE(c.record[F::Notes], QString(8000, u'x'));
        QCOMPARE(c.extraLines, QStringList{"X-N:" + c.record[F::Name].mid(1)});
    }
}

QTEST_GUILESS_MAIN(tst_ImportBatches)
#include "tst_ImportBatches.moc"
