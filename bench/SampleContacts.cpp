/*
 * Builds a made-up address book that is the same for the same seed, writing each contact as its
 * own file. For each contact one engine picks a name, with middle initials, and drops it if its
 * file name is already taken. The same engine then fills the main fields. A second engine adds the
 * optional vCard lines and counts photos, birthdays and groups in the returned SampleContacts.
 * Each record goes through ContactIniLayout into an IniDocument, and its bytes are written to the
 * data folder followed by the file name. The folder is joined to the name as is, so it must end in
 * a separator. photoJpeg renders one image, and every contact with a photo shares its base64 line.
 */
#include "SampleContacts.h"

#include "storage/ContactFile.h"
#include "storage/ContactFileName.h"
#include "storage/ContactIniLayout.h"
#include "storage/ContactRecord.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <random>

namespace {

const QStringList kGiven = {
    "Ann",     "Bob",       "Carl",    "Diane",  "Edward", "Fiona",    "George",  "Hannah",
    "Ian",     "Julia",     "Kevin",   "Laura",  "Martin", "Nina",     "Oliver",  "Paula",
    "Robert",  "Sarah",     "Thomas",  "Ursula", "Victor", "Wendy",    "William", "Zoë",
    "José",    "François",  "Renée",   "Søren",  "Björn",  "Jürgen",   "Åsa",     "Chloé",
    "Seán",    "Siobhán",   "Łukasz",  "Ægir",   "Inés",   "Mónica",   "Anna",    "Peter",
    "Michael", "Elizabeth", "James",   "Mary",   "David",  "Jennifer", "Richard", "Susan",
    "Joseph",  "Margaret",  "Charles", "Karen",  "Daniel", "Nancy",    "Matthew", "Lisa",
    "Mark",    "Betty",     "Anthony", "Sandra"};
const QStringList kSurname = {
    "Smith",   "Jones",      "Taylor",   "Brown",     "Williams",  "Wilson",         "Johnson",
    "Davies",  "Robinson",   "Wright",   "Thompson",  "Evans",     "Walker",         "White",
    "Roberts", "Green",      "Hall",     "Wood",      "Jackson",   "Clarke",         "Patel",
    "Khan",    "Lewis",      "James",    "Phillips",  "Mason",     "Mitchell",       "Rose",
    "Davis",   "Rodriguez",  "Cox",      "Alexander", "van Berg",  "van der Linden", "de Vries",
    "O'Brien", "Müller",     "Groß",     "Nørgaard",  "García",    "Ødegård",        "Lefèvre",
    "Łódzki",  "Šimůnek",    "Kovač",    "Dvořák",    "Johansson", "Björk",          "Andersen",
    "MacLeod", "Fitzgerald", "Murphy",   "Kelly",     "O'Connor",  "Schmidt",        "Schneider",
    "Fischer", "Weber",      "Meyer",    "Wagner",    "Becker",    "Hoffmann",       "Rossi",
    "Russo",   "Ferrari",    "Esposito", "Bianchi",   "Romano",    "Colombo",        "Dubois",
    "Moreau",  "Laurent",    "Simon",    "Michel",    "Fernández", "López",          "Martínez"};
const QStringList kCompanyWord = {"Acme",      "Northern", "Global",     "Nordic", "Atlas",
                                  "Pinnacle",  "Harbour",  "Crown",      "Summit", "Bright",
                                  "Café",      "Größe",    "Mercury",    "Vertex", "Oak",
                                  "Riverside", "Keystone", "Lighthouse", "Ember",  "Zenith"};
const QStringList kCompanyKind = {"Ltd",    "plc",        "Trading AB",   "GmbH",
                                  "& Sons", "Consulting", "Logistics",    "Bakery",
                                  "Motors", "Studio",     "Partners LLP", "SARL"};
const QStringList kStreet = {"High Street",       "Station Road", "Church Lane",   "Hauptstraße",
                             "Rue de la Paix",    "Mill Lane",    "Victoria Road", "Königsallee",
                             "Park Avenue",       "Green Lane",   "Øster Allé",    "Calle Mayor",
                             "Wellington Street", "Queen's Road", "Bahnhofstraße"};
const QStringList kTown = {"Leeds",   "Manchester", "Bristol", "York",    "München",
                           "Zürich",  "Malmö",      "Kraków",  "Sevilla", "Lyon",
                           "Bergen",  "Cork",       "Glasgow", "Cardiff", "Nantes",
                           "Utrecht", "Aarhus",     "Köln",    "Bath",    "Durham"};
const QStringList kCounty = {
    "West Yorkshire", "Greater Manchester", "Bavaria", "Skåne", "Andalucía",
    "Rhône",          "County Cork",        ""};
const QStringList kNotes = {"Met at the Berlin trade fair; prefers e-mail to phone calls.",
                            "Birthday in March. Likes tea, not coffee.",
                            "Owes us a lunch after the Brussels project.",
                            "Call before noon; works part time. Assistant: Mrs Okafor.",
                            "Sent the catalogue 2023-05-14, follow up in autumn.",
                            "Old friend from university; married to Sam, two children.",
                            "Sehr zuverlässig. Lieferung immer pünktlich.",
                            "Contact for the annual conference, room bookings and catering."};

const QStringList kGroups = {"Family",   "Friends",   "Work",      "Book club",
                             "Football", "Suppliers", "Customers", "Neighbours",
                             "School",   "Choir",     "Tennis",    "Café regulars"};
const QStringList kTitles = {"Engineer",  "Sales Manager",  "Director", "Accountant",
                             "Teacher",   "Nurse",          "Buyer",    "Chef",
                             "Architect", "Geschäftsführer"};
const QStringList kDepartments = {"Research", "Sales", "Finance", "Purchasing", "Kitchen", "IT"};
const QStringList kNicknames = {"Bobby", "Jo", "Kiki", "Doc", "Max", "Sunny", "Tiger", "Bea"};
const QStringList kPhoneTypes = {"work", "home", "cell", "voice"};

// Small helper over mt19937. below(n) takes the engine's output modulo n, so n must be positive,
// and pick must be given a non-empty list.
struct Random {
    std::mt19937 engine;
    int below(int n) { return int(engine() % unsigned(n)); }
    const QString &pick(const QStringList &list) { return list[below(int(list.size()))]; }
    bool chance(int percent) { return below(100) < percent; }
    // Draws each digit on its own, so leading zeros stay, e.g. "007".
    QString digits(int n)
    {
        QString text;
        for (int i = 0; i < n; ++i)
            text.append(QChar(u'0' + below(10)));
        return text;
    }
};

// NFKD splits an accented letter into its base letter and a combining mark, and dropping every
// non-ASCII character then removes the mark. Spaces and apostrophes go too: "O'Brien" gives
// "obrien", "van der Linden" gives "vanderlinden", "Zoë" gives "zoe". Letters that do not
// decompose, such as Ø, Ł or ß, vanish entirely: "Ødegård" gives "degard".
QString asciiOf(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_KD);
    plain.removeIf([](QChar c) { return c.unicode() >= 0x80 || c == u' ' || c == u'\''; });
    return plain.toLower();
}

