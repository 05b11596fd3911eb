// Storage figures: one field read, one field written, a whole contact written, and the start-up
// work of listing and reading every field of a full address book.
#include "storage/ContactStore.h"
#include "storage/clsIniFile.h"
#include "support/TempAppFolder.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Builds a contact with every field set to "<section> value i" and the notes emptied, so timings
// cover the fields without the notes.
ContactRecord sampleContact(int i)
{
    ContactRecord r;
    for (const ContactFieldInfo &info : contactFields())
        r[info.field] = QStringLiteral("%1 value %2").arg(QLatin1String(info.section)).arg(i);
    r[ContactField::Notes].clear();
    return r;
}

} // namespace

class bench_storage : public QObject {
    Q_OBJECT

private slots:
    void readOneField();
    void writeOneField();
    void writeWholeContact();
    void listAndReadAddressBook();

private:
    // Lives as long as the test object, so it spans all four cases.
    TempAppFolder m_folder;
};

void bench_storage::readOneField()
{
    ContactStore store;
    // The contact is written before QBENCHMARK, so only the read of one key is timed, not the
    // file's creation.
    QVERIFY(store.write("Alice Jones", sampleContact(1)).ok());
    clsIniFile ini;
    ini.setFile(store.pathOf("Alice Jones"));
    QString value;
    QBENCHMARK
    {
        value = ini.GetValue("MobilePhone", "MobilePhone");
    }
    // The value read must match what sampleContact(1) gave that field: section "MobilePhone",
    // number 1.
    QCOMPARE(value, QString("MobilePhone value 1"));
}

void bench_storage::writeOneField()
{
    ContactStore store;
    QVERIFY(store.write("Alice Jones", sampleContact(1)).ok());
    clsIniFile ini;
    ini.setFile(store.pathOf("Alice Jones"));
    // Incremented on each pass, so every write carries a new value ("1", "2", ...) instead of
    // repeating the stored one.
    int n = 0;
    QBENCHMARK
    {
        QVERIFY(ini.WriteValue("Phone", "Phone", QString::number(++n)));
    }
}

void bench_storage::writeWholeContact()
{
    ContactStore store;
    // Each pass overwrites the same contact with the next number's fields, so every write changes
    // the file.
    int n = 0;
    QBENCHMARK
    {
        QVERIFY(store.write("Bob Smith", sampleContact(++n)).ok());
    }
}

void bench_storage::listAndReadAddressBook()
{
    constexpr int kContacts = 32767;
    TempAppFolder folder;
    ContactStore store;
    // Laid out directly: the figure wanted is reading, and a durable write per file would make
    // the set-up take minutes.
    for (int i = 0; i < kContacts; ++i) {
        QByteArray bytes;
        const ContactRecord r = sampleContact(i);
        // Only the first kMainFieldCount fields are written, each as its own section with CRLF
        // line ends and Latin-1 bytes.
        for (std::size_t f = 0; f < kMainFieldCount; ++f) {
            const ContactFieldInfo &info = contactFields()[f];
            bytes += QByteArray("[") + info.section + "]\r\n" + info.keyWritten + "=" +
                     r[info.field].toLatin1() + "\r\n";
        }
        // Contact i is named "Name<i> Surname<i>", e.g. "Name5 Surname5".
        folder.writeContact(QStringLiteral("Name%1 Surname%1").arg(i), bytes);
    }

    QElapsedTimer timer;
    timer.start();
    const QStringList names = store.list();
    // Read before any lookup, so the listing gets its own figure; total below includes it.
    const qint64 listed = timer.nsecsElapsed();
    qsizetype characters = 0;
    // Summing the characters keeps every read value in use and checks that the reads returned
    // text.
    for (const QString &name : names) {
        const ContactLookup found = store.lookup(name);
        for (const QString &v : found.record.values)
            characters += v.size();
    }
    const qint64 total = timer.nsecsElapsed();
    // Checked after timing, so the comparisons add nothing to the figures.
    QCOMPARE(names.size(), kContacts);
    QVERIFY(characters > 0);
    // Microseconds each is total divided by 1,000 and by the count: 3,276.7 ms over 32,767
    // contacts gives 100.0 us.
    qInfo("%d contacts: listing %.1f ms, listing and reading all fields %.1f ms (%.1f us each)",
          kContacts, listed / 1e6, total / 1e6, total / 1e3 / kContacts);
}

QTEST_GUILESS_MAIN(bench_storage)
#include "bench_storage.moc"
