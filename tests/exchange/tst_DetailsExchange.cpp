// Every detail a phone's card holds (photo, dates, nickname, job, further phones, e-mails,
// addresses and web sites, groups, messaging, profiles, relations) through each vCard version and
// each CSV layout: read in, written out in the version's or layout's own form, and read back.
#include "exchange/ContactExport.h"
#include "exchange/ContactMapping.h"
#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/ExtraLines.h"
#include "exchange/VCard.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"

#include <QTest>

namespace {

// The entry name under which exported() writes the contact before exporting it.
const QString kEntry = QStringLiteral("Alice Jones");
// Base64 text for the photo rows, compared only as written.
const QString kJpeg = QStringLiteral("/9j/4AAQSkZJRgABAQ");

// A contact as an import of a card with its main fields and the detail lines makes it.
ContactFile aliceWith(const QStringList &lines)
{
    // A 4.0 card with the name, e-mail and voice phone that map to main fields, followed by the
    // caller's detail lines, each line ended by CRLF.
    const QByteArray text = "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Jones;Alice;;;\r\n"
                            "EMAIL:alice@example.com\r\nTEL;TYPE=voice:0113 496 0000\r\n" +
                            lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\nEND:VCARD\r\n";
    const VCardReadResult read = VCardReader::read(text);
    // A card that does not parse gives an empty contact, so the caller's first comparison of
    // detail lines fails.
    if (read.cards.isEmpty())
        return {};
    const MappedContact mapped = ContactMapping::fromCard(read.cards.first());
    // A contact pairs the mapped record with the kept lines made from the properties that mapping
    // left over.
    return {mapped.record, ExtraLines::fromProperties(mapped.extras)};
}

// The kept lines of a contact made of the text: its cards' first, or its CSV's first row.
ContactFile readBack(const QByteArray &bytes, bool csv)
{
    MappedContact mapped;
    if (csv) {
        const QList<QStringList> rows = Csv::read(bytes);
        // The header row and at least one data row are needed; anything less gives an empty
        // contact.
        if (rows.size() < 2)
            return {};
        // The header row builds the layout, which then maps the first data row to a contact.
        CsvMapping::Layout layout(rows[0]);
        mapped = layout.contact(rows[1]);
    } else {
        const VCardReadResult read = VCardReader::read(bytes);
        if (read.cards.isEmpty())
            return {};
        mapped = ContactMapping::fromCard(read.cards.first());
    }
    return {mapped.record, ExtraLines::fromProperties(mapped.extras)};
}

QByteArray exported(const ContactFile &contact, ExportFormat format)
{
    const ContactStore store;
    // If writing the entry fails, empty bytes are returned, so the checks that follow fail.
    if (!store.writeWhole(kEntry, contact).ok())
        return {};
    // The export covers just this one entry, in the requested format.
    return ContactExport::bytes(store, {kEntry}, format);
}

// The kept lines of the details: without the UID every export adds, and without the main
// fields' own properties, kept when others of their kind are there.
QStringList detailLines(QStringList lines)
{
    // The main phone is matched by its value alone, so it is removed whatever TYPE parameters the
    // export wrote before the colon.
    lines.removeIf([](const QString &l) {
        return l.startsWith(u"UID:") || l == u"EMAIL:alice@example.com" ||
               l.endsWith(u":0113 496 0000");
    });
    return lines;
}

// One kind of detail with the lines that stand for it in the stored contact, in a 3.0 card and
// after reading that card back.
struct Detail {
    const char *name;
    QStringList kept;     // as the contact file keeps it (4.0)
    QStringList written3; // lines of the 3.0 card
    QStringList back3;    // kept again after the 3.0 card is read (empty: as kept)
};

// An empty written3 means the 3.0 card writes the kept lines unchanged, and an empty back3 means
// the kept lines return unchanged.
QList<Detail> details()
{
    const QString photo4 = QStringLiteral("PHOTO:data:image/jpeg;base64,") + kJpeg;
    // In 3.0, dates gain dashes, ANNIVERSARY becomes X-ANNIVERSARY, PREF=1 becomes TYPE=pref, and
    // a tel: URI loses its scheme and VALUE=uri, which is why it reads back differently.
    return {
        {"photo", {photo4}, {"PHOTO;TYPE=JPEG;ENCODING=b:" + kJpeg}, {}},
        {"birthday", {"BDAY:19850315"}, {"BDAY:1985-03-15"}, {}},
        {"birthday without year", {"BDAY:--0315"}, {"BDAY:--03-15"}, {}},
        {"birthday leap day without year", {"BDAY:--0229"}, {"BDAY:--02-29"}, {}},
        {"birthday as text", {"BDAY;VALUE=text:circa 1800"}, {"BDAY;VALUE=text:circa 1800"}, {}},
        {"anniversary", {"ANNIVERSARY:20100612"}, {"X-ANNIVERSARY:2010-06-12"}, {}},
        {"nickname", {"NICKNAME:Ally,AJ"}, {"NICKNAME:Ally,AJ"}, {}},
        {"job title", {"TITLE:Chef"}, {"TITLE:Chef"}, {}},
        {"department", {"ORG:Acme Ltd;Kitchen"}, {"ORG:Acme Ltd;Kitchen"}, {}},
        {"role", {"ROLE:Head cook"}, {"ROLE:Head cook"}, {}},
        {"further phones",
         {"TEL;TYPE=work:0113 496 0999", "TEL;TYPE=home,voice:0113 496 0555"},
         {"TEL;TYPE=work:0113 496 0999", "TEL;TYPE=home,voice:0113 496 0555"},
         {}},
        {"phone as tel: URI",
         {"TEL;VALUE=uri;TYPE=work:tel:+44-113-496-0999"},
         {"TEL;TYPE=work:+44-113-496-0999"},
         {"TEL;TYPE=work:+44-113-496-0999"}},
        {"further e-mails",
         {"EMAIL;TYPE=work:alice@work.example", "EMAIL;TYPE=home:ally@home.example"},
         {"EMAIL;TYPE=work:alice@work.example", "EMAIL;TYPE=home:ally@home.example"},
         {}},
        {"further address",
         {"ADR;TYPE=work:;;2 Low Road;York;;YO1 1AA;UK"},
         {"ADR;TYPE=work:;;2 Low Road;York;;YO1 1AA;UK"},
         {}},
        {"further web site", {"URL;TYPE=work:https://work.example"}, {}, {}},
        {"groups", {"CATEGORIES:Friends,Chess club"}, {"CATEGORIES:Friends,Chess club"}, {}},
        {"messaging", {"IMPP;TYPE=home:xmpp:alice@jabber.example"}, {}, {}},
        {"preferred messaging",
         {"IMPP;PREF=1:xmpp:alice@jabber.example"},
         {"IMPP;TYPE=pref:xmpp:alice@jabber.example"},
         {"IMPP;TYPE=pref:xmpp:alice@jabber.example"}},
        {"social profile", {"X-SOCIALPROFILE;TYPE=twitter:https://twitter.com/alice"}, {}, {}},
        {"related person", {"RELATED;TYPE=spouse;VALUE=text:Bob Jones"}, {}, {}},
    };
}

} // namespace

