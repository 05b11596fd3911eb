// Damaged files: whole cards are kept, damaged ones reported with their first line, and nothing
// grows or hangs with the size of what is wrong.
#include "VCardText.h"

#include <QtTest>

class tst_VCardDamage : public QObject {
    Q_OBJECT

private slots:
    void salvage_data();
    void salvage();
    void hugePhoto();
    void hugeLines();
};

void tst_VCardDamage::salvage_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("cardNames"); // FN of each whole card
    QTest::addColumn<QStringList>("damage");    // "line: start of the reason"

    const QByteArray a = card("3.0", "FN:A\r\n");
    const QByteArray b = card("3.0", "FN:B\r\n");
    QTest::newRow("no BEGIN") << QByteArray("FN:A\r\nEMAIL:a@b.c\r\n") << QStringList()
                              << QStringList{"1: no BEGIN:VCARD"};
    QTest::newRow("truncated last card")
        << a + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:B" << QStringList{"A"}
        << QStringList{"5: the file ends before END:VCARD"};
    QTest::newRow("BEGIN inside a card")
        << "BEGIN:VCARD\r\nFN:X\r\n" + a + b << QStringList{"A", "B"}
        << QStringList{"1: no END:VCARD before the next BEGIN:VCARD"};
    QTest::newRow("garbage line")
        << a + "BEGIN:VCARD\r\nFN:X\r\nthis is no property\r\nEND:VCARD\r\n" + b
        << QStringList{"A", "B"} << QStringList{"5: line 7 is not a vCard content line"};
    QTest::newRow("bad name") << a + "BEGIN:VCARD\r\nF N:X\r\nEND:VCARD\r\n"
                              << QStringList{"A"}
                              << QStringList{"5: line 6 is not a vCard content line"};
    QTest::newRow("bad parameter name")
        << a + "BEGIN:VCARD\r\nNOTE;X\"A=b:c\r\nEND:VCARD\r\n"
        << QStringList{"A"} << QStringList{"5: line 6 is not a vCard content line"};
    QTest::newRow("start missing") << "FN:X\r\nEND:VCARD\r\n" + a << QStringList{"A"}
                                   << QStringList{"1: END:VCARD without BEGIN:VCARD"};
    QTest::newRow("lines around cards ignored")
        << "junk\r\nNOTE:before\r\n" + a + "after\r\n" + b + "NOTE:x" << QStringList{"A", "B"}
        << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("QP does not swallow END")
        << card("2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:x=\r\n") + a << QStringList{"", "A"}
        << QStringList();
}

void tst_VCardDamage::salvage()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, cardNames);
    QFETCH(QStringList, damage);
    const VCardReadResult result = VCardReader::read(input);
    QStringList names;
    for (const VCard &c : result.cards)
        names.append(c.first(QStringLiteral("FN")) ? c.first(QStringLiteral("FN"))->value()
                                                   : QString());
    QCOMPARE(names, cardNames);
    QStringList reported;
    for (const VCardDamage &d : result.damaged)
        reported.append(QString::number(d.line) + QStringLiteral(": ") + d.reason);
    QCOMPARE(reported, damage);
}

void tst_VCardDamage::hugePhoto()
{
    // An 8 MB photo in 2.1 style (lines of their own up to a blank line) between two cards.
    QByteArray photo;
    const QByteArray line(76, 'A');
    while (photo.size() < 8'000'000)
        photo += line + "\r\n";
    const QByteArray input =
        card("2.1", "PHOTO;JPEG;BASE64:\r\n" + photo + "\r\nFN:A\r\n") + card("3.0", "FN:B\r\n");
    const VCardReadResult result = VCardReader::read(input);
    QCOMPARE(result.cards.size(), 2);
    const VCardProperty *p = result.cards[0].first(QStringLiteral("PHOTO"));
    QVERIFY(p && p->isBinary);
    QCOMPARE(p->rawValue.size(), photo.size() / 78 * 76);
    QCOMPARE(result.cards[0].first(QStringLiteral("FN"))->value(), u"A");
}

void tst_VCardDamage::hugeLines()
{
    // A line of megabytes without a colon, and a header folded a million times, never closed.
    QByteArray folded = "BEGIN:VCARD\r\nX-A;P=\"";
    for (int i = 0; i < 1'000'000; ++i)
        folded += "\r\n ab";
    const QByteArray input = "BEGIN:VCARD\r\n" + QByteArray(8'000'000, 'x') + "\r\nEND:VCARD\r\n" +
                             card("3.0", "FN:B\r\n") + folded;
    const VCardReadResult result = VCardReader::read(input);
    QCOMPARE(result.cards.size(), 1);
    QCOMPARE(result.damaged.size(), 2);
    QCOMPARE(result.damaged[1].reason, u"the file ends before END:VCARD");
}

QTEST_GUILESS_MAIN(tst_VCardDamage)
#include "tst_VCardDamage.moc"
