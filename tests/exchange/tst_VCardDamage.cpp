// Damaged files: whole cards are kept, damaged ones reported with their first line, lines that are
// no content lines left out of their card and named, and nothing grows or hangs with the size of
// what is wrong.
#include "VCardText.h"

#include <QBuffer>
#include <QtTest>

namespace {

// A device that gives its bytes a few at a time, so every line end, fold and byte order mark
// falls across the pieces a file is read in.
class TricklingDevice : public QBuffer {
public:
    TricklingDevice(const QByteArray &bytes, bool trickle) : m_trickle(trickle)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        return QBuffer::readData(data,
                                 m_trickle ? std::min<qint64>(maxSize, 1 + pos() % 3) : maxSize);
    }

private:
    bool m_trickle;
};

// What a stream of the bytes gives, in the form read() gives it.
VCardReadResult readStreamed(const QByteArray &bytes, bool trickle = true)
{
    TricklingDevice device(bytes, trickle);
    VCardReader::Stream stream(&device);
    VCardReadResult result;
    VCardReader::Item item;
    while (stream.next(item)) {
        if (item.damaged) {
            result.damaged.append(item.damage);
        } else {
            result.cards.append(item.card);
            result.skipped.append(item.skipped);
        }
    }
    return result;
}

} // namespace

class tst_VCardDamage : public QObject {
    Q_OBJECT

private slots:
    void salvage_data();
    void salvage();
    void hugePhoto();
    void hugeLines();
    void tooLargeCardIsPassedOver();
    void streamedInPiecesReadsTheSame();
};

void tst_VCardDamage::salvage_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("cardNames"); // FN of each whole card
    QTest::addColumn<QStringList>("damage");    // "line: start of the reason"
    QTest::addColumn<QStringList>("skipped");   // "line: text" of each line left out

    const QByteArray a = card("3.0", "FN:A\r\n");
    const QByteArray b = card("3.0", "FN:B\r\n");
    QTest::newRow("no BEGIN") << QByteArray("FN:A\r\nEMAIL:a@b.c\r\n") << QStringList()
                              << QStringList{"1: no BEGIN:VCARD"} << QStringList();
    QTest::newRow("truncated last card")
        << a + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:B" << QStringList{"A"}
        << QStringList{"5: the file ends before END:VCARD"} << QStringList();
    QTest::newRow("BEGIN inside a card")
        << "BEGIN:VCARD\r\nFN:X\r\n" + a + b << QStringList{"A", "B"}
        << QStringList{"1: no END:VCARD before the next BEGIN:VCARD"} << QStringList();
    QTest::newRow("garbage line")
        << a + "BEGIN:VCARD\r\nFN:X\r\nthis is no property\r\nEND:VCARD\r\n" + b
        << QStringList{"A", "X", "B"} << QStringList() << QStringList{"7: this is no property"};
    QTest::newRow("a phone's comment between properties")
        << card("3.0", "FN:Ann\r\n# exported by phone\r\nTEL:1\r\n") << QStringList{"Ann"}
        << QStringList() << QStringList{"4: # exported by phone"};
    QTest::newRow("QP continuation belongs to its value")
        << card("2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:a=\r\nb: c=\r\n\r\n#x\r\nFN:N\r\n")
        << QStringList{"N"} << QStringList() << QStringList{"6: #x"};
    QTest::newRow("bad name") << a + "BEGIN:VCARD\r\nF N:X\r\nEND:VCARD\r\n"
                              << QStringList{"A", ""} << QStringList() << QStringList{"6: F N:X"};
    QTest::newRow("bad parameter name")
        << a + "BEGIN:VCARD\r\nNOTE;X\"A=b:c\r\nEND:VCARD\r\n"
        << QStringList{"A", ""} << QStringList() << QStringList{"6: NOTE;X\"A=b:c"};
    QTest::newRow("start missing")
        << "FN:X\r\nEND:VCARD\r\n" + a << QStringList{"A"}
        << QStringList{"1: END:VCARD without BEGIN:VCARD"} << QStringList();
    QTest::newRow("lines around cards ignored")
        << "junk\r\nNOTE:before\r\n" + a + "after\r\n" + b + "NOTE:x" << QStringList{"A", "B"}
        << QStringList() << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList() << QStringList();
    QTest::newRow("QP does not swallow END")
        << card("2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:x=\r\n") + a << QStringList{"", "A"}
        << QStringList() << QStringList();
}

