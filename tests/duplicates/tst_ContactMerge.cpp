// The merge of duplicates: every line of every contact kept once, the user's choices taken, the
// others in the trash, and nothing written over a file another writer changed meanwhile.
#include "details/ContactDetails.h"
#include "duplicates/ContactMerge.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "exchange/VCard.h"
#include "support/StoredContact.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"

#include <QTest>

using ContactMerge::Row;

namespace {

// A contact as an import makes it from the card: the main fields' properties among its lines.
ContactFile imported(const QByteArray &card)
{
    // Builds the contact from exactly one card. Main fields go into the record, and every other
    // property becomes an extra line.
    const VCardReadResult read = VCardReader::read(card);
    Q_ASSERT(read.cards.size() == 1);
    const MappedContact mapped = ContactMapping::fromCard(read.cards.first());
    return {mapped.record, ExtraLines::fromProperties(mapped.extras)};
}

// Three records of one person, each with lines of its own and some the others hold too.
struct Fixture {
    // store and trash are declared after app, so they are constructed once the temporary folder
    // exists.
    TempAppFolder app;
    ContactStore store; // the test's own application folder's, as the program's are
    ContactTrash trash;
    // Positions here match member positions and the indices Choices takes: 0 typed, 1 copy, 2
    // robert.
    QStringList names = {"Bob Le Brun", "Bob Le Brun (2)", "Robert Le Brun"};

    Fixture()
    {
        ContactFile typed; // typed into the main window, details added after
        typed.record[ContactField::Name] = "Bob";
        typed.record[ContactField::Surname] = "Le Brun";
        typed.record[ContactField::Phone] = "0113 496 0000";
        typed.record[ContactField::Email] = "bob@a.org";
        typed.record[ContactField::Notes] = "Met at work.";
        // The view read from the record with no lines, as Details would show it. apply turns the
        // change from it to added into lines.
        const Details::View none = Details::read(typed.record, {});
        Details::View added = none;
        added.entries = {{Details::Entry::Kind::Phone, -1, "work", "+44 20 7946 0001"},
                         {Details::Entry::Kind::Email, -1, "work", "bob@work.org"}};
        added.groups = {"Friends"};
        typed.extraLines = Details::apply(typed.record, {}, none, added).lines;
        // item1 ties the social profile to its Mastodon label. UID aaaa is this contact's own.
        typed.extraLines +=
            {"IMPP:xmpp:bob@jabber.org", "item1.X-SOCIALPROFILE:https://social.example/@bob",
             "item1.X-ABLABEL:Mastodon", "UID:urn:uuid:aaaa"};
        // Overlaps with typed, each to be kept once: the same phone in international form, the
        // same e-mail in upper case, Friends among the groups, the same IMPP. It also brings lines
        // of its own: mobile, School phone, another profile, birthday, title and UID bbbb.
        const ContactFile copy = imported("BEGIN:VCARD\r\nVERSION:3.0\r\n"
                                          "N:Le Brun (2);Bob;;;\r\nFN:Bob Le Brun (2)\r\n"
                                          "UID:urn:uuid:bbbb\r\n"
                                          "TEL;TYPE=voice:+44 113 496 0000\r\n"
                                          "TEL;TYPE=cell:07700 900123\r\n"
                                          "item1.TEL:0113 496 0999\r\nitem1.X-ABLABEL:School\r\n"
                                          "EMAIL:BOB@A.ORG\r\nEMAIL:robert@home.net\r\n"
                                          "CATEGORIES:Family,Friends\r\n"
                                          "IMPP:xmpp:bob@jabber.org\r\n"
                                          "item2.X-SOCIALPROFILE:https://other.example/bob\r\n"
                                          "BDAY:1985-03-15\r\nTITLE:Chef\r\n"
                                          "NOTE:Likes tea.\r\nEND:VCARD\r\n");
        ContactFile robert;
        robert.record[ContactField::Name] = "Robert";
        robert.record[ContactField::Surname] = "Le Brun";
        robert.record[ContactField::Company] = "Le Brun & Sons Ltd";
        robert.record[ContactField::Address1] = "2 Home Road";
        robert.record[ContactField::Town] = "York";
        robert.record[ContactField::PostCode] = "YO1 7HH";
        robert.record[ContactField::Email] = "robert@home.net";
        robert.record[ContactField::WebSite] = "www.lebrun.example";
        // Notes that already hold both other notes, so merging must not repeat them.
        robert.record[ContactField::Notes] = "Met at work.\r\n\r\nLikes tea.";
        Details::View robertsAdded = Details::read(robert.record, {});
        Details::Entry work{Details::Entry::Kind::Address, -1, "work", "1 Mill Lane", "Leeds"};
        work.postCode = "LS1 1AA";
        // A work address and web address beside the home ones in the main fields. The two web
        // addresses differ only in form.
        robertsAdded.entries = {work,
                                {Details::Entry::Kind::Web, -1, "work", "https://lebrun.example/"}};
        robert.extraLines =
            Details::apply(robert.record, {}, Details::read(robert.record, {}), robertsAdded).lines;
        for (const auto &[name, contact] :
             {std::pair{names[0], typed}, std::pair{names[1], copy}, std::pair{names[2], robert}})
            Q_ASSERT(store.writeWhole(name, contact).ok());
    }

