/*
 * Tests clsIniFile by pointing one instance at a file with setFile, calling GetValue, WriteValue,
 * WriteValues, GetSection or GetSectionKeys, and comparing both the returned value and the exact
 * bytes left on disk. The table-driven operations test covers how lines, sections, keys, blanks,
 * quotes, comments, line ends and code pages are read and edited. The other tests cover long
 * values, batch writes that must match a series of single writes, the switch to UTF-16 and the
 * keeping of a UTF-8 mark, refused writes, file permissions, and a Folder value that plays no part
 * in the path.
 */
#include "storage/clsIniFile.h"
#include "support/TempAppFolder.h"

#include <QFile>
#include <QTest>

// A null byte array stands for "no file at all"; an empty one for an empty file.
static const QByteArray kNoFile;

class tst_IniFile : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void longValueIsReadWhole();
    void batchWriteEqualsSingleWrites();
    void textOutsideCp1252SwitchesToUtf16();
    void utf8WithBomIsReadAndKept();
    void refusedWritesLeaveTheFileAlone_data();
    void refusedWritesLeaveTheFileAlone();
    void rewriteKeepsPermissions();
    void folderTakesNoPartInThePath();

private:
    // Every test except refusedWritesLeaveTheFileAlone uses this one path inside m_folder, so a
    // file left by one test or row is still there when the next one starts.
    QString path() const { return m_folder.path() + QStringLiteral("/test.ini"); }
    // Lives as long as the test object, which QTest creates once for all slots and data rows.
    TempAppFolder m_folder;
};

