// Imports of files a user may really be handed: a FIFO or a device instead of a file, a phone's
// card with its photo, one larger than any contact file may be, names too long for the file
// system or spelt in another normal form, damaged lines, and a contact another program changes
// while the import runs. Each is refused, kept or reported for itself; nothing hangs.
#include "CardBuilder.h"
#include "exchange/ContactImport.h"
#include "exchange/ExtraLines.h"
#include "storage/RegularFile.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using F = ContactField;

// A QtTest fixture. Qt calls init() before each test function, so every test starts with a new
// temporary folder and an empty store inside it.
class tst_ImportSafety : public QObject {
    Q_OBJECT

private slots:
    void init();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void phoneCardWithAPhotoReadsBack();
    void cardOverTheFileLimitIsRefused();
    void contactChangedMeanwhileIsNotOverwritten_data();
    void contactChangedMeanwhileIsNotOverwritten();
    void nameTooLongForAFileNameSaysSo_data();
    void nameTooLongForAFileNameSaysSo();
    void damagedPartsFailAlone_data();
    void damagedPartsFailAlone();
    void namesInNfcAndNfdAreOneContact();

private:
    // Puts the bytes in a file of that name in the temporary folder and returns the full path,
    // ready to hand to import().
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Runs one ContactImport over the files against m_store. Duplicates are skipped unless a test
    // asks otherwise, and no progress callback is given unless a test passes one.
    ImportSummary import(const QStringList &files, DuplicateChoice choice = DuplicateChoice::Skip,
                         const ContactImport::Progress &progress = {});

    // Each init() replaces it. By default a QTemporaryDir removes its folder when destroyed, so
    // the previous test's files go with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Stores its contacts in the "data" subfolder of m_dir, so import files written by writeFile()
    // sit beside that folder, not inside it.
    std::unique_ptr<ContactStore> m_store;
};

void tst_ImportSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<ContactStore>(m_dir->filePath("data") + u'/');
    // The data folder must exist before any test imports into the store or writes to it.
    QVERIFY(m_store->ensureDataFolder());
}

QString tst_ImportSafety::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    TempAppFolder::writeFile(path, bytes);
    return path;
}

ImportSummary tst_ImportSafety::import(const QStringList &files, DuplicateChoice choice,
                                       const ContactImport::Progress &progress)
{
    return ContactImport(*m_store, choice).run(files, progress);
}

// Each row gives one kind of path that is imported ahead of a good file, and the single summary
// line that path must produce.
void tst_ImportSafety::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("FIFO") << "fifo"
                          << "afifo.vcf: failed, it is not a regular file";
    QTest::newRow("device") << "device"
                            << "zero: failed, it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "folder.vcf: failed, it is a folder, not a file";
    // The file is one byte over the limit, yet both sizes print as 1.00 GiB at two decimals. The
    // row only checks that the wording matches.
    QTest::newRow("larger than the limit")
        << "large"
        << "large.vcf: failed, the file is too large (1.00 GiB; an import file may hold at most "
           "1.00 GiB)";
}

void tst_ImportSafety::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QString path;
    if (kind == u"fifo") {
        // No writer ever opens it: reading it the ordinary way would wait for ever.
        path = m_dir->filePath("afifo.vcf");
        // mkfifo returns 0 on success. The mode 0600 lets only the owner open it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"device") {
        // The expected line names it "zero", its file name alone, not the whole device path.
        path = "/dev/zero"; // endless: read whole, it would take all the memory there is
    } else if (kind == u"folder") {
        path = m_dir->filePath("folder.vcf");
        // The folder ends in .vcf so that its extension gives no reason to pass it over. It is
        // refused as a folder.
        QVERIFY(QDir(m_dir->path()).mkdir("folder.vcf"));
    } else {
        // Sparse: it takes no room on the disk.
        path = writeFile("large.vcf", VCardWriter::write({card({prop("FN", {"Big File"})})}));
        QFile file(path);
        // Resizing one byte past ContactImport::kMaxFileBytes is the least that must be refused.
        QVERIFY(file.resize(ContactImport::kMaxFileBytes + 1));
    }
    // A readable file imported after the bad one shows that the failure stops only its own file.
    const QString good =
        writeFile("good.vcf", VCardWriter::write({card({prop("FN", {"Ann Lee"})})}));
    const ImportSummary summary = import({path, good});
    // Exactly one line is expected, because the good file's import adds no line.
    QCOMPARE(summary.lines, QStringList{line});
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.imported, 1);
    QCOMPARE(m_store->list(), QStringList{"Ann Lee"});
}