// Draws from r in a fixed order, and write's name picks share that engine. Adding, removing or
// reordering a draw here changes every later contact for the same seed.
ContactRecord makeContact(Random &r, const QString &given, const QString &surname)
{
    ContactRecord c;
    c[ContactField::Name] = given;
    c[ContactField::Surname] = surname;
    if (r.chance(60))
        c[ContactField::Company] = r.pick(kCompanyWord) + u' ' + r.pick(kCompanyKind);
    // House numbers run from 1 to 250.
    c[ContactField::Address1] = QString::number(1 + r.below(250)) + u' ' + r.pick(kStreet);
    if (r.chance(20))
        c[ContactField::Address2] = QStringLiteral("Flat %1").arg(1 + r.below(40));
    c[ContactField::Town] = r.pick(kTown);
    c[ContactField::County] = r.pick(kCounty);
    // Gives postcodes such as "LS12 3AB": a district from 1 to 30 and a digit from 0 to 9.
    c[ContactField::PostCode] = QStringLiteral("LS%1 %2AB").arg(1 + r.below(30)).arg(r.below(10));
    c[ContactField::Email] = asciiOf(given).section(u'.', 0, 0) + u'.' + asciiOf(surname) + u'@' +
                             (r.chance(50) ? "example.com" : "mail.example.org");
    c[ContactField::Phone] =
        QStringLiteral("(0%1) %2 %3").arg(r.digits(3), r.digits(3), r.digits(4));
    if (r.chance(70))
        c[ContactField::MobilePhone] = QStringLiteral("07700 %1").arg(r.digits(6));
    if (r.chance(15))
        c[ContactField::Fax] =
            QStringLiteral("+44 %1 %2 %3").arg(r.digits(3), r.digits(3), r.digits(4));
    if (r.chance(30))
        c[ContactField::WebSite] = QStringLiteral("www.%1.example.com").arg(asciiOf(surname));
    if (r.chance(25))
        c[ContactField::Notes] = r.pick(kNotes);
    return c;
}

