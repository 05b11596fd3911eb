// Import and export figures: importing a file of 10,000 cards against the store writing the same
// 10,000 contacts itself, the part of the import that is reading and mapping alone, and exporting
// an address book of 32,767 contacts to vCard 4.0 and to CSV; then the same book with a phone's
// details (two further phones and e-mails, birthday, nickname, job title, groups; 5,000 of them
// with a 30 KB photo) to vCard 4.0 and 3.0 and each CSV layout.
#include "bench/ImportMemory.h"
#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "storage/ContactFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

VCardProperty property(const char *name, const QStringList &components, const char *type = nullptr)
{
    VCardProperty p;
    p.name = QString::fromLatin1(name);
    if (type)
        p.params.append({QStringLiteral("TYPE"), {QString::fromLatin1(type)}});
    p.components = components;
    p.rawValue = components.join(u';');
    return p;
}

// A card as phones and mail programs write them: name, numbers, mail, address, birthday, UID.
VCard sampleCard(int i)
{
    const QString n = QString::number(i);
    return VCard{
        QStringLiteral("4.0"),
        {property("FN", {"Given" + n + " Family" + n}),
         property("N", {"Family" + n, "Given" + n, "", "", ""}), property("ORG", {"Company " + n}),
         property("TEL", {"+44 20 7946 " + n}, "voice"),
         property("TEL", {"+44 7700 900" + n}, "cell"),
         property("EMAIL", {"given" + n + "@example.org"}, "work"),
         property("ADR", {"", "", n + " High Street", "Town", "County", "AB1 2CD", "UK"}, "home"),
         property("BDAY", {"1980-01-02"}), property("UID", {"urn:uuid:card-" + n})}};
}

