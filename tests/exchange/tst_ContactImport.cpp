/*
 * Runs ContactImport and ContactExport end to end against a ContactStore kept in a fresh temporary
 * folder, which init rebuilds before every test so no contact files carry over. Cards are built in
 * memory and written to .vcf files with VCardWriter, then imported. Each test then compares the
 * resulting contact files, their records, their extra lines and the ImportSummary text with what
 * it expects. Round-trip tests export a store, import the result into a second store and compare
 * the files byte for byte. Others cover duplicate choices, UID matching, stopping through the
 * progress callback, full disks, unsafe names and CSV header layouts.
 */
#include "CardBuilder.h"
#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "support/FullDisk.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using F = ContactField;

class tst_ContactImport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cardsBecomeContactFiles();
    void duplicates_data();
    void duplicates();
    void sameUidUpdatesTheContact();
    void exportThenImportGivesTheSameFiles();
    void importThenExportKeepsEveryProperty();
    void realSamplesComeBackWhole_data();
    void realSamplesComeBackWhole();
    void stoppedImportLeavesWholeContacts();
    void stoppedExportWritesNoFile();
    void exportToAFullDiskSaysWhyAndKeepsTheOldFile();
    void exportFillingTheDiskPartwayKeepsTheOldFile();
    void namesNeedingWords_data();
    void namesNeedingWords();
    void csvLayouts_data();
    void csvLayouts();
    void csvHeaderWithoutFieldsIsRefused();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString writeCards(const QString &name, const QList<VCard> &cards);
    QStringList files() const;

    // Owns the temporary folder; the store and every file made by writeFile live under it and are
    // removed with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Store rooted at the data subfolder, rebuilt by init for each test.
    std::unique_ptr<ContactStore> m_store;
};

void tst_ContactImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The store gets its own subfolder, so namesNeedingWords can check that nothing lands beside
    // it in the temporary folder.
    QDir(m_dir->path()).mkdir("data");
    m_store = std::make_unique<ContactStore>(m_dir->filePath("data") + u'/');
}

QString tst_ContactImport::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // A file that cannot be opened or is written short aborts the whole run, since later steps
    // would import a missing or partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString tst_ContactImport::writeCards(const QString &name, const QList<VCard> &cards)
{
    return writeFile(name, VCardWriter::write(cards));
}

QStringList tst_ContactImport::files() const
{
    QStringList names = m_store->list();
    // Sorted so the comparisons do not depend on the order in which the store lists its files.
    names.sort();
    return names;
}

void tst_ContactImport::cardsBecomeContactFiles()
{
    const QString path = writeCards(
        "two.vcf",
        {card({prop("N", {"Lee", "Ann", "", "", ""}), prop("TEL", {"123"}, {"TYPE=cell"}),
               prop("BDAY", {"1980-01-02"}), prop("UID", {"u-ann"})}),
         card({prop("FN", {"Bo Ek"}), prop("EMAIL", {"bo@ek.se"})})});
    // The card with N is named given name then surname; the card without N is named from its FN.
    const ImportSummary summary = ContactImport(*m_store, DuplicateChoice::Skip).run({path});
    QCOMPARE(summary.text(), "Imported: 2\nUpdated: 0\nSkipped: 0\nFailed: 0");
    QCOMPARE(files(), (QStringList{"Ann Lee", "Bo Ek"}));
    const ContactFile ann = storedContact(*m_store, "Ann Lee");
    // A TEL of TYPE=cell lands in MobilePhone. BDAY and UID have no field, so they are kept as
    // extra lines, with the date rewritten in basic form: 1980-01-02 becomes 19800102.
    QCOMPARE(ann.record[F::MobilePhone], "123");
    QCOMPARE(ann.extraLines, (QStringList{"BDAY:19800102", "UID:u-ann"}));
    QCOMPARE(storedContact(*m_store, "Bo Ek").record[F::Email], "bo@ek.se");
    // The only property besides FN is mapped to the Email field, so no extra line remains.
    QVERIFY(storedContact(*m_store, "Bo Ek").extraLines.isEmpty());
}

