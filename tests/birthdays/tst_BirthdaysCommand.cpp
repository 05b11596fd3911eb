/*
 * Runs the built program as a separate process, with the display variables removed, and checks
 * what its birthday list, its calendar export and its refusals print and write. Contacts are
 * written into a TempAppFolder as small files whose [vCard] section holds a BDAY line, and the
 * program is then started on that folder with --data-dir. The exported calendar is read back by
 * python3-vobject in a child process, so the result does not rest on the program's own reader;
 * that test skips when python3 or vobject is missing. One test calls BirthdayCalendar::text
 * directly to check folding, escaping and line ends without starting a process.
 */
#include "birthdays/BirthdayCalendar.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// Outcome of one run. A timeout returns the default, with code -1 and empty texts, so no expected
// code of 0, 1 or 2 can match it by accident.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The built program, as a user starts it: no display, no platform named.
Run runProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, anything in the program that needs a
    // window system fails here, so the list and the export are proven to work without one.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DALVOR_PROGRAM), arguments);
    // Waits two minutes at most; after that the default Run with code -1 is returned.
    if (!process.waitForFinished(120000))
        return {};
    // A crash gives -1 rather than the exit code Qt reports for it, so only a normal exit can
    // match an expected code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray contactWith(const QString &given, const QByteArray &bday)
{
    // Builds a contact file with CRLF line ends: a [Name] section with Name, then a [vCard]
    // section whose first line is the BDAY. For example, ("Ann", "19850315") gives Name=Ann and
    // 1=BDAY:19850315.
    return "[Name]\r\nName=" + given.toUtf8() + "\r\n[vCard]\r\n1=BDAY:" + bday + "\r\n";
}

QByteArray basic(QDate date)
{
    // Basic date form with no separators: 15 March 1985 becomes 19850315.
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// What an independent reader (python3-vobject) makes of a calendar: per event, in file order,
// "summary|start|the first two days it is kept on from 2027|description".
QStringList readBackWithVobject(const QString &path)
{
    // The loop stops after two days, because a yearly rule without an end would otherwise run on
    // without limit.
    const QString script = QStringLiteral(R"(
import sys, datetime, vobject
cal = vobject.readOne(open(sys.argv[1], encoding='utf-8').read())
for ev in cal.vevent_list:
    rules = ev.getrruleset(addRDate=True)
    after = datetime.datetime(2027, 1, 1)
    days = []
    for when in rules:
        if when >= after:
            days.append(when.date().isoformat())
        if len(days) == 2:
            break
    desc = ev.description.value if hasattr(ev, 'description') else ''
    print('%s|%s|%s|%s' % (ev.summary.value, ev.dtstart.value.isoformat(), ','.join(days), desc))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // Any failure returns a one-element list that cannot equal the expected events, so the
    // comparison fails, and python's error goes to the warning log.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return {QStringLiteral("python3 failed")};
    }
    // SkipEmptyParts drops the empty piece after the last newline.
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// True only when /usr/bin/python3 exists and can import vobject within a minute, so the calendar
// test skips instead of failing where the reader is missing.
bool vobjectAvailable()
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return false;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import vobject")});
    return python.waitForFinished(60000) && python.exitCode() == 0;
}

} // namespace

// The command line's birthdays, run as the built program: the list, the calendar export, and
// the lines refused.
class tst_BirthdaysCommand : public QObject {
    Q_OBJECT

private slots:
    void listsTheComingDaysWithoutADisplay();
    void badDaysAreRefused_data();
    void badDaysAreRefused();
    void calendarReadsBackInAnIndependentParser();
    void calendarLinesAreFoldedAndEscaped();
    void calendarGoesOnlyToARegularFileOrANewName();
};

