#include "exchange/TextDecoding.h"

#include "storage/Cp1252.h"

#include <QStringDecoder>

namespace {

// A value is no file: a U+FEFF at its start is text, not a byte order mark to drop.
constexpr auto kValueFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Some decoders (UTF-7, UTF-16 through ICU) pass lone surrogates on; they could not be written
// back as UTF-8, so they become U+FFFD like any other undecodable input.
QString withoutLoneSurrogates(QString text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QByteArray fromUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return QString(decoder(bytes)).toUtf8();
}

} // namespace

namespace TextDecoding {

QByteArray toUtf8(const QByteArray &bytes, bool *wasUnicode)
{
    if (wasUnicode)
        *wasUnicode = false;
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3);
    auto encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    if (view.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (view.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    } else {
        return bytes;
    }
    if (wasUnicode)
        *wasUnicode = true;
    return fromUtf16(view.sliced(skip), encoding);
}

bool isUtf8(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return true;
    QStringDecoder utf8(QStringConverter::Utf8, kValueFlags);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

QString decodeDefault(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, kValueFlags);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes);
}

QString decodeCharset(QByteArrayView bytes, const QString &charset)
{
    // No ASCII shortcut here: UTF-7 and UTF-16 spell other text in ASCII bytes.
    const QString name = charset.trimmed().toLower();
    if (name == u"windows-1252" || name == u"cp1252")
        return Cp1252::decode(bytes);
    if (name == u"utf-8" || name == u"utf8")
        return decodeDefault(bytes);
    QStringDecoder decoder(name.toLatin1().constData(), kValueFlags);
    if (!decoder.isValid())
        return decodeDefault(bytes);
    return withoutLoneSurrogates(decoder(bytes));
}

} // namespace TextDecoding
