#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>

class QIODevice;

// One content line of a vCard, decoded: escapes, quoted-printable and charsets are undone, so the
// value is the text the user sees. Binary values (BASE64, ENCODING=b, data: URIs) are never
// decoded into text: their raw text stays in rawValue, components stay empty and isBinary is set.
// The parameters that only described the bytes (CHARSET, ENCODING=QUOTED-PRINTABLE/8BIT/7BIT/B/
// BASE64) are taken out by the reader; the writer marks base64 values with ENCODING=b itself, in
// 3.0 and 4.0 alike (a data: URI is written as it is).
struct VCardParam {
    // Upper-case. A 2.1 bare parameter becomes the named one it stands for: "CELL" is TYPE=CELL,
    // "INLINE"/"URL"/"CID"/"CONTENT-ID" is VALUE, "QUOTED-PRINTABLE"/"BASE64"/"B" is ENCODING.
    QString name;
    // As given, split on "," outside quotes; a quoted value stays whole except in TYPE
    // (TYPE="work,voice" is two values). RFC 6868 ^n ^^ ^' are undone, except in 2.1 cards.
    // "X=" has no values, X="" has one empty value.
    QStringList values;
    bool operator==(const VCardParam &) const = default;
};

struct VCardProperty {
    QString group; // "item1" of "item1.EMAIL"; empty when none
    QString name;  // upper-case ("EMAIL", "X-ABLABEL")
    QList<VCardParam> params;
    // Structured values (N, ADR, ORG, GENDER, CLIENTPIDMAP) split on unescaped ";", each
    // component unescaped; a comma list inside a component (N's suffixes "ing. jr,M.Sc.") stays
    // in that one component. CATEGORIES and NICKNAME: one component per item, split on unescaped
    // ",". Any other value is one component. Line breaks read as "\n". Details in VCardValue.h.
    QStringList components;
    // The value as it stood after unfolding and QP/charset decoding, escapes still in. For binary
    // values the base64 text without blanks, or the data: URI. Only compared for binary values.
    QString rawValue;
    bool isBinary = false;

    // The components joined with ";", or with "," for CATEGORIES and NICKNAME.
    QString value() const;
    // TYPE values, upper-case, from every TYPE parameter (and 2.1 bare ones).
    QStringList types() const;
    bool hasType(const QString &type) const;
    bool isPreferred() const; // TYPE=PREF, PREF=n, or 2.1 bare PREF
    // Same group (case-insensitive), name, parameters and components; rawValue counts only for
    // binary values, since text may be escaped in more than one way.
    bool operator==(const VCardProperty &other) const;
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

// A line inside a card that is no content line (a "#" comment some phones write, a name with a
// blank): left out, and the card kept without it.
struct VCardSkippedLine {
    int line = 0;
    QString text; // its start, for the user to recognise it
};

struct VCardReadResult {
    QList<VCard> cards;
    QList<VCardDamage> damaged;
    QList<VCardSkippedLine> skipped; // from the cards that were kept
};

namespace VCardReader {

// The most text one card may take, folds and encodings included: a card of more could not make a
// contact file of at most RegularFile::kMaxBytes (quoted-printable takes three bytes a character
// at most), so its text is passed over, never held, and the card reported as too large.
inline constexpr qsizetype kMaxCardBytes = qsizetype{16} * 1024 * 1024;

// Reads every card of a file's bytes (UTF-8 with or without BOM, UTF-16 with BOM; 8-bit text with
// no charset: UTF-8 when valid, else Windows-1252). Never throws; bounded in time and memory by the
// input's size.
// A card is damaged, and left out of cards, when it has no END:VCARD (the file ends, or another
// BEGIN:VCARD comes first) or is larger than kMaxCardBytes. A line in a card that is no content
// line is left out of it, and named in skipped. Lines outside cards are ignored, except that an
// END:VCARD after such lines is reported (a card whose start is missing), and a file with no card
// at all reports "no BEGIN:VCARD".
VCardReadResult read(const QByteArray &bytes);
// The properties of a 4.0 card's unfolded content lines, as read() gives them from a card made of
// those lines, taken line by line without making that card; nothing when a line needs the whole
// reader (a line break, a fold, quoted-printable, a charset, a card's frame or version, a line
// that is no content line), which is then the caller's to use.
std::optional<QList<VCardProperty>> readPlainLines(const QStringList &lines);

// One card as Stream gives it: whole (with the lines left out of it), or damaged.
struct Item {
    bool damaged = false;
    VCard card;
    VCardDamage damage; // when damaged
    QList<VCardSkippedLine> skipped;
    int line = 0; // where the card begins
};

// The cards of a file one at a time, as read() finds them, holding one card at a time: memory
// stays flat in the number of cards, and bounded by kMaxCardBytes whatever a card holds.
class Stream {
public:
    // Reads no more than maxTotal bytes of the device; error() says when the file was larger.
    explicit Stream(QIODevice *device, qint64 maxTotal = std::numeric_limits<qint64>::max());
    ~Stream();
    // The next card, whole or damaged; false once the file is read.
    bool next(Item &item);
    // Why the file could not be read to its end (a read error, too large); empty when it was.
    QString error() const;

    struct State; // the reader's parts, which read() uses as well

private:
    std::unique_ptr<State> d;
};

} // namespace VCardReader

namespace VCardWriter {
enum class Version { V3, V4 };
// UTF-8, CRLF line ends, lines folded at 75 octets without splitting a UTF-8 sequence, values
// escaped by kind (see VCardValue.h), parameter values with RFC 6868 ^-escapes and quoted when they
// hold ":;,". VERSION is written from the argument, whatever the card says; 3.0 and 4.0 differ in
// nothing else. read(write(cards)) == cards (version aside) for cards whose TYPE values hold no
// ",", whose non-structured values have one component and whose binary values are base64 text.
QByteArray write(const QList<VCard> &cards, Version version = Version::V4);
// One card, as write() gives it, added to the end of out.
void append(QByteArray &out, const VCard &card, Version version = Version::V4);
// The card with its base64 media (PHOTO, LOGO, SOUND, KEY) in the form the version defines: a
// data: URI in 4.0 ("PHOTO:data:image/jpeg;base64,..."), ENCODING=b with the format in TYPE in 3.0
// ("PHOTO;TYPE=JPEG;ENCODING=b:..."); birthdays and anniversaries as the version writes dates
// (4.0 "19850315" / "--0315", 3.0 "1985-03-15" / "--03-15", X-APPLE-OMIT-YEAR taken out), and
// 4.0's ANNIVERSARY as 3.0's X-ANNIVERSARY and back. For 3.0 also a "tel:" URI as the plain
// number and PREF=1 as TYPE=pref. Cards are kept as they came; a file written for another
// program is converted with this first.
VCard forVersion(const VCard &card, Version version);
} // namespace VCardWriter