void tst_IniFile::operations_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("call"); // get, write, writeNumber, section, keys
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QByteArray>("after");

    // name, file before, call (get, write, writeNumber, section, keys), section, key, value,
    // result, file after
    const auto row = [](const char *name, const QByteArray &before, const char *call,
                        const char *section, const char *key, const QString &value,
                        const QStringList &result, const QByteArray &after) {
        // Values are streamed in the same order as the columns were added in operations_data, and
        // operations fetches them by name and type.
        QTest::newRow(name) << before << QString(call) << QString(section) << QString(key) << value
                            << result << after;
    };
    const QByteArray surname("[Surname]\r\nSurName=Lee\r\n");
    row("key names ignore case", surname, "get", "Surname", "Surname", "", QStringList{"Lee"},
        surname);
    row("section names ignore case", surname, "get", "SURNAME", "surname", "", QStringList{"Lee"},
        surname);
    // A null "after" makes operations check that the file still does not exist, so a read must not
    // create it.
    row("missing file reads empty, creates nothing", kNoFile, "get", "Name", "Name", "",
        QStringList{""}, kNoFile);
    row("missing key", surname, "get", "Surname", "Name", "", QStringList{""}, surname);
    row("write creates the file with two lines", kNoFile, "write", "Name", "Name", "Ann",
        QStringList{"true"}, QByteArray("[Name]\r\nName=Ann\r\n"));
    row("write replaces only the value", QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"), "write", "A",
        "x", "9", QStringList{"true"}, QByteArray("[A]\r\nx=9\r\n[B]\r\ny=2\r\n"));
    row("replace keeps the key's spelling in the file", surname, "write", "Surname", "SURNAME",
        "Ray", QStringList{"true"}, QByteArray("[Surname]\r\nSurName=Ray\r\n"));
    row("empty value leaves the entry", QByteArray("[Email]\r\nEmail=a@b\r\n"), "write", "Email",
        "Email", "", QStringList{"true"}, QByteArray("[Email]\r\nEmail=\r\n"));
    row("empty entry reads empty", QByteArray("[Email]\r\nEmail=\r\n"), "get", "Email", "Email", "",
        QStringList{""}, QByteArray("[Email]\r\nEmail=\r\n"));
    row("whole number", kNoFile, "writeNumber", "S", "k", "2", QStringList{"true"},
        QByteArray("[S]\r\nk=2\r\n"));
    row("negative number", kNoFile, "writeNumber", "S", "k", "-7", QStringList{"true"},
        QByteArray("[S]\r\nk=-7\r\n"));
    // The new key lands after the section's last non-blank line, so "z=3" goes between "x=1" and
    // the blank line that comes before [B].
    row("new key goes after the section's last line, before blank lines",
        QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"), "write", "a", "z", "3", QStringList{"true"},
        QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"));
    // "x=1" has no line end, so one is added before "[B]"; without it the new section line would
    // run onto "x=1".
    row("new section at the end, last line ended first", QByteArray("[A]\r\nx=1"), "write", "B",
        "y", "2", QStringList{"true"}, QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    row("LF line ends of other lines stay", QByteArray("[A]\nx=1\n[B]\ny=2\n"), "write", "A", "x",
        "5", QStringList{"true"}, QByteArray("[A]\nx=5\n[B]\ny=2\n"));
    // Only the first [S] is searched, so the "j=3" in the second [S] is not found and the result
    // is empty.
    row("first of two sections counts", QByteArray("[S]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n"), "get",
        "S", "j", "", QStringList{""}, QByteArray("[S]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n"));
    // The new "j=4" goes into the first [S], after "k=1", even though the second [S] already has a
    // "j".
    row("write goes to the first of two sections", QByteArray("[S]\r\nk=1\r\n[S]\r\nj=3\r\n"),
        "write", "S", "j", "4", QStringList{"true"},
        QByteArray("[S]\r\nk=1\r\nj=4\r\n[S]\r\nj=3\r\n"));
    row("first of two keys counts", QByteArray("[S]\r\nk=1\r\nk=2\r\n"), "get", "S", "k", "",
        QStringList{"1"}, QByteArray("[S]\r\nk=1\r\nk=2\r\n"));
    row("write replaces the first of two keys", QByteArray("[S]\r\nk=1\r\nk=2\r\n"), "write", "S",
        "k", "3", QStringList{"true"}, QByteArray("[S]\r\nk=3\r\nk=2\r\n"));
    row("comment lines are not entries", QByteArray("[S]\r\n;k=1\r\nk=2\r\n"), "get", "S", "k", "",
        QStringList{"2"}, QByteArray("[S]\r\n;k=1\r\nk=2\r\n"));
    // "k=1" comes before any section line, so a lookup in [S] finds only the "k=2" inside it.
    row("lines before the first section belong to none", QByteArray("k=1\r\n[S]\r\nk=2\r\n"), "get",
        "S", "k", "", QStringList{"2"}, QByteArray("k=1\r\n[S]\r\nk=2\r\n"));
    row("section line without its bracket", QByteArray("[S\r\nk=1\r\n"), "get", "S", "k", "",
        QStringList{"1"}, QByteArray("[S\r\nk=1\r\n"));
    row("text after the bracket is ignored", QByteArray("[S] old ; note\r\nk=1\r\n"), "get", "S",
        "k", "", QStringList{"1"}, QByteArray("[S] old ; note\r\nk=1\r\n"));
    // Blanks and tabs are trimmed from the section name, the key and the value, both in the file
    // and in the query, so " s " finds "[ S ]" and "K " finds "k".
    row("blanks around names and value", QByteArray("  [ S ]  \r\n\t k \t=  v w  \r\n"), "get",
        " s ", "K ", "", QStringList{"v w"}, QByteArray("  [ S ]  \r\n\t k \t=  v w  \r\n"));
    // The names are trimmed before they are written, but the value keeps its blanks in the file; a
    // later read trims them.
    row("blanks around names are not written", kNoFile, "write", " S ", " k ", " v ",
        QStringList{"true"}, QByteArray("[S]\r\nk= v \r\n"));
    row("double quotes stripped", QByteArray("[S]\r\nk=\"a b\"\r\n"), "get", "S", "k", "",
        QStringList{"a b"}, QByteArray("[S]\r\nk=\"a b\"\r\n"));
    row("single quotes stripped", QByteArray("[S]\r\nk='a'\r\n"), "get", "S", "k", "",
        QStringList{"a"}, QByteArray("[S]\r\nk='a'\r\n"));
    // Quotes are stripped only when the first and last characters are the same quote mark; a lone
    // quote is kept as it stands.
    row("unmatched quotes kept", QByteArray("[S]\r\nk=\"a'\r\n"), "get", "S", "k", "",
        QStringList{"\"a'"}, QByteArray("[S]\r\nk=\"a'\r\n"));
    row("a lone quote kept", QByteArray("[S]\r\nk=\"\r\n"), "get", "S", "k", "", QStringList{"\""},
        QByteArray("[S]\r\nk=\"\r\n"));
    row("line without = is a key without value", QByteArray("[S]\r\nlonely\r\nk=v\r\n"), "get", "S",
        "lonely", "", QStringList{""}, QByteArray("[S]\r\nlonely\r\nk=v\r\n"));
    // GetSection returns each entry with blanks trimmed around the key and the value, skips
    // comment and blank lines, stops at the next section, and ends the list with one empty
    // element.
    row("section lists entries and ends with an empty element",
        QByteArray("[S]\r\n a = 1 \r\n;c\r\n\r\nlonely\r\nb=2\r\n[T]\r\nc=3\r\n"), "section", "s",
        "", "", QStringList{"a=1", "lonely", "b=2", ""},
        QByteArray("[S]\r\n a = 1 \r\n;c\r\n\r\nlonely\r\nb=2\r\n[T]\r\nc=3\r\n"));
    row("keys of a section with two keys", QByteArray("[S]\r\na=1\r\nb=2\r\n"), "keys", "S", "", "",
        QStringList{"a", "b", ""}, QByteArray("[S]\r\na=1\r\nb=2\r\n"));
    // A missing section and a section with no entries both give an empty list, without the closing
    // empty element.
    row("keys of a missing section", QByteArray("[S]\r\na=1\r\n"), "keys", "T", "", "",
        QStringList{}, QByteArray("[S]\r\na=1\r\n"));
    row("keys of an empty section", QByteArray("[S]\r\n\r\n[T]\r\n"), "keys", "S", "", "",
        QStringList{}, QByteArray("[S]\r\n\r\n[T]\r\n"));
    // The write changes only "x=1" to "x=2"; every other byte, including the unreadable line and
    // the bytes after the last line end, is copied through unchanged.
    row("bytes the engine does not understand are kept",
        QByteArrayLiteral("\x01\xff\x81 junk\r\n[A]\r\n\x8d\x90=\x9d\r\nx=1\r\n\x00z"), "write",
        "A", "x", "2", QStringList{"true"},
        QByteArrayLiteral("\x01\xff\x81 junk\r\n[A]\r\n\x8d\x90=\x9d\r\nx=2\r\n\x00z"));
    // Each line break, whether CR LF, LF or CR, becomes one blank, so the text "[Name]" stays
    // inside the value instead of starting a new section in the file.
    row("line breaks in a value become blanks", kNoFile, "write", "Notes", "Notes",
        "one\r\ntwo\n[Name]\nName=x\rend", QStringList{"true"},
        QByteArray("[Notes]\r\nNotes=one two [Name] Name=x end\r\n"));
    // Text that fits Windows-1252 is written one byte per character, with no byte-order mark.
    row("Windows-1252 text", kNoFile, "write", "S", "k", QString::fromUtf8("Zoë € “q”"),
        QStringList{"true"}, QByteArray("[S]\r\nk=Zo\xeb \x80 \x93q\x94\r\n"));
    // GetSectionKeys lists only lines with a value part; GetSection lists a bare line bare.
    const QByteArray mixed("[s]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n");
    row("keys skip lines without =", mixed, "keys", "s", "", "",
        QStringList{"name1", "name2", "name4", ""}, mixed);
    row("section keeps lines without = bare", mixed, "section", "s", "", "",
        QStringList{"name1=val1", "name2=", "name3", "name4=val4", ""}, mixed);
    // A section whose only line has no "=" has no keys, so the list is empty and has no closing
    // empty element.
    row("keys: a bare line only", QByteArray("[s]\r\nname3\r\n"), "keys", "s", "", "",
        QStringList{}, QByteArray("[s]\r\nname3\r\n"));
    // A file without any line feed ends its lines at carriage returns (old Mac line ends).
    const QByteArray mac("[S]\rk=1\r[T]\rj=2\r");
    // Here the file has no line feed at all, so each CR ends a line and both sections are found.
    row("CR-only file: a value of the second section", mac, "get", "T", "j", "", QStringList{"2"},
        mac);
    row("CR-only file: a value of the first section", mac, "get", "S", "k", "", QStringList{"1"},
        mac);
    row("CR-only file: keys", mac, "keys", "S", "", "", QStringList{"k", ""}, mac);
    row("CR-only file: section", mac, "section", "T", "", "", QStringList{"j=2", ""}, mac);
    row("CR-only file: replace keeps CR line ends", mac, "write", "S", "k", "9",
        QStringList{"true"}, QByteArray("[S]\rk=9\r[T]\rj=2\r"));
    row("CR-only file: new key ends with CR", mac, "write", "S", "z", "3", QStringList{"true"},
        QByteArray("[S]\rk=1\rz=3\r[T]\rj=2\r"));
    row("CR-only file: new section ends with CR", QByteArray("[S]\rk=1"), "write", "U", "u", "4",
        QStringList{"true"}, QByteArray("[S]\rk=1\r[U]\ru=4\r"));
    row("CR-only file: blank lines", QByteArray("[S]\r\rk=1\r"), "get", "S", "k", "",
        QStringList{"1"}, QByteArray("[S]\r\rk=1\r"));
    // A file with line feeds ends lines only at line feeds: a lone CR is part of its line.
    row("file with LF: a lone CR does not end a line", QByteArray("[S]\rk=1\n[T]\nj=2\n"), "get",
        "S", "k", "", QStringList{""}, QByteArray("[S]\rk=1\n[T]\nj=2\n"));
    // In a file with line feeds, "[S]\rk=1" is a single section line whose text after the bracket
    // is ignored, so [S] has no "k" while [T] reads as usual.
    row("file with LF: the other section still reads", QByteArray("[S]\rk=1\n[T]\nj=2\n"), "get",
        "T", "j", "", QStringList{"2"}, QByteArray("[S]\rk=1\n[T]\nj=2\n"));
    // Only lines the write adds get CR LF; the LF ends already in the file are left as they are.
    row("file with LF only: new key ends with CR LF, others stay LF", QByteArray("[S]\nk=1\n"),
        "write", "S", "z", "3", QStringList{"true"}, QByteArray("[S]\nk=1\nz=3\r\n"));
    row("no line end at all: new lines end with CR LF", QByteArray("[S]"), "write", "S", "k", "1",
        QStringList{"true"}, QByteArray("[S]\r\nk=1\r\n"));
    row("Windows-1252 text read", QByteArray("[S]\r\nk=Zo\xeb \x80\r\n"), "get", "S", "k", "",
        QStringList{"Zoë €"}, QByteArray("[S]\r\nk=Zo\xeb \x80\r\n"));
}

// Runs one table row: it sets up the file, makes the call named in "call", turns its result into a
// string list, and compares that list and the file afterwards.
void tst_IniFile::operations()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, call);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, result);
    QFETCH(QByteArray, after);

    // Removes whatever an earlier row left, so a null "before" really means that no file exists.
    QFile::remove(path());
    if (!before.isNull())
        TempAppFolder::writeFile(path(), before);

    clsIniFile ini;
    ini.setFile(path());
    QStringList got;
    if (call == "get")
        got = QStringList{ini.GetValue(section, key)};
    else if (call == "write")
        got = QStringList{ini.WriteValue(section, key, value) ? "true" : "false"};
    else if (call == "writeNumber")
        got = QStringList{ini.WriteValue(section, key, value.toLongLong()) ? "true" : "false"};
    else if (call == "section")
        got = ini.GetSection(section);
    else if (call == "keys")
        got = ini.GetSectionKeys(section);
    else
        QFAIL("unknown call");

    QCOMPARE(got, result);
    // A null "after" means the file must not exist after the call.
    QCOMPARE(QFile::exists(path()), !after.isNull());
    if (!after.isNull())
        QCOMPARE(TempAppFolder::readFile(path()), after);
}