void tst_BirthdaysCommand::listsTheComingDaysWithoutADisplay()
{
    TempAppFolder folder;
    const QDate today = QDate::currentDate();
    // Born on this day forty years ago: listed first, with age 40 and "today".
    folder.writeContact("Ann Lee", contactWith("Ann", basic(today.addYears(-40))));
    // A year-less --MMdd birthday, so the age column shows "-".
    folder.writeContact("Bob Smith",
                        contactWith("Bob", "--" + today.addDays(1).toString("MMdd").toLatin1()));
    // Carla at 30 days away is listed by default, and Dan at 31 is not, so the default list covers
    // today and the next 30 days.
    folder.writeContact("Carla Diaz", contactWith("Carla", basic(today.addDays(30).addYears(-20))));
    folder.writeContact("Dan Brown", contactWith("Dan", basic(today.addDays(31).addYears(-20))));
    // April has no 31st, so this contact is left out, and nothing is written on standard error,
    // because all.err must stay empty.
    folder.writeContact("Eve Fox", contactWith("Eve", "19850431"));
    // No [vCard] section at all, so this contact is also left out.
    folder.writeContact("Fay Gold", "[Name]\r\nName=Fay\r\n");

    const Run all = runProgram({"--data-dir", folder.path(), "--birthdays"});
    const Run todayOnly = runProgram({"--data-dir", folder.path(), "--birthdays", "0"});
    // Both runs and the expected strings use today; if midnight passed in between, the
    // expectations no longer hold, so the test skips instead.
    if (QDate::currentDate() != today)
        QSKIP("The day changed while the program ran");
    QCOMPARE(all.code, 0);
    QCOMPARE(all.err, QString());
    const QDate in30 = today.addDays(30);
    // Carla's age is the year of the listed day less the birth year written above, so it stays
    // right even when the 30 days cross into a new year.
    QCOMPARE(all.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{today.toString(Qt::ISODate) + "\tAnn Lee\t40\ttoday",
                          today.addDays(1).toString(Qt::ISODate) + "\tBob Smith\t-\ttomorrow",
                          in30.toString(Qt::ISODate) + "\tCarla Diaz\t" +
                              QString::number(in30.year() - in30.addYears(-20).year()) +
                              "\tin 30 days"}));
    // With DAYS set to 0, only today's birthday remains, and the output ends with a newline.
    QCOMPARE(todayOnly.code, 0);
    QCOMPARE(todayOnly.out, today.toString(Qt::ISODate) + "\tAnn Lee\t40\ttoday\n");

    // With Ann's file gone, nobody has a birthday today; the program still exits with 0 and prints
    // a sentence instead of an empty list.
    QDir(folder.dataFolder()).remove("Ann Lee");
    const Run empty = runProgram({"--data-dir", folder.path(), "--birthdays", "0"});
    QCOMPARE(empty.code, 0);
    QCOMPARE(empty.out, QString("No birthdays today.\n"));
}

void tst_BirthdaysCommand::badDaysAreRefused_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("why");
    // Each row gives the words placed after --data-dir and the message that standard error must
    // start with.
    QTest::newRow("a word") << QStringList{"--birthdays", "ten"}
                            << "DAYS must be a whole number from 0 to 366, not 'ten'.";
    QTest::newRow("too many days") << QStringList{"--birthdays", "367"}
                                   << "DAYS must be a whole number from 0 to 366, not '367'.";
    QTest::newRow("a fraction") << QStringList{"--birthdays", "1.5"}
                                << "DAYS must be a whole number from 0 to 366, not '1.5'.";
    QTest::newRow("two numbers") << QStringList{"--birthdays", "3", "4"}
                                 << "--birthdays takes one number of days, not 2 words.";
    // "-1" is parsed as an option, so the message names the option '1' rather than the allowed
    // range.
    QTest::newRow("a negative number") << QStringList{"--birthdays", "-1"} << "Unknown option '1'.";
    QTest::newRow("with an import") << QStringList{"--birthdays", "--import", "x.vcf"}
                                    << "--import and --birthdays cannot be given together.";
}

void tst_BirthdaysCommand::badDaysAreRefused()
{
    QFETCH(QStringList, words);
    QFETCH(QString, why);
    TempAppFolder folder;
    const Run run = runProgram(QStringList{"--data-dir", folder.path()} + words);
    // A refusal exits with code 2 and prints nothing on standard output. The message carries the
    // "dalvor: " prefix and ends its own line, and startsWith allows more text after it.
    QCOMPARE(run.code, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith("dalvor: " + why + "\n"), qPrintable(run.err));
}

