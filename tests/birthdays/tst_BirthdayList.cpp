/*
 * Checks birthday handling from both ends: BirthdayList::upcoming picks, dates, orders and labels
 * birthdays in a window of days from a fixed today, daysFromText parses that window, and
 * BirthdayReader finds a contact's BDAY in raw file bytes. fileBirthday runs each byte sample both
 * through birthdayIn and through IndexedContact::read followed by fromLines, and requires the same
 * date from each. The folder tests write contacts into a TempAppFolder and call
 * BirthdayReader::read, checking that oversized files and FIFOs are reported or passed over and
 * that the cache file follows every change to the folder.
 */
#include "birthdays/BirthdayList.h"
#include "birthdays/BirthdayReader.h"
#include "search/ContactIndex.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// fileName carries the display name, which the list both returns and sorts by.
ContactBirthday birthday(const QString &name, const QString &text)
{
    return {.fileName = name, .date = CardDate::parse(text)};
}

QByteArray contactWith(const QByteArray &extra)
{
    // Every sample shares this [Name] and [Surname] start with CRLF line ends; extra adds the
    // section under test.
    return "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n" + extra;
}

} // namespace

// Which birthdays come within the days asked for, on which day and at which age, with a fixed
// today; and which birthday a contact file holds.
class tst_BirthdayList : public QObject {
    Q_OBJECT

private slots:
    void dateRules_data();
    void dateRules();
    void sameDayByNameTodayFirst();
    void days_data();
    void days();
    void fileBirthday_data();
    void fileBirthday();
    void folderWithUnreadableFiles();
    void cacheFollowsEveryChange();
};

void tst_BirthdayList::dateRules_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("bday");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("next"); // invalid: left out
    // daysAway and age matter only when next is valid; rows that are left out give 0 for both.
    QTest::addColumn<int>("daysAway");
    QTest::addColumn<int>("age");

    const QDate dec20(2026, 12, 20);
    // Age is the year of next minus the birth year: 2026 - 1985 = 41.
    QTest::newRow("today") << dec20 << "19851220" << 30 << dec20 << 0 << 41;
    QTest::newRow("tomorrow") << dec20 << "1985-12-21" << 30 << QDate(2026, 12, 21) << 1 << 41;
    // From 20 December 2026 the next 19 December is 2027-12-19, 364 days away: a 30-day window
    // leaves it out, a 366-day one keeps it at age 42.
    QTest::newRow("yesterday: next year, out of reach")
        << dec20 << "19851219" << 30 << QDate() << 0 << 0;
    QTest::newRow("yesterday within a whole year")
        << dec20 << "19851219" << 366 << QDate(2027, 12, 19) << 364 << 42;
    // 11 days to the year end plus 3 gives 14, and the age is reckoned in 2027: 2027 - 2000 = 27.
    QTest::newRow("year end: the age of the next year")
        << dec20 << "20000103" << 30 << QDate(2027, 1, 3) << 14 << 27;
    QTest::newRow("no year: no age") << dec20 << "--1224" << 30 << QDate(2026, 12, 24) << 4 << 0;
    QTest::newRow("no year, 3.0 form") << dec20 << "--12-24" << 30 << QDate(2026, 12, 24) << 4 << 0;
    // 20 December plus 30 days is 19 January, so the window includes its last day; 20 January is
    // 31 days away and falls out.
    QTest::newRow("last day in reach")
        << dec20 << "19900119" << 30 << QDate(2027, 1, 19) << 30 << 37;
    QTest::newRow("a day past it") << dec20 << "19900120" << 30 << QDate() << 0 << 0;
    // A zero window still includes today.
    QTest::newRow("today only") << dec20 << "19851220" << 0 << dec20 << 0 << 41;
    QTest::newRow("tomorrow is past today only") << dec20 << "19851221" << 0 << QDate() << 0 << 0;
    // 29 February falls on 28 February in a common year: 8 days from 20 February 2027, age 2027 -
    // 1996 = 31.
    QTest::newRow("leap day in a common year: 28 February")
        << QDate(2027, 2, 20) << "19960229" << 30 << QDate(2027, 2, 28) << 8 << 31;
    QTest::newRow("leap day in a leap year")
        << QDate(2028, 2, 20) << "19960229" << 30 << QDate(2028, 2, 29) << 9 << 32;
    QTest::newRow("leap day without a year, common year")
        << QDate(2027, 2, 28) << "--0229" << 30 << QDate(2027, 2, 28) << 0 << 0;
    // From 1 March 2027 the next 29 February is in the leap year 2028, 365 days on.
    QTest::newRow("leap day over the year end")
        << QDate(2027, 3, 1) << "19960229" << 366 << QDate(2028, 2, 29) << 365 << 32;
    // Dates that do not exist are left out whatever the window.
    QTest::newRow("invalid: 31 April") << dec20 << "19850431" << 366 << QDate() << 0 << 0;
    QTest::newRow("invalid: 29 February of a common year")
        << QDate(2027, 2, 20) << "19850229" << 30 << QDate() << 0 << 0;
    QTest::newRow("invalid: no date at all") << dec20 << "circa 1800" << 366 << QDate() << 0 << 0;
    QTest::newRow("born after the day") << dec20 << "20301224" << 30 << QDate() << 0 << 0;
    // Age 0 here is a real age on the day of birth; entries without a year also give 0.
    QTest::newRow("born today: no age yet") << dec20 << "20261220" << 30 << dec20 << 0 << 0;
}

