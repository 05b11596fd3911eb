/*
 * Reads one import file a record at a time, as vCard or as CSV (chosen by the ".csv" suffix), and
 * turns each record into an ImportRecord. survey() makes a quick first pass: it counts cards by
 * their BEGIN:VCARD lines, or CSV rows less the header, and checks whether every CSV field is
 * UTF-8; that flag is then given to the constructor. Both open the file through openRegular. The
 * caller calls next() until it returns false, then finish() for lines about the file as a whole.
 */
#include "exchange/ImportSource.h"

#include "exchange/Csv.h"
#include "exchange/CsvMapping.h"
#include "exchange/LineReader.h"
#include "exchange/VCard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Sizes are formatted in the C locale, so the number style does not follow the user's locale.
QString tooLarge(qint64 size)
{
    return QCoreApplication::translate(
               "ImportSource", "the file is too large (%1; an import file may hold at most %2)")
        .arg(QLocale::c().formattedDataSize(size),
             QLocale::c().formattedDataSize(ImportSource::kMaxFileBytes));
}

// Opens the file for reading when it is a regular file of at most the limit; else why not.
// Opening never waits: a FIFO without a writer would hold the program for ever.
QString openRegular(const QString &path, QFile &file)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("ImportSource", "it is a folder, not a file");
    // A missing path passes these checks, and file.open reports its own error for it.
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("ImportSource", "it is not a regular file");
    if (info.size() > ImportSource::kMaxFileBytes)
        return tooLarge(info.size());
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
#else
    // O_NONBLOCK makes opening a FIFO with no writer return at once, and O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal; fstat then checks the very file opened, not
    // the path again.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat st {};
    // Each refusal falls through to close the descriptor; only a successful file.open returns
    // early, and then QFile closes it through AutoCloseHandle.
    QString refusal;
    if (::fstat(fd, &st) != 0)
        refusal = qt_error_string(errno);
    else if (S_ISDIR(st.st_mode))
        refusal = QCoreApplication::translate("ImportSource", "it is a folder, not a file");
    else if (!S_ISREG(st.st_mode))
        refusal = QCoreApplication::translate("ImportSource", "it is not a regular file");
    else if (st.st_size > ImportSource::kMaxFileBytes)
        refusal = tooLarge(st.st_size);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = file.errorString();
    else
        return {};
    ::close(fd);
    return refusal;
#endif
}

bool isCardStart(QByteArrayView line)
{
    constexpr QByteArrayView begin("BEGIN:VCARD");
    // Surrounding whitespace (such as a CR) is ignored and case is not, but the match is exact:
    // "begin:vcard" counts, "BEGIN:VCARD;X" does not.
    line = line.trimmed();
    return line.size() == begin.size() && line.compare(begin, Qt::CaseInsensitive) == 0;
}

} // namespace

bool ImportSource::isCsv(const QString &path)
{
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

ImportSource::Survey ImportSource::survey(const QString &path)
{
    Survey survey;
    QFile file;
    survey.refusal = openRegular(path, file);
    if (!survey.refusal.isEmpty())
        return survey;
    if (isCsv(path)) {
        Csv::Reader reader(&file, kMaxFileBytes);
        for (Csv::Record r; reader.next(r);) {
            ++survey.records;
            // One non-UTF-8 record keeps the flag false for the rest of the file.
            survey.utf8 = survey.utf8 && Csv::isUtf8(r);
        }
        // For example, 3 rows read give 2 records; an empty file gives 0, not -1.
        survey.records = std::max<qsizetype>(survey.records - 1, 0); // the header
        return survey;
    }
    LineReader lines(&file, VCardReader::kMaxCardBytes, kMaxFileBytes);
    for (; !lines.atEnd(); lines.take())
        survey.records += isCardStart(lines.peek()) ? 1 : 0;
    return survey;
}

QString ImportSource::shownNameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // For a path ending in "/", fileName() is empty, so the whole path is shown.
    return name.isEmpty() ? path : name;
}

