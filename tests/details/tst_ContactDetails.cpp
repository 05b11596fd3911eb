/*
 * Tests Details::read, which turns a ContactRecord and its kept vCard lines into an editable View,
 * and Details::apply, which writes an edited View back as lines and a record. Most cases read a
 * view, copy and edit it, and pass both copies to apply. They then check that only the lines for
 * the edit change, that the record's main fields stay as they were, and that reading the result
 * gives the edited entries back. Other cases send the result through ContactMapping::toCard and
 * fromCard and back. The rest check ContactPhoto loading, scaling and the file size limit, and the
 * pixmaps PhotoCache scales.
 */
#include "details/ContactDetails.h"
#include "details/ContactPhoto.h"
#include "details/DetailLines.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using F = ContactField;
using Kind = Details::Entry::Kind;
using Edit = std::function<void(Details::View &)>;

// Lets a std::function be carried in a QTest data column, as the edit column needs.
Q_DECLARE_METATYPE(Edit)

namespace {

// Phone 111 and the e-mail match kLines' TEL;TYPE=voice and EMAIL lines, so read treats those
// lines as the main fields and not as further entries.
ContactRecord sampleRecord()
{
    ContactRecord r;
    r[F::Name] = QStringLiteral("Ada");
    r[F::Surname] = QStringLiteral("Byron");
    r[F::Company] = QStringLiteral("Acme");
    r[F::Phone] = QStringLiteral("111");
    r[F::MobilePhone] = QStringLiteral("222");
    r[F::Email] = QStringLiteral("ada@example.org");
    r[F::Address1] = QStringLiteral("1 Main St");
    r[F::Address2] = QStringLiteral("UK");
    r[F::Town] = QStringLiteral("Town");
    r[F::PostCode] = QStringLiteral("12345");
    return r;
}

// Kept lines as an import leaves them: the main phone and e-mail are kept beside further ones.
const QStringList kLines = {
    QStringLiteral("UID:urn:uuid:1"),
    QStringLiteral("ORG:Acme;Research"),
    QStringLiteral("TEL;TYPE=voice:111"),
    QStringLiteral("TEL;TYPE=home:333"),
    QStringLiteral("EMAIL:ada@example.org"),
    QStringLiteral("item1.EMAIL;X-KEEP=\"a,b\":ada@school.example"),
    QStringLiteral("item1.X-ABLABEL:School"),
    QStringLiteral("BDAY:--0315"),
    QStringLiteral("NICKNAME:Countess,Ada"),
    QStringLiteral("TITLE:Analyst"),
    QStringLiteral("ROLE:Author"),
    QStringLiteral("CATEGORIES:Friends,Maths"),
    QStringLiteral("IMPP:xmpp:ada@example.org"),
    QStringLiteral("X-SOCIALPROFILE;TYPE=twitter:https://x.example/ada"),
    QStringLiteral("CATEGORIES:Poets"),
    QStringLiteral("ADR;TYPE=work:;;1 Main St;Town;;12345;UK"),
    QStringLiteral("ADR;TYPE=work:;;9 Dock Rd;Port;;;"),
};

// Each pixel's colour depends on its place, so the PNG is a real picture of the given size. It is
// encoded in memory, with no file.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The entries as a set: without their places, in one order.
QList<Details::Entry> withoutLines(QList<Details::Entry> entries)
{
    // A line of -1 drops each entry's place. Sorting by kind, value and label lets two lists match
    // whatever order or place apply gave them.
    for (Details::Entry &e : entries)
        e.line = -1;
    std::sort(entries.begin(), entries.end(), [](const Details::Entry &a, const Details::Entry &b) {
        return std::tie(a.kind, a.value, a.label) < std::tie(b.kind, b.value, b.label);
    });
    return entries;
}

} // namespace