void tst_IniFile::longValueIsReadWhole()
{
    // 5001 characters; the "!" at the end shows that the read did not stop short of the last
    // character.
    const QString notes = QString(5000, u'n') + u'!';
    clsIniFile ini;
    ini.setFile(path());
    QVERIFY(ini.WriteValue("Notes", "Notes", notes));
    QCOMPARE(ini.GetValue("Notes", "Notes"), notes);
}

void tst_IniFile::batchWriteEqualsSingleWrites()
{
    const QByteArray start("; kept\r\n[Name]\r\nName=Old\r\n\r\n[Notes]\r\nNotes=keep me\r\n");
    // The writes touch an existing key, a new section, a new key in an existing section, the same
    // key again spelled "NAME", and text outside Windows-1252, so the batch also has to repeat any
    // change of encoding the single writes cause.
    const QList<IniWrite> writes = {{"Name", "Name", "Ann"},
                                    {"Surname", "SurName", "Lee"},
                                    {"Notes", "Extra", "x"},
                                    {"Name", "NAME", "Anne"},
                                    {"Greek", "G", QString::fromUtf8("Αλφα")}};

    TempAppFolder::writeFile(path(), start);
    clsIniFile single;
    single.setFile(path());
    for (const IniWrite &w : writes)
        QVERIFY(single.WriteValue(w.section, w.key, w.value));
    const QByteArray bySingles = TempAppFolder::readFile(path());

    // Both runs start from the same bytes, so any difference comes only from WriteValues.
    TempAppFolder::writeFile(path(), start);
    clsIniFile batch;
    batch.setFile(path());
    QVERIFY(batch.WriteValues(writes));
    QCOMPARE(TempAppFolder::readFile(path()), bySingles);
}

