/*
 * Builds a contact's MatchKeys from its record fields and kept card lines, and packs them into one
 * byte string and back. of() folds the given name, surname and company with foldedWord, and falls
 * back to the file name when both names fold empty. It then collects distinct e-mail and phone
 * keys from the record's e-mail, phone, mobile and fax fields and from EMAIL and TEL card lines.
 * packed() joins the five parts with kPartSeparator and each list's entries with kEntrySeparator.
 * unpacked() reverses this, and gives empty keys for any string that does not split into exactly
 * five parts.
 */
#include "search/MatchKeys.h"

#include "search/CardLineText.h"
#include "search/SearchText.h"
#include "storage/ContactRecord.h"

#include <QRegularExpression>

namespace {

// Between the parts of a packed key, and between a part's entries. Folding turns control
// characters into blanks, which are taken out: neither can come from a value.
constexpr char kPartSeparator = '\x1e';
constexpr char kEntrySeparator = '\x1f';

// Keeps only the bytes that survive folding as part of a word, so "Álvarez-Ruiz" becomes
// "alvarezruiz".
QByteArray foldedWord(const QString &text)
{
    const QByteArray folded = SearchText::folded(text);
    QByteArray word;
    word.reserve(folded.size());
    for (const char c : folded) {
        // Letters and digits of any script stay; blanks and ASCII punctuation go.
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and up are the lead and continuation bytes of non-ASCII characters, so
        // each such character is kept whole; upper case ASCII no longer occurs once the text is
        // folded.
        if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            word.append(c);
    }
    return word;
}

QByteArray emailKey(QStringView value)
{
    QStringView address = value.trimmed();
    if (address.startsWith(u"mailto:", Qt::CaseInsensitive))
        address = address.sliced(7);
    if (!address.contains(u'@'))
        return {};
    return address.toString().toLower().toUtf8();
}

// "+41 79 000 45 67" (digits 41790004567) and "079 000 45 67" (0790004567) both give 790004567, so
// the same number matches with or without its country code; fewer than nine digits give an empty
// key.
QByteArray phoneKey(QStringView value)
{
    QByteArray digits;
    SearchText::appendDigits(digits, value);
    if (digits.size() < MatchKeys::kPhoneDigits)
        return {};
    return digits.right(MatchKeys::kPhoneDigits);
}

// Drops empty keys from unusable values and keeps out duplicates, so a number in both Phone and a
// TEL line counts once; entries stay in the order first seen.
void addOnce(QList<QByteArray> &list, const QByteArray &key)
{
    if (!key.isEmpty() && !list.contains(key))
        list.append(key);
}

QByteArray joined(const QList<QByteArray> &entries)
{
    return entries.join(kEntrySeparator);
}

// An empty part gives no entries, where split would give one empty entry; this way keys without
// e-mails unpack equal to the keys that were packed.
QList<QByteArray> entriesOf(QByteArrayView part)
{
    QList<QByteArray> entries;
    if (part.isEmpty())
        return entries;
    for (const QByteArray &entry : part.toByteArray().split(kEntrySeparator))
        entries.append(entry);
    return entries;
}

} // namespace

QString MatchKeys::withoutCopyMarks(const QString &name)
{
    // Matches one trailing mark together with the blanks around it: "(2)", "(conflict)",
    // "(Conflict 3)".
    static const QRegularExpression mark(QStringLiteral(R"(\s*\((\d+|conflict(\s+\d+)?)\)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = name;
    // Strips the marks one at a time from the end: "Ann (conflict) (2)" loses " (2)", then "
    // (conflict)", and gives "Ann".
    for (;;) {
        const QRegularExpressionMatch found = mark.match(text);
        if (!found.hasMatch())
            return text;
        text.truncate(found.capturedStart());
    }
}

QByteArray MatchKeys::foldedName(const QString &name)
{
    return foldedWord(withoutCopyMarks(name));
}

MatchKeys MatchKeys::of(const QString &fileName, const ContactRecord &record,
                        const QStringList &extraLines)
{
    MatchKeys keys;
    keys.given = foldedName(record[ContactField::Name]);
    keys.surname = foldedName(record[ContactField::Surname]);
    // The file name stands in as the given name only when both name fields fold empty, and it too
    // loses its copy marks.
    if (keys.isEmpty())
        keys.given = foldedName(fileName);
    keys.company = foldedWord(record[ContactField::Company]);
    addOnce(keys.emails, emailKey(record[ContactField::Email]));
    for (const ContactField field :
         {ContactField::Phone, ContactField::MobilePhone, ContactField::Fax})
        addOnce(keys.phones, phoneKey(record[field]));
    for (const QString &text : extraLines) {
        const std::optional<CardLineText::Parts> line = CardLineText::split(text);
        // Lines CardLineText cannot split are skipped; property names are compared without regard
        // to case.
        if (!line)
            continue;
        if (line->name.compare(u"EMAIL", Qt::CaseInsensitive) == 0)
            addOnce(keys.emails, emailKey(line->value));
        else if (line->name.compare(u"TEL", Qt::CaseInsensitive) == 0)
            addOnce(keys.phones, phoneKey(line->value));
    }
    return keys;
}

QByteArray MatchKeys::packed() const
{
    QByteArray out = given;
    // Each of the four later parts gets a separator even when empty, so the output always has five
    // parts: given "ann" alone packs to "ann" followed by four separators.
    for (const QByteArray &part : {surname, company, joined(emails), joined(phones)}) {
        out.append(kPartSeparator);
        out.append(part);
    }
    return out;
}

MatchKeys MatchKeys::unpacked(QByteArrayView packed)
{
    const QList<QByteArray> parts = packed.toByteArray().split(kPartSeparator);
    MatchKeys keys;
    // Any other count means the bytes did not come from packed(); the keys stay empty, so
    // isEmpty() is true.
    if (parts.size() != 5)
        return keys;
    keys.given = parts[0];
    keys.surname = parts[1];
    keys.company = parts[2];
    keys.emails = entriesOf(parts[3]);
    keys.phones = entriesOf(parts[4]);
    return keys;
}