// The [vCard] lines a phone's card adds, drawn from their own numbers so that the main fields
// are the same with or without them.
QStringList detailLines(Random &r, const ContactRecord &c, const SampleContacts::Details &details,
                        bool photo, const QString &photoLine, SampleContacts &book)
{
    // Every chance() call draws from the engine even when the percent is zero. The sequence of
    // draws depends only on details, not on the main fields.
    QStringList lines;
    if (r.chance(details.nicknamePercent))
        lines.append(QStringLiteral("NICKNAME:") + r.pick(kNicknames));
    if (r.chance(details.titlePercent)) {
        lines.append(QStringLiteral("TITLE:") + r.pick(kTitles));
        // Company is empty for contacts that lost the 60 percent draw, so their ORG line starts
        // with the separator.
        lines.append(
            QStringLiteral("ORG:%1;%2").arg(c[ContactField::Company], r.pick(kDepartments)));
    }
    for (int i = 0; i < details.furtherPhones; ++i)
        lines.append(QStringLiteral("TEL;TYPE=%1:+44 %2 %3 %4")
                         .arg(r.pick(kPhoneTypes), r.digits(2), r.digits(4), r.digits(4)));
    // The extra addresses reuse the local part of the main Email, so they read as the same person.
    const QString local = c[ContactField::Email].section(u'@', 0, 0);
    // Addresses alternate work and home, and from the third one on they get a number. For i = 0,
    // 1, 2 this gives local@work…, local@home…, local2@work…, so every address stays distinct.
    for (int i = 0; i < details.furtherEmails; ++i)
        lines.append(QStringLiteral("EMAIL;TYPE=%1:%2%3@%4")
                         .arg(i % 2 == 0 ? "work" : "home", local,
                              i < 2 ? QString() : QString::number(i),
                              i % 2 == 0 ? "work.example.net" : "home.example.org"));
    if (r.chance(details.birthdayPercent)) {
        const int month = 1 + r.below(12);
        const int day = 1 + r.below(month == 2 ? 29 : 30);
        // One birthday in five is written without a year. Month 3, day 7 gives "BDAY:--0307", or
        // with a year drawn from 1940 to 2005, e.g. "BDAY:19800307".
        if (r.chance(20))
            lines.append(QStringLiteral("BDAY:--%1%2")
                             .arg(month, 2, 10, QChar(u'0'))
                             .arg(day, 2, 10, QChar(u'0')));
        else
            lines.append(QStringLiteral("BDAY:%1%2%3")
                             .arg(1940 + r.below(66))
                             .arg(month, 2, 10, QChar(u'0'))
                             .arg(day, 2, 10, QChar(u'0')));
        ++book.birthdays;
    }
    if (r.chance(details.groupPercent)) {
        QStringList groups;
        const int n = 1 + r.below(3);
        // Draws until n distinct groups are found. n is at most 3 of the 12 groups, so the loop
        // ends.
        while (groups.size() < n) {
            const QString &group = r.pick(kGroups);
            if (!groups.contains(group))
                groups.append(group);
        }
        // Counts each contact once per group it carries, in the book's tally.
        for (const QString &group : std::as_const(groups))
            ++book.groups[group];
        lines.append(QStringLiteral("CATEGORIES:") + groups.join(u','));
    }
    // The same prepared line goes to every contact chosen for a photo, so photo size and encoding
    // cost are paid only once per book.
    if (photo) {
        lines.append(photoLine);
        ++book.photos;
    }
    return lines;
}

} // namespace

