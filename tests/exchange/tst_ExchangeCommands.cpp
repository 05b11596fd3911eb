/*
 * Tests the command-line import and export of ExchangeCommands against a new ContactStore in a
 * temporary folder for each test. init builds that folder and store before every slot. The small
 * helpers write input files, run an export into a string, and read the output back. The tests
 * expect exit code 0 when everything was done, 1 when a contact, an input or the target failed,
 * and 2 for a usage error. The cases cover choosing the format by word or by file extension, a
 * killed import, unreadable contacts, export targets that are not regular files, CSV cells that
 * could run as formulas, and the photo form for each vCard version.
 */
#include "CardBuilder.h"
#include "exchange/ExchangeCommands.h"
#include "storage/RegularFile.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using F = ContactField;

namespace {

// What the export prints and its exit code.
struct Outcome {
    // Starts at -1, which matches none of the exit codes 0, 1 and 2 the tests expect, so an
    // Outcome that is never filled fails every comparison.
    int code = -1;
    QString text;
};

// Prints into a string-backed stream and pairs that text with runExport's exit code. An empty
// format leaves the choice to runExport, which exportFormats shows going by the file's extension.
Outcome exportTo(const ContactStore &store, const QString &path, const QString &format = {})
{
    Outcome outcome;
    QTextStream out(&outcome.text);
    outcome.code = ExchangeCommands::runExport(store, path, format, out);
    return outcome;
}

// Gives an empty array when the file cannot be opened, so a missing output fails the same contains
// checks as an empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot gets its own temporary folder and store from init, so no test sees another's contacts
// or files.
class tst_ExchangeCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void importExitCodes_data();
    void importExitCodes();
    void exportFormats_data();
    void exportFormats();
    void exportUsageErrors();
    void duplicateWords();
    void killedImportLeavesWholeContacts();
    void unreadableContactFailsTheExport_data();
    void unreadableContactFailsTheExport();
    void exportWritesOnlyToAFileOrANewName_data();
    void exportWritesOnlyToAFileOrANewName();
    void undecodableNamesFailTheExport();
    void csvCellsAreNoFormulasAndReadBack();
    void photosTakeTheirVersionsForm_data();
    void photosTakeTheirVersionsForm();
    void missingImportPathIsNamed();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    // Owns the temporary folder; the store's data folder is its "data" subfolder, which is removed
    // with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ContactStore> m_store;
};

void tst_ExchangeCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The folder is passed with a trailing slash and sits at m_dir's "data", so
    // writeFile("data/…") puts a file straight among the store's contacts.
    m_store = std::make_unique<ContactStore>(m_dir->filePath("data") + u'/');
    QVERIFY(m_store->ensureDataFolder());
}

// Ends the whole run with qFatal on a failed open or a short write, so no test goes on with a
// partial input file. Returns the full path inside m_dir.
QString tst_ExchangeCommands::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_ExchangeCommands::importExitCodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("firstLine");
    // One whole card gives exit 0 and the summary's first line "Imported: 1".
    QTest::newRow("all imported") << VCardWriter::write({card({prop("FN", {"Ann Lee"})})}) << 0
                                  << "Imported: 1";
    // The second card has no END:VCARD: the first is still imported, yet the run exits 1.
    QTest::newRow("a damaged card fails")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bo Ek\r\n")
        << 1 << "Imported: 1";
    // Bytes with no card in them import nothing and exit 1.
    QTest::newRow("not a card") << QByteArray("hello") << 1 << "Imported: 0";
}

void tst_ExchangeCommands::importExitCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, firstLine);
    QString text;
    QTextStream out(&text);
    QCOMPARE(ExchangeCommands::runImport(*m_store, {writeFile("in.vcf", bytes)},
                                         DuplicateChoice::Skip, out),
             code);
    // Only the summary's first line is compared; the rest must say "Failed: 0" on success, or name
    // the input file on failure.
    QCOMPARE(text.section(u'\n', 0, 0), firstLine);
    QVERIFY(text.contains(code == 0 ? "Failed: 0" : "in.vcf"));
}

