// RFC 4180 files as the address books that export them write them, and back.
#include "exchange/Csv.h"

#include <QtTest>

using Rows = QList<QStringList>;

// Each slot pair is data-driven: the _data slot adds one row per case, and the slot of the same
// name runs once per row, fetching its columns by name.
class tst_Csv : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void brokenRecords_data();
    void brokenRecords();
    void write_data();
    void write();
    void formulaGuard_data();
    void formulaGuard();
};

void tst_Csv::read_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Rows>("expected");

    // A record may end with CRLF, LF or a lone CR, and the last record needs no line end at all.
    QTest::newRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("LF, no last end") << QByteArray("a,b\nc,d") << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CR") << QByteArray("a\rb\r") << Rows{{"a"}, {"b"}};
    QTest::newRow("quoted") << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n")
                            << Rows{{"a,b", "say \"hi\""}};
    QTest::newRow("line breaks in quotes")
        << QByteArray("\"1\r\n2\",\"3\n4\"\r\nx\r\n") << Rows{{"1\r\n2", "3\n4"}, {"x"}};
    // A trailing comma closes one more field, so ",a,," yields four fields, three of them empty.
    QTest::newRow("empty and trailing fields") << QByteArray(",a,,\r\n") << Rows{{"", "a", "", ""}};
    // Blank lines yield no row, whatever their line ending, while a line holding only "" (next
    // row) does yield a row with one empty field.
    QTest::newRow("empty lines skipped") << QByteArray("a\r\n\r\n\nb\r\n") << Rows{{"a"}, {"b"}};
    QTest::newRow("empty quoted field is a row") << QByteArray("\"\"\r\n") << Rows{{""}};
    // A quote that does not open the field is taken as a literal character and starts no quoted
    // section.
    QTest::newRow("quote inside a field") << QByteArray("a\"b,c\r\n") << Rows{{"a\"b", "c"}};
    // Text after a closing quote is appended to the same field, so "a"b reads as ab rather than
    // failing.
    QTest::newRow("text after closing quote") << QByteArray("\"a\"b,c") << Rows{{"ab", "c"}};
    // On the final line, Csv::read keeps an unclosed quoted field's text as it stands, here b.
    QTest::newRow("unclosed quote on the last line")
        << QByteArray("x\r\na,\"b") << Rows{{"x"}, {"a", "b"}};
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBFName,Stra\xC3\x9F"
                                             "e\r\n")
                               << Rows{{"Name", "Stra\u00DFe"}};
    // Only one leading byte-order mark is dropped; the second stays as U+FEFF at the start of the
    // first field.
    QTest::newRow("only the first BOM goes") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                           "a")
                                             << Rows{{u"\uFEFFa"_qs}};
    // These bytes are not valid UTF-8, and the expected row shows them read as Windows-1252: a u
    // with umlaut and the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("M\xFCller,\x80\r\n")
                                  << Rows{{"M\u00FCller", "\u20AC"}};
    // Empty input gives no rows at all, not one row holding an empty field.
    QTest::newRow("empty") << QByteArray() << Rows{};
}

void tst_Csv::read()
{
    QFETCH(QByteArray, input);
    QFETCH(Rows, expected);
    QCOMPARE(Csv::read(input), expected);
}

void tst_Csv::brokenRecords_data()
{
    // Each record as "line: field|field", or "line: !" for a broken one.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("quote never closed")
        << QByteArray("Name,Surname,Email\r\nOpen,Quote,\"a@b\r\nNext,Row,c@d\r\nLast,Row,e@f\r\n")
        << QStringList{"1: Name|Surname|Email", "2: !", "3: Next|Row|c@d", "4: Last|Row|e@f"};
    QTest::newRow("closed where no field ends")
        << QByteArray("a,b,c\n1,\"x\n2,y,z\n3,\"q\",w\n")
        << QStringList{"1: a|b|c", "2: !", "3: 2|y|z", "4: 3|q|w"};
    QTest::newRow("takes in more fields than the header has")
        << QByteArray("a,b\n1,\"x\n2,y\",z\n3,w\n")
        << QStringList{"1: a|b", "2: !", "3: 2|y\"|z", "4: 3|w"};
    QTest::newRow("line breaks in a field are fine")
        << QByteArray("a,b,c\r\n1,\"St 1\r\nFlat 2\",Ely\r\n2,x,y\r\n")
        << QStringList{"1: a|b|c", "2: 1|St 1\r\nFlat 2|Ely", "4: 2|x|y"};
    QTest::newRow("broken inside a broken one") << QByteArray("a,b\n1,\"x\n2,\"y\n3,z\n")
                                                << QStringList{"1: a|b", "2: !", "3: !", "4: 3|z"};
}