class tst_DetailsExchange : public QObject {
    Q_OBJECT

private slots:
    void vcardRoundTrip_data();
    void vcardRoundTrip();
    void vcardRead_data();
    void vcardRead();
    void csvRoundTrip_data();
    void csvRoundTrip();
};

void tst_DetailsExchange::vcardRoundTrip_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("back");
    // Each detail gives two rows, one per vCard version.
    for (const Detail &d : details()) {
        // A 4.0 card writes and reads back the kept lines unchanged.
        QTest::addRow("%s, 4.0", d.name) << d.kept << ExportFormat::VCard4 << d.kept << d.kept;
        // For 3.0, the written and read-back lines fall back to the kept lines where the Detail
        // leaves them empty.
        QTest::addRow("%s, 3.0", d.name)
            << d.kept << ExportFormat::VCard3 << (d.written3.isEmpty() ? d.kept : d.written3)
            << (d.back3.isEmpty() ? d.kept : d.back3);
    }
}

// Written in the version's own form, and read back as the contact kept it.
void tst_DetailsExchange::vcardRoundTrip()
{
    QFETCH(QStringList, kept);
    QFETCH(ExportFormat, format);
    QFETCH(QStringList, written);
    QFETCH(QStringList, back);

    TempAppFolder folder;
    const ContactFile contact = aliceWith(kept);
    // This first checks that aliceWith keeps exactly the detail lines, so any later mismatch lies
    // in export or reading.
    QCOMPARE(detailLines(contact.extraLines), kept);
    const QByteArray bytes = exported(contact, format);
    // Unfolded, for lines longer than a content line.
    const QString text = QString::fromUtf8(bytes).replace(QStringLiteral("\r\n "), QString());
    // The text is split into whole content lines, so each expected line must match a line exactly,
    // not just part of one.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString &line : written)
        QVERIFY2(lines.contains(line), qPrintable(line + u'\n' + text));
    // The exported card must state the version that was asked for.
    QVERIFY(lines.contains(format == ExportFormat::VCard3 ? "VERSION:3.0" : "VERSION:4.0"));

    const ContactFile again = readBack(bytes, false);
    // The main fields must survive the export and reading back unchanged.
    QCOMPARE(again.record, contact.record);
    // The remaining detail lines must match the version's read-back form, in order.
    QCOMPARE(detailLines(again.extraLines), back);
}