void tst_ContactImport::duplicates_data()
{
    QTest::addColumn<DuplicateChoice>("choice");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<QString>("phoneOfAnnLee");
    QTest::addColumn<QString>("summary");
    QTest::newRow("skip") << DuplicateChoice::Skip << QStringList{"Ann Lee"} << "old"
                          << "Imported: 0\nUpdated: 0\nSkipped: 1\nFailed: 0\nAnn Lee: skipped, a "
                             "contact of that name is already there";
    QTest::newRow("replace") << DuplicateChoice::Replace << QStringList{"Ann Lee"} << "new"
                             << "Imported: 0\nUpdated: 1\nSkipped: 0\nFailed: 0";
    // Ann Lee and Ann Lee (2) already exist, so keep both takes the next free number, giving Ann
    // Lee (3).
    QTest::newRow("keep both") << DuplicateChoice::KeepBoth
                               << QStringList{"Ann Lee", "Ann Lee (2)", "Ann Lee (3)"} << "old"
                               << "Imported: 1\nUpdated: 0\nSkipped: 0\nFailed: 0";
}

void tst_ContactImport::duplicates()
{
    QFETCH(DuplicateChoice, choice);
    QFETCH(QStringList, expectedFiles);
    QFETCH(QString, phoneOfAnnLee);
    QFETCH(QString, summary);
    ContactRecord old;
    old[F::Name] = "Ann";
    old[F::Surname] = "Lee";
    old[F::Phone] = "old";
    QVERIFY(m_store->write("Ann Lee", old).ok());
    // Occupies the (2) name too, so that the keep-both case must step past it to 3.
    if (choice == DuplicateChoice::KeepBoth) {
        old[F::Surname] = "Lee (2)";
        QVERIFY(m_store->write("Ann Lee (2)", old).ok());
    }
    const QString path =
        writeCards("dup.vcf", {card({prop("N", {"Lee", "Ann", "", "", ""}),
                                     prop("TEL", {"new"}, {"TYPE=voice"}), prop("UID", {"x"})})});
    QCOMPARE(ContactImport(*m_store, choice).run({path}).text(), summary);
    QCOMPARE(files(), expectedFiles);
    QCOMPARE(storedRecord(*m_store, "Ann Lee")[F::Phone], phoneOfAnnLee);
    if (choice == DuplicateChoice::KeepBoth) {
        // The number is in the surname too, so that the name boxes name this file on Save.
        QCOMPARE(storedRecord(*m_store, "Ann Lee (3)")[F::Surname], "Lee (3)");
        QCOMPARE(storedRecord(*m_store, "Ann Lee (3)")[F::Phone], "new");
    }
}

void tst_ContactImport::sameUidUpdatesTheContact()
{
    const auto ann = [](const QString &surname, const QString &phone) {
        return card({prop("N", {surname, "Ann", "", "", ""}), prop("TEL", {phone}, {"TYPE=voice"}),
                     prop("UID", {"u-1"})});
    };
    ContactImport import(*m_store, DuplicateChoice::Skip);
    QCOMPARE(import.run({writeCards("a.vcf", {ann("Lee", "1")})}).imported, 1);
    // Skip is for names; a known UID updates whatever the choice.
    const ImportSummary again = import.run({writeCards("b.vcf", {ann("Lee", "2")})});
    QCOMPARE(again.updated, 1);
    QCOMPARE(storedRecord(*m_store, "Ann Lee")[F::Phone], "2");
    // A new name moves the contact to its new file.
    QCOMPARE(import.run({writeCards("c.vcf", {ann("Ray", "3")})}).updated, 1);
    // Only the new file remains: the changed name moved Ann Lee's contact rather than adding a
    // second one beside it.
    QCOMPARE(files(), QStringList{"Ann Ray"});
    // An exported contact without a stored UID comes back to itself.
    ContactRecord bo;
    bo[F::Name] = "Bo";
    bo[F::Surname] = "Ek";
    QVERIFY(m_store->write("Bo Ek", bo).ok());
    // Bo Ek was stored with no UID, yet the exported card is matched back to Bo Ek on import
    // instead of becoming a new file.
    const QByteArray exported = ContactExport::bytes(*m_store, {"Bo Ek"}, ExportFormat::VCard4);
    QCOMPARE(import.run({writeFile("bo.vcf", exported)}).updated, 1);
    QCOMPARE(files(), (QStringList{"Ann Ray", "Bo Ek"}));
}