void tst_ExchangeCommands::exportFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("expected");
    // An empty format word picks vCard 4.0 for .vcf, and CSV for "out.CSV", which shows the
    // extension is matched without regard to case.
    QTest::newRow("vCard 4.0 from .vcf") << "out.vcf"
                                         << "" << QByteArray("VERSION:4.0\r\n");
    QTest::newRow("vCard 3.0 on request") << "out.vcf"
                                          << "vcard3" << QByteArray("VERSION:3.0\r\n");
    QTest::newRow("CSV from .csv") << "out.CSV"
                                   << "" << QByteArray("Name,Surname,Company,");
    // The word "csv" overrides the .txt extension, so the row "Ann,Lee," is written into out.txt.
    QTest::newRow("the word wins over the name") << "out.txt"
                                                 << "csv" << QByteArray("Ann,Lee,");
}

void tst_ExchangeCommands::exportFormats()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QByteArray, expected);
    ContactRecord r;
    r[F::Name] = "Ann";
    r[F::Surname] = "Lee";
    QVERIFY(m_store->write("Ann Lee", r).ok());
    QString text;
    QTextStream out(&text);
    const QString path = m_dir->filePath(file);
    QCOMPARE(ExchangeCommands::runExport(*m_store, path, format, out), 0);
    // A single stored contact must give exactly this one line of output and no more.
    QCOMPARE(text, "Exported: 1\n");
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY2(written.readAll().contains(expected), expected.constData());
}

void tst_ExchangeCommands::exportUsageErrors()
{
    QString text;
    QTextStream out(&text);
    // A .txt target with no format word, an unknown word such as "vcard5", and an import with no
    // paths are each usage errors with exit code 2.
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("x.txt"), "", out), 2);
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("x.vcf"), "vcard5", out), 2);
    QCOMPARE(ExchangeCommands::runImport(*m_store, {}, DuplicateChoice::Skip, out), 2);
    // The usage error stopped the export before it created its target.
    QVERIFY(!QFile::exists(m_dir->filePath("x.txt")));
    // A folder that is not there fails the export, it is no usage error.
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("none/x.vcf"), "", out), 1);
}

void tst_ExchangeCommands::duplicateWords()
{
    // Each of the four accepted words maps to its DuplicateChoice.
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("skip"), DuplicateChoice::Skip);
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("replace"), DuplicateChoice::Replace);
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("keep-both"), DuplicateChoice::KeepBoth);
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("merge"), DuplicateChoice::Merge);
    // A word that is only a prefix of an accepted one gives a value that tests false.
    QVERIFY(!ExchangeCommands::duplicateChoiceFrom("keep"));
}

// Runs import_tool, a separate program from the test binary's folder, with the data folder and the
// card file. Once at least 20 contacts are stored (waiting up to 60 s), the process is killed.
// Every contact then stored must be whole, with its name, phone and extra line all carrying the
// same number.
void tst_ExchangeCommands::killedImportLeavesWholeContacts()
{
    // Enough cards that the import is surely still running when it is killed.
    QList<VCard> cards;
    // Card i has family name S<i> and given name G, so its stored name is "G S<i>". Its cell TEL
    // becomes MobilePhone, and X-N stays as an extra line.
    for (int i = 0; i < 5000; ++i)
        cards.append(card({prop("N", {QString("S%1").arg(i), "G", "", "", ""}),
                           prop("TEL", {QString::number(i)}, {"TYPE=cell"}),
                           prop("X-N", {QString::number(i)})}));
    const QString path = writeFile("many.vcf", VCardWriter::write(cards));
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/import_tool",
               {m_store->dataFolder(), path});
    QVERIFY(tool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_store->list().size() >= 20, 60000);
    tool.kill();
    QVERIFY(tool.waitForFinished());
    const QStringList names = m_store->list();
    // If all 5000 contacts were stored, the kill came too late to test anything, so the test fails
    // rather than passing for nothing.
    QVERIFY2(names.size() < cards.size(), "the import ended before it was killed");
    for (const QString &name : names) {
        QVERIFY2(name.startsWith("G S"), qPrintable(name));
        // Drops the "G S" prefix, leaving the card's number; for "G S42" that is "42", which both
        // the phone and the X-N line must hold.
        const QString n = name.sliced(3);
        const ContactFile c = storedContact(*m_store, name);
        QCOMPARE(c.record[F::MobilePhone], n);
        QCOMPARE(c.extraLines, QStringList{"X-N:" + n});
    }
}

