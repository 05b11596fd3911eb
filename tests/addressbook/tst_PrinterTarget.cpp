#include "PrintSamples.h"
#include "addressbook/ContactPrinting.h"
#include "addressbook/PrinterTarget.h"
#include "controls/Fonts.h"
#include "storage/ContactStore.h"
#include "support/PrintRecorder.h"
#include "support/TempAppFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using Outcome = ContactPrinting::Outcome;
using Jobs = PrinterTarget::Jobs;

namespace {

QString runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page (all pages for 0), one entry a line, blanks run together, empty lines left
// out: the PDF does not keep the runs of blanks the lines were printed with.
QStringList pdfLines(const QString &path, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    QStringList lines;
    for (const QString &line : runTool("pdftotext", args << path << "-").split(u'\n')) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

int pdfPages(const QString &path)
{
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(runTool("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Writes the contacts, each with the notes ("%1" in them stands for the contact's file name), and
// prints into a PDF file in the test's folder, the first entry selected.
struct PdfRun {
    PdfRun(const TempAppFolder &folder, const QStringList &contacts, const QString &notes,
           int dpi = 1200)
        : pdf(folder.path() + "/out.pdf"), host(contacts)
    {
        for (const QString &name : contacts)
            writeContact(name, sampleContact(name.section(u' ', 0, 0), name.section(u' ', 1)),
                         notes.contains(u'%') ? notes.arg(name) : notes);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(dpi);
        printer.setOutputFileName(pdf);
        host.selected = contacts.isEmpty() ? -1 : 0;
    }
    // Prints with the command into a target made for the printer as it is set up now.
    Outcome print(bool all, std::optional<Jobs> jobs = {})
    {
        PrinterTarget target(printer, jobs.value_or(PrinterTarget::jobsFor(printer)));
        ScriptedPrinterChooser chooser(&target);
        ContactPrinting printing(host, chooser);
        return all ? printing.printAllContacts() : printing.printSelectedContact();
    }

    QString pdf;
    QPrinter printer{QPrinter::HighResolution};
    FakePrintHost host;
};

} // namespace

class tst_PrinterTarget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneContactIntoPdf();
    void longNotesGoOnANewPage();
    void allContactsIntoOneFile_data();
    void allContactsIntoOneFile();
    void twipsScaleToTheResolution_data();
    void twipsScaleToTheResolution();
    void printerThatCannotOpenFails();
    void detailsAndPhotoIntoPdf();
    void compactListIntoPdf();
};

void tst_PrinterTarget::initTestCase()
{
    installFontSubstitutions();
    for (const char *tool : {"pdftotext", "pdfinfo", "pdfimages"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), "poppler-utils are needed");
}

void tst_PrinterTarget::oneContactIntoPdf()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "1"));
    PdfRun run(folder, {"Alice Jones"}, "two words");

    QCOMPARE(run.print(false), Outcome::Printed);

    QCOMPARE(pdfPages(run.pdf), 1);
    const QStringList expected{"Name: Alice",
                               "Surname: Jones",
                               "Company: Acme Ltd",
                               "Address: 1 High Street",
                               "Flat 2",
                               "Town: Leeds",
                               "County: West Yorkshire",
                               "Post Code: LS1 1AA",
                               "Email: alice@example.com",
                               "Phone: 0113 496 0000",
                               "Mobile Phone: 07700 900000",
                               "Fax: 0113 496 0001",
                               "Web Site: www.example.com",
                               "Notes:",
                               "two words"};
    QCOMPARE(pdfLines(run.pdf), expected);
}

void tst_PrinterTarget::longNotesGoOnANewPage()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "1"));
    QStringList words;
    for (int i = 1; i <= 150; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    PdfRun run(folder, {"Alice Jones"}, words.join(u' '));
    // A small page, so the notes of one contact run past its bottom.
    run.printer.setPageSize(QPageSize(QPageSize::A6));

    QCOMPARE(run.print(false), Outcome::Printed);

    QCOMPARE(pdfPages(run.pdf), 2);
    const QStringList first = pdfLines(run.pdf, 1);
    const QStringList second = pdfLines(run.pdf, 2);
    QCOMPARE(first.first(), QString("Name: Alice"));
    QVERIFY(second.first().startsWith("word"));
    // Every word once, in order, the page break falling between two lines of them.
    const QStringList notes =
        (first.mid(first.indexOf("Notes:") + 1) + second).join(u' ').split(u' ');
    QCOMPARE(notes, words);
}

void tst_PrinterTarget::allContactsIntoOneFile_data()
{
    QTest::addColumn<Jobs>("jobs");
    QTest::addColumn<QStringList>("pageNames");

    // What a print into a file gets: every contact in the one file, each on a page of its own.
    QTest::newRow("one job for the run")
        << Jobs::OneForTheRun << QStringList{"Name: Alice", "Name: Bob", "Name: Carol"};
    // What a printer gets: a job per contact. Into a file, each job replaces the one before.
    QTest::newRow("one job per contact") << Jobs::OnePerDocument << QStringList{"Name: Carol"};
}

void tst_PrinterTarget::allContactsIntoOneFile()
{
    QFETCH(Jobs, jobs);
    QFETCH(QStringList, pageNames);

    TempAppFolder folder;
    folder.writeSettings(printFlags("1", "1"));
    const QStringList names{"Alice Jones", "Bob Smith", "Carol White"};
    PdfRun run(folder, names, "notes of %1");
    QCOMPARE(PrinterTarget::jobsFor(run.printer), Jobs::OneForTheRun);

    QCOMPARE(run.print(true, jobs), Outcome::Printed);

    QCOMPARE(pdfPages(run.pdf), pageNames.size());
    for (int page = 1; page <= pageNames.size(); ++page) {
        const QStringList lines = pdfLines(run.pdf, page);
        QCOMPARE(lines.first(), pageNames[page - 1]);
        QCOMPARE(lines.last(), "notes of " + names[names.size() - pageNames.size() + page - 1]);
    }
}

