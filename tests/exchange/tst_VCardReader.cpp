// What the reader makes of each rule of the format, one small file per row.
#include "VCardText.h"

#include <QStringDecoder>
#include <QtTest>

// Each slot reads small cards built by card() and checks them through describe(), the accessors,
// or a comparison with readPlainLines().
class tst_VCardReader : public QObject {
    Q_OBJECT

private slots:
    void properties_data();
    void properties();
    void severalCards();
    void accessors();
    void plainLinesReadAsTheReaderReadsThem_data();
    void plainLinesReadAsTheReaderReadsThem();
};

void tst_VCardReader::properties_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // Adds one data row to properties(): the input bytes and describe()'s expected lines.
    const auto row = [](const char *name, const QByteArray &input, const QStringList &expected) {
        QTest::newRow(name) << input << expected;
    };
    // Re-encodes UTF-8 text as UTF-16 in the given byte order, with a byte order mark written
    // first. The reader must find the encoding from that mark.
    const auto utf16 = [](const QByteArray &utf8, QStringConverter::Encoding e) {
        QStringEncoder encoder(e, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(QString::fromUtf8(utf8)));
    };

    // Line ends and byte order marks.
    row("LF", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann Lee\nEND:VCARD\n", {"FN|Ann Lee"});
    // A lone CR ends a line as CR LF does, even when the two are mixed in one file.
    row("stray CR", "BEGIN:VCARD\rVERSION:3.0\rFN:Ann\rNOTE:x\r\nEND:VCARD", {"FN|Ann", "NOTE|x"});
    // CR CR LF counts as a single line end. The folded " nn" still joins "A", giving "Ann".
    row("CR CR LF", "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nFN:A\r\r\n nn\r\r\nEND:VCARD\r\r\n",
        {"FN|Ann"});
    // The UTF-8 byte order mark is dropped, not read as part of BEGIN.
    row("UTF-8 BOM", "\xEF\xBB\xBF" + card("3.0", "FN:J\xC3\xBCrgen\r\n"), {"FN|J\u00FCrgen"});
    row("UTF-16 LE",
        utf16(card("3.0", "FN:J\xC3\xBCrgen \xE6\x9D\xB1\r\n"), QStringConverter::Utf16LE),
        {"FN|J\u00FCrgen \u6771"});
    row("UTF-16 BE", utf16(card("3.0", "FN:J\xC3\xBCrgen\r\n"), QStringConverter::Utf16BE),
        {"FN|J\u00FCrgen"});

    // Unfolding, on bytes.
    row("fold blank", card("3.0", "NOTE:one \r\n two\r\n"), {"NOTE|one two"});
    // In 4.0 the fold's leading tab is removed entirely, giving "onetwo". The 2.1 row below keeps
    // a blank instead.
    row("fold tab", card("4.0", "NOTE:one\r\n\ttwo\r\n"), {"NOTE|onetwo"});
    // Unfolding happens on bytes before decoding, so a UTF-8 sequence split by the fold decodes
    // whole.
    row("fold splits UTF-8", card("4.0", "FN:J\xC3\r\n \xBCrgen\r\n"), {"FN|J\u00FCrgen"});
    // A fold may fall inside a parameter name; it is joined before the parameters are parsed.
    row("fold inside parameters", card("4.0", "TEL;TY\r\n PE=cell:1\r\n"), {"TEL;TYPE=cell|1"});
    row("2.1 fold keeps its blank", card("2.1", "NOTE:one\r\n two\r\n"), {"NOTE|one two"});

    // Quoted-printable and charsets.
    row("QP soft breaks split UTF-8",
        card("2.1", "NOTE;CHARSET=utf-8;ENCODING=QUOTED-PRINTABLE:F=C3=\r\n=BCr =C3=\r\n=BC\r\n"),
        {"NOTE|F\u00FCr \u00FC"});
    // The soft break joins the two lines, and the next line's leading blank stays in the value.
    row("QP soft break then blank",
        card("2.1", "LABEL;ENCODING=QUOTED-PRINTABLE:Land=\r\n Firma\r\n"), {"LABEL|Land Firma"});
    // A bare QUOTED-PRINTABLE parameter is enough, and without a charset the bytes decode as
    // UTF-8. The encoded CR LF comes out as one LF.
    row("QP bare, no charset", card("2.1", "TEL;WORK;QUOTED-PRINTABLE:gesch=C3=A4ft=0D=0Alich\r\n"),
        {"TEL;TYPE=WORK|gesch\u00E4ft\nlich"});
    // The charset named in the parameter decodes the bytes after quoted-printable decoding.
    row("QP windows-1252",
        card("2.1", "FN;CHARSET=windows-1252;ENCODING=QUOTED-PRINTABLE:=FC=80\r\n"),
        {"FN|\u00FC\u20AC"});
    row("QP ISO-8859-2", card("2.1", "FN;CHARSET=ISO-8859-2;ENCODING=QUOTED-PRINTABLE:=B1\r\n"),
        {"FN|\u0105"});
    // Lower-case hex decodes. "=G1" is no escape and stays as written, and so does a trailing "="
    // with no line after it.
    row("QP lower-case hex, damaged =",
        card("2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:a=c3=a4 =G1 b=\r\n"), {"NOTE|a\u00E4 =G1 b="});
    // Without quoted-printable, raw bytes are still decoded in the named charset.
    row("raw Shift_JIS", card("2.1", "FN;CHARSET=SHIFT_JIS:\x83\x81\x83\x82\r\n"),
        {"FN|\u30E1\u30E2"});
    // A lone surrogate cannot stand in a QString of valid text, so it becomes U+FFFD.
    row("lone surrogate", card("2.1", "FN;CHARSET=UTF-7:a+2AA-b\r\n"), {"FN|a\uFFFDb"});
    // An unknown charset name falls back to UTF-8.
    row("unknown charset", card("2.1", "FN;CHARSET=x-nothing:J\xC3\xBCrgen\r\n"),
        {"FN|J\u00FCrgen"});
    // With no charset, bytes that are valid UTF-8 read as UTF-8.
    row("8-bit valid UTF-8", card("3.0", "FN:\xE2\x82\xAC\r\n"), {"FN|\u20AC"});
    // Bytes that are not valid UTF-8 are read one byte per character, giving ü and € here.
    row("8-bit not UTF-8", card("3.0", "FN:J\xFCrgen \x80\r\n"), {"FN|J\u00FCrgen \u20AC"});

    // Binary values stay as they were.
    row("3.0 base64 folded", card("3.0", "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n BBBB\r\n"),
        {"PHOTO;TYPE=JPEG#AAAABBBB"});
    // A 2.1 base64 value runs over its own lines up to a blank line. The lines join without
    // breaks, and the property after the blank line reads normally.
    row("2.1 base64 to blank line",
        card("2.1", "PHOTO;JPEG;BASE64:\r\nAAAA\r\nBB==\r\n\r\nEMAIL:a@b.c\r\n"),
        {"PHOTO;TYPE=JPEG#AAAABB==", "EMAIL|a@b.c"});
    // The base64 value ends where the next content line starts, even when that line is folded
    // before its colon.
    row("3.0 base64 then a line folded before its colon",
        card("3.0", "PHOTO;ENCODING=b:AAAA\r\nTEL;TYPE=x\r\n :1\r\n"),
        {"PHOTO#AAAA", "TEL;TYPE=x|1"});
    // ENCODING=BASE64 marks the value binary; its folded continuation joins it.
    row("ENCODING=BASE64 then property", card("2.1", "KEY;ENCODING=BASE64:\r\n AAAA\r\nNOTE:n\r\n"),
        {"KEY#AAAA", "NOTE|n"});
    // A data URI on PHOTO is kept as a binary value, byte for byte, backslash included.
    row("data URI", card("4.0", "PHOTO:data:image/png;base64,iVBO\\,Rw0\r\n"),
        {"PHOTO#data:image/png;base64,iVBO\\,Rw0"});
    // Escaping the first character makes the value text, and the escape is removed.
    row("escaped data URI is text", card("4.0", "PHOTO:\\data:x\r\n"), {"PHOTO|data:x"});
    // NOTE is no media property, so "data:" there stays plain text.
    row("data URI needs a media property", card("4.0", "NOTE:data:x\r\n"), {"NOTE|data:x"});

    // Names, groups and parameters.
    row("group", card("3.0", "item1.EMAIL;type=INTERNET:a@b.c\r\nitem1.X-ABLabel:Work\r\n"),
        {"item1.EMAIL;TYPE=INTERNET|a@b.c", "item1.X-ABLABEL|Work"});
    // Names and parameter names come out upper-case, while parameter values keep their case.
    row("case-insensitive names", card("3.0", "tel;Type=cell:1\r\n"), {"TEL;TYPE=cell|1"});
    // Each bare 2.1 parameter becomes its own TYPE parameter.
    row("2.1 bare parameters", card("2.1", "TEL;CELL;PREF:1\r\n"), {"TEL;TYPE=CELL;TYPE=PREF|1"});
    row("bare list is TYPE", card("2.1", "TEL;B,X:1\r\n"), {"TEL;TYPE=B,X|1"});
    // A bare INLINE becomes a VALUE parameter, not a TYPE.
    row("bare INLINE", card("2.1", "PHOTO;INLINE;GIF:x\r\n"), {"PHOTO;VALUE=INLINE;TYPE=GIF|x"});
    row("TYPE list", card("3.0", "TEL;TYPE=cell,voice:1\r\n"), {"TEL;TYPE=cell,voice|1"});
    row("quoted TYPE list", card("4.0", "TEL;TYPE=\"work,voice\";PREF=1:1\r\n"),
        {"TEL;TYPE=work,voice;PREF=1|1"});
    // Inside quotes, ':', ';' and ',' belong to the parameter value.
    row("quoted value holds :;,", card("4.0", "ADR;LABEL=\"a:b;c,d\":;;x\r\n"),
        {"ADR;LABEL=a:b;c,d|||x"});
    // ^n becomes LF, ^^ becomes ^, and ^' becomes a double quote.
    row("RFC 6868", card("4.0", "ADR;LABEL=\"a^nb ^^ ^'q^'\":x\r\n"), {"ADR;LABEL=a\nb ^ \"q\"|x"});
    row("2.1 knows no ^", card("2.1", "ADR;LABEL=a^nb:x\r\n"), {"ADR;LABEL=a^nb|x"});
    // An unclosed quote ends at the colon. The quote stays in the parameter value and "c" is the
    // property value.
    row("unclosed quote", card("4.0", "NOTE;X-A=\"ab:c\r\n"), {"NOTE;X-A=\"ab|c"});
    // An empty value, bare or quoted, is kept as an empty parameter.
    row("empty parameter values", card("4.0", "NOTE;X-A=;X-B=\"\":c\r\n"), {"NOTE;X-A=;X-B=|c"});

    // Escapes and value kinds.
    row("escapes", card("3.0", "NOTE:a\\,b\\;c\\nd\\Ne\\\\f\\:g\\\r\n"),
        {"NOTE|a,b;c\nd\ne\\f:g\\"});
    // Structured values split on ';' only; the commas inside the last part are kept.
    row("structured", card("3.0", "N:Doe;John;;Mr.;ing. jr,M.Sc.\r\n"),
        {"N|Doe|John||Mr.|ing. jr,M.Sc."});
    row("structured escaped ;", card("3.0", "ORG:A\\;B;Sales\r\n"), {"ORG|A;B|Sales"});
    // A list splits on unescaped commas; the trailing comma gives an empty last item.
    row("list", card("3.0", "CATEGORIES:work,a\\,b,\r\n"), {"CATEGORIES|work|a,b|"});
    // A plain text property does not split on ';'.
    row("text keeps ;", card("3.0", "NOTE:a;b\r\n"), {"NOTE|a;b"});
    // A VALUE=uri value is kept as written, its ';' and '=' included.
    row("uri", card("4.0", "TEL;VALUE=uri:tel:+1-418;ext=102\r\n"),
        {"TEL;VALUE=uri|tel:+1-418;ext=102"});
    // Encoded CR LF and a lone encoded CR both become one LF.
    row("line breaks read as LF", card("2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab=0Dc\r\n"),
        {"NOTE|a\nb\nc"});
}