void tst_ExchangeCommands::unreadableContactFailsTheExport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("reason");
    // Each way a contact can fail to read is tried for both output formats.
    for (const char *format : {"vcard4", "csv"}) {
        QTest::addRow("too large, %s", format) << "large" << format << "too large";
        // The listing leaves a FIFO out; a selection made before it became one still names it.
        QTest::addRow("FIFO selected, %s", format) << "fifo" << format << "not a regular file";
    }
}

void tst_ExchangeCommands::unreadableContactFailsTheExport()
{
    QFETCH(QString, kind);
    QFETCH(QString, format);
    QFETCH(QString, reason);
    ContactRecord r;
    r[F::Name] = "Ann";
    r[F::Surname] = "Lee";
    QVERIFY(m_store->write("Ann Lee", r).ok());
    // The path where the store would keep "Bo Ek", filled below with either a FIFO or an oversized
    // file.
    const QString bad = m_store->pathOf("Bo Ek");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    else
        writeFile("data/Bo Ek", "[Name]\r\nName=Bo\r\n[Notes]\r\nNotes=" +
                                    QByteArray(RegularFile::kMaxBytes, 'x') + "\r\n");

    const QString path = m_dir->filePath("out");
    Outcome outcome;
    if (kind == "fifo") {
        // The FIFO is passed by name straight to ContactExport::write, since the store's listing
        // would skip it. The format words in the rows are known ones, so the dereference finds a
        // format.
        const ContactExport::Result result = ContactExport::write(
            *m_store, {"Ann Lee", "Bo Ek"}, path, *ContactExport::formatFromWord(format));
        // Builds the same code and text that exportTo would give, with 1 for a result that is not
        // ok.
        outcome = {result.ok() ? 0 : 1, result.text() + u'\n'};
    } else {
        outcome = exportTo(*m_store, path, format);
    }
    QCOMPARE(outcome.code, 1);
    QVERIFY2(outcome.text.startsWith("Exported: 1\nFailed: 1\nBo Ek: failed, ") &&
                 outcome.text.contains(reason),
             qPrintable(outcome.text));
    // The readable contact is there; the other leaves no empty card or row behind.
    const QByteArray written = contentsOf(path);
    QVERIFY2(written.contains("Ann"), written.constData());
    // CSV holds the header and Ann's row, so two CRLFs; vCard holds Ann's single card.
    if (format == "csv")
        QCOMPARE(written.count("\r\n"), 2);
    else
        QCOMPARE(written.count("BEGIN:VCARD"), 1);
}

void tst_ExchangeCommands::exportWritesOnlyToAFileOrANewName_data()
{
    // Each row names a kind of target that is not a regular file, and the word the error message
    // must use for it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("FIFO") << "fifo"
                          << "a FIFO";
    QTest::newRow("link to a file") << "link"
                                    << "a symbolic link";
    QTest::newRow("dangling link") << "dangling"
                                   << "a symbolic link";
    QTest::newRow("device") << "device"
                            << "a device";
    QTest::newRow("folder") << "folder"
                            << "a folder";
}