void tst_ContactImport::exportThenImportGivesTheSameFiles()
{
    // Contacts as the program writes them, one with notes, one imported with extras.
    ContactRecord r;
    // Every field is filled with its own section name, so each one's placement is covered by the
    // round trip.
    for (const ContactFieldInfo &info : contactFields())
        r[info.field] = QString::fromLatin1(info.section) + " value";
    r[F::Name] = "Ann";
    r[F::Surname] = "Lee";
    QVERIFY(m_store->write("Ann Lee", r).ok());
    // Notes are also stored through writeNotes, so the compared files include what that call
    // writes.
    QVERIFY(m_store->writeNotes("Ann Lee", r[F::Notes]).ok());
    ContactRecord bo;
    bo[F::Name] = "Bo";
    bo[F::Surname] = "Ek";
    QVERIFY(m_store->write("Bo Ek", bo).ok());
    // This card brings what the fields cannot hold: trailing spaces in TITLE, a second EMAIL, a
    // two-line NOTE and a non-ASCII X- property. All of these must survive both trips.
    const QString cards = writeCards(
        "in.vcf", {card({prop("N", {"Ray", "Cy", "J", "", ""}), prop("TITLE", {"Chef  "}),
                         prop("EMAIL", {"a@x"}), prop("EMAIL", {"b@x"}, {"TYPE=work"}),
                         prop("NOTE", {"two\nlines"}), prop("X-GREEK", {"Ζωή"})})});
    QCOMPARE(ContactImport(*m_store, DuplicateChoice::Skip).run({cards}).imported, 1);

    const QString exported =
        writeFile("out.vcf", ContactExport::bytes(*m_store, m_store->list(), ExportFormat::VCard4));
    // A second store in another folder, so the re-imported files sit apart from the originals for
    // comparison.
    const ContactStore fresh(m_dir->filePath("fresh") + u'/');
    const ImportSummary summary = ContactImport(fresh, DuplicateChoice::Skip).run({exported});
    // Three contacts: the two written directly and the one imported above.
    QCOMPARE(summary.imported, 3);
    QCOMPARE(fresh.list().size(), 3);
    for (const QString &name : m_store->list()) {
        QFile a(m_store->pathOf(name));
        QFile b(fresh.pathOf(name));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Byte equality means export then import reproduces the very files the store wrote, not
        // merely equal fields.
        QCOMPARE(b.readAll(), a.readAll());
    }
}

void tst_ContactImport::importThenExportKeepsEveryProperty()
{
    // The card covers a grouped pair (item1), a TYPE list with PREF, repeated cell numbers, a
    // two-line street, a note with separators and a trailing space, CATEGORIES, UID and BDAY.
    const VCard original = card(
        {prop("N", {"Lee", "Ann", "M", "Dr.", ""}), prop("FN", {"Dr. Ann M Lee"}),
         prop("ORG", {"Acme", "Sales"}), prop("TEL", {"1"}, {"TYPE=work,voice", "PREF=1"}),
         prop("TEL", {"2"}, {"TYPE=cell"}), prop("TEL", {"3"}, {"TYPE=cell"}),
         prop("EMAIL", {"a@x"}), prop("EMAIL", {"b@x"}, {}, "item1"),
         prop("X-ABLABEL", {"Other"}, {}, "item1"),
         prop("ADR", {"", "", "1 St\n2 Fl", "T", "C", "P", "UK"}, {"TYPE=home"}),
         prop("URL", {"http://acme.example"}), prop("NOTE", {"a, b; c\nd "}),
         prop("CATEGORIES", {"x", "y"}), prop("UID", {"urn:uuid:42"}), prop("BDAY", {"20000101"})});
    QCOMPARE(ContactImport(*m_store, DuplicateChoice::Skip)
                 .run({writeCards("in.vcf", {original})})
                 .imported,
             1);
    const VCardReadResult back =
        VCardReader::read(ContactExport::bytes(*m_store, m_store->list(), ExportFormat::VCard4));
    QCOMPARE(back.cards.size(), 1);
    // The expected side is the card read back from its own written form, so both sides have passed
    // through the same writer and reader.
    const VCardReadResult read = VCardReader::read(VCardWriter::write({original}));
    for (const VCardProperty &p : read.cards.first().properties) {
        bool found = false;
        for (const VCardProperty &q : back.cards.first().properties)
            found = found || ContactMapping::sameProperty(p, q);
        QVERIFY2(found, qPrintable(shown(p) + " is missing from " +
                                   shown(back.cards.first().properties).join(" | ")));
    }
}

