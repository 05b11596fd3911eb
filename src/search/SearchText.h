#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

struct ContactRecord;

// The text search compares: contact fields and typed words are folded the same way into UTF-8, so
// a plain byte search finds a word in a field whatever its case or accents.
namespace SearchText {

// Separates the fields of an index text, and its fields from its phone digits. Folding turns
// every control character into a blank, so neither can come from a field or a typed word.
inline constexpr char kFieldSeparator = '\x1f';
inline constexpr char kDigitsSeparator = '\x1e';

// Appends the folded form of the text: compatibility decomposition (NFKD), combining marks dropped,
// case folded, then the letters that do not decompose spelt in plain letters: ß→ss, æ→ae, ø→o,
// œ→oe, ł→l, đ→d, ð→d, þ→th, ı→i. Control characters become blanks.
void appendFolded(QByteArray &out, QStringView text);
QByteArray folded(QStringView text);

// Appends the decimal digits of the text, all else left out: "(0113) 496-0000" gives 01134960000.
void appendDigits(QByteArray &out, QStringView text);

// Whether a typed word is a piece of a phone number: digits and phone punctuation ("+-()./")
// only, with at least one digit.
bool isPhoneWord(QStringView word);

// What the search looks through for one contact: every field folded, fields apart, and the text
// of its kept card lines (nickname, title, further phones, e-mails, addresses, groups, ...; see
// CardLineText); then the digits of each field searched by its digits too
// (FieldSearch::WordsAndDigits: the phone numbers) and of every further phone, each apart.
QByteArray indexText(const ContactRecord &record, const QStringList &extraLines = {});

} // namespace SearchText
