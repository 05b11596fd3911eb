// Issue 12, item 6: how the windows that read a contact cope with the largest contact the store
// accepts, to choose RegularFile::kMaxBytes. For contact files of growing size (all of it in the
// notes, the one field without a box limit, plus the same amount in the Address1 field, which the
// view shows in a line box), it times: the store's look-up, View in the main window, the notes
// window showing the note (with the layout the screen needs), one keystroke in it, its Save, and
// printing the contact with its notes into a PDF file. Run it under Xvfb or offscreen:
//     QT_QPA_PLATFORM=offscreen ./bench_largecontact [notes] [KiB...]
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/ContactPrinting.h"
#include "addressbook/PrinterTarget.h"
#include "controls/Fonts.h"
#include "controls/XPButton.h"
#include "notes/frmNotes.h"
#include "storage/ContactStore.h"
#include "storage/RegularFile.h"
#include "support/MainWindowFixture.h"
#include "support/PrintRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

namespace {

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QList<qint64> sizes{16 * 1024, 64 * 1024, 128 * 1024, 256 * 1024, 512 * 1024, 1024 * 1024};
    bool notesOnly = false;
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i) {
            if (QByteArray(argv[i]) == "notes")
                notesOnly = true;
            else
                sizes.append(QByteArray(argv[i]).toLongLong() * 1024);
        }
    }
    std::printf("%s\n", notesOnly ? "all of the file in the notes"
                                  : "half of the file in Address1, half in the notes");
    std::printf("limit in this build: %lld bytes\n", RegularFile::kMaxBytes);
    std::printf("%10s %9s %9s %11s %9s %9s %11s\n", "file KiB", "lookup", "view", "notes show",
                "key", "save", "print pdf");
    for (const qint64 size : sizes) {
        MainWindowFixture fixture;
        fixture.folder.writeSettings("[CheckedDataSource]\r\nChecked2=1\r\nChecked3=1\r\n");
        // Words of five letters and a blank, as a long note would hold: half of the file in
        // the notes and half in Address1, or (with an argument "notes") all of it in the notes.
        const QByteArray words = QByteArray("lorem ").repeated(size / 2 / 6);
        const QByteArray address = notesOnly ? QByteArray("x") : words;
        const QByteArray note = notesOnly ? QByteArray("lorem ").repeated((size - 100) / 6) : words;
        fixture.folder.writeContact("Ann Lee", "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n"
                                               "[Address1]\r\nAddress1=" +
                                                   address + "\r\n[Notes]\r\nNotes=" + note +
                                                   "\r\n");
        ContactStore store;
        QElapsedTimer t;
        t.start();
        const ContactLookup found = store.lookup("Ann Lee");
        const double lookupMs = msSince(t);
        if (!found.found()) {
            std::printf("%10lld refused: %s\n", size / 1024,
                        qPrintable(found.problemText("Ann Lee")));
            continue;
        }

        Address_Contact_Manager *w = fixture.open();
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        fixture.select("Ann Lee");
        t.restart();
        MainWindowFixture::click(w->XPButton_View);
        QApplication::processEvents();
        const double viewMs = msSince(t);

        frmNotes notes;
        t.restart();
        notes.bind("Ann Lee", found.record[ContactField::Notes]);
        notes.show();
        (void)QTest::qWaitForWindowExposed(&notes);
        QApplication::processEvents();
        const double notesMs = msSince(t);

        MainWindowFixture::click(notes.XPButton_Edit);
        t.restart();
        QTest::keyClick(notes.Text_Notes, Qt::Key_A);
        QApplication::processEvents();
        const double keyMs = msSince(t);

        t.restart();
        MainWindowFixture::click(notes.XPButton_Save);
        QApplication::processEvents();
        const double saveMs = msSince(t);

        const QString pdf = fixture.folder.path() + QStringLiteral("/one.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrinterTarget target(printer);
        ScriptedPrinterChooser chooser(&target);
        FakePrintHost host({QStringLiteral("Ann Lee")});
        host.selectEntry(0);
        t.restart();
        ContactPrinting(host, chooser).printSelectedContact();
        const double printMs = msSince(t);

        std::printf("%10lld %9.1f %9.1f %11.1f %9.1f %9.1f %11.1f   (ms)\n", size / 1024, lookupMs,
                    viewMs, notesMs, keyMs, saveMs, printMs);
        std::fflush(stdout);
    }
    return 0;
}
