/*
 * Tests contact printing against a PrintRecorder, which keeps each printed item with its document,
 * page, position, font and text. It reads lines back as "@" plus an x in twips before each run of
 * text. Print_Wrapped is checked alone for breaks, tab stops and wrapping. ContactPrinting is
 * driven through a FakePrintHost, which supplies the names and the selected row and records
 * selections and busy changes, and a ScriptedPrinterChooser, which hands over the recorder or
 * cancels. Settings written to a TempAppFolder decide whether each command prints and whether
 * notes are included.
 */
#include "PrintSamples.h"
#include "addressbook/ContactPrinting.h"
#include "addressbook/ContactPrintout.h"
#include "controls/ShownText.h"
#include "storage/ContactStore.h"
#include "support/PrintRecorder.h"
#include "support/TempAppFolder.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <algorithm>

using Outcome = ContactPrinting::Outcome;

namespace {

// "@0 " and five blanks: a line of five blanks at the left edge.
const QString kBlank = QStringLiteral("@0      ");

// The page of Alice as the recorder reads it, from row 1 of the block to row 26.
QStringList aliceBlock(const QString &address2)
{
    // The second address line has no caption and is pushed right by 21 blanks after the "@0 "
    // marker.
    const QString secondAddress = QStringLiteral("@0 ") + QString(21, u' ') + address2;
    return {"@0      Name:  Alice",
            kBlank,
            "@0      Surname:  Jones",
            kBlank,
            "@0      Company:  Acme Ltd",
            kBlank,
            "@0      Address:  1 High Street",
            kBlank,
            secondAddress,
            kBlank,
            "@0      Town:  Leeds",
            kBlank,
            "@0      County:  West Yorkshire",
            kBlank,
            "@0      Post Code:  LS1 1AA",
            kBlank,
            "@0      Email:  alice@example.com",
            kBlank,
            "@0      Phone:  0113 496 0000",
            kBlank,
            "@0      Mobile Phone:  07700 900000",
            kBlank,
            "@0      Fax:  0113 496 0001",
            kBlank,
            "@0      Web Site:  www.example.com",
            kBlank};
}

// A JPEG photo of the size, as a kept card line holds it.
QString photoLine(int width, int height)
{
    // A solid colour image of the given size; the print test compares only the picture's size and
    // place.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // The JPEG bytes go base64-encoded into a data URI, in the form of a vCard PHOTO property.
    return QStringLiteral("PHOTO:data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

} // namespace

class tst_ContactPrinting : public QObject {
    Q_OBJECT

private slots:
    void printWrapped_data();
    void printWrapped();
    void oneContact_data();
    void oneContact();
    void longFieldsPrintedAsShown();
    void allContacts_data();
    void allContacts();
    void flags_data();
    void flags();
    void printWithoutSelectionAsksNothing();
    void cancelPrintsNothing();
    void failureStopsTheRun();
    void progressIsToldAndCanStop_data();
    void progressIsToldAndCanStop();
    void detailsPrintWhereTheyHaveAValue();
    void compactListOfAllContacts();
};

void tst_ContactPrinting::printWrapped_data()
{
    // The recorder prints 100 twips a character; the lines run from left to 2980 (3000 less 20).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("lines");

    const QString letters24 = "abcdefghijklmnopqrstuvwx";
    QTest::newRow("two short words") << "two words" << 280 << QStringList{"@280 two words"};
    QTest::newRow("indent of all") << "two words" << 250 << QStringList{"@250 two words"};
    QTest::newRow("line feed") << "one\ntwo" << 280 << QStringList{"@280 one", "@280 two"};
    // CR LF counts as one break, like a lone line feed, not as two.
    QTest::newRow("CR LF is one break")
        << "one\r\ntwo" << 280 << QStringList{"@280 one", "@280 two"};
    // Two feeds in a row give an empty line, recorded as an empty string with no "@" position.
    QTest::newRow("empty line from two feeds")
        << "one\n\ntwo" << 280 << QStringList{"@280 one", "", "@280 two"};
    // After "ab" x is 480, 4.8 zeros: the next stop is 10 zeros, 1000 twips.
    QTest::newRow("tab to the next stop") << "ab\tcd" << 280 << QStringList{"@280 ab@1000 cd"};
    // Exactly on a stop, a tab moves on to the next one.
    QTest::newRow("tab on a stop") << "abcdefg\tx" << 300 << QStringList{"@300 abcdefg@2000 x"};
    // One tab takes "a", ending at 380, to 1000; the second tab goes on to 2000.
    QTest::newRow("two tabs") << "a\t\tb" << 280 << QStringList{"@280 a@2000 b"};
    // 780 + 2400 passes 2980: the word starts the next line; the blank stays on the first.
    QTest::newRow("word that does not fit")
        << "abcd " + letters24 << 280 << QStringList{"@280 abcd ", "@280 " + letters24};
    // 580 + 2400 ends exactly at 2980 and stays.
    QTest::newRow("word that fits exactly")
        << "ab " + letters24 << 280 << QStringList{"@280 ab " + letters24};
    // Thirty letters need 3000 twips, more than the 2700 from 280 to 2980. The line is broken
    // first, leaving an empty line, and the word then prints whole on the next line, past the
    // right edge.
    QTest::newRow("word wider than the line")
        << letters24 + "yzabcd" << 280 << QStringList{"", "@280 " + letters24 + "yzabcd"};
    // Blanks are not measured, so they may run past the right edge.
    QTest::newRow("blanks past the edge")
        << letters24 + "yza    x" << 280 << QStringList{"@280 " + letters24 + "yza    ", "@280 x"};
    // \x01 and \x1f are dropped, so "a" and "b" join as "ab".
    QTest::newRow("other control characters print nothing") << QStringLiteral("a\x01\x1f"
                                                                              "b c")
                                                            << 280 << QStringList{"@280 ab c"};
    // Empty text records no lines at all.
    QTest::newRow("empty text") << "" << 280 << QStringList{};
}

void tst_ContactPrinting::printWrapped()
{
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(QStringList, lines);

    PrintRecorder printer;
    printer.width = 3000;
    ContactPrintout::setFieldFont(printer);
    Print_Wrapped(printer, text, left, 20);
    QCOMPARE(printer.lines(0), lines);
    // The last recorded item must not end a line, so anything printed next continues on the last
    // wrapped line.
    QVERIFY(printer.items().isEmpty() || !printer.items().last().endsLine);
}

void tst_ContactPrinting::oneContact_data()
{
    // checked2 is the Print command's flag, the first argument of printFlags: 1 prints the notes,
    // 2 leaves them out.
    QTest::addColumn<QByteArray>("checked2");
    QTest::addColumn<QString>("address2");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("tail");

    QTest::newRow("without notes") << QByteArray("2") << "Flat 2"
                                   << "two words" << QStringList{};
    QTest::newRow("with notes") << QByteArray("1") << "Flat 2"
                                << "two words" << QStringList{"@0      Notes: ", "@280 two words"};
    // With empty notes the caption still prints but no text line follows. The empty second address
    // keeps its line, as "@0 " plus 21 blanks.
    QTest::newRow("empty notes, empty second address") << QByteArray("1") << ""
                                                       << "" << QStringList{"@0      Notes: "};
}

void tst_ContactPrinting::oneContact()
{
    QFETCH(QByteArray, checked2);
    QFETCH(QString, address2);
    QFETCH(QString, notes);
    QFETCH(QStringList, tail);

    TempAppFolder folder;
    folder.writeSettings(printFlags(checked2, "2"));
    ContactRecord contact = sampleContact();
    contact[ContactField::Address2] = address2;
    writeContact("Alice Jones", contact, notes);
    // The host lists one name with row 0 selected, which is the contact printSelectedContact
    // prints.
    FakePrintHost host({"Alice Jones"});
    host.selected = 0;
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);

    QCOMPARE(ContactPrinting(host, chooser).printSelectedContact(), Outcome::Printed);

    // The page starts with an empty line and four lines of blanks before the fields; tail adds the
    // notes when the flag asks for them.
    const QStringList expected =
        QStringList{"", kBlank, kBlank, kBlank, kBlank} + aliceBlock(address2) + tail;
    QCOMPARE(printer.lines(0), expected);
    QCOMPARE(printer.documentsEnded(), 1);
    QCOMPARE(printer.finished(), 1);
    // One chooser dialog, one document and one finished job. The host is made busy for the run and
    // freed after it.
    QCOMPARE(chooser.shown, 1);
    QCOMPARE(host.busyChanges, (QList<bool>{true, false}));

    // The empty first line is in the printer's own font, 288 twips high; every line after it is
    // in Arial 10 pt, 240 twips below the one before.
    const QList<PrintRecorder::Item> &items = printer.items();
    QCOMPARE(items.first().font, printer.startFont);
    const PrintRecorder::Font arial{"Arial", 10, false};
    // y moves on only after an item that ends a line: by 288 after item 0 and by 240 after each
    // later one. So the Name line, after the empty line and four lines of blanks, is at 288 + 4 *
    // 240 = 1248.
    qreal y = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            QCOMPARE(items[i].font, arial);
        QCOMPARE(items[i].y, y);
        if (items[i].endsLine)
            y += i == 0 ? 288 : 240;
    }
}

