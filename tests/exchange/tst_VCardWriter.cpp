// What the writer puts out for each kind of value and parameter, how it folds, and that reading
// what it wrote gives back the cards it was given.
#include "VCardText.h"

#include <QRandomGenerator>
#include <QtTest>

// Lets VCardProperty be a QTest column type, used with addColumn and QFETCH in contentLine.
Q_DECLARE_METATYPE(VCardProperty)

namespace {

// A text property with no group and the default isBinary.
VCardProperty prop(const QString &name, const QStringList &components,
                   const QList<VCardParam> &params = {})
{
    VCardProperty p;
    p.name = name;
    p.components = components;
    p.params = params;
    return p;
}

// A binary property has no components. Its value lives in rawValue.
VCardProperty binary(const QString &name, const QString &raw, const QList<VCardParam> &params = {})
{
    VCardProperty p = prop(name, {}, params);
    p.isBinary = true;
    p.rawValue = raw;
    return p;
}

// The content lines between VERSION and END, unfolded.
QByteArray body(const QByteArray &written)
{
    // A fold is CRLF followed by one space, so removing those three bytes rejoins the folded
    // lines.
    QByteArray unfolded = written;
    unfolded.replace("\r\n ", "");
    // start points just past the CRLF that ends the VERSION line, so BEGIN and VERSION are left
    // out.
    const qsizetype start = unfolded.indexOf("\r\n", unfolded.indexOf("VERSION:")) + 2;
    // The slice stops at the last END:VCARD, so it keeps the CRLF of the final property.
    // contentLine adds "\r\n" to its expected text for this reason.
    return unfolded.mid(start, unfolded.lastIndexOf("END:VCARD") - start);
}

// A random card that the writer and the reader must carry through unchanged.
class CardMaker {
public:
    // A seeded QRandomGenerator gives the same sequence on every run, so a failing card can be
    // made again.
    explicit CardMaker(quint32 seed) : m_random(seed) {}

    VCard make()
    {
        static const QStringList names = {"FN",  "N",          "ADR",      "ORG", "NOTE",
                                          "TEL", "EMAIL",      "NICKNAME", "URL", "X-CUSTOM",
                                          "GEO", "CATEGORIES", "PHOTO"};
        VCard card;
        // bounded(8) gives 0 to 7 and the loop runs down to 0, so each card gets 1 to 8
        // properties.
        for (int i = int(m_random.bounded(8)); i >= 0; --i) {
            const QString name = names[m_random.bounded(names.size())];
            VCardProperty p;
            p.name = name;
            // About one property in four gets a group.
            p.group = m_random.bounded(4) == 0 ? QStringLiteral("item1") : QString();
            for (int k = int(m_random.bounded(3)); k > 0; --k)
                p.params.append(param());
            if (name == u"PHOTO") {
                p.isBinary = true;
                // A binary value of up to 199 characters, drawn only from base64 characters.
                p.rawValue = text(QStringLiteral("ABCXYZabcxyz0189+/="), 200);
            } else if (name == u"N" || name == u"ADR" || name == u"ORG" || name == u"NICKNAME" ||
                       name == u"CATEGORIES") {
                // Structured and list properties get 1 to 6 components, each of up to 11
                // characters, and a component may be empty.
                for (int k = int(m_random.bounded(6)); k >= 0; --k)
                    p.components.append(text(kChars, 12));
            } else {
                p.components.append(text(kChars, 90));
            }
            card.properties.append(p);
        }
        return card;
    }

private:
    // Mixes the characters with meaning in vCard syntax (comma, semicolon, colon, backslash,
    // newline, quote, caret, equals) with characters of 2, 3 and 4 UTF-8 octets. The last of these
    // is a surrogate pair, two QChars.
    static inline const QString kChars =
        QStringLiteral("ab Z09,;:\\\n\t\"^=.\u00E9\u00FC\u20AC\u6771\U0001F600");

    // Picks 0 to maxLength-1 characters, so empty text occurs. Because of the surrogate handling a
    // string can be one code unit longer than its count of picks. This relies on each surrogate in
    // the alphabet sitting next to its partner.
    QString text(const QString &alphabet, int maxLength)
    {
        QString s;
        for (int n = int(m_random.bounded(maxLength)); n > 0; --n) {
            const int i = int(m_random.bounded(alphabet.size()));
            // Keep surrogate pairs whole.
            if (alphabet[i].isLowSurrogate())
                s += alphabet.mid(i - 1, 2);
            else if (alphabet[i].isHighSurrogate())
                s += alphabet.mid(i, 2);
            else
                s += alphabet[i];
        }
        return s;
    }

