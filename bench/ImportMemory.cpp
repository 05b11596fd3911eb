// The import's peak memory, one case per process (the peak is the process's own):
//
//   bench_exchange import-memory tiny [FOLDER]   1,000,000 tiny cards, one contact each
//   bench_exchange import-memory big [FOLDER]    a 100 MB file of 1,500 phone cards with photos
//   bench_exchange import-memory google [FOLDER] 200,000 rows of Google Contacts' CSV layout
//
// The file is written card by card first, the data folder is made in FOLDER (the current folder
// when none is given; give a tmpfs for the million contacts, which a disk would have to flush one
// by one), and the import runs as the command line's does. Printed: the peak resident memory
// (VmHWM) before the import and after it, the time, and the summary's counts. All is removed at
// the end.
#include "bench/ImportMemory.h"

#include "exchange/ContactImport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The process's peak resident memory so far, in MiB, from /proc/self/status.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

bool writeTiny(QFile &file, int cards)
{
    for (int i = 0; i < cards; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family" + n + ";Given" + n +
                       ";;;\r\nTEL:+41 79 " + n + "\r\nEND:VCARD\r\n") < 0)
            return false;
    }
    return true;
}

bool writeGoogle(QFile &file, int rows)
{
    if (file.write("First Name,Last Name,Nickname,Organization Name,Organization Title,Birthday,"
                   "Notes,Labels,E-mail 1 - Label,E-mail 1 - Value,E-mail 2 - Label,"
                   "E-mail 2 - Value,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,"
                   "Phone 2 - Value,Address 1 - Label,Address 1 - Street,Address 1 - City,"
                   "Address 1 - Postal Code,Address 1 - Country,Website 1 - Label,"
                   "Website 1 - Value\r\n") < 0)
        return false;
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (file.write("Given" + n + ",Family" + n + ",G" + n +
                       ",Acme,Chef,1980-01-02,\"line\nbreak\","
                       "* myContacts ::: Friends,* Home,g" +
                       n + "@x.org ::: h" + n + "@x.org,Work,w" + n + "@acme.example,Mobile,07 " +
                       n + ",Work,01 " + n + ",Home," + n +
                       " High St,Ely,CB1,United Kingdom,Profile,http://x.example/" + n + "\r\n") <
            0)
            return false;
    }
    return true;
}

bool writeBig(QFile &file, qint64 bytes)
{
    QRandomGenerator random(7);
    for (int i = 0; file.size() < bytes; ++i) {
        QByteArray jpeg(48 * 1024, Qt::Uninitialized);
        for (char &c : jpeg)
            c = char(random.bounded(256));
        const QByteArray photo = "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg.toBase64();
        QByteArray card =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Wi\xC5\x9Bniewska" + QByteArray::number(i) +
            ";Ma\xC5\x82gorzata;;;\r\nTEL;TYPE=CELL:+48 600 " + QByteArray::number(i) + "\r\n";
        for (qsizetype at = 0; at < photo.size(); at += 74)
            card += (at == 0 ? "" : " ") + photo.mid(at, 74) + "\r\n";
        if (file.write(card + "END:VCARD\r\n") < 0)
            return false;
    }
    return true;
}

} // namespace

int importMemory(int argc, char **argv)
{
    QTextStream out(stdout);
    const QByteArray kind = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (kind != "tiny" && kind != "big" && kind != "google") {
        out << "usage: bench_exchange import-memory tiny|big|google [FOLDER]\n";
        return 2;
    }
    const QString where = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(".");
    QTemporaryDir dir(where + QStringLiteral("/bench_import_XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(kind == "google" ? QStringLiteral("contacts.csv")
                                                       : QStringLiteral("cards.vcf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !(kind == "tiny"     ? writeTiny(file, 1'000'000)
                                                  : kind == "google" ? writeGoogle(file, 200'000)
                                                                     : writeBig(file, 100'000'000)))
            return 1;
    }
    const double before = peakMiB();
    const ContactStore store(dir.filePath(QStringLiteral("data")) + u'/');
    QElapsedTimer timer;
    timer.start();
    const ImportSummary summary = ContactImport(store, DuplicateChoice::Skip).run({path});
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const char *what = kind == "tiny"     ? "1,000,000 tiny cards"
                       : kind == "google" ? "200,000 Google CSV rows"
                                          : "a 100 MB file of phone cards";
    out << "import of " << what << " (" << QFile(path).size() / 1e6 << " MB): " << seconds << " s\n"
        << "peak memory before the import: " << before << " MiB, after it: " << peakMiB()
        << " MiB\n"
        << summary.counts().replace(u'\n', QStringLiteral(", ")) << "\n";
    return summary.failed == 0 ? 0 : 1;
}