// A field longer than a window shows (a note written by another program) prints as the windows
// show it, cut with its mark: its pages would otherwise take minutes to lay out.
void tst_ContactPrinting::longFieldsPrintedAsShown()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "2"));
    // 50000 * 6 + 5 = 300005 characters, used both as the first address and as the notes, so the
    // cut mark must appear exactly twice in the printed text.
    const QString notes = QString("lorem ").repeated(50000) + "ipsum";
    ContactRecord contact = sampleContact();
    contact[ContactField::Address1] = notes;
    writeContact("Alice Jones", contact, notes);
    FakePrintHost host({"Alice Jones"});
    host.selected = 0;
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);
    QCOMPARE(ContactPrinting(host, chooser).printSelectedContact(), Outcome::Printed);

    QString printed;
    for (const PrintRecorder::Item &item : printer.items())
        printed += item.text;
    QCOMPARE(printed.count(ShownText::mark(notes.size())), 2);
    // The whole printout stays under three times the shown limit, so neither field was printed
    // whole.
    QVERIFY(printed.size() < 3 * kMaxShownFieldChars);
}

void tst_ContactPrinting::allContacts_data()
{
    // checked3 is the Print All flag, the second argument of printFlags.
    QTest::addColumn<QByteArray>("checked3");
    QTest::addColumn<QStringList>("tail");

    QTest::newRow("without notes") << QByteArray("2") << QStringList{};
    // Print All sets the notes at 250, not the 280 of a single contact, keeps five trailing blanks
    // and adds a line of blanks after.
    QTest::newRow("with notes") << QByteArray("1")
                                << QStringList{"@0      Notes: ", "@250 two words     ", kBlank};
}

