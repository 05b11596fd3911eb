// Printing figures: Print All Contacts with notes of a thousand contacts into one PDF file.
#include "addressbook/ContactPrinting.h"
#include "addressbook/PrinterTarget.h"
#include "controls/Fonts.h"
#include "storage/ContactStore.h"
#include "support/PrintRecorder.h"
#include "support/TempAppFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>

// A QTest suite with one timed case: printing every contact, notes included, into a single PDF.
class bench_printing : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the case, so the font substitutions are in place before any page is laid
    // out.
    void initTestCase() { installFontSubstitutions(); }
    void printAllWithNotesIntoPdf();
};

void bench_printing::printAllWithNotesIntoPdf()
{
    constexpr int kContacts = 1000;
    TempAppFolder folder;
    folder.writeSettings("[CheckedDataSource]\r\nChecked2=1\r\nChecked3=1\r\n");
    // A note of some 600 characters, seven or eight printed lines.
    const QString notes = QStringLiteral("Met at the spring fair; prefers a call before noon. "
                                         "Orders paper and toner every quarter.\t")
                              .repeated(5);
    const ContactStore store;
    QStringList names;
    for (int i = 0; i < kContacts; ++i) {
        ContactRecord r;
        // Every field gets its section name and the contact's number, so contact 7 prints
        // "<section> value 7" in each field and no field is empty.
        for (const ContactFieldInfo &info : contactFields())
            r[info.field] = QStringLiteral("%1 value %2").arg(QLatin1String(info.section)).arg(i);
        const QString name = QStringLiteral("Name%1 Surname%1").arg(i);
        // QVERIFY returns from the case on a failed write, so the timing below never runs on a
        // partial book.
        QVERIFY(store.write(name, r).ok());
        QVERIFY(store.writeNotes(name, notes).ok());
        names.append(name);
    }

    const QString pdf = folder.path() + QStringLiteral("/all.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrinterTarget target(printer);
    ScriptedPrinterChooser chooser(&target);
    // The host is given the same thousand names written above, in the order they were written.
    FakePrintHost host(names);

    // Only the print call is timed; writing the contacts and setting up the printer stay outside
    // the figure.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ContactPrinting(host, chooser).printAllContacts(), ContactPrinting::Outcome::Printed);
    const qint64 elapsed = timer.nsecsElapsed();

    const qint64 size = QFileInfo(pdf).size();
    QVERIFY(size > 0);
    // Figures per contact divide by kContacts: 2,000 ms for 1,000 contacts reads as 2.00 ms a
    // contact.
    qInfo("Print All with notes, %d contacts into one PDF: %.0f ms (%.2f ms a contact), "
          "%.1f KiB (%.2f KiB a contact)",
          kContacts, elapsed / 1e6, elapsed / 1e6 / kContacts, size / 1024.0,
          size / 1024.0 / kContacts);
}

QTEST_MAIN(bench_printing)
#include "bench_printing.moc"
