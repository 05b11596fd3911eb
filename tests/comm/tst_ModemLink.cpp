/*
 * Tests the serial modem layer in three parts. The first is how ModemCommand::dial filters a
 * stored number into a single dial command. The second is how port numbers map to device paths
 * through the settings file. The third is how SerialModemLink opens, writes, counts received
 * bytes, clears input and closes against a FakeModem. Each test makes its own TempAppFolder, so
 * mapModemPort writes to a fresh settings file that modemPortDevice and open then read.
 */
#include "comm/SerialModemLink.h"
#include "support/FakeModem.h"
#include "support/TempAppFolder.h"

#include <QTest>

class tst_ModemLink : public QObject {
    Q_OBJECT

private slots:
    void dialCommand_data();
    void dialCommand();
    void portsMapToDevicesFromTheSettings();
    void linkTalksToTheModem();
    void portThatCannotBeUsed_data();
    void portThatCannotBeUsed();
};

void tst_ModemLink::dialCommand_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("command");
    // dial wraps the kept characters as "ATDT" + number + ";\r"; the rows below show which
    // characters survive.
    QTest::newRow("digits") << "0123" << QByteArray("ATDT0123;\r");
    // Spaces, brackets, plus, dash, comma, star and hash pass through unchanged.
    QTest::newRow("as it stands") << "+44 (0)20 7946-0000,*#"
                                  << QByteArray("ATDT+44 (0)20 7946-0000,*#;\r");
    // The dial modifier characters W, P, T, ! and @ stay where they stand.
    QTest::newRow("dial modifiers") << "9W0123,,P45T6!@" << QByteArray("ATDT9W0123,,P45T6!@;\r");
    // A carriage return stored in a contact file must not end the command and start another.
    QTest::newRow("control characters")
        << QStringLiteral("0123\rATS0=1\n\t\x7f") << QByteArray("ATDT0123T01;\r");
    // Semicolons and non-modifier letters are dropped, so "0123;Z;ATH" keeps only 0123 and the T
    // of ATH. The one ';' at the end is the one dial adds.
    QTest::newRow("semicolons") << "0123;Z;ATH" << QByteArray("ATDT0123T;\r");
    // 8-bit characters whose low seven bits are ";" or a carriage return, and C1 controls.
    QTest::newRow("8-bit characters")
        << QStringLiteral("01\u00bb23\u008d4\u009b5\u00e96") << QByteArray("ATDT0123456;\r");
    // Of the letters here only W and the lowercase t survive; e, x, the dot and ?&= are dropped.
    QTest::newRow("letters and other signs")
        << QStringLiteral("0800 FLOWERS ext.12?&=") << QByteArray("ATDT0800 W t12;\r");
    // Characters beyond 8 bits are dropped, and a full-width digit is not turned into an ASCII 4.
    QTest::newRow("beyond 8 bits") << QStringLiteral("12\u20ac3\uff14") << QByteArray("ATDT123;\r");
}

void tst_ModemLink::dialCommand()
{
    QFETCH(QString, number);
    QFETCH(QByteArray, command);
    QCOMPARE(ModemCommand::dial(number), command);
}

void tst_ModemLink::portsMapToDevicesFromTheSettings()
{
    TempAppFolder folder;
    // Ports 1 and 12 are written to the test folder's settings. Ports 0 and -1 have no mapping and
    // give an empty path.
    QVERIFY(mapModemPort(folder.settingsFile(), 1, QStringLiteral("/dev/pts/77")));
    QVERIFY(mapModemPort(folder.settingsFile(), 12, QStringLiteral("/dev/ttyUSB3")));
    QCOMPARE(modemPortDevice(1), QStringLiteral("/dev/pts/77"));
    QCOMPARE(modemPortDevice(12), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(modemPortDevice(0), QString());
    QCOMPARE(modemPortDevice(-1), QString());
    // Read at every opening: a changed mapping counts at once.
    QVERIFY(mapModemPort(folder.settingsFile(), 1, QStringLiteral("/dev/pts/78")));
    QCOMPARE(modemPortDevice(1), QStringLiteral("/dev/pts/78"));
}

void tst_ModemLink::linkTalksToTheModem()
{
    TempAppFolder folder;
    FakeModem modem;
    QVERIFY(modem.isValid());
    QVERIFY(mapModemPort(folder.settingsFile(), 3, modem.devicePath()));

    SerialModemLink link;
    QVERIFY(!link.isOpen());
    // Writing before open fails.
    QVERIFY(!link.write("AT\r"));
    QVERIFY(link.open(3, kDialerLine));
    QVERIFY(link.isOpen());
    // Opening with kDialerLine sets the fake device to 9600 baud, no parity, 8 data bits and 1
    // stop bit.
    QCOMPARE(modem.line(), (FakeModem::Line{9600, 'N', 8, 1}));

    QVERIFY(link.write("AT\r"));
    // The fake modem reads on its own schedule, so QTRY waits until it has seen the command.
    QTRY_COMPARE(modem.commands(), QStringList{QStringLiteral("AT")});
    // Echo and answer: "AT" CR, then CR LF "OK" CR LF.
    QTRY_COMPARE(link.countReceived(), 9);
    QVERIFY(link.clearInput());
    QCOMPARE(link.countReceived(), 0);

    // After closing, nothing counts as received.
    QVERIFY(link.close());
    QVERIFY(!link.isOpen());
    QCOMPARE(link.countReceived(), 0);
}

void tst_ModemLink::portThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("no such device") << "missing";
    QTest::newRow("not a serial port") << "file";
    QTest::newRow("in use") << "in use";
}

void tst_ModemLink::portThatCannotBeUsed()
{
    QFETCH(QString, why);
    TempAppFolder folder;
    FakeModem modem;
    // Declared outside the branches so that in the "in use" case it holds the port open until the
    // test ends.
    SerialModemLink holder;
    QString device = modem.devicePath();
    if (why == u"missing") {
        device = folder.path() + QStringLiteral("/no-such-port");
    } else if (why == u"file") {
        device = folder.path() + QStringLiteral("/plain-file");
        // A regular file with content stands where a device is expected.
        TempAppFolder::writeFile(device, "AT\r");
    }
    QVERIFY(mapModemPort(folder.settingsFile(), 1, device));
    if (why == u"in use")
        QVERIFY(holder.open(1, kDialerLine));

    SerialModemLink link;
    QVERIFY(!link.open(1, kDialerLine));
    QVERIFY(!link.isOpen());
    // The failed open must not have written to the file or truncated it.
    if (why == u"file")
        QCOMPARE(TempAppFolder::readFile(device), QByteArray("AT\r"));
}

QTEST_MAIN(tst_ModemLink)
#include "tst_ModemLink.moc"
