// How every window that reads a contact copes with one at the file limit (RegularFile::kMaxBytes,
// 4 MiB), to check that the limit on what a window shows (kMaxShownFieldChars) keeps them
// responsive. Three contacts of 4 MiB each:
//   card:  a phone's card: short fields, the rest a photo in a kept [vCard] line;
//   full:  the same with every field (notes too) at the field limit, as long as a window shows
//          whole: the most a window ever shows;
//   cut:   written by another program, half of it in Address1 and half in the notes, both far
//          past the field limit, so the windows show them cut.
// For each it times the store's look-up, View, Edit, a keystroke in an Edit box, Edit's Save,
// the notes window shown, a keystroke there and its Save, printing the contact with its notes
// into a PDF file, and the search index read of a data folder of 1,000 small contacts with and
// without it. Run it under Xvfb or offscreen:
//     QT_QPA_PLATFORM=offscreen ./bench_largecontact
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/ContactPrinting.h"
#include "addressbook/PrinterTarget.h"
#include "controls/ContactMessages.h"
#include "controls/Fonts.h"
#include "controls/XPButton.h"
#include "notes/NotesCommand.h"
#include "notes/frmNotes.h"
#include "search/ContactIndex.h"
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

#include <atomic>

namespace {

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QByteArray words(qsizetype size)
{
    return QByteArray("lorem ").repeated(size / 6 + 1).left(size);
}

// A contact file of exactly the file limit: a photo, and every field fieldSize long (or short).
QByteArray photoContact(qsizetype fieldSize)
{
    QByteArray file;
    for (const ContactFieldInfo &info : contactFields())
        file += QByteArray("[") + info.section + "]\r\n" + info.keyWritten + "=" +
                (fieldSize > 0 ? words(fieldSize) : QByteArray(info.section).toLower()) + "\r\n";
    file += "[vCard]\r\n1=UID:urn:uuid:4f1c2a7e-0000-4000-8000-000000000001\r\n2=PHOTO:data:image/"
            "jpeg;base64,";
    file += QByteArray(RegularFile::kMaxBytes - file.size() - 2, 'Q') + "\r\n";
    return file;
}

QByteArray cutContact()
{
    const QByteArray head = "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Address1]\r\n"
                            "Address1=";
    // Room left for the empty fields Edit's Save adds as sections of their own.
    const qsizetype half = (RegularFile::kMaxBytes - head.size() - 1000) / 2;
    return head + words(half) + "\r\n[Notes]\r\nNotes=" + words(half) + "\r\n";
}

double indexMs(const QString &dataFolder)
{
    const ContactStore store(dataFolder);
    QElapsedTimer t;
    t.start();
    const std::atomic_bool cancel = false;
    const IndexBuild built = IndexBuild::run(dataFolder, store.listNames(), &cancel);
    (void)built;
    return msSince(t);
}

void measure(const char *name, const QByteArray &file)
{
    MainWindowFixture fixture;
    fixture.folder.writeSettings("[CheckedDataSource]\r\nChecked2=1\r\nChecked3=1\r\n");
    for (int i = 0; i < 1000; ++i)
        fixture.writeContact(QStringLiteral("Small %1").arg(i, 4, 10, QChar(u'0')), "Small",
                             QString::number(i), "[Phone]\r\nPhone=0113 496 0000\r\n");
    const double smallIndexMs = indexMs(fixture.folder.dataFolder());
    fixture.folder.writeContact("Ann Lee", file);
    const double indexWithMs = indexMs(fixture.folder.dataFolder());

    const ContactStore store;
    QElapsedTimer t;
    t.start();
    const ContactLookup found = store.lookupWhole("Ann Lee");
    const double lookupMs = msSince(t);
    if (!found.found()) {
        std::printf("%-6s refused: %s\n", name,
                    qPrintable(ContactMessages::notRead("Ann Lee", found.reason).text));
        return;
    }

    Address_Contact_Manager *w = fixture.open();
    (void)QTest::qWaitForWindowExposed(w);
    fixture.select("Ann Lee");
    t.restart();
    MainWindowFixture::click(control<XPButton>(w, "XPButton_View"));
    QApplication::processEvents();
    const double viewMs = msSince(t);

    MainWindowFixture::click(control<XPButton>(w, "XPButton_Contacts"));
    fixture.select("Ann Lee");
    t.restart();
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Edit"));
    QApplication::processEvents();
    const double editMs = msSince(t);
    // Shortening is allowed in a full box; a cut box is read-only, so Town takes the key.
    QLineEdit *box = control<QLineEdit>(w, "Text_Town")->text().isEmpty()
                         ? control<QLineEdit>(w, "Text_Town")
                         : control<QLineEdit>(w, "Text_Company");
    box->setFocus();
    t.restart();
    QTest::keyClick(box, box == control<QLineEdit>(w, "Text_Town") ? Qt::Key_A : Qt::Key_Backspace);
    QApplication::processEvents();
    const double editKeyMs = msSince(t);
    fixture.boxes.clear();
    t.restart();
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    QApplication::processEvents();
    const double editSaveMs = msSince(t);
    if (fixture.boxes.count() > 0)
        std::printf("  Edit's Save said: %s\n", qPrintable(fixture.boxes.last().text));

    NotesCommand notes;
    t.restart();
    notes.run("Ann Lee");
    frmNotes *window = notes.window();
    (void)QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    const double notesMs = msSince(t);
    double notesKeyMs = 0;
    double notesSaveMs = 0;
    if (window->XPButton_Edit->isEnabled()) {
        MainWindowFixture::click(window->XPButton_Edit);
        window->Text_Notes->moveCursor(QTextCursor::End);
        t.restart();
        QTest::keyClick(window->Text_Notes, Qt::Key_Backspace);
        QApplication::processEvents();
        notesKeyMs = msSince(t);
        t.restart();
        MainWindowFixture::click(window->XPButton_Save);
        QApplication::processEvents();
        notesSaveMs = msSince(t);
    }
    window->close();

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

    std::printf("%-6s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %8.1f %8.1f %8.1f   (ms)\n",
                name, lookupMs, viewMs, editMs, editKeyMs, editSaveMs, notesMs, notesKeyMs,
                notesSaveMs, printMs, smallIndexMs, indexWithMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    std::printf("file limit %lld bytes, field limit %lld characters\n", RegularFile::kMaxBytes,
                qint64(kMaxShownFieldChars));
    std::printf("%-6s %7s %7s %7s %7s %7s %7s %7s %7s %8s %8s %8s\n", "", "lookup", "view", "edit",
                "key", "save", "notes", "key", "save", "print", "index", "+ it");
    measure("card", photoContact(0));
    measure("full", photoContact(kMaxShownFieldChars));
    measure("cut", cutContact());
    return 0;
}