    QList<ContactMerge::Member> members() const
    {
        QString error;
        // ContactMerge::read reports failure only through the error string.
        const QList<ContactMerge::Member> read = ContactMerge::read(store, names, &error);
        Q_ASSERT(error.isEmpty());
        return read;
    }
};

// The card the contact exports: every property its fields and lines give.
QList<VCardProperty> cardOf(const ContactFile &contact, const QString &fileName)
{
    // Values may sit in main fields or extra lines, so tests query the card export gives, which
    // holds both.
    return ContactMapping::toCard(contact.record, ExtraLines::toProperties(contact.extraLines),
                                  fileName)
        .properties;
}

QStringList valuesOf(const QList<VCardProperty> &props, const QString &name)
{
    QStringList values;
    for (const VCardProperty &p : props)
        if (p.name == name)
            values.append(p.value());
    return values;
}

// Non-digits are stripped and the last nine digits kept, so national and international forms
// match. "0113 496 0000" gives 01134960000, then 134960000; "+44 113 496 0000" gives 441134960000,
// then 134960000. Sorting makes order irrelevant.
QStringList digitsOf(const QStringList &numbers)
{
    QStringList digits;
    for (QString n : numbers) {
        n.remove(QRegularExpression(QStringLiteral("\\D")));
        digits.append(n.right(9));
    }
    digits.sort();
    return digits;
}

} // namespace

class tst_ContactMerge : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryLineOfEveryContactOnce();
    void choicesAreTaken();
    void preselectsTheFullerValue();
    void aChosenValueFurtherInTheKeptContactIsKeptOnce_data();
    void aChosenValueFurtherInTheKeptContactIsKeptOnce();
    void aFileChangedSinceItWasReadStopsTheMerge_data();
    void aFileChangedSinceItWasReadStopsTheMerge();
};

void tst_ContactMerge::keepsEveryLineOfEveryContactOnce()
{
    Fixture f;
    const QList<ContactMerge::Member> members = f.members();
    ContactMerge::Choices choices = ContactMerge::preselect(members);
    // Name row 0 keeps "Bob Le Brun" as the file; the other two go to the trash marked Merged.
    choices[std::size_t(Row::Name)] = 0;
    const ContactMerge::Outcome out = ContactMerge::apply(f.trash, members, choices);
    QVERIFY2(out.result.status == StoreResult::Status::Done, qPrintable(out.result.reason));
    QCOMPARE(out.fileName, QString("Bob Le Brun"));
    QCOMPARE(out.trashed.size(), 2);
    QVERIFY(out.notTrashed.isEmpty());
    QCOMPARE(f.store.list(), QStringList{"Bob Le Brun"});
    for (const QString &id : out.trashed)
        QCOMPARE(f.trash.entry(id).why, ContactTrash::Why::Merged);

    const ContactFile result = storedContact(f.store, "Bob Le Brun");
    const QList<VCardProperty> card = cardOf(result, "Bob Le Brun");
    // Four numbers, not five: typed's main phone and copy's +44 form count once.
    QCOMPARE(digitsOf(valuesOf(card, "TEL")),
             digitsOf({"0113 496 0000", "+44 20 7946 0001", "07700 900123", "0113 496 0999"}));
    QStringList emails = valuesOf(card, "EMAIL");
    for (QString &e : emails)
        e = e.toLower();
    emails.sort();
    QCOMPARE(emails, QStringList({"bob@a.org", "bob@work.org", "robert@home.net"}));
    // One CATEGORIES line, typed's Friends first, then copy's Family once.
    QCOMPARE(valuesOf(card, "CATEGORIES"), QStringList{"Friends,Family"});
    QCOMPARE(valuesOf(card, "IMPP"), QStringList{"xmpp:bob@jabber.org"});
    QStringList profiles = valuesOf(card, "X-SOCIALPROFILE");
    profiles.sort();
    QCOMPARE(profiles, QStringList({"https://other.example/bob", "https://social.example/@bob"}));
    QVERIFY(valuesOf(card, "X-ABLABEL").contains("Mastodon"));
    QVERIFY(valuesOf(card, "X-ABLABEL").contains("School"));
    QCOMPARE(valuesOf(card, "URL").size(), 1); // www.lebrun.example and https://lebrun.example/
    QStringList streets;
    for (const VCardProperty &p : card)
        if (p.name == u"ADR")
            streets.append(p.components.value(2));
    streets.sort();
    QCOMPARE(streets, QStringList({"1 Mill Lane", "2 Home Road"}));
    QCOMPARE(valuesOf(card, "BDAY").size(), 1);
    QCOMPARE(valuesOf(card, "TITLE"), QStringList{"Chef"});
    // The UID of the contact whose name is kept.
    QCOMPARE(ExtraLines::uidIn(result.extraLines), QString("urn:uuid:aaaa"));
    // The record's note shows the break as two spaces, while the card keeps "\n\n".
    QCOMPARE(result.record[ContactField::Notes], QString("Met at work.  Likes tea."));
    QCOMPARE(valuesOf(card, "NOTE"), QStringList{"Met at work.\n\nLikes tea."});
    QCOMPARE(result.record[ContactField::Company], QString("Le Brun & Sons Ltd"));
}