void tst_VCardDamage::salvage()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, cardNames);
    QFETCH(QStringList, damage);
    QFETCH(QStringList, skipped);
    for (const VCardReadResult &result : {VCardReader::read(input), readStreamed(input)}) {
        QStringList names;
        for (const VCard &c : result.cards)
            names.append(c.first(QStringLiteral("FN")) ? c.first(QStringLiteral("FN"))->value()
                                                       : QString());
        QCOMPARE(names, cardNames);
        QStringList reported;
        for (const VCardDamage &d : result.damaged)
            reported.append(QString::number(d.line) + QStringLiteral(": ") + d.reason);
        QCOMPARE(reported, damage);
        QStringList left;
        for (const VCardSkippedLine &l : result.skipped)
            left.append(QString::number(l.line) + QStringLiteral(": ") + l.text);
        QCOMPARE(left, skipped);
    }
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
    // The long line is left out of its card and named by its start only.
    QCOMPARE(result.cards.size(), 2);
    QCOMPARE(result.cards[0].properties.size(), 0);
    QCOMPARE(result.skipped.size(), 1);
    QCOMPARE(result.skipped[0].line, 2);
    QCOMPARE(result.skipped[0].text, QString(60, u'x') + "...");
    QCOMPARE(result.damaged.size(), 1);
    QCOMPARE(result.damaged[0].reason, u"the file ends before END:VCARD");
}

void tst_VCardDamage::tooLargeCardIsPassedOver()
{
    // More text than any contact file could hold: passed over, the cards around it kept.
    const QByteArray big(VCardReader::kMaxCardBytes, 'x');
    const QByteArray input = card("3.0", "FN:A\r\n") +
                             card("3.0", "FN:Big\r\nNOTE:" + big + "\r\n") +
                             card("3.0", "FN:Folded\r\nNOTE:" + big.first(big.size() / 2) +
                                             "\r\n " + big.first(big.size() / 2) + "\r\n") +
                             card("3.0", "FN:B\r\n");
    for (const VCardReadResult &result : {VCardReader::read(input), readStreamed(input, false)}) {
        QCOMPARE(result.cards.size(), 2);
        QCOMPARE(result.cards[1].first(QStringLiteral("FN"))->value(), u"B");
        QCOMPARE(result.damaged.size(), 2);
        QCOMPARE(result.damaged[0].line, 5);
        QCOMPARE(result.damaged[1].line, 10);
        QCOMPARE(result.damaged[1].reason,
                 u"the card is larger than 16.00 MiB, more than a contact file may hold");
    }
}

void tst_VCardDamage::streamedInPiecesReadsTheSame()
{
    // Every line end, fold, quoted-printable break and byte order mark falls across pieces.
    const QByteArray text =
        card("2.1", "N;CHARSET=utf-8;ENCODING=QUOTED-PRINTABLE:L=C3=\r\n=A9e;Ann\r\n"
                    "PHOTO;JPEG;BASE64:\r\nAAAA\r\nBB==\r\n\r\nNOTE:x\r\r\n y\r\n") +
        card("4.0", "FN:J\xC3\xBCrgen\rNOTE:a\n b\n");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    for (const QByteArray &input :
         {text, "\xEF\xBB\xBF" + text, QByteArray(utf16(QString::fromUtf8(text)))}) {
        const VCardReadResult whole = VCardReader::read(input);
        const VCardReadResult streamed = readStreamed(input);
        QCOMPARE(whole.cards.size(), 2);
        QCOMPARE(streamed.cards.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(describe(streamed.cards[i]), describe(whole.cards[i]));
        QCOMPARE(describe(whole.cards[0]),
                 (QStringList{"N|L\u00E9e|Ann", "PHOTO;TYPE=JPEG#AAAABB==", "NOTE|x y"}));
    }
}

QTEST_GUILESS_MAIN(tst_VCardDamage)
#include "tst_VCardDamage.moc"
