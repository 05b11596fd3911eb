// Arbitrary bytes as a CSV file: reading must cope, and the rows read must come back the same
// when written and read again.
#include "exchange/Csv.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QStringList> rows = Csv::read(bytes);
    if (Csv::read(Csv::write(rows)) != rows) {
        fprintf(stderr, "fuzz_csv: rows written and read back differ\n");
        abort();
    }
    return 0;
}
