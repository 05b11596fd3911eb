#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One content line of a vCard, decoded: escapes, quoted-printable and charsets are undone, so the
// value is the text the user sees. Binary values (BASE64, ENCODING=b) are never decoded into text:
// their raw text stays in rawValue and isBinary is set.
struct VCardParam {
    QString name;       // upper-case; a 2.1 bare parameter ("CELL") becomes TYPE with that value
    QStringList values; // as given, RFC 6868 ^-escapes undone, list values split on ","
    bool operator==(const VCardParam &) const = default;
};

struct VCardProperty {
    QString group; // "item1" of "item1.EMAIL"; empty when none
    QString name;  // upper-case ("EMAIL", "X-ABLABEL")
    QList<VCardParam> params;
    // Structured values (N, ADR, ORG, ...) split on unescaped ";" and each component unescaped;
    // a plain value is one component. components.join(";") is not the raw text.
    QStringList components;
    QString rawValue; // the value as it stood after unfolding (and QP/charset decoding)
    bool isBinary = false;

    QString value() const { return components.join(u';'); }
    // TYPE values, upper-case, from every TYPE parameter (and 2.1 bare ones).
    QStringList types() const;
    bool hasType(const QString &type) const;
    bool isPreferred() const; // TYPE=PREF, PREF=n, or 2.1 bare PREF
    bool operator==(const VCardProperty &) const = default;
};

struct VCard {
    QString version;                 // "2.1", "3.0", "4.0", or what the card said
    QList<VCardProperty> properties; // in file order, BEGIN/END/VERSION left out

    QList<VCardProperty> all(const QString &name) const;
    const VCardProperty *first(const QString &name) const;
    bool operator==(const VCard &) const = default;
};

// A card that could not be read whole: where it began and why.
struct VCardDamage {
    int line = 0; // 1-based line of the card's start
    QString reason;
};

struct VCardReadResult {
    QList<VCard> cards;
    QList<VCardDamage> damaged;
};

namespace VCardReader {
// Reads every card of a file's bytes (UTF-8 with or without BOM, UTF-16 with BOM; 8-bit text with
// no charset: UTF-8 when valid, else Windows-1252). Never throws; bounded in time and memory by the
// input's size.
VCardReadResult read(const QByteArray &bytes);
} // namespace VCardReader

namespace VCardWriter {
enum class Version { V3, V4 };
// UTF-8, CRLF line ends, lines folded at 75 octets without splitting a UTF-8 sequence, values
// escaped. VERSION is written from the argument, whatever the card says.
QByteArray write(const QList<VCard> &cards, Version version = Version::V4);
} // namespace VCardWriter