// Each slot is one test case. A slot ending in _data supplies the rows that its namesake runs once
// per row.
class tst_ContactDetails : public QObject {
    Q_OBJECT

private slots:
    void readsEachKind();
    void editTouchesOnlyItsLine_data();
    void editTouchesOnlyItsLine();
    void mappingKeepsFieldsAndEntries_data();
    void mappingKeepsFieldsAndEntries();
    void changedTypeKeepsMainPhone();
    void emptyMainFieldTakesAddedEntry();
    void photoLoadedScaledAndRemoved();
    void photoRefusedWhenNotAnImage();
    void photoPastFileLimitRefused();
    void photoDrawnAtPixelRatio();
};

void tst_ContactDetails::readsEachKind()
{
    // orgLine 1 is the ORG line's index in kLines. "--0315" reads as year 0, month 3, day 15. The
    // nickname's comma list is joined with ", ". The groups of both CATEGORIES lines are merged in
    // line order.
    const Details::View v = Details::read(sampleRecord(), kLines);
    QCOMPARE(v.department, QStringLiteral("Research"));
    QCOMPARE(v.orgLine, 1);
    QCOMPARE(v.birthday, (CardDate{0, 3, 15}));
    QCOMPARE(v.nickname, QStringLiteral("Countess, Ada"));
    QCOMPARE(v.title, QStringLiteral("Analyst"));
    QCOMPARE(v.role, QStringLiteral("Author"));
    QCOMPARE(v.groups, (QStringList{"Friends", "Maths", "Poets"}));
    // The main phone and e-mail are the main window's; the others are further ones.
    const QList<Details::Entry> expected = {
        {Kind::Phone, 3, "home", "333"},
        {Kind::Email, 5, "School", "ada@school.example"},
        {Kind::Address, 16, "work", "9 Dock Rd", "Port"},
    };
    QCOMPARE(v.entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(v.entries[i], expected[i]);
    // Only IMPP and X-SOCIALPROFILE land in others. The social profile's TYPE parameter becomes
    // its label.
    QCOMPARE(v.others.size(), 2);
    QCOMPARE(v.others[0].name, QStringLiteral("IMPP"));
    QCOMPARE(v.others[0].value, QStringLiteral("xmpp:ada@example.org"));
    QCOMPARE(v.others[1].name, QStringLiteral("X-SOCIALPROFILE"));
    QCOMPARE(v.others[1].label, QStringLiteral("twitter"));
}

void tst_ContactDetails::editTouchesOnlyItsLine_data()
{
    QTest::addColumn<Edit>("edit");
    // Each: the lines that change (place, text; an empty text removes), the rest stays.
    QTest::addColumn<QStringList>("expected");
    QStringList lines = kLines;

    QStringList added = kLines;
    // A new entry goes right after the last line of its kind: the TEL lines sit at indices 2 and
    // 3, so the new one goes in at 4.
    added.insert(4, QStringLiteral("TEL;TYPE=work:444"));
    QTest::newRow("add phone") << Edit([](Details::View &v) {
        v.entries.append({Kind::Phone, -1, "work", "444"});
    }) << added;

    QStringList changed = kLines;
    changed[3] = QStringLiteral("TEL;TYPE=home:3334");
    QTest::newRow("change phone") << Edit([](Details::View &v) {
        v.entries[0].value = QStringLiteral("3334");
    }) << changed;

    QStringList removed = kLines;
    removed.removeAt(3);
    QTest::newRow("remove phone") << Edit([](Details::View &v) { v.entries.removeAt(0); })
                                  << removed;

    QStringList relabelled = kLines;
    // A label that is not a standard type puts the line in a new item group, item2 because item1
    // is taken. Its X-ABLABEL line is written right after it.
    relabelled[3] = QStringLiteral("item2.TEL:333");
    relabelled.insert(4, QStringLiteral("item2.X-ABLABEL:Boat"));
    QTest::newRow("custom label") << Edit([](Details::View &v) {
        v.entries[0].label = QStringLiteral("Boat");
    }) << relabelled;

    QStringList unlabelled = kLines;
    // A standard label becomes a TYPE parameter added after the parameters already there, and the
    // now-unused X-ABLABEL line at index 6 goes.
    unlabelled[5] = QStringLiteral("item1.EMAIL;X-KEEP=\"a,b\";TYPE=home:ada@school.example");
    unlabelled.removeAt(6);
    QTest::newRow("label to home")
        << Edit([](Details::View &v) { v.entries[1].label = QStringLiteral("home"); })
        << unlabelled;

    QStringList groupAdded = kLines;
    // An added group is appended to the last CATEGORIES line, index 14, and the Friends,Maths line
    // is left alone.
    groupAdded[14] = QStringLiteral("CATEGORIES:Poets,Family");
    QTest::newRow("group added") << Edit([](Details::View &v) {
        v.groups.append(QStringLiteral("Family"));
    }) << groupAdded;

    QStringList groupRemoved = kLines;
    groupRemoved[11] = QStringLiteral("CATEGORIES:Friends");
    QTest::newRow("group removed")
        << Edit([](Details::View &v) { v.groups.removeAll(QStringLiteral("Maths")); })
        << groupRemoved;

    QStringList lastOfLine = kLines;
    // Removing a line's only group removes the whole line, not just its value.
    lastOfLine.removeAt(14);
    QTest::newRow("a line's only group removed")
        << Edit([](Details::View &v) { v.groups.removeAll(QStringLiteral("Poets")); })
        << lastOfLine;

    QStringList dated = kLines;
    // With a year set the birthday is written in full as YYYYMMDD. An anniversary with no line is
    // appended at the end in the --MMDD form.
    dated[7] = QStringLiteral("BDAY:19150315");
    dated.append(QStringLiteral("ANNIVERSARY:--1224"));
    QTest::newRow("dates") << Edit([](Details::View &v) {
        v.birthday.year = 1915;
        v.anniversary = CardDate{0, 12, 24};
    }) << dated;

    QStringList dept = kLines;
    dept[1] = QStringLiteral("ORG:Acme;Sales");
    QTest::newRow("department") << Edit([](Details::View &v) {
        v.department = QStringLiteral("Sales");
    }) << dept;

    QStringList titles = kLines;
    // The comma in the title is escaped in the line. Clearing the role removes the ROLE line at
    // index 10.
    titles[9] = QStringLiteral("TITLE:Chief\\, Analyst");
    titles.removeAt(10);
    QTest::newRow("title changed, role removed") << Edit([](Details::View &v) {
        v.title = QStringLiteral("Chief, Analyst");
        v.role.clear();
    }) << titles;
}

void tst_ContactDetails::editTouchesOnlyItsLine()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    const ContactRecord record = sampleRecord();
    const Details::View before = Details::read(record, kLines);
    Details::View after = before;
    edit(after);
    // The record passed back must equal the one passed in: none of these edits reaches a main
    // field.
    const Details::Applied applied = Details::apply(record, kLines, before, after);
    QCOMPARE(applied.lines, expected);
    QCOMPARE(applied.record, record);
    // Read again, the edit is there as it was made.
    QCOMPARE(withoutLines(Details::read(record, applied.lines).entries),
             withoutLines(after.entries));
}

