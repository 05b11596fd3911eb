// An import's "merge" choice: a card whose name is taken goes into that contact, which keeps its
// own values and takes the card's others; the Import/Export window offers it beside skip,
// replace and keep both; a contact changed while it was merged is left as it is.
#include "duplicates/ContactMerge.h"
#include "exchange/ContactImport.h"
#include "exchange/ImportExport.h"
#include "support/MessageBoxRecorder.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nUID:card-1\r\n"
                         "TEL;TYPE=voice:0113 496 0999\r\nTEL;TYPE=cell:07700 900123\r\n"
                         "EMAIL:ann@example.org\r\nCATEGORIES:Choir\r\nNOTE:Sings alto.\r\n"
                         "END:VCARD\r\n";

QString cardFile(const QTemporaryDir &dir, const QByteArray &text = kCard)
{
    const QString path = dir.filePath("ann.vcf");
    TempAppFolder::writeFile(path, text);
    return path;
}

void storeAnn(const ContactStore &store)
{
    ContactFile ann;
    ann.record[ContactField::Name] = "Ann";
    ann.record[ContactField::Surname] = "Lee";
    ann.record[ContactField::Phone] = "0113 496 0000";
    ann.record[ContactField::Notes] = "Neighbour.";
    ann.extraLines = {"UID:urn:uuid:ann-own"};
    QVERIFY(store.writeWhole("Ann Lee", ann).ok());
}

// Every phone of the stored contact, main fields and further lines together.
void checkMerged(const ContactStore &store)
{
    const ContactFile ann = storedContact(store, "Ann Lee");
    QCOMPARE(ann.record[ContactField::Phone], QString("0113 496 0000"));      // its own stays
    QCOMPARE(ann.record[ContactField::MobilePhone], QString("07700 900123")); // filled
    QCOMPARE(ann.record[ContactField::Email], QString("ann@example.org"));
    QCOMPARE(ann.record[ContactField::Notes], QString("Neighbour.  Sings alto."));
    const QString lines = ann.extraLines.join(u'\n');
    QVERIFY2(lines.contains("0113 496 0999"), qPrintable(lines)); // the card's, kept further
    QVERIFY2(lines.contains("CATEGORIES:Choir"), qPrintable(lines));
    QVERIFY2(lines.contains("UID:urn:uuid:ann-own"), qPrintable(lines));
    QVERIFY2(!lines.contains("card-1"), qPrintable(lines));
}

} // namespace

class tst_ImportMerge : public QObject {
    Q_OBJECT

private slots:
    void aTakenNameIsMerged();
    void theWindowOffersMerge();
    void aContactThatCannotBeReadIsNotMerged();
};

void tst_ImportMerge::aTakenNameIsMerged()
{
    TempAppFolder app;
    QTemporaryDir dir;
    const ContactStore store;
    storeAnn(store);
    ContactImport import(store, DuplicateChoice::Merge);
    import.setMerger(&ContactMerge::cardIntoStored);
    const ImportSummary summary = import.run({cardFile(dir)});
    QCOMPARE(summary.updated, 1);
    QCOMPARE(summary.imported + summary.failed + summary.skipped, 0);
    QVERIFY(summary.lines.contains("Ann Lee: merged into the contact of that name"));
    QCOMPARE(store.list(), QStringList{"Ann Lee"});
    checkMerged(store);

    // Again: nothing is added twice.
    const ContactFile once = storedContact(store, "Ann Lee");
    ContactImport again(store, DuplicateChoice::Merge);
    again.setMerger(&ContactMerge::cardIntoStored);
    QCOMPARE(again.run({cardFile(dir)}).updated, 1);
    QCOMPARE(storedContact(store, "Ann Lee"), once);
}

void tst_ImportMerge::theWindowOffersMerge()
{
    TempAppFolder app;
    QTemporaryDir dir;
    MessageBoxRecorder boxes;
    ContactStore store;
    storeAnn(store);
    ImportExport window(store, [] { return QString(); });
    window.show();
    QVERIFY(window.Option_Merge->isVisible());
    QCOMPARE(window.Option_Merge->text(), QString("Merge"));
    QTest::mouseClick(window.Option_Merge, Qt::LeftButton);
    QCOMPARE(window.duplicateChoice(), DuplicateChoice::Merge);
    const ImportSummary summary = window.importFiles({cardFile(dir)});
    QCOMPARE(summary.updated, 1);
    checkMerged(store);
}

void tst_ImportMerge::aContactThatCannotBeReadIsNotMerged()
{
    TempAppFolder app;
    QTemporaryDir dir;
    const ContactStore store;
    // A contact file too large to read: never taken for a free name, never overwritten.
    QByteArray big = "[Name]\r\nName=Ann\r\n[SurName]\r\nSurName=Lee\r\n[Notes]\r\nNotes=";
    big += QByteArray(5 * 1024 * 1024, 'x') + "\r\n";
    app.writeContact("Ann Lee", big);
    ContactImport import(store, DuplicateChoice::Merge);
    import.setMerger(&ContactMerge::cardIntoStored);
    const ImportSummary summary = import.run({cardFile(dir)});
    QCOMPARE(summary.failed, 1);
    QCOMPARE(TempAppFolder::readFile(app.contactPath("Ann Lee")), big);
    QCOMPARE(store.list(), QStringList{"Ann Lee"});
}

QTEST_MAIN(tst_ImportMerge)
#include "tst_ImportMerge.moc"