// The kept lines of a phone's card beyond the fields; every sixth or so with a 30 KB photo.
QStringList detailLines(int i, const QString &photo)
{
    const QString n = QString::number(i);
    QStringList lines{"TEL;TYPE=work:+44 113 496 " + n,
                      "TEL;TYPE=home:+44 113 497 " + n,
                      "EMAIL;TYPE=work:w" + n + "@work.example",
                      "EMAIL;TYPE=home:h" + n + "@home.example",
                      QStringLiteral("BDAY:1980%1%2")
                          .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                          .arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                      "NICKNAME:Nick" + n,
                      "TITLE:Title " + n,
                      "CATEGORIES:Friends,Group" + n};
    // 5,000 of 32,767, spread evenly.
    if ((i * 5000) / 32767 != ((i + 1) * 5000) / 32767)
        lines.append("PHOTO:data:image/jpeg;base64," + photo);
    return lines;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

QString folder(const QTemporaryDir &dir, const QString &name)
{
    QDir(dir.path()).mkdir(name);
    return dir.filePath(name) + u'/';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "import-memory") == 0)
        return importMemory(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_exchange_XXXXXX"));
    QTextStream out(stdout);
    constexpr int kCards = 10000;
    constexpr int kBook = 32767;
    // "bench_exchange export" measures the export alone (for profiling it).
    const bool exportOnly = argc > 1 && qstrcmp(argv[1], "export") == 0;

    QElapsedTimer t;
    if (!exportOnly) {
        QList<VCard> cards;
        for (int i = 0; i < kCards; ++i)
            cards.append(sampleCard(i));
        const QString file = dir.filePath(QStringLiteral("cards.vcf"));
        {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(VCardWriter::write(cards)) < 0)
                return 1;
        }

        // Reading and mapping alone, the contacts the store is then given.
        t.start();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const VCardReadResult read = VCardReader::read(in.readAll());
        QList<std::pair<QString, ContactFile>> contacts;
        for (const VCard &card : read.cards) {
            MappedContact m = ContactMapping::fromCard(card);
            const QString name = ContactFileName::fileNameFor(m.record[ContactField::Name],
                                                              m.record[ContactField::Surname]);
            ContactMapping::dropImpliedUid(m.extras, name);
            contacts.append({name, {m.record, ExtraLines::fromProperties(m.extras)}});
        }
        const double mapping = seconds(t);

        const ContactStore direct(folder(dir, QStringLiteral("direct")));
        t.restart();
        for (const auto &[name, contact] : contacts)
            direct.writeWhole(name, contact);
        const double storeWrites = seconds(t);

        const ContactStore imported(folder(dir, QStringLiteral("imported")));
        t.restart();
        const ImportSummary summary = ContactImport(imported, DuplicateChoice::Skip).run({file});
        const double import = seconds(t);

        out << "import of " << kCards << " cards: " << import << " s (" << summary.imported
            << " imported)\n"
            << "store writing the same contacts: " << storeWrites << " s, "
            << storeWrites / kCards * 1e3 << " ms a contact\n"
            << "import / store: " << import / storeWrites << "\n"
            << "reading and mapping alone: " << mapping << " s\n";
        out.flush();
    }

    // An address book of 32,767 contacts, as the program writes them.
    const ContactStore book(folder(dir, QStringLiteral("book")));
    for (int i = 0; i < kBook; ++i) {
        ContactRecord r;
        for (const ContactFieldInfo &info : contactFields())
            r[info.field] = QStringLiteral("%1 value %2").arg(QLatin1String(info.section)).arg(i);
        r[ContactField::Name] = QStringLiteral("Given%1").arg(i);
        r[ContactField::Surname] = QStringLiteral("Family%1").arg(i);
        book.write(ContactFileName::fileNameFor(r[ContactField::Name], r[ContactField::Surname]),
                   r);
    }
    const QStringList entries = book.list();
    const auto exportRuns = [&](const ContactStore &store, const QStringList &names,
                                const QList<std::pair<ExportFormat, const char *>> &formats,
                                const char *what) {
        // Three runs each: the first in a process that has not exported yet, as a user's first.
        for (const auto &[format, label] : formats) {
            out << "export of " << names.size() << " contacts" << what << " to " << label << ":";
            for (int run = 0; run < 3; ++run) {
                t.restart();
                const ContactExport::Result result =
                    ContactExport::write(store, names, dir.filePath(QStringLiteral("out")), format);
                out << " " << seconds(t) << " s"
                    << (result.exported == names.size() ? "" : " FAILED");
            }
            out << "\n";
            out.flush();
        }
    };
    exportRuns(book, entries, {{ExportFormat::VCard4, "vCard 4.0"}, {ExportFormat::Csv, "CSV"}},
               "");

    // The same book with a phone's details.
    const ContactStore detailed(folder(dir, QStringLiteral("detailed")));
    QByteArray picture(30 * 1024, '\0');
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 31 % 251);
    const QString photo = QString::fromLatin1(("\xff\xd8\xff\xe0" + picture).toBase64());
    for (int i = 0; i < kBook; ++i) {
        const QString name = ContactFileName::fileNameFor(QStringLiteral("Given%1").arg(i),
                                                          QStringLiteral("Family%1").arg(i));
        const ContactLookup plain = book.lookup(name);
        // As an import keeps them: the fields' own phone and e-mail first, then the others.
        const QStringList lines = QStringList{"TEL;TYPE=voice:" + plain.record[ContactField::Phone],
                                              "EMAIL:" + plain.record[ContactField::Email]} +
                                  detailLines(i, photo);
        detailed.writeWhole(name, {plain.record, lines});
    }
    exportRuns(detailed, detailed.list(),
               {{ExportFormat::VCard4, "vCard 4.0"},
                {ExportFormat::VCard3, "vCard 3.0"},
                {ExportFormat::Csv, "CSV"},
                // (foreign layouts)
                {ExportFormat::GoogleCsv, "Google CSV"},
                {ExportFormat::OutlookCsv, "Outlook CSV"}},
               " with details");
    return 0;
}