// In the expected strings, '|' separates a text value's parts and '#' comes before a binary value.
// Every row must read as exactly one undamaged card.
void tst_VCardReader::properties()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    const VCardReadResult result = VCardReader::read(input);
    QCOMPARE(result.damaged.size(), 0);
    QCOMPARE(result.cards.size(), 1);
    QCOMPARE(describe(result.cards.front()), expected);
}

void tst_VCardReader::severalCards()
{
    // Blank lines before, between and after cards are ignored, and each card keeps its own
    // version.
    const QByteArray input = "\r\n" + card("2.1", "FN:A\r\n") + "\r\n\r\n" +
                             card("3.0", "FN:B\r\n") + card("4.0", "FN:C\r\n");
    const VCardReadResult result = VCardReader::read(input);
    QCOMPARE(result.cards.size(), 3);
    QCOMPARE(result.cards[0].version, u"2.1");
    QCOMPARE(result.cards[1].version, u"3.0");
    QCOMPARE(result.cards[2].first(QStringLiteral("FN"))->value(), u"C");
}

void tst_VCardReader::accessors()
{
    const VCardReadResult result = VCardReader::read(
        card("3.0",
             "TEL;CELL:1\r\nTEL;TYPE=home,pref:2\r\nTEL;PREF=1:3\r\nCATEGORIES:a,b\r\nN:x;y\r\n"));
    // all() returns every TEL in file order.
    const QList<VCardProperty> tels = result.cards.front().all(QStringLiteral("TEL"));
    QCOMPARE(tels.size(), 3);
    // The bare CELL parameter matches "cell", so type matching ignores case.
    QVERIFY(tels[0].hasType(QStringLiteral("cell")));
    QVERIFY(!tels[0].isPreferred());
    // types() returns the TYPE list upper-cased, in order.
    QCOMPARE(tels[1].types(), QStringList({"HOME", "PREF"}));
    QVERIFY(tels[1].isPreferred());
    // PREF=1 counts as preferred just as the "pref" type does.
    QVERIFY(tels[2].isPreferred());
    // value() joins a structured or list value back as written.
    QCOMPARE(result.cards.front().first(QStringLiteral("CATEGORIES"))->value(), u"a,b");
    QCOMPARE(result.cards.front().first(QStringLiteral("N"))->value(), u"x;y");
}

