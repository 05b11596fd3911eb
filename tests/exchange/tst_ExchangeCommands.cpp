#include "CardBuilder.h"
#include "exchange/ExchangeCommands.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using F = ContactField;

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

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ContactStore> m_store;
};

void tst_ExchangeCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<ContactStore>(m_dir->filePath("data") + u'/');
    QVERIFY(m_store->ensureDataFolder());
}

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
    QTest::newRow("all imported") << VCardWriter::write({card({prop("FN", {"Ann Lee"})})}) << 0
                                  << "Imported: 1";
    QTest::newRow("a damaged card fails")
        << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bo Ek\r\n")
        << 1 << "Imported: 1";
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
    QCOMPARE(text.section(u'\n', 0, 0), firstLine);
    QVERIFY(text.contains(code == 0 ? "Failed: 0" : "in.vcf"));
}

void tst_ExchangeCommands::exportFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("vCard 4.0 from .vcf") << "out.vcf"
                                         << "" << QByteArray("VERSION:4.0\r\n");
    QTest::newRow("vCard 3.0 on request") << "out.vcf"
                                          << "vcard3" << QByteArray("VERSION:3.0\r\n");
    QTest::newRow("CSV from .csv") << "out.CSV"
                                   << "" << QByteArray("Name,Surname,Company,");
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
    QCOMPARE(text, "Exported: 1\n");
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY2(written.readAll().contains(expected), expected.constData());
}

void tst_ExchangeCommands::exportUsageErrors()
{
    QString text;
    QTextStream out(&text);
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("x.txt"), "", out), 2);
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("x.vcf"), "vcard5", out), 2);
    QCOMPARE(ExchangeCommands::runImport(*m_store, {}, DuplicateChoice::Skip, out), 2);
    QVERIFY(!QFile::exists(m_dir->filePath("x.txt")));
    // A folder that is not there fails the export, it is no usage error.
    QCOMPARE(ExchangeCommands::runExport(*m_store, m_dir->filePath("none/x.vcf"), "", out), 1);
}

void tst_ExchangeCommands::duplicateWords()
{
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("skip"), DuplicateChoice::Skip);
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("replace"), DuplicateChoice::Replace);
    QCOMPARE(ExchangeCommands::duplicateChoiceFrom("keep-both"), DuplicateChoice::KeepBoth);
    QVERIFY(!ExchangeCommands::duplicateChoiceFrom("keep"));
}

void tst_ExchangeCommands::killedImportLeavesWholeContacts()
{
    // Enough cards that the import is surely still running when it is killed.
    QList<VCard> cards;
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
    QVERIFY2(names.size() < cards.size(), "the import ended before it was killed");
    for (const QString &name : names) {
        QVERIFY2(name.startsWith("G S"), qPrintable(name));
        const QString n = name.sliced(3);
        const ContactFile c = m_store->readWhole(name);
        QCOMPARE(c.record[F::MobilePhone], n);
        QCOMPARE(c.extraLines, QStringList{"X-N:" + n});
    }
}

QTEST_GUILESS_MAIN(tst_ExchangeCommands)
#include "tst_ExchangeCommands.moc"
