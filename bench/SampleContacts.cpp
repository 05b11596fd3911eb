#include "SampleContacts.h"

#include "storage/ContactFileName.h"
#include "storage/ContactRecord.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <QFile>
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

struct Random {
    std::mt19937 engine;
    int below(int n) { return int(engine() % unsigned(n)); }
    const QString &pick(const QStringList &list) { return list[below(int(list.size()))]; }
    bool chance(int percent) { return below(100) < percent; }
    QString digits(int n)
    {
        QString text;
        for (int i = 0; i < n; ++i)
            text.append(QChar(u'0' + below(10)));
        return text;
    }
};

QString asciiOf(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_KD);
    plain.removeIf([](QChar c) { return c.unicode() >= 0x80 || c == u' ' || c == u'\''; });
    return plain.toLower();
}

ContactRecord makeContact(Random &r, const QString &given, const QString &surname)
{
    ContactRecord c;
    c[ContactField::Name] = given;
    c[ContactField::Surname] = surname;
    if (r.chance(60))
        c[ContactField::Company] = r.pick(kCompanyWord) + u' ' + r.pick(kCompanyKind);
    c[ContactField::Address1] = QString::number(1 + r.below(250)) + u' ' + r.pick(kStreet);
    if (r.chance(20))
        c[ContactField::Address2] = QStringLiteral("Flat %1").arg(1 + r.below(40));
    c[ContactField::Town] = r.pick(kTown);
    c[ContactField::County] = r.pick(kCounty);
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

} // namespace

SampleContacts SampleContacts::write(const QString &dataFolder, int count, unsigned seed)
{
    SampleContacts book;
    Random r{std::mt19937(seed)};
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
        const ContactRecord contact = makeContact(r, given, surname);
        IniDocument doc;
        for (const ContactFieldInfo &info : contactFields()) {
            if (info.field != ContactField::Notes || !contact[info.field].isEmpty())
                doc.setValue(QString::fromLatin1(info.section),
                             QString::fromLatin1(info.keyWritten), contact[info.field]);
        }
        const QByteArray bytes = doc.toBytes();
        QFile file(dataFolder + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        book.bytes += bytes.size();
        book.fileNames.append(fileName);
    }
    return book;
}