void tst_ContactPrinting::allContacts()
{
    QFETCH(QByteArray, checked3);
    QFETCH(QStringList, tail);

    TempAppFolder folder;
    folder.writeSettings(printFlags("2", checked3));
    const QStringList names{"Alice Jones", "Bob Smith", "Carol White"};
    for (const QString &name : names) {
        ContactRecord contact = sampleContact();
        // Each contact takes its first name from the file name, so the pages differ only in their
        // Name line.
        contact[ContactField::Name] = name.section(u' ', 0, 0);
        writeContact(name, contact, "two words");
    }
    FakePrintHost host(names);
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);

    QCOMPARE(ContactPrinting(host, chooser).printAllContacts(), Outcome::Printed);

    // Each contact is its own document, yet the chooser is shown once and the job finished once.
    // The host selects rows 0, 1 and 2 in turn and is left on the last.
    QCOMPARE(chooser.shown, 1);
    QCOMPARE(printer.documentsEnded(), 3);
    QCOMPARE(printer.finished(), 1);
    QCOMPARE(host.selections, (QList<int>{0, 1, 2}));
    QCOMPARE(host.entryText(), QString("Carol White"));
    QCOMPARE(host.busyChanges.last(), false);
    for (int doc = 0; doc < 3; ++doc) {
        QStringList block = aliceBlock("Flat 2");
        block[0] = "@0      Name:  " + names[doc].section(u' ', 0, 0);
        // The first line of five blanks starts one inch in; the next line at the left edge.
        QCOMPARE(printer.lines(doc), QStringList{""} + QStringList{"@1440      "} + block + tail);
        const auto first = std::find_if(printer.items().begin(), printer.items().end(),
                                        [doc](const auto &item) { return item.document == doc; });
        QCOMPARE(first->y, 0.0);
        QCOMPARE((first + 1)->y, 1440.0);
        QCOMPARE((first + 2)->x, 0.0);
        QCOMPARE((first + 2)->y, 1680.0);
    }
}

