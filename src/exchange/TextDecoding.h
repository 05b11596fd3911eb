#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How the exchange readers turn bytes into text when the file does not say, or says a charset.
namespace TextDecoding {

// A file's bytes as UTF-8: a UTF-8 byte order mark is dropped, UTF-16 with a byte order mark is
// converted; anything else is left as it is. wasUnicode tells the
// caller that the file was UTF-16, so charsets named inside it no longer describe the bytes.
QByteArray toUtf8(const QByteArray &bytes, bool *wasUnicode = nullptr);

// Whether the bytes are valid UTF-8 (ASCII is).
bool isUtf8(QByteArrayView bytes);

// 8-bit text with no charset: UTF-8 when valid, else Windows-1252.
QString decodeDefault(QByteArrayView bytes);

// Text in the named charset (any name QStringDecoder knows); an unknown name, or UTF-8 that is
// not valid, falls back to decodeDefault.
QString decodeCharset(QByteArrayView bytes, const QString &charset);

} // namespace TextDecoding
