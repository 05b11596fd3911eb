// Files written by real programs: what matters in each reads right, and writing what was read and
// reading it again keeps every property.
#include "VCardText.h"

#include <QFile>
#include <QtTest>

namespace {

// Joins the sample name to the folder given by the VCARD_SAMPLES macro. A missing sample is
// reported through qFatal, which stops the whole test run instead of failing one row. The reader
// gets every byte of the file at once.
VCardReadResult readSample(const char *name)
{
    QFile file(QStringLiteral(VCARD_SAMPLES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open sample %s", name);
    return VCardReader::read(file.readAll());
}

} // namespace

// decodes checks one chosen property in each sample file. roundTrip writes every card that was
// read as 3.0 and as 4.0, then reads the output again.
class tst_VCardSamples : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void roundTrip_data();
    void roundTrip();
};

void tst_VCardSamples::decodes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("property"); // the first one of that name, as describe() puts it
    QTest::addColumn<QString>("expected");

    // Every row names its sample by file name, so one sample backs several rows.
    const auto row = [](const char *tag, const char *file, const QString &prop, const QString &e) {
        QTest::newRow(tag) << QByteArray(file) << prop << e;
    };
    const char *qp = "fkvcards-v2_1-outlook-qp.vcf";
    // In these rows the expected text is the property name with its parameters, then each
    // component after a '|'. Here the quoted-printable UTF-8 bytes of the second component decode
    // to 'ü'.
    row("QP UTF-8 ORG", qp, "ORG", "ORG|Firma|F\u00FChrungsetage");
    row("QP soft break at a blank", qp, "LABEL",
        "LABEL;TYPE=WORK|1\nFirmenstra\u00DFe\nOrt Firma, Bundesland Firma PLZFirma\nLand Firma");
    // The 2.1 bare parameters come out as separate TYPE values in file order, and VALUE=INLINE
    // stays a VALUE parameter. The expected text has no ENCODING or CHARSET.
    row("QP bare parameters", qp, "TEL",
        "TEL;TYPE=WORK;TYPE=VOICE;TYPE=utf-8;TYPE=de-DE;TYPE=x-unknown;VALUE=INLINE;TYPE=VCARD|"
        "Tel gesch\u00E4ftlich");
    // A binary property shows its raw value after '#' instead of '|'-separated components.
    row("2.1 photo", qp, "PHOTO",
        "PHOTO;TYPE=JPEG#/9j/4AAQSkZJRgABAQEAYABgAAD/2wBDAAMCAgICAgMCAgIDAwMDBAYEBAQEBAgGBgUGCQgK"
        "k/ioorZFjl+6aZRRVAf/2Q==");
    const char *jp = "aosp-v21_japanese_2.vcf";
    // Raw Shift_JIS bytes with no quoted-printable encoding must still decode to these code
    // points.
    row("Shift_JIS raw", jp, "FN", "FN|\u5B89\u85E4 \u30ED\u30A4\u30C9 1");
    // The empty components on either side must survive the soft breaks.
    row("Shift_JIS QP with soft breaks", jp, "ADR",
        "ADR;TYPE=HOME||\u6771\u4EAC\u90FD\u6E0B\u8C37\u533A\u685C\u4E18\u753A26-1"
        "\u30BB\u30EB\u30EA\u30A2\u30F3\u30BF\u30EF\u30FC6\u968E||||150-8512|");
    // The semicolons stay inside the one component: in the expected text SOUND is not split into
    // parts.
    row("Shift_JIS half-width", jp, "SOUND",
        "SOUND;TYPE=X-IRMC-N|\uFF71\uFF9D\uFF84\uFF9E\uFF73;\uFF9B\uFF72\uFF84\uFF9E1;;;");
    const char *ol = "ezvcard-outlook-2007.vcf";
    // The tab before the first line break is kept, and each encoded line break becomes '\n'.
    row("QP NOTE with tab", ol, "NOTE",
        "NOTE|This is the NOTE field\t\nI assume it encodes this text inside a NOTE vCard type.\n"
        "But I'm not sure because there's text formatting going on here.\n"
        "It does not preserve the formatting");
    // The reader must find the end of the base64 block and go back to ordinary content lines.
    row("after a base64 block", ol, "EMAIL",
        "EMAIL;TYPE=PREF;TYPE=INTERNET|mike.angstadt@gmail.com");
    // The empty third component keeps its place, so the prefix and suffix stay in the fourth and
    // fifth.
    row("N prefix and suffix", ol, "N", "N;LANGUAGE=en-us|Angstadt|Michael||Mr.|Jr.");
    const char *rfc = "ezvcard-rfc6350-example.vcf";
    row("folded ADR", rfc, "ADR",
        "ADR;TYPE=work||Suite D2-630|2875 Laurier|Quebec|QC|G1V 2M2|Canada");
    // With VALUE=uri the ';ext=102' stays in the value. The TYPE list 'work,voice' is shown as one
    // value.
    row("tel URI", rfc, "TEL", "TEL;VALUE=uri;TYPE=work,voice;PREF=1|tel:+1-418-656-9254;ext=102");
    // A comma inside a component does not split it: 'ing. jr,M.Sc.' stays one suffix.
    row("suffix list", rfc, "N", "N|Perreault|Simon|||ing. jr,M.Sc.");
    // The KEY line is folded in the sample, and the unfolded URI must come back whole.
    row("folded KEY", rfc, "KEY",
        "KEY;TYPE=work;VALUE=uri|http://www.viagenie.ca/simon.perreault/simon.asc");
}

void tst_VCardSamples::decodes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    const VCardReadResult result = readSample(file.constData());
    // damaged lists what the reader could not parse, so an empty list means every line was read.
    QVERIFY(result.damaged.isEmpty());
    QCOMPARE(result.cards.size(), 1);
    // first() gives the first property of that name, or null. The QVERIFY stops the row before a
    // null is dereferenced.
    const VCardProperty *p = result.cards.front().first(property);
    QVERIFY(p);
    QCOMPARE(describe(*p), expected);
}

void tst_VCardSamples::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("cards");
    // The gmail sample holds three cards and each of the others holds one, so these counts check
    // that no card is merged or dropped.
    QTest::newRow("gmail") << QByteArray("ezvcard-gmail-list.vcf") << 3;
    QTest::newRow("japanese") << QByteArray("aosp-v21_japanese_2.vcf") << 1;
    QTest::newRow("outlook") << QByteArray("ezvcard-outlook-2007.vcf") << 1;
    QTest::newRow("outlook QP") << QByteArray("fkvcards-v2_1-outlook-qp.vcf") << 1;
    QTest::newRow("rfc 6350") << QByteArray("ezvcard-rfc6350-example.vcf") << 1;
}

void tst_VCardSamples::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(int, cards);
    const VCardReadResult read = readSample(file.constData());
    QCOMPARE(read.cards.size(), cards);
    // Both output versions are tried on the same cards that were read.
    for (const auto version : {VCardWriter::Version::V3, VCardWriter::Version::V4}) {
        const VCardReadResult again = VCardReader::read(VCardWriter::write(read.cards, version));
        QVERIFY(again.damaged.isEmpty());
        QCOMPARE(again.cards.size(), cards);
        // Cards are compared in order through describe(), so the writer must keep the card order
        // and everything describe() shows.
        for (int i = 0; i < cards; ++i)
            QCOMPARE(describe(again.cards[i]), describe(read.cards[i]));
    }
}

// Runs the tests with a console-only application object, without a GUI.
QTEST_GUILESS_MAIN(tst_VCardSamples)
#include "tst_VCardSamples.moc"