    // Makes 0 to 2 values, so a parameter with no values is also produced.
    VCardParam param()
    {
        static const QStringList names = {"TYPE", "PREF", "LABEL", "X-P"};
        VCardParam p{names[m_random.bounded(names.size())], {}};
        for (int k = int(m_random.bounded(3)); k > 0; --k) {
            QString v = text(kChars, 10);
            if (p.name == u"TYPE")
                v.remove(u','); // a TYPE value with a comma reads back as two
            p.values.append(v);
        }
        return p;
    }

    QRandomGenerator m_random;
};

} // namespace

class tst_VCardWriter : public QObject {
    Q_OBJECT

private slots:
    void contentLine_data();
    void contentLine();
    void wholeCard_data();
    void wholeCard();
    void folding_data();
    void folding();
    void randomCardsRoundTrip();
};

void tst_VCardWriter::contentLine_data()
{
    QTest::addColumn<VCardProperty>("property");
    QTest::addColumn<QByteArray>("expected");

    // Commas are escaped and a backslash is doubled. Both LF and CRLF become '\n'. The semicolon
    // in this single text value is left as it is.
    QTest::newRow("text") << prop("NOTE", {"a,b;c\\d\ne\r\nf"})
                          << QByteArray("NOTE:a\\,b;c\\\\d\\ne\\nf");
    // Components are joined by ';', with ';' and ',' inside them escaped. The empty last component
    // leaves a trailing ';'.
    QTest::newRow("structured") << prop("N", {"Doe", "J;r", "a,b", ""})
                                << QByteArray("N:Doe;J\\;r;a\\,b;");
    // List items are joined by ',', so a comma inside an item is escaped.
    QTest::newRow("list") << prop("CATEGORIES", {"a,b", "c"}) << QByteArray("CATEGORIES:a\\,b,c");
    // In this URL value only the backslash is doubled. The comma and semicolon stay raw.
    QTest::newRow("uri") << prop("URL", {"http://x/a,b;c\\"})
                         << QByteArray("URL:http://x/a,b;c\\\\");
    QTest::newRow("value=uri") << prop("TEL", {"tel:1,2"}, {{"VALUE", {"uri"}}})
                               << QByteArray("TEL;VALUE=uri:tel:1,2");
    // The property and parameter names are upper-cased while the values keep their case. Several
    // values are joined with commas, and the group comes first, followed by a dot.
    QTest::newRow("group and names") << [] {
        VCardProperty p = prop("email", {"a@b.c"}, {{"type", {"work", "pref"}}});
        p.group = QStringLiteral("item1");
        return p;
    }() << QByteArray("item1.EMAIL;TYPE=work,pref:a@b.c");
    // A value containing ':', ';' or ',', or an empty value, is quoted on its own.
    QTest::newRow("quoted parameter") << prop("ADR", {"x"}, {{"LABEL", {"a:b", "c;d", "e,f", ""}}})
                                      << QByteArray("ADR;LABEL=\"a:b\",\"c;d\",\"e,f\",\"\":x");
    // The quote, caret and newline are written as ^', ^^ and ^n, and then no quoting is needed.
    QTest::newRow("RFC 6868") << prop("ADR", {"x"}, {{"LABEL", {"a\"b^c\nd"}}})
                              << QByteArray("ADR;LABEL=a^'b^^c^nd:x");
    // A parameter with no values still gets its '=' with nothing after it.
    QTest::newRow("no values") << prop("NOTE", {"x"}, {{"X-A", {}}}) << QByteArray("NOTE;X-A=:x");
    QTest::newRow("UTF-8") << prop("FN", {"J\u00FCrgen \u6771"})
                           << QByteArray("FN:J\xC3\xBCrgen \xE6\x9D\xB1");
    // ENCODING=BASE64 is written as ENCODING=b, after the other parameters.
    QTest::newRow("base64") << binary("PHOTO", "AAAA",
                                      {{"TYPE", {"JPEG"}}, {"ENCODING", {"BASE64"}}})
                            << QByteArray("PHOTO;TYPE=JPEG;ENCODING=b:AAAA");
    // A binary data: URI is written unchanged, with no ENCODING parameter.
    QTest::newRow("data URI") << binary("PHOTO", "data:image/png;base64,AA")
                              << QByteArray("PHOTO:data:image/png;base64,AA");
    // The leading backslash keeps this text apart from the binary data: URI in the row before.
    QTest::newRow("text like a data URI")
        << prop("PHOTO", {"data:x"}) << QByteArray("PHOTO:\\data:x");
    // Both parameters disappear, because the output is always plain UTF-8 text.
    QTest::newRow("charset dropped")
        << prop("NOTE", {"x"}, {{"CHARSET", {"utf-8"}}, {"ENCODING", {"QUOTED-PRINTABLE"}}})
        << QByteArray("NOTE:x");
}