void tst_ContactMerge::choicesAreTaken()
{
    Fixture f;
    const QList<ContactMerge::Member> members = f.members();
    ContactMerge::Choices choices = ContactMerge::preselect(members);
    // Name from copy, phone from typed, e-mail from robert, and company from typed, which has
    // none.
    choices[std::size_t(Row::Name)] = 1;
    choices[std::size_t(Row::Phone)] = 0;
    choices[std::size_t(Row::Email)] = 2;
    choices[std::size_t(Row::Company)] = 0; // the empty one: the user's choice all the same
    const ContactMerge::Outcome out = ContactMerge::apply(f.trash, members, choices);
    QVERIFY2(out.result.ok(), qPrintable(out.result.reason));
    QCOMPARE(f.store.list(), QStringList{"Bob Le Brun (2)"});
    const ContactFile result = storedContact(f.store, "Bob Le Brun (2)");
    QCOMPARE(result.record[ContactField::Surname], QString("Le Brun (2)"));
    QCOMPARE(result.record[ContactField::Phone], QString("0113 496 0000"));
    QCOMPARE(result.record[ContactField::Email], QString("robert@home.net"));
    QCOMPARE(result.record[ContactField::Company], QString());
    QCOMPARE(ExtraLines::uidIn(result.extraLines), QString("urn:uuid:bbbb"));
    // The e-mail not chosen stays as a further one, and the card gives the chosen one first.
    const QList<VCardProperty> card = cardOf(result, "Bob Le Brun (2)");
    QVERIFY(valuesOf(card, "EMAIL").contains("bob@a.org", Qt::CaseInsensitive));
    // Read back from the card, the main e-mail comes out as the chosen one, so it is listed first.
    // The phone is compared by digits, as the card may write it in another form.
    const ContactFile back = {ContactMapping::fromCard({"4.0", card}).record, {}};
    QCOMPARE(back.record[ContactField::Email], QString("robert@home.net"));
    QCOMPARE(digitsOf({back.record[ContactField::Phone]}), digitsOf({"0113 496 0000"}));
}

void tst_ContactMerge::preselectsTheFullerValue()
{
    Fixture f;
    const ContactMerge::Choices choices = ContactMerge::preselect(f.members());
    QCOMPARE(choices[std::size_t(Row::Name)], 0);  // no "(2)"; fuller than "Robert Le Brun"
    // Index per row; only robert has a company and address, and only copy a mobile.
    QCOMPARE(choices[std::size_t(Row::Phone)], 1); // "+44 113 496 0000" is the longer
    QCOMPARE(choices[std::size_t(Row::Company)], 2);
    QCOMPARE(choices[std::size_t(Row::Address)], 2);
    QCOMPARE(choices[std::size_t(Row::MobilePhone)], 1);
    QCOMPARE(choices[std::size_t(Row::Email)], 2);
}