void tst_DetailsExchange::vcardRead_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QStringList>("kept");

    // Builds a card of the given version with a name; the caller's lines must end with CRLF.
    const auto card = [](const char *version, const QByteArray &lines) {
        return "BEGIN:VCARD\r\nVERSION:" + QByteArray(version) + "\r\nN:Jones;Alice;;;\r\n" +
               lines + "END:VCARD\r\n";
    };
    const QString photo4 = QStringLiteral("PHOTO:data:image/jpeg;base64,") + kJpeg;
    // 2.1 gives the type as a bare parameter, and an empty line after the base64 value ends it;
    // both come out as a 4.0 data URI.
    QTest::newRow("2.1 photo, BASE64 and a bare type")
        << card("2.1", "PHOTO;ENCODING=BASE64;JPEG:" + kJpeg.toLatin1() + "\r\n\r\n")
        << QStringList{photo4};
    // Bare 2.1 types become one TYPE parameter each, keeping their case, rather than one merged
    // lowercase list.
    QTest::newRow("2.1 bare phone types")
        << card("2.1", "TEL;WORK;VOICE:0113 496 0999\r\nTEL;HOME;FAX:0113 496 0998\r\n")
        << QStringList{"TEL;TYPE=WORK;TYPE=VOICE:0113 496 0999",
                       "TEL;TYPE=HOME;TYPE=FAX:0113 496 0998"};
    QTest::newRow("2.1 birthday") << card("2.1", "BDAY:1985-03-15\r\n")
                                  << QStringList{"BDAY:19850315"};
    QTest::newRow("3.0 photo") << card("3.0",
                                       "PHOTO;ENCODING=b;TYPE=JPEG:" + kJpeg.toLatin1() + "\r\n")
                               << QStringList{photo4};
    QTest::newRow("3.0 birthday") << card("3.0", "BDAY:1985-03-15\r\n")
                                  << QStringList{"BDAY:19850315"};
    QTest::newRow("3.0 birthday, VALUE=date")
        << card("3.0", "BDAY;VALUE=date:1985-03-15\r\n") << QStringList{"BDAY:19850315"};
    QTest::newRow("3.0 birthday without year")
        << card("3.0", "BDAY:--03-15\r\n") << QStringList{"BDAY:--0315"};
    // The year given with X-APPLE-OMIT-YEAR is treated as no year, so the date is kept year-less.
    QTest::newRow("3.0 birthday, Apple's year for none")
        << card("3.0", "BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-15\r\n") << QStringList{"BDAY:--0315"};
    // A date with a time of day is kept exactly as written, not turned into the basic date form.
    QTest::newRow("3.0 birthday with a time stays")
        << card("3.0", "BDAY:1985-03-15T10:00:00Z\r\n") << QStringList{"BDAY:1985-03-15T10:00:00Z"};
    QTest::newRow("3.0 X-ANNIVERSARY")
        << card("3.0", "X-ANNIVERSARY:2010-06-12\r\n") << QStringList{"ANNIVERSARY:20100612"};
    // X-ANNIVERSARY becomes ANNIVERSARY only when the card has none; beside one it keeps its name,
    // and only its date is rewritten.
    QTest::newRow("3.0 X-ANNIVERSARY beside an ANNIVERSARY stays")
        << card("3.0", "ANNIVERSARY:2010-06-12\r\nX-ANNIVERSARY:2011-01-01\r\n")
        << QStringList{"ANNIVERSARY:20100612", "X-ANNIVERSARY:20110101"};
    QTest::newRow("4.0 forms stay") << card("4.0", "BDAY:--0315\r\nANNIVERSARY:20100612\r\n")
                                    << QStringList{"BDAY:--0315", "ANNIVERSARY:20100612"};
    QTest::newRow("4.0 birthday as text stays") << card("4.0", "BDAY;VALUE=text:circa 1800\r\n")
                                                << QStringList{"BDAY;VALUE=text:circa 1800"};
}

