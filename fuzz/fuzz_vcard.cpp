// Arbitrary bytes as a vCard file: reading must cope, and whatever was read must come back the
// same when written (as 4.0 and as 3.0) and read again, apart from the version the writer sets.
#include "exchange/VCard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "fuzz_vcard: %s\n", what);
    abort();
}

void checkRoundTrip(const QList<VCard> &cards, VCardWriter::Version version)
{
    const QByteArray written = VCardWriter::write(cards, version);
    const VCardReadResult again = VCardReader::read(written);
    if (!again.damaged.isEmpty())
        fail("written cards read back as damaged");
    if (again.cards.size() != cards.size())
        fail("written cards read back as a different number of cards");
    const QString versionText =
        version == VCardWriter::Version::V3 ? QStringLiteral("3.0") : QStringLiteral("4.0");
    for (qsizetype i = 0; i < cards.size(); ++i) {
        VCard expected = cards[i];
        expected.version = versionText;
        if (!(again.cards[i] == expected))
            fail("a card written and read back differs");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const VCardReadResult result = VCardReader::read(bytes);
    checkRoundTrip(result.cards, VCardWriter::Version::V4);
    checkRoundTrip(result.cards, VCardWriter::Version::V3);
    return 0;
}