// Stats the target with lstat before and after the export: its mode and inode must not change, and
// a link's target must keep its bytes.
void tst_ExchangeCommands::exportWritesOnlyToAFileOrANewName()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    ContactRecord r;
    r[F::Name] = "Ann";
    QVERIFY(m_store->write("Ann", r).ok());
    QString path = m_dir->filePath("out.vcf");
    const QByteArray native = QFile::encodeName(path);
    const QString linked = writeFile("linked", "keep me");
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == "link") {
        QVERIFY(QFile::link(linked, path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(m_dir->filePath("nothing"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (::geteuid() == 0) {
        // Root could replace a device: one of its own, never the machine's.
        QCOMPARE(::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    } else {
        // Without root no device node can be made, so the export is aimed at /dev/null, an
        // existing character device.
        path = "/dev/null";
    }
    struct stat before {};
    // lstat rather than stat, so a link is checked as itself and not as the file it points to; a
    // dangling link would fail stat.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    const Outcome outcome = exportTo(*m_store, path, "vcard4");
    QCOMPARE(outcome.code, 1);
    QVERIFY2(outcome.text.contains(path + " is " + named + ", not a regular file"),
             qPrintable(outcome.text));
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // The file behind the link still holds its bytes, so the export did not write through the
    // link.
    QCOMPARE(contentsOf(linked), "keep me");
    // Nothing was left beside it either.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot | QDir::System)
                 .filter(".dalvor-"),
             QStringList());
}

void tst_ExchangeCommands::undecodableNamesFailTheExport()
{
    ContactRecord r;
    r[F::Name] = "Ann";
    QVERIFY(m_store->write("Ann", r).ok());
    // Builds the raw byte name directly, bypassing QFile's encoding, so the store meets a file
    // name whose bytes it must report as not valid UTF-8.
    const QByteArray latin1 = QFile::encodeName(m_store->dataFolder()) + "M\xFCller";
    {
        // O_EXCL makes the open fail if that name already exists, so the file is surely the one
        // written here.
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        const QByteArray bytes = "[Name]\r\nName=M\r\n";
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    const QString path = m_dir->filePath("out.vcf");
    const Outcome outcome = exportTo(*m_store, path);
    QCOMPARE(outcome.code, 1);
    // The bad name counts as one failure alongside the one export, and the message names the data
    // folder rather than the file.
    QVERIFY2(outcome.text.startsWith("Exported: 1\nFailed: 1\n") &&
                 outcome.text.contains("1 contact was left out: its file name in " +
                                       m_store->dataFolder() + " is not valid UTF-8"),
             qPrintable(outcome.text));
    QVERIFY(contentsOf(path).contains("FN:Ann\r\n"));
}

void tst_ExchangeCommands::csvCellsAreNoFormulasAndReadBack()
{
    // A leading = + - @ makes a spreadsheet run the cell; phone numbers and plain numbers
    // compute nothing and stay as they are. (Tabs and line breaks at a field's start never
    // reach a contact file.)
    const QStringList cells = {
        "=HYPERLINK(\"http://x\";\"y\")",
        "@SUM(A1)",
        "+1+cmd|' /C calc'!A0",
        "-2+3*cmd",
        "'=quoted already",
        "+41 79 000 45 67",
        "-12.5",
        "+1 (555) 010-0100",
        "'plain",
    };
    // Cells that start with = @ + - or ' and are not plain numbers or phone numbers get a leading
    // apostrophe and are quoted, with inner quotes doubled. So "'=quoted already" gains a second
    // apostrophe, while "'plain" is only quoted.
    const QStringList written = {
        "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"",
        "\"'@SUM(A1)\"",
        "\"'+1+cmd|' /C calc'!A0\"",
        "\"'-2+3*cmd\"",
        "\"''=quoted already\"",
        "+41 79 000 45 67",
        "-12.5",
        "+1 (555) 010-0100",
        "\"'plain\"",
    };
    for (qsizetype i = 0; i < cells.size(); ++i) {
        ContactRecord r;
        r[F::Name] = QString("N%1").arg(i);
        r[F::Surname] = "S";
        r[F::Phone] = cells[i];
        QVERIFY(m_store->write(r[F::Name] + " S", r).ok());
        // The store keeps each value as given, so any apostrophe in the output comes from the
        // export alone.
        QCOMPARE(storedRecord(*m_store, r[F::Name] + " S")[F::Phone], cells[i]);
    }
    const QString path = m_dir->filePath("out.csv");
    QCOMPARE(exportTo(*m_store, path).code, 0);
    // Lines split on '\n' keep their trailing '\r', which does no harm to the startsWith test.
    const QList<QByteArray> lines = contentsOf(path).split('\n');
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The phone is the tenth column: name, surname, then seven empty cells. For i=5 the row
        // must start with "N5,S,,,,,,,,+41 79 000 45 67,".
        const QByteArray expected = QString("N%1,S,,,,,,,,%2,").arg(i).arg(written[i]).toUtf8();
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QByteArray &l) { return l.startsWith(expected); }),
                 expected.constData());
    }
    // This program's own import reads back what its export wrote.
    ContactStore again(m_dir->filePath("again") + u'/');
    QVERIFY(again.ensureDataFolder());
    QString text;
    QTextStream out(&text);
    // Importing the file into a second, empty store must exit 0 and give back each phone exactly
    // as it was before the export.
    QCOMPARE(ExchangeCommands::runImport(again, {path}, DuplicateChoice::Skip, out), 0);
    for (qsizetype i = 0; i < cells.size(); ++i)
        QCOMPARE(storedRecord(again, QString("N%1 S").arg(i))[F::Phone], cells[i]);
}

// The kept line is a vCard 3.0 form (ENCODING=b with TYPE) or a 4.0 form (a data: URI). The
// expected bytes show it converted to, or left in, the form of the format asked for.
void tst_ExchangeCommands::photosTakeTheirVersionsForm_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("3.0 photo to 4.0")
        << "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ"
        << "vcard4" << QByteArray("\r\nPHOTO:data:image/jpeg;base64,/9j/4AAQ\r\n");
    QTest::newRow("3.0 logo without a type to 4.0")
        << "LOGO;ENCODING=b:iVBORw0KGgo"
        << "vcard4" << QByteArray("\r\nLOGO:data:image/png;base64,iVBORw0KGgo\r\n");
    QTest::newRow("4.0 photo to 3.0")
        << "PHOTO;PREF=1:data:image/png;base64,iVBORw0K"
        << "vcard3" << QByteArray("\r\nPHOTO;PREF=1;TYPE=PNG;ENCODING=b:iVBORw0K\r\n");
    QTest::newRow("4.0 photo stays")
        << "PHOTO:data:image/gif;base64,R0lGOD"
        << "vcard4" << QByteArray("\r\nPHOTO:data:image/gif;base64,R0lGOD\r\n");
    QTest::newRow("3.0 photo stays")
        << "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ"
        << "vcard3" << QByteArray("\r\nPHOTO;TYPE=JPEG;ENCODING=b:/9j/4AAQ\r\n");
}

