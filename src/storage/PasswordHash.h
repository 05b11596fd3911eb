#pragma once

#include <QString>

#include <optional>

// The stored password: "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>", PBKDF2-HMAC-SHA-256
// of the password's UTF-8 text with a fresh 16-byte salt, giving a 32-byte key. Any other
// non-empty stored value is an older plain password, still accepted until it is replaced.
namespace PasswordHash {

inline constexpr int kIterations = 600000;
inline constexpr const char *kMarker = "pbkdf2-sha256";

// The hashed form of a password with a fresh salt; nothing when the system's secure random
// source fails.
std::optional<QString> hash(const QString &password);
std::optional<QString> hash(const QString &password, int iterations);

// Whether the stored value starts with the hashed form's marker (well formed or not).
bool isHashedForm(const QString &stored);

// Whether the typed password matches the stored one, compared in constant time. A hashed form
// that is malformed never matches; an empty stored value never matches.
bool matches(const QString &stored, const QString &typed);

} // namespace PasswordHash