void tst_ImportSafety::phoneCardWithAPhotoReadsBack()
{
    // A name outside Latin-1 makes the contact file UTF-16: twice the photo's text, past the
    // 64 KiB that contact files were once limited to.
    const QByteArray bytes = phoneCard("Wi\xC5\x9Bniewska", "Ma\xC5\x82gorzata", 29 * 1024);
    const ImportSummary summary = import({writeFile("phone.vcf", bytes)});
    // The summary text lists all four counts in this order, each on its own line.
    QCOMPARE(summary.text(), "Imported: 1\nUpdated: 0\nSkipped: 0\nFailed: 0");
    const QString name = QString::fromUtf8("Ma\xC5\x82gorzata Wi\xC5\x9Bniewska");
    // The stored contact file must itself be larger than 64 KiB, so the write and the read-back
    // below both cross that size.
    QVERIFY(QFileInfo(m_store->pathOf(name)).size() > 64 * 1024);
    // When the lookup fails, its reason becomes the failure message.
    const ContactLookup back = m_store->lookupWhole(name);
    QVERIFY2(back.found(), qPrintable(back.reason));
    QCOMPARE(back.record[F::Name], QString::fromUtf8("Ma\xC5\x82gorzata"));
    QCOMPARE(back.record[F::MobilePhone], "+48 600 000 000");
    // The card's lines that have no field of their own come back as properties, so they can be
    // compared with the card's own.
    const QList<VCardProperty> kept = ExtraLines::toProperties(back.extraLines);
    // Kept in the 4.0 form a contact keeps photos in: the same picture as a data: URI.
    const VCard original =
        VCardWriter::forVersion(VCardReader::read(bytes).cards.first(), VCardWriter::Version::V4);
    // Converting the card read from the bytes to version 4 gives the PHOTO property in the form
    // the contact is expected to keep.
    const VCardProperty *photo = original.first("PHOTO");
    QVERIFY(photo);
    QVERIFY(photo->rawValue.startsWith("data:image/jpeg;base64,"));
    // The whole property must be equal, not only its name. A photo cut short or re-encoded would
    // fail here.
    QVERIFY2(std::any_of(kept.begin(), kept.end(),
                         [photo](const VCardProperty &p) { return p == *photo; }),
             "the photo is not kept whole");
}

void tst_ImportSafety::cardOverTheFileLimitIsRefused()
{
    // Base64 turns every three bytes into four characters. A photo of three quarters of
    // RegularFile::kMaxBytes plus one byte therefore gives just over kMaxBytes of text. For a 4
    // MiB limit, 3 MiB and 1 byte become 4 MiB and 4 characters.
    const QByteArray bytes = phoneCard("Card", "Big", RegularFile::kMaxBytes * 3 / 4 + 1);
    const QString good =
        writeFile("good.vcf", VCardWriter::write({card({prop("FN", {"Ann Lee"})})}));
    const ImportSummary summary = import({writeFile("big.vcf", bytes), good});
    QCOMPARE(summary.imported, 1);
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.lines.size(), 1);
    // The line names the contact "Big Card", given name first, not the file. The card is read, and
    // refused only when its contact file would be written.
    QVERIFY2(summary.lines.first().startsWith("Big Card: failed, the file is too large ("),
             qPrintable(summary.lines.first()));
    QVERIFY2(summary.lines.first().endsWith("a contact file may hold at most 4.00 MiB)"),
             qPrintable(summary.lines.first()));
    // Nothing of the refused card is stored, not even an empty file.
    QCOMPARE(m_store->list(), QStringList{"Ann Lee"});
}

void tst_ImportSafety::contactChangedMeanwhileIsNotOverwritten_data()
{
    QTest::addColumn<QString>("stored"); // how the contact is there before the import
    QTest::addColumn<DuplicateChoice>("choice");
    QTest::addColumn<QString>("line");
    // Both rows that find an existing contact fail with this same line.
    const QString changed = "Ann Lee: failed, the file was changed by another program since it "
                            "was read";
    // The contact is first stored by an import with UID u-1. The second card has the same UID, so
    // even under Skip the import goes on to write it and meets the other program's save.
    QTest::newRow("same UID") << "uid" << DuplicateChoice::Skip << changed;
    // An existing contact without a UID, to be replaced.
    QTest::newRow("replace") << "plain" << DuplicateChoice::Replace << changed;
    // No contact exists when the import starts; the other program creates one before the import
    // writes.
    QTest::newRow("made meanwhile")
        << "none" << DuplicateChoice::Replace
        << "Ann Lee: failed, a contact of that name was made by another program meanwhile";
}