// lines is kept vCard text, and added holds further entries to append to the read view. Each row
// adds an entry of a kind that the record's main fields also fill.
void tst_ContactDetails::mappingKeepsFieldsAndEntries_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<Details::Entry>>("added");
    // Main fields given by the record alone (nothing kept), and further entries that the main
    // fields' rules would take in their place.
    const QStringList none;
    QTest::newRow("cell beside an implied mobile")
        << none << QList<Details::Entry>{{Kind::Phone, -1, "cell", "999"}};
    QTest::newRow("phone beside an implied phone")
        << none << QList<Details::Entry>{{Kind::Phone, -1, "home", "998"}};
    QTest::newRow("e-mail beside an implied one")
        << none << QList<Details::Entry>{{Kind::Email, -1, "work", "w@example.org"}};
    QTest::newRow("home address beside a kept work one")
        << QStringList{QStringLiteral("ADR;TYPE=work:;;1 Main St;Town;;;"),
                       QStringLiteral("ADR;TYPE=intl:;;2 Side St;;;;")}
        << QList<Details::Entry>{{Kind::Address, -1, "home", "3 Home Rd", "Village"}};
    QTest::newRow("fax and web") << none
                                 << QList<Details::Entry>{{Kind::Phone, -1, "fax", "555"},
                                                          {Kind::Web, -1, "work", "w.example"}};
}

