#pragma once

#include "exchange/ContactMapping.h"

#include <QFile>
#include <QStringList>

#include <memory>

namespace CsvMapping {
class Layout;
}
namespace Csv {
class Reader;
}
namespace VCardReader {
class Stream;
}

// One contact read from an import file, or why a record of it gave none.
struct ImportRecord {
    MappedContact contact;
    QString uid;
    QString failure;   // set when the record gave no contact: the summary's line for it
    QStringList notes; // summary lines about the record that do not fail it
};

// The contacts of one vCard or CSV file (.csv), read one record at a time. Only a regular file
// is read, opened without blocking (a FIFO or a device never stalls the import), and no larger
// than kMaxFileBytes; whatever the file holds, the memory taken is about one record's.
class ImportSource {
public:
    // The largest file an import reads: ten times the largest address books seen, far more than
    // any card that could be stored needs.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    // What a first, quick read of a file finds: how many records it holds, and for CSV whether
    // every field is UTF-8 (else the file is read as Windows-1252).
    struct Survey {
        qsizetype records = 0;
        bool utf8 = true;
        QString refusal; // the file cannot be read: why
    };
    static Survey survey(const QString &path);

    // utf8: for CSV, as survey() found.
    ImportSource(const QString &path, bool utf8);
    ~ImportSource();

    // The name the summary calls the file by: its name, or the whole path when that ends in "/".
    const QString &shownName() const { return m_shown; }
    static QString shownNameOf(const QString &path);
    // The file cannot be read at all: why. Then next() gives nothing.
    const QString &refusal() const { return m_refusal; }
    bool next(ImportRecord &record);
    // Once next() gave the last record: lines about the file as a whole, and whether each is a
    // failure.
    QList<std::pair<QString, bool>> finish() const;

    static bool isCsv(const QString &path);

private:
    QString m_shown;
    QString m_refusal;
    bool m_utf8;
    QFile m_file;
    std::unique_ptr<VCardReader::Stream> m_cards;
    std::unique_ptr<Csv::Reader> m_rows;
    std::unique_ptr<CsvMapping::Layout> m_layout;
    qsizetype m_records = 0;
};
