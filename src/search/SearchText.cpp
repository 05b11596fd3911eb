/*
 * Folds text into comparable UTF-8 and builds the index text a search runs over. appendFolded
 * takes a fast path for pure ASCII. Other text is decomposed with NFKD and each code point goes
 * through appendFoldedCodePoint, which drops marks, case folds, blanks control characters, spells
 * a few letters out and encodes the result as UTF-8. indexText writes every record value folded,
 * then the card line text, and after kDigitsSeparator the digits of each WordsAndDigits field and
 * of further phones, each closed by kFieldSeparator.
 */
#include "search/SearchText.h"

#include "search/CardLineText.h"
#include "storage/ContactRecord.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

// Encodes one code point as one to four bytes chosen by its range. For example, é (U+00E9) lies
// below 0x800, so it gives 0xC0|3 = C3 and 0x80|0x29 = A9.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

bool isMark(char32_t c)
{
    // After NFKD an accent is a separate mark, so dropping every mark category turns "é" into "e".
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The folded letters that no decomposition takes apart; input already case folded.
const char *spelled(char32_t c)
{
    switch (c) {
    case U'ß':
        return "ss";
    case U'æ':
        return "ae";
    case U'ø':
        return "o";
    case U'œ':
        return "oe";
    case U'ł':
        return "l";
    case U'đ':
    case U'ð':
        return "d";
    case U'þ':
        return "th";
    case U'ı':
        return "i";
    default:
        return nullptr;
    }
}

void appendFoldedCodePoint(QByteArray &out, char32_t c)
{
    // Marks are dropped before case folding, so only base letters reach the folding and the
    // spelling table.
    if (isMark(c))
        return;
    c = QChar::toCaseFolded(c);
    // Blanks the C0 range and DEL through the C1 range (0x7F to 0x9F); the separators 0x1E and
    // 0x1F fall in the first.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        out.append(' ');
    } else if (const char *plain = spelled(c)) {
        out.append(plain);
    } else {
        appendUtf8(out, c);
    }
}

// The fields whose digits are searched apart from their words, in the order the table names them.
constexpr auto kDigitsSearched = [] {
    // Counted at compile time from kContactFields, so the array has exactly one slot for each
    // WordsAndDigits field; the loop then fills them in table order.
    constexpr std::size_t count = std::count_if(
        kContactFields.begin(), kContactFields.end(),
        [](const ContactFieldInfo &info) { return info.search == FieldSearch::WordsAndDigits; });
    std::array<ContactField, count> fields{};
    std::size_t n = 0;
    for (const ContactFieldInfo &info : kContactFields)
        if (info.search == FieldSearch::WordsAndDigits)
            fields[n++] = info.field;
    return fields;
}();

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

namespace SearchText {

void appendFolded(QByteArray &out, QStringView text)
{
    // Most names and addresses are plain ASCII: no need to decompose those.
    if (isAscii(text)) {
        for (const QChar c : text) {
            const char a = char(c.unicode());
            // Gives the same bytes the full path would give for ASCII: A to Z move to a to z by
            // adding 32, and control characters and DEL become blanks. For example, "Ann\tLee"
            // gives "ann lee".
            out.append(a < 0x20 || a == 0x7F ? ' ' : (a >= 'A' && a <= 'Z' ? char(a + 32) : a));
        }
        return;
    }
    // NFKD also splits compatibility forms, so a ligature such as "ﬁ" becomes "fi" and full-width
    // letters become plain ones.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed[i].unicode();
        // Joins a surrogate pair into one code point, so a character beyond the BMP is folded and
        // encoded whole; a lone surrogate goes on as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() &&
            decomposed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            ++i;
        }
        appendFoldedCodePoint(out, c);
    }
}

QByteArray folded(QStringView text)
{
    QByteArray out;
    // One byte for each UTF-16 unit is enough for ASCII; longer UTF-8 output grows the array.
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

void appendDigits(QByteArray &out, QStringView text)
{
    for (const QChar c : text) {
        // Only ASCII 0 to 9 count; digits of other scripts are left out like punctuation.
        if (c >= u'0' && c <= u'9')
            out.append(char(c.unicode()));
    }
}

// "(0113)" and "+41" are phone words; "-" with no digit and "496a" are not.
bool isPhoneWord(QStringView word)
{
    bool digit = false;
    for (const QChar c : word) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (!QStringView(u"+-()./").contains(c))
            return false;
    }
    return digit;
}

QByteArray indexText(const ContactRecord &record, const QStringList &extraLines)
{
    QByteArray out;
    // The total is each value's length plus one separator, with 40 bytes spare for card lines and
    // digits; squeeze() at the end frees what was not used.
    qsizetype size = 0;
    for (const QString &value : record.values)
        size += value.size() + 1;
    out.reserve(size + 40);
    for (const QString &value : record.values) {
        appendFolded(out, value);
        out.append(kFieldSeparator);
    }
    QByteArray furtherDigits;
    // Card line text follows the fields; the digits of further phones are gathered apart, to come
    // after the record's own digits.
    CardLineText::appendSearchText(extraLines, out, furtherDigits);
    out.append(kDigitsSeparator);
    // Each WordsAndDigits field gets a separator even when it has no digits, so numbers never run
    // together across fields. For example, phone "(0113) 496-0000" with an empty mobile gives
    // "01134960000", a separator, then a second separator.
    for (const ContactField field : kDigitsSearched) {
        appendDigits(out, record[field]);
        out.append(kFieldSeparator);
    }
    out.append(furtherDigits);
    out.squeeze();
    return out;
}

} // namespace SearchText