void tst_ContactImport::realSamplesComeBackWhole_data()
{
    QTest::addColumn<QString>("path");
    // VCARD_SAMPLES is a macro holding the sample folder's path; each .vcf file in it becomes its
    // own data row.
    const QDir samples(QStringLiteral(VCARD_SAMPLES));
    for (const QString &name : samples.entryList({"*.vcf"}, QDir::Files))
        QTest::newRow(qPrintable(name)) << samples.filePath(name);
}

void tst_ContactImport::realSamplesComeBackWhole()
{
    // One card at a time, so each exported card is compared with the card it came from.
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const VCardReadResult sample = VCardReader::read(file.readAll());
    QVERIFY(!sample.cards.isEmpty());
    for (qsizetype n = 0; n < sample.cards.size(); ++n) {
        // Each card gets its own folder and store, so no two cards from one sample can clash over
        // a name.
        const QString folder = QString("in%1").arg(n);
        QVERIFY(QDir(m_dir->path()).mkpath(folder));
        const ContactStore store(m_dir->filePath(folder) + u'/');
        const VCard &original = sample.cards[n];
        const QString one = writeFile(folder + ".vcf", VCardWriter::write({original}));
        QCOMPARE(ContactImport(store, DuplicateChoice::Skip).run({one}).imported, 1);
        const QByteArray exported = ContactExport::bytes(store, store.list(), ExportFormat::VCard4);
        const VCardReadResult back = VCardReader::read(exported);
        QCOMPARE(back.cards.size(), 1);
        // Every property comes back, a photo in 4.0's own form (a data: URI).
        const VCard inFourForm = VCardWriter::forVersion(original, VCardWriter::Version::V4);
        for (const VCardProperty &p : inFourForm.properties) {
            bool found = false;
            for (const VCardProperty &q : back.cards.first().properties)
                found = found || ContactMapping::sameProperty(p, q);
            QVERIFY2(found,
                     qPrintable(QString("card %1: ").arg(n) + shown(p) + " is missing from " +
                                shown(back.cards.first().properties).join(" | ")));
        }
        // And the export read in again gives the same contact file.
        const ContactStore again(m_dir->filePath(folder + "again") + u'/');
        QCOMPARE(ContactImport(again, DuplicateChoice::Skip)
                     .run({writeFile(folder + "out.vcf", exported)})
                     .imported,
                 1);
        // The store holds only the one imported contact, so the first listed name is that contact.
        const QString name = store.list().first();
        QFile a(store.pathOf(name));
        QFile b(again.pathOf(name));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }
}

void tst_ContactImport::stoppedImportLeavesWholeContacts()
{
    QList<VCard> cards;
    for (int i = 0; i < 10; ++i)
        cards.append(card({prop("N", {QString("S%1").arg(i), "G", "", "", ""}),
                           prop("TEL", {QString::number(i)}, {"TYPE=cell"}),
                           prop("X-N", {QString::number(i)})}));
    const QString path = writeCards("ten.vcf", cards);
    const ImportSummary summary =
        ContactImport(*m_store, DuplicateChoice::Skip).run({path}, [](qsizetype done, qsizetype) {
            return done < 4;
        });
    QVERIFY(summary.cancelled);
    QCOMPARE(summary.imported, 4);
    QVERIFY(summary.text().contains("Stopped: 6 contacts were not imported"));
    // Only whole contacts exist: each of the four files has both its mapped phone and its extra
    // line.
    QCOMPARE(files(), (QStringList{"G S0", "G S1", "G S2", "G S3"}));
    for (int i = 0; i < 4; ++i) {
        const ContactFile c = storedContact(*m_store, QString("G S%1").arg(i));
        QCOMPARE(c.record[F::MobilePhone], QString::number(i));
        QCOMPARE(c.extraLines, QStringList{QString("X-N:%1").arg(i)});
    }
}

