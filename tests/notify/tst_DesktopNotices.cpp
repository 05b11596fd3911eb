#include "addressbook/BirthdayCommands.h"
#include "exchange/ImportExport.h"
#include "notify/DesktopNotice.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"
#include "support/MainWindowFixture.h"
#include "support/NotificationStandIn.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_DesktopNotices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noticeReachesTheDesktop();
    void onlyInTheBackground();
    void birthdaysTodayOnceADay();
    void importFinishedInTheBackground();

private:
    // What reached the stand-in once a notice sent after everything else has arrived (the bus
    // keeps one sender's messages in order), without that last one.
    QStringList summariesAfter(const QString &name);

    std::unique_ptr<NotificationStandIn> m_desktop;
};

void tst_DesktopNotices::initTestCase()
{
    // Before anything uses the session bus.
    m_desktop = std::make_unique<NotificationStandIn>();
    QVERIFY(m_desktop->ready());
}

void tst_DesktopNotices::cleanup()
{
    DesktopNotice::setBackgroundCheck({});
}

QStringList tst_DesktopNotices::summariesAfter(const QString &name)
{
    // A barrier of its own each time: an earlier one already there must not end the wait.
    static int barriers = 0;
    const QString barrier = name + QString::number(++barriers);
    DesktopNotice::send(barrier, QString());
    const bool arrived = QTest::qWaitFor(
        [this, &barrier] {
            return !m_desktop->notices().isEmpty() &&
                   m_desktop->notices().last().summary == barrier;
        },
        10000);
    QStringList summaries;
    for (qsizetype i = 0; i + 1 < m_desktop->notices().size(); ++i)
        summaries.append(m_desktop->notices()[i].summary);
    if (!arrived)
        summaries.append(QStringLiteral("(the barrier never arrived)"));
    return summaries;
}

void tst_DesktopNotices::noticeReachesTheDesktop()
{
    QVERIFY(DesktopNotice::send("Import finished", "3 contacts imported"));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->notices().size(), 1, 10000);
    const NotificationStandIn::Notice &notice = m_desktop->notices().first();
    QCOMPARE(notice.appName, QString("Dalvor Contact Manager"));
    QCOMPARE(notice.summary, QString("Import finished"));
    QCOMPARE(notice.body, QString("3 contacts imported"));
    // The desktop finds the program's name and icon by its desktop entry.
    QCOMPARE(notice.hints.value("desktop-entry").toString(), QString("org.example.Dalvor"));
}

void tst_DesktopNotices::onlyInTheBackground()
{
    const qsizetype before = m_desktop->notices().size();
    DesktopNotice::setBackgroundCheck([] { return false; });
    QVERIFY(!DesktopNotice::sendIfInBackground("In front", QString()));
    DesktopNotice::setBackgroundCheck([] { return true; });
    QVERIFY(DesktopNotice::sendIfInBackground("Behind", QString()));
    const QStringList summaries = summariesAfter("barrier");
    QCOMPARE(summaries.mid(before), QStringList{"Behind"});
}

void tst_DesktopNotices::birthdaysTodayOnceADay()
{
    const QDate today = QDate::currentDate();
    MainWindowFixture f;
    const auto bday = [](QDate day) {
        return "[vCard]\r\n1=BDAY:" + day.toString("yyyyMMdd").toLatin1() + "\r\n";
    };
    f.writeContact("Ann Lee", "Ann", "Lee", bday(today.addYears(-30)));
    f.writeContact("Bob Smith", "Bob", "Smith", bday(today.addDays(1).addYears(-40)));
    const qsizetype before = m_desktop->notices().size();
    Address_Contact_Manager *main = f.open();
    auto *commands = main->findChild<BirthdayCommands *>();
    QSignalSpy done(commands, &BirthdayCommands::startLookDone);
    commands->showAtStart();
    QVERIFY(done.count() == 1 || done.wait(20000));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->notices().size() > before, 10000);
    const NotificationStandIn::Notice notice = m_desktop->notices().at(before);
    // Today's only: tomorrow's birthday is in the window, not in the notice.
    QCOMPARE(notice.summary, QString("Birthday today: Ann Lee"));
    QCOMPARE(notice.body, QString("Ann Lee turns 30"));
    QCOMPARE(Settings::birthdaysNotifiedOn(), today.toString(Qt::ISODate));

    // Started again the same day: the window opens again, the desktop is not told twice.
    main->close();
    main = f.open();
    commands = main->findChild<BirthdayCommands *>();
    QSignalSpy again(commands, &BirthdayCommands::startLookDone);
    commands->showAtStart();
    QVERIFY(again.count() == 1 || again.wait(20000));
    QCOMPARE(summariesAfter("barrier").mid(before), QStringList{"Birthday today: Ann Lee"});
}

void tst_DesktopNotices::importFinishedInTheBackground()
{
    MainWindowFixture f;
    const QString card = f.folder.path() + "/one.vcf";
    QFile file(card);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carla Diaz\r\nN:Diaz;Carla;;;\r\nEND:VCARD\r\n");
    file.close();
    const ContactStore store; // the window keeps it by reference
    ImportExport window(store, [] { return QString(); });
    const qsizetype before = m_desktop->notices().size();
    DesktopNotice::setBackgroundCheck([] { return true; });
    window.importFiles({card});
    QCOMPARE(f.boxes.count(), 1); // the summary box as ever
    const QStringList summaries = summariesAfter("barrier");
    QCOMPARE(summaries.mid(before), QStringList{"Import finished"});
    QCOMPARE(m_desktop->notices().at(before).body, f.boxes.last().text);
}

QTEST_MAIN(tst_DesktopNotices)
#include "tst_DesktopNotices.moc"