SampleContacts::Details SampleContacts::phoneCards()
{
    Details d;
    d.photos = 5000;
    d.photoBytes = 30 * 1024;
    d.furtherPhones = 2;
    d.furtherEmails = 2;
    d.birthdayPercent = 40;
    d.groupPercent = 50;
    d.titlePercent = 30;
    d.nicknamePercent = 10;
    return d;
}

QByteArray SampleContacts::photoJpeg(qsizetype bytes)
{
    // A face-sized picture with fine detail, so the JPEG is as large as a phone's photo is;
    // the quality is chosen to come nearest the size asked for.
    QImage image(320, 320, QImage::Format_RGB32);
    // Fixed seed, so the image is identical whatever seed the book uses.
    std::mt19937 noise(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise() % 64);
            line[x] = qRgb((x + n) % 256, (y * 2 + n) % 256, (x + y + n * 2) % 256);
        }
    }
    QByteArray best;
    // Tries qualities 5, 10, … 100 and keeps the output nearest the target. It stops at the first
    // output larger than the target, so the answer is that one or an earlier one. If no quality
    // exceeds the target, the nearest of all twenty is returned.
    for (int quality = 5; quality <= 100; quality += 5) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (best.isEmpty() || std::abs(jpeg.size() - bytes) < std::abs(best.size() - bytes))
            best = jpeg;
        if (jpeg.size() > bytes)
            break;
    }
    return best;
}

// Default Details have every count and percent at zero. No photo line is made, and detailLines
// returns an empty list, though it still draws from its own engine.
SampleContacts SampleContacts::write(const QString &dataFolder, int count, unsigned seed)
{
    return write(dataFolder, count, seed, Details());
}

SampleContacts SampleContacts::write(const QString &dataFolder, int count, unsigned seed,
                                     const Details &details)
{
    SampleContacts book;
    // r drives names and main fields. more, seeded apart, drives only the detail lines, which is
    // why the main fields match with or without Details.
    Random r{std::mt19937(seed)};
    Random more{std::mt19937(seed + 1000003)};
    const QString photoLine =
        details.photos > 0 ? QStringLiteral("PHOTO:data:image/jpeg;base64,") +
                                 QString::fromLatin1(photoJpeg(details.photoBytes).toBase64())
                           : QString();
    // File names already used. A repeat is skipped and another name drawn, so count must not
    // exceed the number of distinct file names the lists can produce, or the loop never ends. With
    // count zero the loop body never runs.
    QSet<QString> taken;
    while (book.fileNames.size() < count) {
        QString given = r.pick(kGiven);
        // Middle initials keep tens of thousands of names apart, as in a real book.
        if (r.chance(85))
            given += QStringLiteral(" %1.").arg(QChar(u'A' + r.below(26)));
        if (r.chance(40))
            given += QStringLiteral(" %1.").arg(QChar(u'A' + r.below(26)));
        const QString surname = r.pick(kSurname);
        const QString fileName = ContactFileName::fileNameFor(given, surname);
        if (taken.contains(fileName))
            continue;
        taken.insert(fileName);
        ContactFile contact;
        contact.record = makeContact(r, given, surname);
        // The photos spread evenly: exactly details.photos of count contacts.
        const qint64 at = book.fileNames.size();
        // Picks the contact whenever the running share of photos steps to the next whole number.
        // For count 10 and 3 photos, contacts 3, 6 and 9 are picked: at 3 the shares are 9/10 = 0
        // and 12/10 = 1. The product is taken in qint64 so large counts cannot overflow int.
        const bool photo = (at * details.photos) / count != ((at + 1) * details.photos) / count;
        contact.extraLines = detailLines(more, contact.record, details, photo, photoLine, book);
        IniDocument doc;
        ContactIniLayout::putWhole(doc, contact);
        const QByteArray bytes = doc.toBytes();
        QFile file(dataFolder + fileName);
        // A failed open or short write ends the process, since a partial book would skew every
        // benchmark using it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        // Sums the written sizes into the book's total.
        book.bytes += bytes.size();
        book.fileNames.append(fileName);
    }
    return book;
}