// A card of any version is kept in 4.0's form, whatever form its version gave.
void tst_DetailsExchange::vcardRead()
{
    QFETCH(QByteArray, card);
    QFETCH(QStringList, kept);

    const VCardReadResult read = VCardReader::read(card);
    // Exactly one card must be read.
    QCOMPARE(read.cards.size(), 1);
    const MappedContact mapped = ContactMapping::fromCard(read.cards.first());
    QStringList lines = ExtraLines::fromProperties(mapped.extras);
    // The kept lines must match exactly, in order, with nothing extra.
    QCOMPARE(lines, kept);
}

void tst_DetailsExchange::csvRoundTrip_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("back");

    const ExportFormat google = ExportFormat::GoogleCsv;
    const ExportFormat older = ExportFormat::GoogleOlderCsv;
    const ExportFormat outlook = ExportFormat::OutlookCsv;
    const QStringList bday{"BDAY:19850315"};
    const QStringList noYear{"BDAY:--0315"};
    const QStringList nick{"NICKNAME:Ally"};
    const QStringList title{"TITLE:Chef"};
    const QStringList dept{"ORG:Acme Ltd;Kitchen"};
    const QStringList groups{"CATEGORIES:Friends,Chess club"};
    const QStringList phones{"TEL;TYPE=work:0113 496 0999", "TEL;TYPE=home:0113 496 0555"};
    // Two e-mails of the same work type, to check how a layout holds values that share a label.
    const QStringList mails{"EMAIL;TYPE=work:a@work.example", "EMAIL;TYPE=work:b@work.example"};
    // Outlook's e-mail columns carry no type, so its read-back e-mails have none.
    const QStringList plainMails{"EMAIL:a@work.example", "EMAIL:b@work.example"};
    const QStringList anniversary{"ANNIVERSARY:20100612"};
    const QStringList spouse{"RELATED;VALUE=text;TYPE=spouse:Bob Jones"};

    QTest::newRow("google birthday") << google << bday << "Birthday"
                                     << "1985-03-15" << bday;
    QTest::newRow("google birthday without year") << google << noYear << "Birthday"
                                                  << "--03-15" << noYear;
    QTest::newRow("google nickname") << google << nick << "Nickname"
                                     << "Ally" << nick;
    QTest::newRow("google title") << google << title << "Organization Title"
                                  << "Chef" << title;
    QTest::newRow("google department") << google << dept << "Organization Department"
                                       << "Kitchen" << dept;
    // Export adds Google's "* myContacts" group before the groups, and reading drops it again.
    QTest::newRow("google labels") << google << groups << "Labels"
                                   << "* myContacts ::: Friends ::: Chess club" << groups;
    // The main e-mail fills the first slot, so the two work e-mails share slot 2, joined in one
    // cell with " ::: ".
    QTest::newRow("google e-mails of one label") << google << mails << "E-mail 2 - Value"
                                                 << "a@work.example ::: b@work.example" << mails;
    // Slot 1 holds the main phone, so the first further phone is labelled in slot 2.
    QTest::newRow("google phones") << google << phones << "Phone 2 - Label"
                                   << "Work" << phones;
    QTest::newRow("google anniversary") << google << anniversary << "Event 1 - Value"
                                        << "2010-06-12" << anniversary;
    QTest::newRow("google relation") << google << spouse << "Relation 1 - Label"
                                     << "Spouse" << spouse;
    // Google has one organisation: the window's company, whatever else the card holds.
    QTest::newRow("google, a second organisation leaves the first")
        << google << QStringList{"ORG:Acme Ltd;Kitchen", "ORG:Second Ltd"} << "Organization Name"
        << "Acme Ltd" << dept;
    QTest::newRow("google, older layout, birthday") << older << bday << "Birthday"
                                                    << "1985-03-15" << bday;
    QTest::newRow("google, older layout, nickname") << older << nick << "Nickname"
                                                    << "Ally" << nick;
    QTest::newRow("google, older layout, title") << older << title << "Organization 1 - Title"
                                                 << "Chef" << title;
    QTest::newRow("google, older layout, department")
        << older << dept << "Organization 1 - Department"
        << "Kitchen" << dept;
    QTest::newRow("google, older layout, groups")
        << older << groups << "Group Membership"
        << "* myContacts ::: Friends ::: Chess club" << groups;
    // The older layout names its label columns Type; slot 1 holds the main phone and slot 2 the
    // work phone, leaving the home phone in slot 3.
    QTest::newRow("google, older layout, phones") << older << phones << "Phone 3 - Type"
                                                  << "Home" << phones;
    QTest::newRow("google, older layout, e-mails") << older << mails << "E-mail 2 - Type"
                                                   << "Work" << mails;
    // Outlook writes full dates as month/day/year without leading zeros, and a year-less date
    // keeps the --MM-DD form.
    QTest::newRow("outlook birthday") << outlook << bday << "Birthday"
                                      << "3/15/1985" << bday;
    QTest::newRow("outlook birthday without year") << outlook << noYear << "Birthday"
                                                   << "--03-15" << noYear;
    QTest::newRow("outlook anniversary") << outlook << anniversary << "Anniversary"
                                         << "6/12/2010" << anniversary;
    QTest::newRow("outlook nickname") << outlook << nick << "Nickname"
                                      << "Ally" << nick;
    QTest::newRow("outlook job title") << outlook << title << "Job Title"
                                       << "Chef" << title;
    QTest::newRow("outlook department") << outlook << dept << "Department"
                                        << "Kitchen" << dept;
    QTest::newRow("outlook categories") << outlook << groups << "Categories"
                                        << "Friends;Chess club" << groups;
    QTest::newRow("outlook e-mails") << outlook << plainMails << "E-mail 3 Address"
                                     << "b@work.example" << plainMails;
    // Outlook's columns come in their own order: home before business.
    QTest::newRow("outlook phones") << outlook << phones << "Business Phone"
                                    << "0113 496 0999" << QStringList{phones[1], phones[0]};
    // The main phone is written to Primary Phone, not to either typed column.
    QTest::newRow("outlook, the window's phone stays first")
        << outlook << phones << "Primary Phone"
        << "0113 496 0000" << QStringList{phones[1], phones[0]};
    QTest::newRow("outlook spouse") << outlook << spouse << "Spouse"
                                    << "Bob Jones" << spouse;
    // The cell carries the guarding apostrophe, and reading removes it so the kept title is
    // unchanged.
    QTest::newRow("outlook, a formula is quoted")
        << outlook << QStringList{"TITLE:=1+2"} << "Job Title"
        << "'=1+2" << QStringList{"TITLE:=1+2"};
}

