/*
 * Turns a password into the stored "marker$count$salt$key" text, and checks a typed password
 * against a stored value. matches() splits the stored text and checks each part strictly. It then
 * derives a key from the typed password with the stored salt and count, and compares that key with
 * the stored one in constant time. A stored value without the marker is compared as plain text,
 * also in constant time.
 */
#include "storage/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// A stored count above this is taken as malformed, so a doctored file cannot stall the login.
constexpr qint64 kMaxIterations = 10'000'000;

// PKCS5_PBKDF2_HMAC gives 1 on success; any other result yields nothing, so the zero-filled buffer
// is never returned as a key.
std::optional<QByteArray> derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kKeyBytes,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return std::nullopt;
    return key;
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

// QByteArray::fromHex skips characters that are not hex digits, so the length and every character
// are checked first: a 16-byte salt must be exactly 32 hex digits.
std::optional<QByteArray> fromHex(const QString &text, int bytes)
{
    if (text.size() != qsizetype(bytes) * 2)
        return std::nullopt;
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

namespace PasswordHash {

std::optional<QString> hash(const QString &password)
{
    return hash(password, kIterations);
}

std::optional<QString> hash(const QString &password, int iterations)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
        return std::nullopt;
    const auto key = derive(password, salt, iterations);
    if (!key)
        return std::nullopt;
    // With the default count this gives "pbkdf2-sha256$600000$" followed by 32 hex digits of salt
    // and 64 of key. No part holds "$", which the split in matches() relies on.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kMarker))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key->toHex()));
}

bool isHashedForm(const QString &stored)
{
    return stored.startsWith(QLatin1String(kMarker) + u'$');
}

bool matches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return false;
    if (!isHashedForm(stored))
        return equalInConstantTime(stored.toUtf8(), typed.toUtf8());

    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const qint64 iterations = parts[1].toLongLong(&ok);
    // toLongLong accepts a leading "+", which hash() never writes, so "+600000" is refused, and so
    // are "0" and 10000001. The upper bound also keeps the cast to int below in range.
    if (!ok || iterations < 1 || iterations > kMaxIterations || parts[1].front() == u'+')
        return false;
    const auto salt = fromHex(parts[2], kSaltBytes);
    const auto key = fromHex(parts[3], kKeyBytes);
    if (!salt || !key)
        return false;
    const auto derived = derive(typed, *salt, static_cast<int>(iterations));
    return derived && equalInConstantTime(*derived, *key);
}

} // namespace PasswordHash