void tst_VCardWriter::contentLine()
{
    QFETCH(VCardProperty, property);
    QFETCH(QByteArray, expected);
    VCard card;
    card.properties.append(property);
    // write() is called with the card list only, so this checks the writer's default version.
    QCOMPARE(body(VCardWriter::write({card})), expected + "\r\n");
}

void tst_VCardWriter::wholeCard_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");
    // The version travels as an int and is cast back in wholeCard.
    QTest::newRow("4.0") << int(VCardWriter::Version::V4)
                         << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nEND:VCARD\r\n"
                                       "BEGIN:VCARD\r\nVERSION:4.0\r\nEND:VCARD\r\n");
    QTest::newRow("3.0") << int(VCardWriter::Version::V3)
                         << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEND:VCARD\r\n"
                                       "BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n");
}

void tst_VCardWriter::wholeCard()
{
    QFETCH(int, version);
    QFETCH(QByteArray, expected);
    VCard a;
    a.version = QStringLiteral("2.1");
    a.properties.append(prop("FN", {"A"}));
    // The card's own "2.1" is ignored, because every card gets the version that was asked for. The
    // empty VCard still gives BEGIN, VERSION and END.
    QCOMPARE(VCardWriter::write({a, VCard()}, VCardWriter::Version(version)), expected);
}

void tst_VCardWriter::folding_data()
{
    // 200 repeats give 200 to 2000 octets of value, so the NOTE folds over several lines.
    QTest::addColumn<QString>("unit"); // one character, repeated past several lines
    QTest::newRow("1 octet") << QStringLiteral("a");
    QTest::newRow("2 octets") << QStringLiteral("\u00FC");
    QTest::newRow("3 octets") << QStringLiteral("\u6771");
    QTest::newRow("4 octets") << QStringLiteral("\U0001F600");
    QTest::newRow("mixed") << QStringLiteral("a\u00FC\u6771\U0001F600");
}

void tst_VCardWriter::folding()
{
    QFETCH(QString, unit);
    VCard card;
    card.properties.append(prop("NOTE", {unit.repeated(200)}));
    const QByteArray written = VCardWriter::write({card});
    // The output ends with CRLF, so splitting on '\n' leaves one empty last element.
    const QList<QByteArray> lines = written.split('\n');
    QCOMPARE(lines.back(), QByteArray());
    QVERIFY(lines.size() > 5);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, line.constData());
        // A line may hold at most 75 octets, not counting its CR and counting a leading fold
        // space. With the 3-octet unit, "NOTE:" plus 23 characters makes 74 octets. A 24th would
        // make 77, so the fold must come before it.
        QVERIFY2(line.size() - 1 <= 75, line.constData());
        const QByteArray content = line.startsWith(' ') ? line.mid(1) : line;
        // The first octet after a fold must not be a UTF-8 continuation byte (10xxxxxx), so no
        // character is split across lines.
        QVERIFY((static_cast<unsigned char>(content.front()) & 0xC0) != 0x80);
        // Each line's content also has to decode alone without a replacement character.
        QVERIFY(!QString::fromUtf8(content).contains(QChar::ReplacementCharacter));
    }
    const VCardReadResult read = VCardReader::read(written);
    QCOMPARE(read.cards.size(), 1);
    // Whole properties are compared, so the unfolding must give back the value exactly.
    QCOMPARE(read.cards.front().properties, card.properties);
}

void tst_VCardWriter::randomCardsRoundTrip()
{
    // The fixed seed makes the same 400 cards on every run.
    CardMaker maker(20261216);
    QList<VCard> cards;
    for (int i = 0; i < 400; ++i)
        cards.append(maker.make());
    for (const auto version : {VCardWriter::Version::V3, VCardWriter::Version::V4}) {
        const VCardReadResult read = VCardReader::read(VCardWriter::write(cards, version));
        // No line of the writer's output may be reported as damaged for either version.
        QVERIFY(read.damaged.isEmpty());
        QCOMPARE(read.cards.size(), cards.size());
        for (qsizetype i = 0; i < cards.size(); ++i)
            QCOMPARE(describe(read.cards[i]), describe(cards[i]));
    }
}

QTEST_GUILESS_MAIN(tst_VCardWriter)
#include "tst_VCardWriter.moc"