void tst_BirthdayList::dateRules()
{
    QFETCH(QDate, today);
    QFETCH(QString, bday);
    QFETCH(int, days);
    QFETCH(QDate, next);
    QFETCH(int, daysAway);
    QFETCH(int, age);

    const QList<UpcomingBirthday> list =
        BirthdayList::upcoming({birthday("Ann Lee", bday)}, today, days);
    if (!next.isValid()) {
        // The message shows the date listed when an entry appears that should not.
        QVERIFY2(list.isEmpty(), qPrintable(list.value(0).next.toString(Qt::ISODate)));
        return;
    }
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].next, next);
    QCOMPARE(list[0].daysAway, daysAway);
    QCOMPARE(list[0].age, age);
    QCOMPARE(list[0].fileName, QString("Ann Lee"));
}

void tst_BirthdayList::sameDayByNameTodayFirst()
{
    const QDate today(2026, 12, 20);
    // Expected order is by days away, then by name: Carla today; Adam before zoe tomorrow despite
    // zoe's lower case; Émile before Eve in 2 days, since É sorts as E and m comes before v.
    const QList<UpcomingBirthday> list =
        BirthdayList::upcoming({birthday("zoe Quinn", "--1221"), birthday("Bob Smith", "20000103"),
                                birthday("Adam Ant", "--1221"), birthday("Carla Diaz", "19701220"),
                                birthday("Eve Fox", "--1222"), birthday("Émile Zola", "--1222")},
                               today, 30);
    QStringList names;
    QStringList when;
    for (const UpcomingBirthday &b : list) {
        names.append(b.fileName);
        when.append(b.daysText() + u'/' + b.ageText());
    }
    // Letter case and accents as the main list takes them.
    QCOMPARE(names, (QStringList{"Carla Diaz", "Adam Ant", "zoe Quinn", "Émile Zola", "Eve Fox",
                                 "Bob Smith"}));
    // Entries without a year have an empty ageText, so only the dated ones read "turns N".
    QCOMPARE(when, (QStringList{"today/turns 56", "tomorrow/", "tomorrow/", "in 2 days/",
                                "in 2 days/", "in 14 days/turns 27"}));
}

void tst_BirthdayList::days_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days"); // -1: refused
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("30") << "30" << 30;
    QTest::newRow("366") << "366" << 366;
    // Leading zeros are accepted; the accepted range is 0 to 366.
    QTest::newRow("007") << "007" << 7;
    QTest::newRow("367") << "367" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("plus") << "+5" << -1;
    QTest::newRow("word") << "ten" << -1;
    // Any character other than a digit refuses the text, a leading blank or sign included.
    QTest::newRow("blank") << " 5" << -1;
    QTest::newRow("empty") << "" << -1;
    // Too large for an int, so it must be refused rather than wrap round.
    QTest::newRow("huge") << "99999999999" << -1;
}

void tst_BirthdayList::days()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QCOMPARE(BirthdayList::daysFromText(text).value_or(-1), days);
}