void tst_ContactPrinting::flags_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QByteArray>("value"); // empty: no key at all
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("notes");

    // Each value is tried for both commands. 1 prints with notes and 2 without; 3, 0, a missing
    // key and text all make the command ask nothing and print nothing.
    for (const bool all : {false, true}) {
        const char *command = all ? "Print All Contacts" : "Print";
        QTest::addRow("%s, 1", command) << all << QByteArray("1") << Outcome::Printed << true;
        QTest::addRow("%s, 2", command) << all << QByteArray("2") << Outcome::Printed << false;
        QTest::addRow("%s, 3", command) << all << QByteArray("3") << Outcome::NotAsked << false;
        QTest::addRow("%s, 0", command) << all << QByteArray("0") << Outcome::NotAsked << false;
        QTest::addRow("%s, missing", command) << all << QByteArray() << Outcome::NotAsked << false;
        QTest::addRow("%s, not a number", command)
            << all << QByteArray("yes") << Outcome::NotAsked << false;
    }
}

void tst_ContactPrinting::flags()
{
    QFETCH(bool, all);
    QFETCH(QByteArray, value);
    QFETCH(Outcome, outcome);
    QFETCH(bool, notes);

    TempAppFolder folder;
    // The empty row value is passed on as null, the form in which the key is left out.
    const char *flag = value.isEmpty() ? nullptr : value.constData();
    // The other command's flag says 1, to show each command reads its own.
    folder.writeSettings(all ? printFlags("1", flag) : printFlags(flag, "1"));
    writeContact("Alice Jones", sampleContact(), "two words");
    FakePrintHost host({"Alice Jones"});
    host.selected = 0;
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);
    ContactPrinting printing(host, chooser);

    QCOMPARE(all ? printing.printAllContacts() : printing.printSelectedContact(), outcome);
    const bool printed = outcome == Outcome::Printed;
    // Nothing is asked, ended or made busy unless the outcome is Printed, and notes show only for
    // flag 1.
    QCOMPARE(chooser.shown, printed ? 1 : 0);
    QCOMPARE(printer.documentsEnded(), printed ? 1 : 0);
    QCOMPARE(printer.lines(0).contains("@0      Notes: "), notes);
    QCOMPARE(host.busyChanges.isEmpty(), !printed);
}

void tst_ContactPrinting::printWithoutSelectionAsksNothing()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "1"));
    FakePrintHost host({"Alice Jones"});
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);

    // No row is selected on the host, so the command returns NoSelection without showing the
    // chooser or printing.
    QCOMPARE(ContactPrinting(host, chooser).printSelectedContact(), Outcome::NoSelection);
    QCOMPARE(chooser.shown, 0);
    QVERIFY(printer.items().isEmpty());
}

void tst_ContactPrinting::cancelPrintsNothing()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "1"));
    writeContact("Alice Jones", sampleContact(), "two words");
    FakePrintHost host({"Alice Jones", "Bob Smith"});
    host.selected = 0;
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);
    // The chooser cancels, so both commands return Cancelled after showing it. No item is printed,
    // no row is selected and the host is never made busy.
    chooser.cancel = true;
    ContactPrinting printing(host, chooser);

    QCOMPARE(printing.printSelectedContact(), Outcome::Cancelled);
    QCOMPARE(printing.printAllContacts(), Outcome::Cancelled);
    QCOMPARE(chooser.shown, 2);
    QVERIFY(printer.items().isEmpty());
    QCOMPARE(printer.finished(), 0);
    QVERIFY(host.selections.isEmpty());
    QVERIFY(host.busyChanges.isEmpty());
}

void tst_ContactPrinting::failureStopsTheRun()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("2", "2"));
    const QStringList names{"Alice Jones", "Bob Smith", "Carol White"};
    for (const QString &name : names)
        writeContact(name, sampleContact(), QString());
    FakePrintHost host(names);
    PrintRecorder printer;
    // A page without notes is 28 items: the printer fails in the middle of the second contact.
    printer.failAfter(40);
    ScriptedPrinterChooser chooser(&printer);

    QCOMPARE(ContactPrinting(host, chooser).printAllContacts(), Outcome::Failed);

    // At 28 items a page, item 40 falls 12 items into Bob's page. Alice's document was ended,
    // Bob's is aborted, the job never finishes and Carol's row is never selected.
    QCOMPARE(printer.aborted(), 1);
    QCOMPARE(printer.finished(), 0);
    QCOMPARE(printer.documentsEnded(), 1);
    QVERIFY(printer.lines(1).isEmpty()); // the broken document was dropped, not sent in part
    QCOMPARE(host.selections, (QList<int>{0, 1}));
    // The host is freed from busy even after a failure.
    QCOMPARE(host.busyChanges.last(), false);
}

