#include "addressbook/Address_Contact_Manager.h"
#include "app/ExchangeOptions.h"
#include "app/ProgramStart.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "exchange/ImportExport.h"
#include "login/frmFirstLogin.h"
#include "storage/DB_Module.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The program's own start-up after its QApplication: the line read, the folder chosen, the
// first window opened.
bool startProgram(const QStringList &arguments)
{
    CommandLine line = programCommandLine();
    if (line.parse(QStringList{"dalvor"} + arguments) != CommandLine::Next::OpenWindow)
        return false;
    useChosenAppFolder(line);
    return openFirstWindow(filesToOpen(line));
}

// Logs in for the first time as the gate asks a new installation to; the main window then.
Address_Contact_Manager *logInFirstTime()
{
    frmFirstLogin *first = openWindow<frmFirstLogin>();
    if (!first)
        return nullptr;
    QTest::keyClicks(first->txtUserName, "Alice");
    QTest::keyClicks(first->txtPassword, "Secret");
    MainWindowFixture::click(first->XPButton_Ok);
    return openWindow<Address_Contact_Manager>();
}

} // namespace

// Where the started program keeps its data, with HOME and the XDG folders in a temporary folder.
// This test's executable has no Settings.ini, Data folder or portable marker beside it.
class tst_ProgramStart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartKeepsAnAddedContactInTheUsersDataFolder();
    void dataDirWins();
    void unusableFolderIsReportedAndNothingOpens();
    void optionWorkGetsTheFolderReadyOrSaysWhyNot();
    void syncRunsWithoutAWindowInTheGivenFolder();
    void openedFilesWaitForTheDuplicateChoice();
    void staleTemporariesAreGoneOnceStarted();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    QHash<QByteArray, QByteArray> m_environment;
};

void tst_ProgramStart::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        m_environment.insert(name, qgetenv(name));
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home->filePath("share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home->filePath("config").toLocal8Bit());
    m_boxes = std::make_unique<MessageBoxRecorder>();
    endProgramWhenNoWindowOpen([] {});
}

void tst_ProgramStart::cleanup()
{
    closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DB_Module::setAppFolder(QString());
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        qputenv(it.key(), it.value());
    m_boxes.reset();
    m_home.reset();
}

void tst_ProgramStart::firstStartKeepsAnAddedContactInTheUsersDataFolder()
{
    QVERIFY(startProgram({}));
    const QString folder = m_home->filePath("share/dalvor");
    QCOMPARE(DB_Module::AppFolder(), folder);
    QVERIFY(QFile::exists(folder + "/Settings.ini"));

    Address_Contact_Manager *main = logInFirstTime();
    QVERIFY(main);
    MainWindowFixture::click(control<XPButton>(main, "XPButton_New"));
    QTest::keyClicks(control<QLineEdit>(main, "Text_Name"), "Bob");
    QTest::keyClicks(control<QLineEdit>(main, "Text_SurName"), "Smith");
    MainWindowFixture::click(control<XPButton>(main, "XPButton_Add"));
    QCOMPARE(m_boxes->count(), 0);

    QCOMPARE(QDir(folder + "/Data/db/DalvorData").entryList(QDir::Files), QStringList{"Bob Smith"});
    QVERIFY(TempAppFolder::readFile(folder + "/Settings.ini").contains("UNdata=Alice"));
    // Nothing went anywhere else: the home holds the data folder only.
    QCOMPARE(QDir(m_home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"share"});
}

void tst_ProgramStart::dataDirWins()
{
    const QString given = m_home->filePath("elsewhere/book");
    QVERIFY(startProgram({"--data-dir", given}));
    QCOMPARE(DB_Module::AppFolder(), given);
    QVERIFY(QFileInfo(given + "/Data/db/DalvorData").isDir());
    QVERIFY(QFile::exists(given + "/Settings.ini"));
    QVERIFY(!QFile::exists(m_home->filePath("share/dalvor")));
    QVERIFY(openWindow<frmFirstLogin>());
}

void tst_ProgramStart::unusableFolderIsReportedAndNothingOpens()
{
    TempAppFolder::writeFile(m_home->filePath("file"), "x");
    const QString given = m_home->filePath("file/book");
    QVERIFY(!startProgram({"--data-dir", given}));
    QCOMPARE(m_boxes->count(), 1);
    const MsgBox::Box box = m_boxes->last();
    QCOMPARE(box.title, " Data Folder");
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QVERIFY2(box.text.contains(given + "\n(Not a directory)"), qPrintable(box.text));
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    m_boxes->clear();
}