void tst_BirthdayList::fileBirthday_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("date"); // CardDate text; empty: none

    // A 40000-character photo value puts the BDAY line far from the start of the file.
    const QByteArray photo = "1=PHOTO:data:image/jpeg;base64," + QByteArray(40000, 'A') + "\r\n";
    QTest::newRow("4.0 date") << contactWith("[vCard]\r\n1=BDAY:19850315\r\n") << "19850315";
    QTest::newRow("without year") << contactWith("[vCard]\r\n1=BDAY:--0315\r\n") << "--0315";
    // A VALUE=date parameter and the dashed date form still give the compact text 19850315.
    QTest::newRow("after a photo")
        << contactWith("[vCard]\r\n" + photo + "2=BDAY;VALUE=date:1985-03-15\r\n") << "19850315";
    // Property names match without regard to case, and a group prefix such as item1. is dropped.
    QTest::newRow("with a group, lower case")
        << contactWith("[vCard]\r\n1=item1.bday:19850315\r\n") << "19850315";
    // The omit-year parameter names the same year as the date, so the year is dropped and only
    // --0315 stays.
    QTest::newRow("Apple's omitted year")
        << contactWith("[vCard]\r\n1=BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-15\r\n") << "--0315";
    // Only the first BDAY counts.
    QTest::newRow("the first of two")
        << contactWith("[vCard]\r\n1=BDAY:19850315\r\n2=BDAY:19990101\r\n") << "19850315";
    QTest::newRow("line feeds alone")
        << QByteArray("[Name]\nName=Ann\n[vCard]\n1=BDAY:19850315\n") << "19850315";
    // A little-endian byte order mark, then the text's 46 UTF-16 code units of two bytes each; the
    // non-ASCII name makes the encoding matter.
    QTest::newRow("UTF-16")
        << QByteArray("\xFF\xFE", 2) +
               QByteArray(
                   reinterpret_cast<const char *>(
                       QStringLiteral("[Name]\r\nName=Ωmega\r\n[vCard]\r\n1=BDAY:19850315\r\n")
                           .utf16()),
                   2 * 46)
        << "19850315";
    QTest::newRow("no birthday") << contactWith("[vCard]\r\n1=TITLE:Chef\r\n") << "";
    // BDAY appearing inside a value is not a property.
    QTest::newRow("BDAY only in a photo's data")
        << contactWith("[vCard]\r\n1=PHOTO:data:image/jpeg;base64," + QByteArray(3000, 'A') +
                       "BDAY" + QByteArray(3000, 'A') + "\r\n")
        << "";
    // Only the [vCard] section is searched.
    QTest::newRow("in another section") << contactWith("[Notes]\r\n1=BDAY:19850315\r\n") << "";
    // A VALUE=text birthday holding no parsable date gives none.
    QTest::newRow("a text, no date")
        << contactWith("[vCard]\r\n1=BDAY;VALUE=text:circa 1800\r\n") << "";
    // X-BDAY is a different property, not a BDAY with a prefix.
    QTest::newRow("BDAY-like name") << contactWith("[vCard]\r\n1=X-BDAY:19850315\r\n") << "";
    // Both lines use key 1; the first, NOTE, is the one read, so the BDAY under the same key is
    // not.
    QTest::newRow("a long line keeps its key: the first key counts")
        << contactWith("[vCard]\r\n1=NOTE:" + QByteArray(1000, 'x') + "\r\n1=BDAY:19850315\r\n")
        << "";
}

void tst_BirthdayList::fileBirthday()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, date);
    QString uid;
    // uid is filled in by the reader but not checked here.
    const CardDate found = BirthdayReader::birthdayIn(bytes, &uid);
    QCOMPARE(found.text(), date);

    // The list's index, which the window lists from, finds the same.
    TempAppFolder folder;
    // The same bytes written as a contact file go through the index path.
    folder.writeContact("Ann Lee", bytes);
    const IndexedContact read =
        IndexedContact::read(ContactStore(folder.dataFolder()), QStringLiteral("Ann Lee"));
    const QList<ContactBirthday> fromIndex =
        BirthdayReader::fromLines({{QStringLiteral("Ann Lee"), read.birthdayLine}});
    // An empty fromIndex stands for no birthday and compares as an empty text, matching the rows
    // whose date is empty.
    QCOMPARE(fromIndex.isEmpty() ? QString() : fromIndex.first().date.text(), date);
}