void tst_ContactPrinting::progressIsToldAndCanStop_data()
{
    QTest::addColumn<int>("stopAt"); // the step whose answer is "stop"; -1: never
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("never stopped") << -1 << Outcome::Printed;
    QTest::newRow("stopped before the first contact") << 0 << Outcome::Stopped;
    // With stopAt 2, Alice and Bob print, and the "stop" heard at done 2 ends the run before
    // Carol.
    QTest::newRow("stopped after the second contact") << 2 << Outcome::Stopped;
}

// Before each contact the progress hears how many are done; "stop" ends the run there, the
// contacts printed so far whole and sent, nothing dropped.
void tst_ContactPrinting::progressIsToldAndCanStop()
{
    QFETCH(int, stopAt);
    QFETCH(Outcome, outcome);
    TempAppFolder folder;
    folder.writeSettings(printFlags("2", "1"));
    const QStringList names{"Alice Jones", "Bob Smith", "Carol White", "Dan Brown"};
    for (const QString &name : names)
        writeContact(name, sampleContact(), "two words");
    FakePrintHost host(names);
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);
    QList<QPair<int, int>> steps;
    QList<int> endedAtStep;
    // Records each call together with the documents ended at that moment, and answers false,
    // meaning stop, when done reaches stopAt.
    const auto progress = [&](int done, int total) {
        steps.append({done, total});
        endedAtStep.append(printer.documentsEnded());
        return done != stopAt;
    };

    QCOMPARE(ContactPrinting(host, chooser).printAllContacts(progress), outcome);

    // For -1 all 4 print and progress is heard at 0 through 3, never after the last. For 0 nothing
    // prints. For 2 the steps are (0,4), (1,4) and (2,4).
    const int printed = stopAt < 0 ? 4 : stopAt;
    QList<QPair<int, int>> expected;
    for (int done = 0; done <= printed && done < 4; ++done)
        expected.append({done, 4});
    QCOMPARE(steps, expected);
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(endedAtStep[i], steps[i].first); // told between contacts, never inside one
    // Even a run stopped at once finishes the job rather than aborting it, and the next document
    // holds no lines.
    QCOMPARE(printer.documentsEnded(), printed);
    QCOMPARE(printer.lines(printed), QStringList{}); // nothing of a next contact
    QCOMPARE(printer.finished(), 1);
    QCOMPARE(printer.aborted(), 0);
    QCOMPARE(host.selections.size(), printed);
    QCOMPARE(host.busyChanges.last(), false);
}

// Beyond the fields, the page holds the details that have a value, and the photo at the right;
// phones and e-mails the fields show already are not repeated.
void tst_ContactPrinting::detailsPrintWhereTheyHaveAValue()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "2"));
    const ContactRecord alice = sampleContact();
    // The vCard lines are stored with the fields. ROLE has no value, the voice number and the
    // plain EMAIL equal the Phone and Email fields, and item1.X-ABLABEL gives the label of item1's
    // email.
    QVERIFY(ContactStore()
                .writeWhole("Alice Jones",
                            {alice,
                             {photoLine(400, 300), "BDAY:19850315", "ANNIVERSARY:--0612",
                              "NICKNAME:Ally", "TITLE:Chef", "ROLE:",
                              "TEL;TYPE=voice:0113 496 0000", "TEL;TYPE=work:0113 496 0999",
                              "EMAIL:alice@example.com", "item1.EMAIL:ally@chat.example",
                              "item1.X-ABLABEL:Chat", "CATEGORIES:Friends,Chess club"}})
                .ok());
    QVERIFY(ContactStore().writeNotes("Alice Jones", "two words").ok());
    FakePrintHost host({"Alice Jones"});
    host.selected = 0;
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);

    QCOMPARE(ContactPrinting(host, chooser).printSelectedContact(), Outcome::Printed);

    // Each detail is followed by a line of blanks. BDAY 19850315 prints as 15 March 1985, and
    // ANNIVERSARY --0612, a vCard date without a year, as 12 June. The work phone and the labelled
    // email show their kind in brackets, and the categories are joined by a comma and a blank.
    const QStringList details{"@0      Nickname:  Ally",
                              kBlank,
                              "@0      Birthday:  15 March 1985",
                              kBlank,
                              "@0      Anniversary:  12 June",
                              kBlank,
                              "@0      Job Title:  Chef",
                              kBlank,
                              "@0      Phone (work):  0113 496 0999",
                              kBlank,
                              "@0      Email (Chat):  ally@chat.example",
                              kBlank,
                              "@0      Groups:  Friends, Chess club",
                              kBlank};
    const QStringList expected = QStringList{"", kBlank, kBlank, kBlank, kBlank} +
                                 aliceBlock("Flat 2") + details +
                                 QStringList{"@0      Notes: ", "@280 two words"};
    QCOMPARE(printer.lines(0), expected);
    // An inch and a half on its long side, at the right edge, level with the name.
    QCOMPARE(printer.pictures().size(), 1);
    const PrintRecorder::Picture &photo = printer.pictures().first();
    QCOMPARE(photo.size, QSize(400, 300));
    // 2160 twips is an inch and a half at 1440 to the inch, and 1620 keeps the 400 by 300 shape.
    // The top, 288 + 4 * 240, is the y of the Name line, and the right side is at 11000.
    QCOMPARE(photo.place, QRectF(11000 - 2160, 288 + 4 * 240, 2160, 1620));
}