void tst_BirthdaysCommand::calendarReadsBackInAnIndependentParser()
{
    if (!vobjectAvailable())
        QSKIP("/usr/bin/python3 with vobject is not installed");
    TempAppFolder folder;
    folder.writeContact("Ann Lee", contactWith("Ann", "19850315"));
    // A 29 February birthday in extended form, with dashes.
    folder.writeContact("Leap Day", contactWith("Leap", "1996-02-29"));
    // Year-less, so the expected DTSTART year is 1604, with a description saying so.
    folder.writeContact("No Year", contactWith("No", "--0704"));
    // A comma, a semicolon and a backslash in the file name must come back unchanged in the
    // summary after the program escapes them and vobject unescapes them.
    folder.writeContact("Smith, Jr; \\x", contactWith("Odd", "20000101"));
    // No birthday, so it is not counted: four of the five contacts are exported.
    folder.writeContact("Nobody", "[Name]\r\nName=Nobody\r\n");
    const QString ics = folder.path() + "/birthdays.ics";
    const Run run = runProgram({"--data-dir", folder.path(), "--export", ics});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, QString("Birthdays exported: 4\n"));

    QStringList events = readBackWithVobject(ics);
    // Sorted, so the check compares the events and not their order in the file.
    events.sort();
    QCOMPARE(events,
             (QStringList{
                 "Birthday: Ann Lee|1985-03-15|2027-03-15,2028-03-15|",
                 // Kept on 28 February in a common year, on the 29th in a leap year.
                 "Birthday: Leap Day|1996-02-29|2027-02-28,2028-02-29|",
                 "Birthday: No Year|1604-07-04|2027-07-04,2028-07-04|Year of birth not known: "
                 "the year 1604 only stands in for it.",
                 "Birthday: Smith, Jr; \\x|2000-01-01|2027-01-01,2028-01-01|",
             }));

    // The same file with the format named, and the same UIDs at every export.
    const QString other = folder.path() + "/birthdays.txt";
    // A .txt name with --format ics must still produce a calendar, and its UIDs must equal the
    // first file's, so UIDs stay the same from one export to the next.
    QCOMPARE(runProgram({"--data-dir", folder.path(), "--export", other, "--format", "ics"}).code,
             0);
    // Collects the UID lines in file order; trimmed drops the CR left after splitting on LF.
    const auto uids = [](const QString &path) {
        QStringList found;
        for (const QByteArray &line : TempAppFolder::readFile(path).split('\n'))
            if (line.startsWith("UID:"))
                found.append(QString::fromLatin1(line.trimmed()));
        return found;
    };
    const QStringList first = uids(ics);
    QCOMPARE(uids(other), first);
    // Four distinct UIDs: one per exported event, none shared.
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 4);
}

void tst_BirthdaysCommand::calendarLinesAreFoldedAndEscaped()
{
    // Each é is two bytes in UTF-8, so the name alone is 80 bytes and the SUMMARY line must be
    // folded, with a fold that could fall inside a character.
    const QString longName = QString(40, QChar(0x00E9)) + QStringLiteral(" Lee, Ann;x");
    // The fixed time must appear as DTSTAMP in UTC basic form.
    const QByteArray text = BirthdayCalendar::text(
        {{.fileName = longName, .date = CardDate::parse(u"19850315"), .uid = "urn:x:1"}},
        QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC));
    QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
    // Every LF belongs to a CRLF, and no line is empty.
    QVERIFY(!text.contains("\n\n"));
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QByteArray unfolded = text;
    // A folded line continues after CRLF and one space, so removing that pair restores the logical
    // lines.
    unfolded.replace("\r\n ", "");
    for (const QByteArray &line : text.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        // Never inside a UTF-8 sequence: each physical line is valid UTF-8 by itself.
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);
    }
    QVERIFY(text.contains("DTSTAMP:20261217T100000Z\r\n"));
    // After unfolding, the comma and the semicolon from the name appear backslash-escaped.
    QVERIFY(unfolded.contains("SUMMARY:Birthday: " + QString(40, QChar(0x00E9)).toUtf8() +
                              " Lee\\, Ann\\;x\r\n"));
    QVERIFY(unfolded.contains("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    // A one-day all-day event: DTEND is the day after DTSTART, followed by a yearly rule.
    QVERIFY(unfolded.contains("DTSTART;VALUE=DATE:19850315\r\nDTEND;VALUE=DATE:19850316\r\n"
                              "RRULE:FREQ=YEARLY\r\n"));
}

void tst_BirthdaysCommand::calendarGoesOnlyToARegularFileOrANewName()
{
    TempAppFolder folder;
    folder.writeContact("Ann Lee", contactWith("Ann", "19850315"));
    const QString target = folder.path() + "/kept.txt";
    TempAppFolder::writeFile(target, "kept");
    const QString link = folder.path() + "/link.ics";
    // The export target is a symbolic link to an existing file. The program must refuse it with
    // code 1 and give the reason on standard output, and both the target's contents and the link
    // itself must stay as they were.
    QVERIFY(QFile::link(target, link));
    const Run run = runProgram({"--data-dir", folder.path(), "--export", link});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.out.contains("a symbolic link, not a regular file"), qPrintable(run.out));
    QCOMPARE(TempAppFolder::readFile(target), QByteArray("kept"));
    QVERIFY(QFileInfo(link).isSymLink());
}

// A main without a GUI application object, matching a program that runs with no display.
QTEST_GUILESS_MAIN(tst_BirthdaysCommand)
#include "tst_BirthdaysCommand.moc"
