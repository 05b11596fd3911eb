/*
 * Decodes quoted-printable text in one pass: plain bytes are copied, each valid "=XX" becomes one
 * byte, and soft breaks are dropped.
 */
#include "exchange/QuotedPrintable.h"

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

namespace QuotedPrintable {

QByteArray decode(QByteArrayView encoded)
{
    QByteArray out;
    out.reserve(encoded.size());
    const qsizetype n = encoded.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = encoded[i];
        if (c != '=') {
            out.append(c);
            continue;
        }
        // "=\r\n", "=\n" or "=\r" is dropped whole.
        if (i + 1 < n && (encoded[i + 1] == '\r' || encoded[i + 1] == '\n')) {
            ++i;
            if (encoded[i] == '\r' && i + 1 < n && encoded[i + 1] == '\n')
                ++i;
            continue;
        }
        const int hi = i + 1 < n ? hexValue(encoded[i + 1]) : -1;
        const int lo = i + 2 < n ? hexValue(encoded[i + 2]) : -1;
        // "=G1", or "=4" at the very end, is kept as it stands.
        if (hi < 0 || lo < 0) {
            out.append(c);
            continue;
        }
        // "=3D" gives 3*16 + 13 = 61, the byte '='.
        out.append(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

} // namespace QuotedPrintable