// With the setting, Print All prints one document: a line a contact, many to a page, each page
// with the title, its number and the columns' captions.
void tst_ContactPrinting::compactListOfAllContacts()
{
    TempAppFolder folder;
    // The Print All flag is 2, so no notes, and PrintAllAsList turns the run into a single list
    // document.
    folder.writeSettings(printFlags("2", "2") + "[Options]\r\nPrintAllAsList=1\r\n");
    QStringList names;
    for (int i = 0; i < 150; ++i) {
        // Names run from Name000 Jones to Name149 Jones, so list order is numeric order.
        const QString name = QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'));
        names.append(name + " Jones");
        writeContact(names.last(), sampleContact(name), "notes");
    }
    FakePrintHost host(names);
    PrintRecorder printer;
    ScriptedPrinterChooser chooser(&printer);

    QCOMPARE(ContactPrinting(host, chooser).printAllContacts(), Outcome::Printed);

    QCOMPARE(printer.documentsEnded(), 1);
    QCOMPARE(host.entryText(), names.last());
    QStringList headers;
    QList<int> rowsOnPage;
    // Texts starting "Page " are page headers. Contact rows are counted per page, growing the list
    // as new page numbers appear, and the "Name" caption fails the " Jones" test so only rows
    // count.
    for (const PrintRecorder::Item &item : printer.items()) {
        if (item.text.startsWith("Page "))
            headers.append(item.text);
        if (item.text.startsWith("Name") && item.text.endsWith(" Jones")) {
            while (rowsOnPage.size() <= item.page)
                rowsOnPage.append(0);
            ++rowsOnPage[item.page];
        }
    }
    QCOMPARE(headers, (QStringList{"Page 1", "Page 2", "Page 3"}));
    QCOMPARE(rowsOnPage.size(), 3);
    QCOMPARE(rowsOnPage[0] + rowsOnPage[1] + rowsOnPage[2], 150);
    // More than 50 rows on the first page shows many contacts share a page; the message gives the
    // actual count.
    QVERIFY2(rowsOnPage[0] > 50, qPrintable(QString::number(rowsOnPage[0])));
    // Every page starts with the title and its number, then the captions; then the lines.
    const QStringList lines = printer.lines(0);
    // The title is at x 0 and the page number at 10280, and the captions' columns start at 0,
    // 2970, 6050 and 9020. The first row joins both phones with a comma and a blank.
    QCOMPARE(lines[0], "@0 Contacts@10280 Page 1");
    QCOMPARE(lines[2], "@0 Name@2970 Phones@6050 Email@9020 Town");
    QCOMPARE(lines[3], "@0 Name000 Jones@2970 0113 496 0000, 07700 900000@6050 "
                       "alice@example.com@9020 Leeds");
    // The captions repeat once on each of the three pages.
    QCOMPARE(lines.count("@0 Name@2970 Phones@6050 Email@9020 Town"), 3);
}

QTEST_MAIN(tst_ContactPrinting)
#include "tst_ContactPrinting.moc"