void tst_PrinterTarget::twipsScaleToTheResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("72 dpi") << 72;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

void tst_PrinterTarget::twipsScaleToTheResolution()
{
    QFETCH(int, dpi);
    TempAppFolder folder;
    PdfRun run(folder, {}, QString(), dpi);
    run.printer.setPageMargins(QMarginsF(36, 18, 36, 18), QPageLayout::Point);
    {
        PrinterTarget target(run.printer);
        QCOMPARE(target.printableWidth(), run.printer.pageRect(QPrinter::Point).width() * 20);
        target.setFont("Arial", 10, false);
        target.setCurrentX(2880); // two inches in, one down
        target.setCurrentY(1440);
        target.printText("Hello");
        QCOMPARE(target.currentX(), 2880 + target.textWidth("Hello"));
        target.printLine(" world");
        QCOMPARE(target.currentX(), 0.0);
        QVERIFY(target.currentY() > 1440 + 200 && target.currentY() < 1440 + 300);
        target.endDocument();
        target.finish();
    }
    // pdftotext gives each word's box in points from the paper's top-left corner.
    const QString boxes = runTool("pdftotext", {"-bbox", run.pdf, "-"});
    const auto word =
        QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Hello<)re").match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes));
    QVERIFY(qAbs(word.captured(1).toDouble() - (36 + 144)) < 1.5);
    QVERIFY(qAbs(word.captured(2).toDouble() - (18 + 72)) < 1.5);
}

void tst_PrinterTarget::printerThatCannotOpenFails()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("2", "2"));
    PdfRun run(folder, {"Alice Jones", "Bob Smith"}, QString());
    // A folder below a regular file cannot exist, so the file cannot be made, even by root.
    TempAppFolder::writeFile(folder.path() + "/blocker", "x");
    const QString pdf = folder.path() + "/blocker/out.pdf";
    run.printer.setOutputFileName(pdf);
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

    QCOMPARE(run.print(false), Outcome::Failed);
    QCOMPARE(run.host.busyChanges, (QList<bool>{true, false}));
    QCOMPARE(run.print(true), Outcome::Failed);
    QCOMPARE(run.host.selections, QList<int>{0}); // stopped at the first contact
    QCOMPARE(run.host.busyChanges.last(), false);
    QVERIFY(!QFile::exists(pdf));
}

// The details print as lines of text, and the photo goes into the file with every one of its
// pixels: drawn at the printer's resolution, not a screen's.
void tst_PrinterTarget::detailsAndPhotoIntoPdf()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("2", "2"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "JPEG"));
    QVERIFY(ContactStore()
                .writeWhole(
                    "Alice Jones",
                    {sampleContact(),
                     {"PHOTO:data:image/jpeg;base64," + jpeg.toBase64(), "BDAY:--0229",
                      "TITLE:Chef", "EMAIL;TYPE=work:alice@work.example", "CATEGORIES:Friends"}})
                .ok());
    PdfRun run(folder, {}, {});
    run.host.entries = {"Alice Jones"};
    run.host.selected = 0;

    QCOMPARE(run.print(false), Outcome::Printed);

    const QStringList lines = pdfLines(run.pdf);
    const qsizetype web = lines.indexOf("Web Site: www.example.com");
    QVERIFY2(web >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(web + 1),
             (QStringList{"Birthday: 29 February", "Job Title: Chef",
                          "Email (work): alice@work.example", "Groups: Friends"}));
    // "page num type width height ...": the one picture, 640 by 480.
    const QStringList images = runTool("pdfimages", {"-list", run.pdf}).split(u'\n');
    QCOMPARE(images.size() > 2, true);
    const QStringList photo = images[2].simplified().split(u' ');
    QCOMPARE(photo.mid(2, 3), (QStringList{"image", "640", "480"}));
}

// The compact list: many contacts to a page, each page numbered, with the columns' captions.
void tst_PrinterTarget::compactListIntoPdf()
{
    TempAppFolder folder;
    folder.writeSettings(printFlags("2", "2") + "[Options]\r\nPrintAllAsList=1\r\n");
    QStringList names;
    for (int i = 0; i < 120; ++i)
        names.append(QStringLiteral("Name%1 Jones").arg(i, 3, 10, QLatin1Char('0')));
    PdfRun run(folder, names, "notes");
    run.printer.setPageSize(QPageSize(QPageSize::A4));

    QCOMPARE(run.print(true), Outcome::Printed);

    const int pages = pdfPages(run.pdf);
    QCOMPARE(pages, 2);
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
        // As laid out on the page: a table's line is one line of text.
        QStringList lines;
        for (const QString &line : runTool("pdftotext", {"-layout", "-f", QString::number(page),
                                                         "-l", QString::number(page), run.pdf, "-"})
                                       .split(u'\n'))
            if (!line.simplified().isEmpty())
                lines.append(line.simplified());
        QCOMPARE(lines.value(0), QStringLiteral("Contacts Page %1").arg(page));
        QCOMPARE(lines.value(1), "Name Phones Email Town");
        QVERIFY(!lines.contains("notes"));
        for (const QString &line : lines)
            rows += line.startsWith("Name0") || line.startsWith("Name1");
        if (page == 1)
            QCOMPARE(lines.value(2), "Name000 Jones 0113 496 0000, 07700 900000 "
                                     "alice@example.com Leeds");
    }
    QCOMPARE(rows, 120);
}

QTEST_MAIN(tst_PrinterTarget)
#include "tst_PrinterTarget.moc"