ImportSource::ImportSource(const QString &path, bool utf8)
    : m_shown(shownNameOf(path)), m_utf8(utf8)
{
    m_refusal = openRegular(path, m_file);
    if (!m_refusal.isEmpty())
        return;
    if (!isCsv(path)) {
        m_cards = std::make_unique<VCardReader::Stream>(&m_file, kMaxFileBytes);
        return;
    }
    m_rows = std::make_unique<Csv::Reader>(&m_file, kMaxFileBytes);
    Csv::Record header;
    // The first row is the header; the layout is built from it, decoded with the same utf8 flag as
    // the rows.
    m_rows->next(header);
    m_layout = std::make_unique<CsvMapping::Layout>(Csv::decode(header, m_utf8));
    // With a refused layout m_rows is reset, so next() returns false at once.
    if (!m_layout->refusal().isEmpty()) {
        m_refusal = m_layout->refusal();
        m_rows.reset();
    }
}

ImportSource::~ImportSource() = default;

bool ImportSource::next(ImportRecord &record)
{
    // Cleared so that nothing from the previous record stays in the fields this record does not
    // set.
    record = {};
    if (m_cards) {
        VCardReader::Item item;
        if (!m_cards->next(item))
            return false;
        ++m_records;
        // A damaged card still counts as a record and returns true with a failure, so reading goes
        // on to the next card.
        if (item.damaged) {
            record.failure =
                QCoreApplication::translate("ImportSource", "%1, card at line %2: failed, %3")
                    .arg(m_shown)
                    .arg(item.damage.line)
                    .arg(item.damage.reason);
            return true;
        }
        for (const VCardSkippedLine &skipped : std::as_const(item.skipped))
            record.notes.append(
                QCoreApplication::translate(
                    "ImportSource",
                    "%1, line %2: left out of its card, not a vCard content line: %3")
                    .arg(m_shown)
                    .arg(skipped.line)
                    .arg(skipped.text));
        record.contact = ContactMapping::fromCard(item.card);
        record.uid = ContactMapping::uidOf(item.card.properties);
        return true;
    }
    if (!m_rows)
        return false;
    Csv::Record row;
    if (!m_rows->next(row))
        return false;
    ++m_records;
    // A bad row is reported with its own line number and error, and the rows after it are still
    // read.
    if (!row.error.isEmpty()) {
        record.failure = QCoreApplication::translate("ImportSource", "%1, line %2: failed, %3")
                             .arg(m_shown)
                             .arg(row.line)
                             .arg(row.error);
        return true;
    }
    record.contact = m_layout->contact(Csv::decode(row, m_utf8));
    return true;
}

QList<std::pair<QString, bool>> ImportSource::finish() const
{
    QList<std::pair<QString, bool>> lines;
    // A refused file gives no lines here; refusal() holds its reason.
    if (!m_refusal.isEmpty())
        return lines;
    // A read error of the whole file takes the place of the "no vCard" line; a damaged card counts
    // as a record, so it also prevents that line.
    const QString error = m_cards ? m_cards->error() : m_rows ? m_rows->error() : QString();
    if (!error.isEmpty())
        lines.append(
            {QCoreApplication::translate("ImportSource", "%1: failed, %2").arg(m_shown, error),
             true});
    else if (m_cards && m_records == 0)
        lines.append(
            {QCoreApplication::translate("ImportSource", "%1: failed, no vCard in the file")
                 .arg(m_shown),
             true});
    // Columns the layout could not map are a note, not a failure, hence false.
    if (m_layout) {
        const QStringList unkept = m_layout->unkeptColumns();
        if (!unkept.isEmpty())
            lines.append({QCoreApplication::translate("ImportSource",
                                                      "%1: these columns could not be kept: %2")
                              .arg(m_shown, unkept.join(QStringLiteral(", "))),
                          false});
    }
    return lines;
}