void tst_ContactDetails::mappingKeepsFieldsAndEntries()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<Details::Entry>, added);
    ContactRecord record = sampleRecord();
    // A fax and web site are set, and the address is reduced to street and town, so each row's
    // added entry sits beside a main field of its kind.
    record[F::Fax] = QStringLiteral("777");
    record[F::WebSite] = QStringLiteral("ada.example");
    record[F::Address1] = QStringLiteral("1 Main St");
    record[F::Town] = QStringLiteral("Town");
    record[F::Address2].clear();
    record[F::PostCode].clear();
    const QString file = QStringLiteral("Ada Byron");

    const Details::View before = Details::read(record, lines);
    Details::View after = before;
    after.entries += added;
    const Details::Applied applied = Details::apply(record, lines, before, after);
    // After apply, the round trip through a card must hold twice. fromCard must give the same
    // record, so no added entry takes a main field's place. Reading its extras must give the same
    // entries.
    QCOMPARE(applied.record, record);

    const VCard card =
        ContactMapping::toCard(record, ExtraLines::toProperties(applied.lines), file);
    const MappedContact back = ContactMapping::fromCard(card);
    QCOMPARE(back.record, record);
    QList<VCardProperty> extras = back.extras;
    ContactMapping::dropImpliedUid(extras, file);
    const Details::View again = Details::read(back.record, ExtraLines::fromProperties(extras));
    QCOMPARE(withoutLines(again.entries), withoutLines(after.entries));
}

void tst_ContactDetails::changedTypeKeepsMainPhone()
{
    // A further phone before the mobile one becomes a mobile too: the main one stays main.
    const QStringList kept = {QStringLiteral("TEL;TYPE=voice:111"),
                              QStringLiteral("TEL;TYPE=home:333"),
                              QStringLiteral("TEL;TYPE=cell:222")};
    // 111 and 222 match the record's Phone and MobilePhone, so only the home 333 line is an entry.
    const Details::View view = Details::read(sampleRecord(), kept);
    QCOMPARE(view.entries.size(), 1);
    Details::View after = view;
    after.entries[0].label = QStringLiteral("cell");
    const Details::Applied applied = Details::apply(sampleRecord(), kept, view, after);
    // The main one goes to the front of its kind, unchanged; the edited one keeps its place.
    QCOMPARE(applied.lines,
             (QStringList{"TEL;TYPE=cell:222", "TEL;TYPE=voice:111", "TEL;TYPE=cell:333"}));
    QCOMPARE(applied.record, sampleRecord());
}

void tst_ContactDetails::emptyMainFieldTakesAddedEntry()
{
    ContactRecord record = sampleRecord();
    record[F::Phone].clear();
    // With Phone empty and no kept lines, the view has no phone of any kind.
    const Details::View before = Details::read(record, {});
    Details::View after = before;
    after.entries.append({Kind::Phone, -1, "home", "998"});
    const Details::Applied applied = Details::apply(record, {}, before, after);
    // The added home phone is written as a line and also fills the empty Phone field.
    QCOMPARE(applied.lines, QStringList{"TEL;TYPE=home:998"});
    QCOMPARE(applied.record[F::Phone], QStringLiteral("998"));
    // A card of it gives the same contact back.
    const MappedContact back = ContactMapping::fromCard(
        ContactMapping::toCard(applied.record, ExtraLines::toProperties(applied.lines), "A"));
    QCOMPARE(back.record, applied.record);
}