void tst_ImportSafety::contactChangedMeanwhileIsNotOverwritten()
{
    QFETCH(QString, stored);
    QFETCH(DuplicateChoice, choice);
    QFETCH(QString, line);
    // Both imports use the same name and UID; only the phone number differs.
    const auto ann = [](const QString &phone) {
        return card({prop("N", {"Lee", "Ann", "", "", ""}), prop("TEL", {phone}, {"TYPE=voice"}),
                     prop("UID", {"u-1"})});
    };
    if (stored == u"uid")
        QCOMPARE(import({writeFile("first.vcf", VCardWriter::write({ann("1")}))}).imported, 1);
    // The other program's version. Its Phone value "theirs" is what must survive at the end.
    ContactRecord theirs;
    theirs[F::Name] = "Ann";
    theirs[F::Surname] = "Lee";
    theirs[F::Phone] = "theirs";
    if (stored == u"plain")
        QVERIFY(m_store->write("Ann Lee", {}).ok());

    // Another program (a Notes window, a second copy of this one) saves the contact while the
    // import is under way: between the import's read of it and its write.
    bool saved = false;
    // The progress callback runs during run(). It saves the other program's version once, on its
    // first call, and the flag keeps later calls from writing again.
    const ImportSummary summary = import({writeFile("again.vcf", VCardWriter::write({ann("2")}))},
                                         choice, [&](qsizetype, qsizetype) {
                                             if (!saved)
                                                 saved = m_store->write("Ann Lee", theirs).ok();
                                             return true;
                                         });
    // This proves the callback ran at least once and that the competing write itself succeeded.
    QVERIFY(saved);
    QCOMPARE(summary.lines, QStringList{line});
    QCOMPARE(summary.failed, 1);
    QCOMPARE(m_store->list(), QStringList{"Ann Lee"});
    // The other program's save is still there; the import wrote nothing over it.
    QCOMPARE(storedRecord(*m_store, "Ann Lee")[F::Phone], "theirs");
}

void tst_ImportSafety::nameTooLongForAFileNameSaysSo_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<DuplicateChoice>("choice");
    QTest::addColumn<QString>("line");
    // 252 letters plus " Lee" make 256 bytes, one more than the 255 allowed.
    const QString ascii(252, u'a');
    QTest::newRow("ASCII") << ascii << DuplicateChoice::Skip
                           << ascii + " Lee: failed, the name is too long for a file name (256 "
                                      "bytes; a file name may take at most 255)";
    // Fewer characters than the limit, more bytes.
    const QString polish(128, u'\u0142');
    QTest::newRow("two bytes a character")
        << polish << DuplicateChoice::Skip
        << polish + " Lee: failed, the name is too long for a file name (260 bytes; a file name "
                    "may take at most 255)";
    // A name that fits, taken: its numbered form "... Lee (2)" does not.
    const QString fits(248, u'a');
    QTest::newRow("kept beside a taken one")
        << fits << DuplicateChoice::KeepBoth
        << fits + " Lee (2): failed, the name is too long for a file name (256 bytes; a file "
                  "name may take at most 255)";
}

void tst_ImportSafety::nameTooLongForAFileNameSaysSo()
{
    QFETCH(QString, given);
    QFETCH(DuplicateChoice, choice);
    QFETCH(QString, line);
    // In the KeepBoth row the plain name is taken first, so the import must try the numbered name.
    if (choice == DuplicateChoice::KeepBoth)
        QVERIFY(m_store->write(given + " Lee", {}).ok());
    const ImportSummary summary =
        import({writeFile("long.vcf",
                          VCardWriter::write({card({prop("N", {"Lee", given, "", "", ""})})}))},
               choice);
    QCOMPARE(summary.lines, QStringList{line});
    QCOMPARE(summary.failed, 1);
    // Only the contact stored beforehand may exist. The refused name leaves no file.
    QCOMPARE(m_store->list().size(), choice == DuplicateChoice::KeepBoth ? 1 : 0);
}

