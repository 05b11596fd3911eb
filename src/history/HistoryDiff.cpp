/*
 * Works out what differs between two contents of a contact file, as rows of field, value then and
 * value now. Both sides are parsed as INI; the fields of the contact field table are compared
 * first, in table order, then the extra card lines are matched as a multiset. A removed line and
 * an added line of the same property are shown as one changed row, lines only added come last, and
 * any value over 200 characters is shortened.
 */
#include "history/HistoryDiff.h"

#include "storage/ContactFields.h"
#include "storage/ContactIniLayout.h"
#include "storage/IniDocument.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace HistoryDiff {

namespace {

// A value longer than this (a photo's base64) is shown by its start and its length.
constexpr qsizetype kShownChars = 200;

// A 5000-character photo shows as its first 200 characters followed by "… [5000 characters in
// all]".
QString shown(const QString &text)
{
    if (text.size() <= kShownChars)
        return text;
    return QCoreApplication::translate("HistoryDiff", "%1… [%2 characters in all]")
        .arg(text.left(kShownChars))
        .arg(text.size());
}

// A property missing from the table is shown by its raw name, e.g. "X-FOO".
struct PropertyName {
    const char *property;
    const char *words;
};
constexpr PropertyName kPropertyNames[] = {
    {"TEL", QT_TRANSLATE_NOOP("HistoryDiff", "Phone")},
    {"EMAIL", QT_TRANSLATE_NOOP("HistoryDiff", "Email")},
    {"ADR", QT_TRANSLATE_NOOP("HistoryDiff", "Address")},
    {"BDAY", QT_TRANSLATE_NOOP("HistoryDiff", "Birthday")},
    {"ANNIVERSARY", QT_TRANSLATE_NOOP("HistoryDiff", "Anniversary")},
    {"NICKNAME", QT_TRANSLATE_NOOP("HistoryDiff", "Nickname")},
    {"TITLE", QT_TRANSLATE_NOOP("HistoryDiff", "Job title")},
    {"ROLE", QT_TRANSLATE_NOOP("HistoryDiff", "Role")},
    {"CATEGORIES", QT_TRANSLATE_NOOP("HistoryDiff", "Groups")},
    {"PHOTO", QT_TRANSLATE_NOOP("HistoryDiff", "Photo")},
    {"URL", QT_TRANSLATE_NOOP("HistoryDiff", "Web site")},
    {"ORG", QT_TRANSLATE_NOOP("HistoryDiff", "Company")},
    {"UID", QT_TRANSLATE_NOOP("HistoryDiff", "UID")},
    {"NOTE", QT_TRANSLATE_NOOP("HistoryDiff", "Note")},
    {"IMPP", QT_TRANSLATE_NOOP("HistoryDiff", "Chat")},
};

// The property of a card line ("item1.TEL;TYPE=cell:..." is TEL) and its value.
std::pair<QString, QString> split(const QString &line)
{
    // For "item1.TEL;TYPE=cell:123", the name before the colon is "item1.TEL;TYPE=cell", cut at
    // ';' to "item1.TEL", then after the last '.' to "TEL"; the value is "123". A line with no
    // colon has an empty value.
    const qsizetype colon = line.indexOf(u':');
    QString name = colon < 0 ? line : line.left(colon);
    name = name.section(u';', 0, 0);
    name = name.section(u'.', -1).toUpper();
    return {name, colon < 0 ? QString() : line.mid(colon + 1)};
}

QString wordsFor(const QString &property)
{
    for (const PropertyName &p : kPropertyNames)
        if (property == QLatin1String(p.property))
            return QCoreApplication::translate("HistoryDiff", p.words);
    return property;
}

// The caption of the field at that place in the table, which the window shows.
QString captionOf(std::size_t index)
{
    const ContactFieldInfo &info = contactFields()[index];
    // The second address line shares the first one's caption.
    if (index > 0 &&
        QLatin1String(contactFields()[index - 1].caption) == QLatin1String(info.caption))
        return QCoreApplication::translate("HistoryDiff", "%1 (line 2)")
            .arg(QCoreApplication::translate("ContactFields", info.caption));
    return QCoreApplication::translate("ContactFields", info.caption);
}

} // namespace

QList<Row> rows(const QByteArray &then, const QByteArray &now)
{
    const IniDocument before = IniDocument::fromBytes(then);
    const IniDocument after = IniDocument::fromBytes(now);
    const ContactRecord a = ContactIniLayout::recordOf(before);
    const ContactRecord b = ContactIniLayout::recordOf(after);
    QList<Row> out;
    // Every field of the table is compared, including ones that are empty on both sides.
    for (std::size_t i = 0; i < kContactFieldCount; ++i) {
        const ContactField field = contactFields()[i].field;
        if (a[field] != b[field])
            out.append({captionOf(i), shown(a[field]), shown(b[field])});
    }
    // Card lines as a multiset: one seen in both is no change, wherever it stands.
    QStringList gone = ContactIniLayout::extraLinesOf(before);
    QStringList added = ContactIniLayout::extraLinesOf(after);
    // Walking from the end lets removeAt(i) leave the lines still to visit where they are; each
    // gone line cancels just one equal added line, so a line held twice before and once after
    // still shows as removed once.
    for (qsizetype i = gone.size() - 1; i >= 0; --i)
        if (const qsizetype at = added.indexOf(gone[i]); at >= 0) {
            added.removeAt(at);
            gone.removeAt(i);
        }
    // A property that changed value reads as one row: the old value, then the new one.
    for (const QString &line : std::as_const(gone)) {
        const auto [name, value] = split(line);
        QString replacement;
        // The first added line of the same property is taken as its new value, and takeAt() keeps
        // it from being paired twice or listed again as added; with none, the new value stays
        // empty.
        for (qsizetype j = 0; j < added.size(); ++j)
            if (split(added[j]).first == name) {
                replacement = split(added.takeAt(j)).second;
                break;
            }
        out.append({wordsFor(name), shown(value), shown(replacement)});
    }
    // What is left was only added: its "then" is empty.
    for (const QString &line : std::as_const(added)) {
        const auto [name, value] = split(line);
        out.append({wordsFor(name), QString(), shown(value)});
    }
    return out;
}

} // namespace HistoryDiff