void tst_ExchangeCommands::photosTakeTheirVersionsForm()
{
    QFETCH(QString, kept);
    QFETCH(QString, format);
    QFETCH(QByteArray, expected);
    ContactRecord r;
    r[F::Name] = "Ann";
    // writeWhole stores the PHOTO or LOGO line as an extra line beside the record, which the
    // export must carry into the card.
    QVERIFY(m_store->writeWhole("Ann", {r, {kept}}).ok());
    const QString path = m_dir->filePath("out.vcf");
    QCOMPARE(exportTo(*m_store, path, format).code, 0);
    const QByteArray written = contentsOf(path);
    QVERIFY2(written.contains(expected), written.constData());
    // Only vCard 3.0 output may contain ENCODING; the 4.0 form must use the data URI alone.
    QVERIFY2(!written.contains("ENCODING") || format == "vcard3", written.constData());
}

void tst_ExchangeCommands::missingImportPathIsNamed()
{
    // The path ends in '/' and does not exist; the failure line must name it exactly as it was
    // given.
    const QString path = m_dir->filePath("missing") + u'/';
    QString text;
    QTextStream out(&text);
    QCOMPARE(ExchangeCommands::runImport(*m_store, {path}, DuplicateChoice::Skip, out), 1);
    QVERIFY2(text.contains(path + ": failed, "), qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_ExchangeCommands)
#include "tst_ExchangeCommands.moc"