void tst_ContactImport::stoppedExportWritesNoFile()
{
    for (const QString &given : QStringList{"A", "B", "C"}) {
        ContactRecord r;
        r[F::Name] = given;
        r[F::Surname] = "Lee";
        QVERIFY(m_store->write(given + " Lee", r).ok());
    }
    const QString path = m_dir->filePath("out.csv");
    QList<qsizetype> told;
    const ContactExport::Result stopped = ContactExport::write(
        *m_store, m_store->list(), path, ExportFormat::Csv, [&told](qsizetype done, qsizetype) {
            told.append(done);
            return done < 2;
        });
    QVERIFY(stopped.cancelled);
    QCOMPARE(told, (QList<qsizetype>{0, 1, 2}));
    QCOMPARE(stopped.text(), "Export stopped: no file was written");
    // A stopped export leaves no file at the target path, not even a partial one.
    QVERIFY(!QFile::exists(path));

    told.clear();
    const ContactExport::Result whole =
        ContactExport::write(*m_store, m_store->list(), path, ExportFormat::VCard4,
                             [&told](qsizetype done, qsizetype total) {
                                 // Packs done and total into one number. With total 3, calls at 0,
                                 // 1, 2 and 3 done give 3, 13, 23 and 33, which shows one call
                                 // before the first contact and one after each.
                                 told.append(done * 10 + total);
                                 return true;
                             });
    QCOMPARE(whole.text(), "Exported: 3");
    QCOMPARE(told, (QList<qsizetype>{3, 13, 23, 33}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(VCardReader::read(file.readAll()).cards.size(), 3);
}

void tst_ContactImport::exportToAFullDiskSaysWhyAndKeepsTheOldFile()
{
    FullDisk disk(64);
    // Without a small mountable disk the test is skipped rather than failed.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    ContactRecord r;
    r[F::Name] = "Ann";
    r[F::Surname] = "Lee";
    r[F::Notes] = QString(40000, u'x'); // more than the disk has left once it is filled
    QVERIFY(m_store->write("Ann Lee", r).ok());
    const QString path = disk.path() + "/contacts.vcf";
    QVERIFY(
        ContactExport::write(*m_store, {"Ann Lee"}, path, ExportFormat::VCard4).error.isEmpty());
    // Keeps the first export's bytes to show later that the failed export left them untouched.
    const QByteArray before = TempAppFolder::readFile(path);
    // Fills the disk, so the next export, with its 40000-character note, cannot fit.
    QVERIFY(disk.fill());

    r[F::Notes] = QString(40000, u'y');
    QVERIFY(m_store->write("Ann Lee", r).ok());
    const ContactExport::Result full =
        ContactExport::write(*m_store, {"Ann Lee"}, path, ExportFormat::VCard4);
    // The error carries the system's reason; exported is 0 because the file at path was not
    // replaced.
    QVERIFY2(full.error.contains("No space left on device"), qPrintable(full.error));
    QCOMPARE(full.exported, 0);
    QCOMPARE(TempAppFolder::readFile(path), before);
    // No file whose name contains .dalvor- may be left in the folder after the failure, hidden
    // files included.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter(".dalvor-"),
             QStringList());
}

void tst_ContactImport::exportFillingTheDiskPartwayKeepsTheOldFile()
{
    // The file is written as it is made: here the disk fills while contacts are still coming.
    FullDisk disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    ContactRecord r;
    r[F::Name] = "Ann";
    r[F::Surname] = "Lee";
    QVERIFY(m_store->write("Ann Lee", r).ok());
    const QString path = disk.path() + "/contacts.vcf";
    QVERIFY(
        ContactExport::write(*m_store, {"Ann Lee"}, path, ExportFormat::VCard4).error.isEmpty());
    const QByteArray before = TempAppFolder::readFile(path);
    QStringList all;
    for (int i = 0; i < 60; ++i) {
        r[F::Surname] = QStringLiteral("Lee%1").arg(i);
        r[F::Company] = QString(40000, u'x'); // 2.4 MB in all, on a disk of 512 KB
        QVERIFY(m_store->write("Ann " + r[F::Surname], r).ok());
        all.append("Ann " + r[F::Surname]);
    }
    // Sixty large contacts exceed the disk partway through writing, yet the earlier export must
    // remain intact.
    const ContactExport::Result full =
        ContactExport::write(*m_store, all, path, ExportFormat::VCard4);
    QVERIFY2(full.error.contains("No space left on device"), qPrintable(full.error));
    QCOMPARE(full.exported, 0);
    QCOMPARE(TempAppFolder::readFile(path), before);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter(".dalvor-"),
             QStringList());
}

