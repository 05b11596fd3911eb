/*
 * Converts between Windows-1252 bytes and text. Bytes below 0x80 and from 0xA0 up keep their value
 * as characters, and 0x80 to 0x9F go through the kHigh table. Encoding asks byteFor for each
 * character, which searches that table only for characters outside the direct ranges.
 */
#include "storage/Cp1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteFor(char16_t c)
{
    // Characters below 0x80 and from 0xA0 to 0xFF are their own byte, so U+00E9 gives byte 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A match at index i is byte 0x80 + i, so index 3 gives 0x83.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString text;
    decodeInto(bytes, text);
    return text;
}

void decodeInto(QByteArrayView bytes, QString &text)
{
    // Sized once to the byte count, since each byte decodes to exactly one UTF-16 unit.
    text.resize(bytes.size());
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u < 0xA0) ? QChar(kHigh[u - 0x80]) : QChar(u);
    }
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto b = byteFor(c.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

bool appendEncoded(QStringView text, QByteArray &out)
{
    const qsizetype from = out.size();
    // One byte per character is reserved up front. On failure, the tail after the last written
    // byte stays as resize left it.
    out.resize(from + text.size());
    char *to = out.data() + from;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) { // most text: no look-up
            *to++ = static_cast<char>(u);
            continue;
        }
        const auto b = byteFor(u);
        if (!b)
            return false;
        *to++ = *b;
    }
    return true;
}

bool canEncode(QStringView text)
{
    for (const QChar c : text) {
        if (!byteFor(c.unicode()))
            return false;
    }
    return true;
}

} // namespace Cp1252