void tst_ContactMerge::aChosenValueFurtherInTheKeptContactIsKeptOnce_data()
{
    // The contact whose name is kept ("Bob Le Brun (2)") holds further e-mails and phones; the
    // chosen value of another contact is one of them, written as the other contact writes it.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("value"); // the other contact's value, or empty: as it stands
    QTest::newRow("e-mail") << int(Row::Email) << 2 << QString();
    QTest::newRow("e-mail in another case") << int(Row::Email) << 2 << "Robert@Home.NET";
    QTest::newRow("phone, other digits before") << int(Row::Phone) << 0 << "+44 113 496 0999";
    QTest::newRow("mobile phone") << int(Row::MobilePhone) << 0 << "0113-496-0999";
}

void tst_ContactMerge::aChosenValueFurtherInTheKeptContactIsKeptOnce()
{
    QFETCH(int, row);
    QFETCH(int, from);
    QFETCH(QString, value);
    Fixture f;
    QList<ContactMerge::Member> members = f.members();
    // Maps the row to the field whose value is chosen.
    const ContactField field = row == int(Row::Email)   ? ContactField::Email
                               : row == int(Row::Phone) ? ContactField::Phone
                                                        : ContactField::MobilePhone;
    if (!value.isEmpty())
        members[from].contact.record[field] = value;
    const QString chosen = members[from].contact.record[field];
    ContactMerge::Choices choices = ContactMerge::preselect(members);
    choices[std::size_t(Row::Name)] = 1;
    choices[std::size_t(row)] = from;

    // merged only builds the result, without writing or trashing.
    const ContactFile result = ContactMerge::merged(members, choices);
    QCOMPARE(result.record[field], chosen);
    const bool email = field == ContactField::Email;
    const auto key = [email](const QString &v) {
        // E-mails match by lower case, phones by their last nine digits: "+44 113 496 0999" and
        // copy's "0113 496 0999" both key as 134960999.
        return email ? v.toLower() : digitsOf({v}).constFirst();
    };
    const QList<VCardProperty> card = cardOf(result, "Bob Le Brun (2)");
    QStringList keys;
    for (const QString &v : valuesOf(card, email ? "EMAIL" : "TEL"))
        keys.append(key(v));
    // Chosen from another contact yet already among the kept contact's further values, it still
    // appears once.
    QCOMPARE(keys.count(key(chosen)), 1);
    const QStringList further = email ? QStringList{"bob@a.org", "bob@work.org"}
                                      : QStringList{"0113 496 0000", "+44 20 7946 0001"};
    for (const QString &v : further) // what was further stays so
        QCOMPARE(keys.count(key(v)), 1);
}

void tst_ContactMerge::aFileChangedSinceItWasReadStopsTheMerge_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("removed");
    // Each row gives the member changed and whether it is removed instead. With the preselected
    // name, member 0 is the one kept.
    QTest::newRow("the one kept, changed") << 0 << false;
    QTest::newRow("one merged away, changed") << 2 << false;
    QTest::newRow("one merged away, removed") << 1 << true;
}

void tst_ContactMerge::aFileChangedSinceItWasReadStopsTheMerge()
{
    QFETCH(int, changed);
    QFETCH(bool, removed);
    Fixture f;
    const QList<ContactMerge::Member> members = f.members();
    // Another writer (a second copy, a sync) between the window's reading and the merge.
    const QString path = f.app.contactPath(f.names[changed]);
    if (removed) {
        QVERIFY(QFile::remove(path));
    } else {
        ContactFile other = members[changed].contact;
        other.record[ContactField::Phone] = "0113 496 7777";
        // A write through the store outside the merge, after members were read.
        QVERIFY(f.store.writeWhole(f.names[changed], other).ok());
    }
    // Snapshot taken after the outside change, so the comparison below sees only what the merge
    // did.
    QMap<QString, QByteArray> before;
    for (const QString &name : f.store.list())
        before.insert(name, TempAppFolder::readFile(f.app.contactPath(name)));

    ContactMerge::Choices choices = ContactMerge::preselect(members);
    const ContactMerge::Outcome out = ContactMerge::apply(f.trash, members, choices);
    // The merge stops with Changed, names the changed file, trashes nothing and leaves every
    // file's bytes as they were.
    QCOMPARE(out.result.status, StoreResult::Status::Changed);
    QVERIFY(out.result.reason.contains(f.names[changed]));
    QVERIFY(f.trash.entries().isEmpty());
    QMap<QString, QByteArray> after;
    for (const QString &name : f.store.list())
        after.insert(name, TempAppFolder::readFile(f.app.contactPath(name)));
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(tst_ContactMerge)
#include "tst_ContactMerge.moc"