void tst_BirthdayList::folderWithUnreadableFiles()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", contactWith("[vCard]\r\n1=BDAY:19850315\r\n2=UID:urn:x:1\r\n"));
    folder.writeContact("Bob Smith", contactWith("[vCard]\r\n1=TITLE:Chef\r\n"));
    // Larger than a contact file may be: named, never read.
    folder.writeContact("Big One", contactWith("[vCard]\r\n1=BDAY:19850315\r\n2=NOTE:" +
                                               QByteArray(5 * 1024 * 1024, 'x') + "\r\n"));
    // A FIFO is never waited on.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.contactPath("Pipe")).constData(), 0600), 0);

    // Bob has no birthday and is absent, Big One is named only in unreadable, and the FIFO shows
    // up in neither list.
    const BirthdayReader::Result read = BirthdayReader::read(folder.dataFolder());
    QCOMPARE(read.birthdays.size(), 1);
    QCOMPARE(read.birthdays[0].fileName, QString("Ann Lee"));
    // The UID on Ann's card is carried along with her date.
    QCOMPARE(read.birthdays[0].uid, QString("urn:x:1"));
    QCOMPARE(read.birthdays[0].date.text(), QString("19850315"));
    QCOMPARE(read.unreadable.size(), 1);
    QVERIFY2(read.unreadable[0].startsWith("Big One: "), qPrintable(read.unreadable[0]));
}

void tst_BirthdayList::cacheFollowsEveryChange()
{
    TempAppFolder folder;
    // The cache is passed to every read, so each dates() call may use what the call before it
    // stored.
    const QString cache = folder.path() + "/Birthdays-cache";
    const auto dates = [&] {
        QStringList found;
        for (const ContactBirthday &b : BirthdayReader::read(folder.dataFolder(), cache).birthdays)
            found.append(b.fileName + u'=' + b.date.text());
        found.sort();
        return found;
    };
    folder.writeContact("Ann Lee", contactWith("[vCard]\r\n1=BDAY:19850315\r\n"));
    folder.writeContact("Bob Smith", contactWith("[vCard]\r\n1=BDAY:19900101\r\n"));
    folder.writeContact("Cy Dee", contactWith("[vCard]\r\n1=TITLE:Chef\r\n"));
    QCOMPARE(dates(), (QStringList{"Ann Lee=19850315", "Bob Smith=19900101"}));
    QVERIFY(QFile::exists(cache));
    // The cache must not be readable by group or others.
    QCOMPARE(QFileInfo(cache).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    // A second read, now able to use the cache, must give the same result.
    QCOMPARE(dates(), (QStringList{"Ann Lee=19850315", "Bob Smith=19900101"}));

    // Rewritten in place with the same size and its old modification time put back: the change
    // time still tells.
    const QString ann = folder.contactPath("Ann Lee");
    const QByteArray annPath = QFile::encodeName(ann);
    struct stat before {};
    QCOMPARE(::stat(annPath.constData(), &before), 0);
    {
        QFile file(ann);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Replacing one digit keeps the size, so size alone cannot reveal the change.
        const QByteArray bytes = file.readAll().replace("19850315", "19850316");
        file.seek(0);
        file.write(bytes);
    }
    // utimensat takes the access time, then the modification time; both go back to their values
    // before the write.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, annPath.constData(), times, 0), 0);
    struct stat after {};
    QCOMPARE(::stat(annPath.constData(), &after), 0);
    // Same inode, size and modification time: only the change time, which utimensat also updates
    // and cannot set back, is left for the reader to notice.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // A contact written anew, one given a birthday, one removed.
    folder.writeContact("Cy Dee", contactWith("[vCard]\r\n1=BDAY:--0704\r\n"));
    QVERIFY(QFile::remove(folder.contactPath("Bob Smith")));
    QCOMPARE(dates(), (QStringList{"Ann Lee=19850316", "Cy Dee=--0704"}));

    // A damaged cache, or one of another folder, is not used, and is made anew.
    TempAppFolder::writeFile(cache, QByteArray("\0\0\0\x12garbage", 11));
    // Eleven bytes that form no valid cache still yield the right dates.
    QCOMPARE(dates(), (QStringList{"Ann Lee=19850316", "Cy Dee=--0704"}));
    TempAppFolder other;
    other.writeContact("Ann Lee", contactWith("[vCard]\r\n1=BDAY:20010101\r\n"));
    // The same cache file passed with another folder gives that folder's data, and the first
    // folder's reads are right again after it.
    QCOMPARE(BirthdayReader::read(other.dataFolder(), cache).birthdays.value(0).date.text(),
             QString("20010101"));
    QCOMPARE(dates(), (QStringList{"Ann Lee=19850316", "Cy Dee=--0704"}));
}

QTEST_GUILESS_MAIN(tst_BirthdayList)
#include "tst_BirthdayList.moc"