void tst_VCardReader::plainLinesReadAsTheReaderReadsThem_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("plain"); // taken line by line, else left to the whole reader
    const auto row = [](const char *name, const QStringList &lines, bool plain) {
        QTest::newRow(name) << lines << plain;
    };
    // readPlainLines() returns properties only when every line can be taken on its own. In the
    // other rows it returns no value, and the whole reader must be used instead.
    row("a phone's details",
        {"TEL;TYPE=work,voice;PREF=1:+44 113 496 0000", "item1.EMAIL;TYPE=home:a@x.example",
         "item1.X-ABLABEL:School", "BDAY:--0315", "NICKNAME:Al,Bo\\,b", "CATEGORIES:A,B\\,C",
         "N:Lee;Ann;Q;Dr.;ing. jr,M.Sc.", "ADR;TYPE=home:;;1 Way\\; Rear;Town;;AB1;UK",
         "NOTE:one\\ntwo\\, three", "X-CUSTOM;X-P=\"a:b;c\":v", "ORG:Acme;Sales",
         "UID:urn:uuid:1234", "FN:J\u00FCrgen \u6771"},
        true);
    row("parameter escapes", {"EMAIL;X-LABEL=\"say ^'hi^' ^^ ^n\":a@x"}, true);
    row("photo as a data URI", {"PHOTO:data:image/jpeg;base64,/9j/4AAQSkZJRg=="}, true);
    // This row and those after it each hold something only the whole reader handles: encodings,
    // charsets, folds, line breaks, card frames, versions, non-content lines or blank lines.
    row("base64 photo as 3.0 has it", {"PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ"}, false);
    row("quoted-printable", {"NOTE;ENCODING=QUOTED-PRINTABLE:a=", "b"}, false);
    row("a charset", {"NOTE;CHARSET=ISO-8859-1:caf\u00E9"}, false);
    row("a line beginning with a blank", {"NOTE:one", " two"}, false);
    row("a line break inside", {"NOTE:one\r\nTEL:1"}, false);
    row("a card's frame", {"FN:A", "END:VCARD", "NOTE:after"}, false);
    row("a version", {"VERSION:3.0", "FN:A"}, false);
    row("no content line", {"just words", "FN:A"}, false);
    row("a blank line", {"FN:A", "  ", "NOTE:x"}, false);
}

void tst_VCardReader::plainLinesReadAsTheReaderReadsThem()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, plain);
    const std::optional<QList<VCardProperty>> taken = VCardReader::readPlainLines(lines);
    QCOMPARE(taken.has_value(), plain);
    if (!plain)
        return;
    // The same lines are framed as a 4.0 card and read whole, for a property-by-property
    // comparison.
    const QList<VCardProperty> whole =
        VCardReader::read((QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n") +
                           lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VCARD\r\n"))
                              .toUtf8())
            .cards.value(0)
            .properties;
    // Both readings must give the same number of properties, in the same order.
    QCOMPARE(taken->size(), whole.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Every part, the text's raw value and the group's own spelling too.
        const VCardProperty &a = taken->at(i);
        const VCardProperty &b = whole[i];
        QCOMPARE(a.group, b.group);
        QCOMPARE(a.name, b.name);
        QVERIFY(a.params == b.params);
        QCOMPARE(a.components, b.components);
        QCOMPARE(a.rawValue, b.rawValue);
        QCOMPARE(a.isBinary, b.isBinary);
    }
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_VCardReader)
#include "tst_VCardReader.moc"