void tst_ContactDetails::photoLoadedScaledAndRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngOf({2000, 1000}));
    file.close();

    // A 2000 by 1000 PNG is loaded as JPEG with its longer side brought down to 512, keeping the
    // ratio: 512 by 256.
    const ContactPhoto::Loaded loaded = ContactPhoto::load(path);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    // QBuffer takes a non-const pointer, but the reader only reads through it.
    QBuffer buffer(const_cast<QByteArray *>(&loaded.jpeg));
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(512, 256));

    // A small one is never scaled up.
    QCOMPARE(
        QImage::fromData(ContactPhoto::fromImage(QImage::fromData(pngOf({40, 30}))).jpeg).size(),
        QSize(40, 30));

    const ContactRecord record = sampleRecord();
    const Details::View before = Details::read(record, kLines);
    Details::View after = before;
    after.photo = loaded.jpeg;
    const Details::Applied withPhoto = Details::apply(record, kLines, before, after);
    // The photo line is appended at the end, and every kept line before it stays as it was.
    QCOMPARE(withPhoto.lines.size(), kLines.size() + 1);
    QCOMPARE(withPhoto.lines.first(kLines.size()), kLines);
    QVERIFY(withPhoto.lines.last().startsWith(u"PHOTO:data:image/jpeg;base64,/9j/"));
    const Details::View shown = Details::read(record, withPhoto.lines);
    QCOMPARE(shown.photo, loaded.jpeg);

    Details::View removed = shown;
    // Clearing the photo removes its PHOTO line, giving kLines back exactly.
    removed.photo.clear();
    QCOMPARE(Details::apply(record, withPhoto.lines, shown, removed).lines, kLines);
}

void tst_ContactDetails::photoRefusedWhenNotAnImage()
{
    QTemporaryDir dir;
    // The .png name is given to text content, so the refusal comes from the bytes and not from the
    // name.
    const QString path = dir.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nthis is text\r\n");
    file.close();
    const ContactPhoto::Loaded loaded = ContactPhoto::load(path);
    QVERIFY(loaded.jpeg.isEmpty());
    QVERIFY(loaded.error.contains(u"not a JPEG or PNG"));
}

void tst_ContactDetails::photoPastFileLimitRefused()
{
    ContactFile contact{sampleRecord(), kLines};
    QString why;
    // With no photo, the sample contact fits the limit.
    QVERIFY(ContactPhoto::fits(contact, {}, &why));
    // Noise does not compress: a photo of 3.5 MiB takes over 4.6 MiB as base64.
    QByteArray noise(3'500'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) ^ (i >> 3));
    // The photo goes into the contact's extra lines as the PHOTO line apply would write. fits must
    // then refuse it and give a reason.
    contact.extraLines.append(DetailLines::lineOf(DetailLines::photoProperty(noise)));
    QVERIFY(!ContactPhoto::fits(contact, {}, &why));
    QVERIFY(!why.isEmpty());
}

void tst_ContactDetails::photoDrawnAtPixelRatio()
{
    // A 600 by 300 JPEG fitted into 128 by 128 keeps its ratio, giving 128 by 64 at ratio 1.
    PhotoCache cache;
    cache.setBytes(ContactPhoto::fromImage(QImage::fromData(pngOf({600, 300}))).jpeg);
    QVERIFY(!cache.isNull());
    const QPixmap one = cache.fitted({128, 128}, 1.0);
    const QPixmap two = cache.fitted({128, 128}, 2.0);
    QCOMPARE(one.size(), QSize(128, 64));
    QCOMPARE(two.size(), QSize(256, 128)); // twice the pixels in the same room
    // At ratio 2 the pixmap has 256 by 128 pixels and a device pixel ratio of 2, so it takes the
    // same 128 by 64 room.
    QCOMPARE(two.deviceIndependentSize(), QSizeF(128, 64));
    // Scaled once per size: the same pixmap comes back.
    QCOMPARE(cache.fitted({128, 128}, 2.0).cacheKey(), two.cacheKey());
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_ContactDetails)
#include "tst_ContactDetails.moc"