void tst_ImportSafety::damagedPartsFailAlone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("contacts");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("failed");
    QTest::newRow("CSV quote never closed")
        << "c.csv"
        << QByteArray("First Name,Last Name,E-mail Address\r\nAnn,Lee,a@x\r\nOpen,Quote,\"a@b\r\n"
                      "Next,Row,c@d\r\nCy,Ray,e@f\r\n")
        << QStringList{"Ann Lee", "Cy Ray", "Next Row"}
        << QStringList{"c.csv, line 3: failed, a quote in the row is never closed"} << 1;
    // A comment line is left out of its card and reported, but counts as no failure. The card
    // around it still imports.
    QTest::newRow("vCard comment line")
        << "g.vcf"
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\n# exported by phone\r\n"
                      "TEL:1\r\nEND:VCARD\r\n")
        << QStringList{"Ann Lee"}
        << QStringList{"g.vcf, line 4: left out of its card, not a vCard content line: # "
                       "exported by phone"}
        << 0;
}

void tst_ImportSafety::damagedPartsFailAlone()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, contacts);
    QFETCH(QStringList, lines);
    QFETCH(int, failed);
    const ImportSummary summary = import({writeFile(file, bytes)});
    QCOMPARE(summary.lines, lines);
    QCOMPARE(summary.failed, failed);
    QCOMPARE(summary.imported, contacts.size());
    QStringList names = m_store->list();
    // The store's listing order is not part of what is checked, so the names are sorted like the
    // expected list.
    names.sort();
    QCOMPARE(names, contacts);
}

void tst_ImportSafety::namesInNfcAndNfdAreOneContact()
{
    const QString nfc = QString::fromUtf8("Jos\xC3\xA9 Mu\xC3\xB1oz");
    const QString nfd = nfc.normalized(QString::NormalizationForm_D);
    // The forms must really differ as strings, or the test would prove nothing.
    QVERIFY(nfc != nfd);
    // Typed on two systems: the same name twice in one file.
    const auto jose = [](const QString &given, const QString &family, const QString &phone) {
        return card({prop("N", {family, given, "", "", ""}), prop("TEL", {phone}, {"TYPE=voice"})});
    };
    // Split at the first space into given and family name, like the N property's parts.
    const QString nfdGiven = nfd.section(u' ', 0, 0);
    const QString nfdFamily = nfd.section(u' ', 1);
    // The NFD card comes first with phone "1" and the NFC card second with "2". The second counts
    // as a duplicate of the first and is skipped under the default choice.
    ImportSummary summary =
        import({writeFile("both.vcf", VCardWriter::write({jose(nfdGiven, nfdFamily, "1"),
                                                          jose(nfc.section(u' ', 0, 0),
                                                               nfc.section(u' ', 1), "2")}))});
    QCOMPARE(summary.imported, 1);
    QCOMPARE(summary.skipped, 1);
    // The one contact is listed under the NFC spelling, even though the card that created it was
    // in NFD.
    QCOMPARE(m_store->list(), QStringList{nfc});
    // The stored given name is in NFC as well.
    QCOMPARE(storedRecord(*m_store, nfc)[F::Name], nfc.section(u' ', 0, 0));

    // A file named in NFD by another program is found by the NFC name, and updated in place.
    QVERIFY(m_store->remove(nfc).ok());
    ContactRecord other;
    other[F::Name] = nfdGiven;
    other[F::Surname] = nfdFamily;
    other[F::Phone] = "old";
    QVERIFY(m_store->write(nfd, other).ok());
    summary = import({writeFile("nfc.vcf", VCardWriter::write({jose(nfc.section(u' ', 0, 0),
                                                                    nfc.section(u' ', 1), "3")}))},
                     DuplicateChoice::Replace);
    // Under Replace, the NFC card counts as an update of the NFD contact and makes no second
    // contact.
    QCOMPARE(summary.updated, 1);
    // The file keeps its NFD name and takes the new phone number.
    QCOMPARE(m_store->list(), QStringList{nfd});
    QCOMPARE(storedRecord(*m_store, nfd)[F::Phone], "3");
}

QTEST_GUILESS_MAIN(tst_ImportSafety)
#include "tst_ImportSafety.moc"