// The layout's own column holds the detail, and the row reads back to the same kept lines.
void tst_DetailsExchange::csvRoundTrip()
{
    QFETCH(ExportFormat, format);
    QFETCH(QStringList, kept);
    QFETCH(QString, column);
    QFETCH(QString, cell);
    QFETCH(QStringList, back);

    TempAppFolder folder;
    const ContactFile contact = aliceWith(kept);
    QCOMPARE(detailLines(contact.extraLines), kept);
    const QByteArray bytes = exported(contact, format);
    const QList<QStringList> rows = Csv::read(bytes);
    // The export holds the header row and exactly one contact row.
    QCOMPARE(rows.size(), 2);
    const qsizetype at = rows[0].indexOf(column);
    // The column is found by name in the header, which is printed if it is absent.
    QVERIFY2(at >= 0, qPrintable(rows[0].join(u',')));
    // value() gives an empty string if the contact row is shorter than the header.
    QCOMPARE(rows[1].value(at), cell);

    const ContactFile again = readBack(bytes, true);
    // The row must read back to the same main fields, and its detail lines to the expected list in
    // order.
    QCOMPARE(again.record, contact.record);
    QCOMPARE(detailLines(again.extraLines), back);
}

QTEST_GUILESS_MAIN(tst_DetailsExchange)
#include "tst_DetailsExchange.moc"