void tst_Csv::brokenRecords()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, records);
    Csv::Reader reader(input);
    QStringList got;
    for (Csv::Record r; reader.next(r);) {
        // A record that carries an error must come with no fields.
        QVERIFY(r.error.isEmpty() || r.fields.isEmpty());
        got.append(QString::number(r.line) + ": " +
                   (r.error.isEmpty() ? Csv::decode(r, true).join(u'|') : QString("!")));
    }
    QCOMPARE(got, records);
}

void tst_Csv::write_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << Rows{{"First Name", "Last Name"}, {"Ann", "Lee"}}
                           << QByteArray("First Name,Last Name\r\nAnn,Lee\r\n");
    // Fields holding a comma, quote, line break or leading space are quoted, with inner quotes
    // doubled; an empty field among others is written bare.
    QTest::newRow("quoted") << Rows{{"a,b", "say \"hi\"", "1\n2", " pad", ""}}
                            << QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"1\n2\",\" pad\",\r\n");
    // The first field is quoted so the file does not open with the bytes read() strips as a
    // byte-order mark; the second field, not at the file's start, stays bare.
    QTest::newRow("leading U+FEFF") << Rows{{u"\uFEFFa"_qs, u"\uFEFF"_qs}}
                                    << QByteArray("\"\xEF\xBB\xBF"
                                                  "a\",\xEF\xBB\xBF\r\n");
    // A row of one empty field is written as "" because an empty line would be skipped on reading,
    // losing the row.
    QTest::newRow("one empty field") << Rows{{""}} << QByteArray("\"\"\r\n");
    QTest::newRow("UTF-8") << Rows{{"Stra\u00DFe \u6771"}}
                           << QByteArray("Stra\xC3\x9F"
                                         "e \xE6\x9D\xB1\r\n");
}

void tst_Csv::write()
{
    QFETCH(Rows, rows);
    QFETCH(QByteArray, expected);
    QCOMPARE(Csv::write(rows), expected);
    // Every written output must also read back to the rows it came from.
    QCOMPARE(Csv::read(expected), rows);
}

void tst_Csv::formulaGuard_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("guarded");
    // Cells starting with =, @, tab or CR get a leading apostrophe, and so do + and - unless what
    // follows looks like a phone number or a number.
    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("tab") << "\tx"
                         << "'\tx";
    QTest::newRow("carriage return") << "\rx"
                                     << "'\rx";
    QTest::newRow("plus with a command") << "+cmd|' /C calc'!A0"
                                         << "'+cmd|' /C calc'!A0";
    QTest::newRow("minus with a name") << "-A1"
                                       << "'-A1";
    QTest::newRow("phone") << "+41 (0)79 000.45/67"
                           << "+41 (0)79 000.45/67";
    QTest::newRow("negative number") << "-12.5"
                                     << "-12.5";
    // A cell already starting with apostrophes before a formula gains one more, so unguarding
    // removes exactly one and returns the cell.
    QTest::newRow("quotes before a formula") << "''=x"
                                             << "'''=x";
    // An apostrophe before plain text is left alone, and unguarding leaves it too, since without a
    // formula after it the apostrophe was never added.
    QTest::newRow("quote before text") << "'x"
                                       << "'x";
    QTest::newRow("quote alone") << "'"
                                 << "'";
    QTest::newRow("formula later") << "a=b"
                                   << "a=b";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Csv::formulaGuard()
{
    QFETCH(QString, cell);
    QFETCH(QString, guarded);
    QCOMPARE(Csv::guardFormula(cell), guarded);
    // Unguarding must invert guarding on every row, including cells that merely begin with an
    // apostrophe.
    QCOMPARE(Csv::unguardFormula(guarded), cell);
}

QTEST_GUILESS_MAIN(tst_Csv)
#include "tst_Csv.moc"