void tst_IniFile::textOutsideCp1252SwitchesToUtf16()
{
    // The file starts in Windows-1252 and includes a line the reader cannot split into a key and a
    // value.
    TempAppFolder::writeFile(path(), "[Name]\r\nName=Zo\xeb\r\n[Odd]\r\n\x81\r\n");
    clsIniFile ini;
    ini.setFile(path());
    const QString greek = QString::fromUtf8("Ελένη 李");
    QVERIFY(ini.WriteValue("Surname", "SurName", greek));

    const QByteArray bytes = TempAppFolder::readFile(path());
    // A value outside Windows-1252 makes the whole file UTF-16 with the FF FE mark, and every
    // existing line, the odd one included, is carried over into the new text.
    QVERIFY(bytes.startsWith("\xff\xfe"));
    // The bytes after the two-byte mark are read as UTF-16 code units, half as many as the
    // remaining bytes.
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    QCOMPARE(text, QString::fromUtf8("[Name]\r\nName=Zoë\r\n[Odd]\r\n\u0081\r\n[Surname]\r\n"
                                     "SurName=Ελένη 李\r\n"));
    QCOMPARE(ini.GetValue("Surname", "Surname"), greek);
    QCOMPARE(ini.GetValue("Name", "Name"), QString::fromUtf8("Zoë"));

    // Once Unicode, the file stays Unicode, even for text that would fit the code page.
    QVERIFY(ini.WriteValue("Name", "Name", "Ann"));
    QVERIFY(TempAppFolder::readFile(path()).startsWith("\xff\xfe"));
    QCOMPARE(ini.GetValue("Name", "Name"), QString("Ann"));
    QCOMPARE(ini.GetValue("Surname", "Surname"), greek);
}