void tst_ContactImport::namesNeedingWords_data()
{
    QTest::addColumn<VCard>("input");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<QString>("line");
    QTest::newRow("refused characters")
        << card({prop("N", {"C/D", "A:B", "", "", ""})}) << QStringList{"A_B C_D"}
        << "A:B C/D: named A_B C_D, as a name cannot hold "
           "\\ / : * ? \" < > |";
    // The slashes become underscores, so the resulting name cannot lead outside the data folder.
    QTest::newRow("a path never leaves the folder")
        << card({prop("FN", {"../../etc passwd"})}) << QStringList{".._.._etc passwd"}
        << "../../etc passwd: named .._.._etc passwd, as a name cannot hold \\ / : * ? \" < > |";
    // A card with only a NOTE has nothing to name a file from, so it is skipped and no file is
    // written.
    QTest::newRow("no name at all") << card({prop("NOTE", {"x"})}) << QStringList{}
                                    << "A card with no name, organisation or e-mail: skipped";
}

void tst_ContactImport::namesNeedingWords()
{
    QFETCH(VCard, input);
    QFETCH(QStringList, expectedFiles);
    QFETCH(QString, line);
    const ImportSummary summary =
        ContactImport(*m_store, DuplicateChoice::Skip).run({writeCards("n.vcf", {input})});
    QCOMPARE(files(), expectedFiles);
    QCOMPARE(summary.lines, QStringList{line});
    // Nothing is written beside the data folder, whatever the name says.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"data", "n.vcf"}));
}

void tst_ContactImport::csvLayouts_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("fields"); // name, surname, company, address1, town, email,
                                             // phone, mobile, fax, web site
    QTest::newRow("Google")
        << QByteArray(
               "Name,Given Name,Family Name,E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,Phone "
               "2 - "
               "Type,Phone 2 - Value,Organization 1 - Name,Address 1 - Street,Address 1 - "
               "City,Website 1 "
               "- Value\r\nAnn Lee,Ann,Lee,a@x.org,Mobile,07 1 ::: 07 2,Work Fax,9,Acme,1 St,Ely,"
               "http://a.example\r\n")
        << QStringList{"Ann",     "Lee", "Acme", "1 St", "Ely",
                       "a@x.org", "",    "07 1", "9",    "a.example"};
    QTest::newRow("Outlook")
        << QByteArray("First Name,Middle Name,Last Name,Company,Business Street,Business City,Home "
                      "Street,Home "
                      "City,E-mail Address,Business Phone,Mobile Phone,Business Fax,Web Page\r\n"
                      "Ann,M,Lee,Acme,9 Work Rd,Bath,\"1 St\nFlat "
                      "2\",Ely,a@x.org,01,07,02,www.a.example\r\n")
        << QStringList{"Ann",     "Lee", "Acme", "1 St", "Ely",
                       "a@x.org", "01",  "07",   "02",   "www.a.example"};
    // The program's own header names its fields directly; Notes and the empty columns are outside
    // the checked list.
    QTest::newRow("this program's own")
        << QByteArray("Name,Surname,Company,Address1,Address2,Town,County,PostCode,Email,Phone,"
                      "MobilePhone,Fax,"
                      "WebSite,Notes\r\nAnn,Lee,Acme,1 St,,Ely,,,a@x.org,01,07,02,a.example,hi\r\n")
        << QStringList{"Ann",     "Lee", "Acme", "1 St", "Ely",
                       "a@x.org", "01",  "07",   "02",   "a.example"};
}

void tst_ContactImport::csvLayouts()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, fields);
    const ImportSummary summary =
        ContactImport(*m_store, DuplicateChoice::Skip).run({writeFile("c.csv", csv)});
    QCOMPARE(summary.imported, 1);
    const ContactRecord r = storedRecord(*m_store, "Ann Lee");
    // Ten fields in the same order as the fields column, so one list comparison checks them all.
    const QStringList got{r[F::Name], r[F::Surname], r[F::Company], r[F::Address1],
                          r[F::Town], r[F::Email],   r[F::Phone],   r[F::MobilePhone],
                          r[F::Fax],  r[F::WebSite]};
    QCOMPARE(got, fields);
}

void tst_ContactImport::csvHeaderWithoutFieldsIsRefused()
{
    // Neither column matches a contact field, so the whole file fails and the message lists the
    // columns it found.
    const ImportSummary summary = ContactImport(*m_store, DuplicateChoice::Skip)
                                      .run({writeFile("odd.csv", "Colour,Size\r\nred,9\r\n")});
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.lines, QStringList{"odd.csv: failed, no column names a contact field; the "
                                        "columns found are: Colour, Size"});
    QVERIFY(files().isEmpty());
}

QTEST_GUILESS_MAIN(tst_ContactImport)
#include "tst_ContactImport.moc"