void tst_ProgramStart::optionWorkGetsTheFolderReadyOrSaysWhyNot()
{
    TempAppFolder::writeFile(m_home->filePath("file"), "x");
    for (const QString &given : {m_home->filePath("book"), m_home->filePath("file/book")}) {
        CommandLine line = programCommandLine();
        QCOMPARE(line.parse({"dalvor", "--data-dir", given}), CommandLine::Next::OpenWindow);
        useChosenAppFolder(line);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const bool ready = prepareAppFolderFor({line, outStream, errStream});
        errStream.flush();
        const bool usable = !given.contains("file/");
        QCOMPARE(ready, usable);
        QCOMPARE(QFile::exists(given + "/Settings.ini"), usable);
        QCOMPARE(err.contains(given + "\n(Not a directory)"), !usable);
        QVERIFY(out.isEmpty());
    }
    QCOMPARE(m_boxes->count(), 0); // no window, no box: the terminal is told
}

void tst_ProgramStart::syncRunsWithoutAWindowInTheGivenFolder()
{
    const QString given = m_home->filePath("book");
    CommandLine line = programCommandLine();
    QCOMPARE(line.parse({"dalvor", "--data-dir", given, "--sync"}), CommandLine::Next::RunOption);
    useChosenAppFolder(line);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Nothing set up yet: it says what is missing, in that folder's Settings.ini, and fails.
    QCOMPARE(line.runOption(outStream, errStream), 1);
    errStream.flush();
    QVERIFY2(err.contains("no CardDAV address book is set up") &&
                 err.contains(given + "/Settings.ini"),
             qPrintable(err));
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QCOMPARE(m_boxes->count(), 0);
}

void tst_ProgramStart::openedFilesWaitForTheDuplicateChoice()
{
    const QString card = m_home->filePath("Ann.vcf");
    TempAppFolder::writeFile(card, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n"
                                   "EMAIL:ann@example.org\r\nEND:VCARD\r\n");
    const QString given = m_home->filePath("book");
    const QString data = given + "/Data/db/DalvorData";
    // A contact of that name is there: what becomes of it is the user's choice.
    const QByteArray old = "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n";
    QVERIFY(QDir().mkpath(data));
    TempAppFolder::writeFile(data + "/Ann Lee", old);
    QVERIFY(startProgram({"--data-dir", given, "--open-import", card}));
    // The gate is up and nothing is in yet: the files wait for the user to be let in.
    QVERIFY(openWindow<frmFirstLogin>());
    QCOMPARE(TempAppFolder::readFile(data + "/Ann Lee"), old);

    Address_Contact_Manager *main = logInFirstTime();
    QVERIFY(main);
    // Then they wait in the Import/Export window, chosen but not read, for the choice.
    ImportExport *window = nullptr;
    QTRY_VERIFY((window = openWindow<ImportExport>()));
    QCOMPARE(window->chosenFiles(), QStringList{card});
    QCOMPARE(window->Label_Chosen->text(), "To import: Ann.vcf");
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(TempAppFolder::readFile(data + "/Ann Lee"), old);

    QTest::mouseClick(window->Option_Replace, Qt::LeftButton);
    MainWindowFixture::click(window->XPButton_Import);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY2(m_boxes->last().text.startsWith("Imported: 0\nUpdated: 1"),
             qPrintable(m_boxes->last().text));
    QCOMPARE(QDir(data).entryList(QDir::Files), QStringList{"Ann Lee"});
    QVERIFY(TempAppFolder::readFile(data + "/Ann Lee").contains("ann@example.org"));
    QCOMPARE(main->entryCount(), 1);
    QCOMPARE(control<QListView>(main, "List1")->model()->index(0, 0).data().toString(),
             QString("Ann Lee"));
    // Once imported, they are no longer chosen: Import asks for files again.
    QVERIFY(window->chosenFiles().isEmpty());
    QVERIFY(window->Label_Chosen->text().isEmpty());
    m_boxes->clear();
}

void tst_ProgramStart::staleTemporariesAreGoneOnceStarted()
{
    // What killed saves left behind goes while the window lists the contacts, and is gone by the
    // time the program takes input.
    const QString folder = m_home->filePath("book");
    const QString data = folder + "/Data/db/DalvorData/";
    QVERIFY(QDir().mkpath(data));
    TempAppFolder::writeFile(folder + "/Settings.ini", "[DataSource]\r\nlogon=2\r\n");
    TempAppFolder::writeFile(folder + "/.dalvor-S1e2t3", "[DataSource]\r\n");
    TempAppFolder::writeFile(data + "Ann Lee", "[Name]\r\nName=Ann\r\n");
    TempAppFolder::writeFile(data + ".dalvor-Ab12Cd", "[Name]\r\nName=half");
    QVERIFY(startProgram({"--data-dir", folder}));
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{"Ann Lee"});
    QVERIFY(!QFile::exists(folder + "/.dalvor-S1e2t3"));
    Address_Contact_Manager *main = openWindow<Address_Contact_Manager>();
    QVERIFY(main);
    QCOMPARE(main->entryCount(), 1);
}

QTEST_MAIN(tst_ProgramStart)
#include "tst_ProgramStart.moc"