void tst_IniFile::utf8WithBomIsReadAndKept()
{
    // The file starts with the UTF-8 mark, so it is read as UTF-8.
    TempAppFolder::writeFile(path(), "\xef\xbb\xbf[Name]\r\nName=Zoë\r\n");
    clsIniFile ini;
    ini.setFile(path());
    QCOMPARE(ini.GetValue("Name", "Name"), QString::fromUtf8("Zoë"));
    QVERIFY(ini.WriteValue("Town", "Town", QString::fromUtf8("Αθήνα")));
    // After the write the file is still UTF-8 with its mark, and the Greek text is stored as UTF-8
    // instead of forcing UTF-16.
    QCOMPARE(TempAppFolder::readFile(path()),
             QByteArray("\xef\xbb\xbf[Name]\r\nName=Zoë\r\n[Town]\r\nTown=Αθήνα\r\n"));
}

void tst_IniFile::refusedWritesLeaveTheFileAlone_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("immutable file") << "immutable";
    QTest::newRow("no owner write permission") << "readonly";
    QTest::newRow("folder missing") << "nofolder";
    QTest::newRow("folder refuses new files") << "immutablefolder";
}

void tst_IniFile::refusedWritesLeaveTheFileAlone()
{
    QFETCH(QString, how);
    TempAppFolder folder;
    const QByteArray old("[Name]\r\nName=Old\r\n");
    QString file = folder.path() + "/c.ini";
    if (how == "nofolder") {
        file = folder.path() + "/missing/c.ini";
    } else if (how == "immutablefolder") {
        file = folder.path() + "/locked/c.ini";
        QDir(folder.path()).mkdir("locked");
        // refuseWrites can fail on some file systems, and without it the case cannot be set up, so
        // the row is skipped.
        if (!folder.refuseWrites(folder.path() + "/locked"))
            QSKIP("this file system cannot refuse writes");
    } else {
        TempAppFolder::writeFile(file, old);
        if (how == "immutable" && !folder.refuseWrites(file))
            QSKIP("this file system cannot refuse writes");
        if (how == "readonly")
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
    }

    clsIniFile ini;
    ini.setFile(file);
    QString error;
    // WriteValues reports why it failed through the error text, and WriteValue then has to fail
    // the same way.
    QVERIFY(!ini.WriteValues({{"Name", "Name", "New"}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!ini.WriteValue("Name", "Name", "New"));
    // An existing file keeps its old bytes; where there was no file, none is created and a read
    // gives an empty value.
    if (how == "immutable" || how == "readonly") {
        QCOMPARE(TempAppFolder::readFile(file), old);
    } else {
        QVERIFY(!QFile::exists(file));
        QCOMPARE(ini.GetValue("Name", "Name"), QString());
    }
    // Nothing half-written is left beside it.
    const QFileInfo info(file);
    // The folder holds only the original file, or nothing at all, so a failed write leaves no
    // temporary file behind; the check is skipped when the folder itself is missing.
    if (info.dir().exists())
        QCOMPARE(info.dir().entryList(QDir::Files | QDir::Hidden).size(),
                 how == "immutable" || how == "readonly" ? 1 : 0);
}

void tst_IniFile::rewriteKeepsPermissions()
{
    TempAppFolder::writeFile(path(), "[A]\r\nx=1\r\n");
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path(), perms));
    clsIniFile ini;
    ini.setFile(path());
    QVERIFY(ini.WriteValue("A", "x", "2"));
    // The user bits show what the current process may do rather than the file's mode, so they are
    // masked out before the owner and group bits are compared.
    QCOMPARE(QFile::permissions(path()) & ~(QFile::ReadUser | QFile::WriteUser), perms);
}

void tst_IniFile::folderTakesNoPartInThePath()
{
    // A fresh object has an empty File and an empty Folder.
    clsIniFile ini;
    QCOMPARE(ini.File(), QString());
    QCOMPARE(ini.Folder(), QString());
    ini.setFolder(m_folder.path() + "/elsewhere");
    ini.setFile(path());
    // The write goes to the path given to setFile; the folder set just before plays no part in it.
    QVERIFY(ini.WriteValue("A", "x", "1"));
    QCOMPARE(ini.Folder(), m_folder.path() + "/elsewhere");
    QVERIFY(QFile::exists(path()));
}

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_IniFile.moc"
