// Arbitrary bytes as a CSV file: reading must cope, and the rows read must come back the same
// when written and read again, once each has as many fields as the longest (a record with more
// fields than the first, over lines, is read as broken).
#include "exchange/Csv.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QList<QStringList> rows = Csv::read(bytes);
    qsizetype widest = 0;
    for (const QStringList &row : rows)
        widest = std::max(widest, row.size());
    for (QStringList &row : rows)
        while (row.size() < widest)
            row.append(QString());
    if (Csv::read(Csv::write(rows)) != rows) {
        fprintf(stderr, "fuzz_csv: rows written and read back differ\n");
        abort();
    }
    return 0;
}
