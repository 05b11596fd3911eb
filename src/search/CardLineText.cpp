/*
 * Takes vCard content lines apart without decoding any value, and builds every reader on split,
 * which yields the property name with its group prefix dropped, the parameters and the value.
 * appendSearchText sends the text values of lines that are not passed over to SearchText's
 * folding, and TEL values also to its digits. The group helpers read CATEGORIES values through
 * groupsOfValue, which cleans each name with cleanGroupName. withGroupChanged writes a line back
 * through valueOfGroups and keeps the text before the value as it was.
 */
#include "search/CardLineText.h"

#include "search/SearchText.h"

namespace {

bool named(QStringView name, QLatin1StringView what)
{
    return name.compare(what, Qt::CaseInsensitive) == 0;
}

// Values that hold no words to find: pictures, sounds and keys, and what only programs read.
bool passedOver(const CardLineText::Parts &line)
{
    // These are compared without case against the name that split has already stripped of its
    // group prefix.
    static constexpr QLatin1StringView kNames[] = {
        QLatin1StringView("PHOTO"),        QLatin1StringView("LOGO"),    QLatin1StringView("SOUND"),
        QLatin1StringView("KEY"),          QLatin1StringView("UID"),     QLatin1StringView("REV"),
        QLatin1StringView("PRODID"),       QLatin1StringView("VERSION"), QLatin1StringView("KIND"),
        QLatin1StringView("CLIENTPIDMAP"), QLatin1StringView("X-ABUID")};
    for (const QLatin1StringView name : kNames) {
        if (named(line.name, name))
            return true;
    }
    // Binary in any property: inline data (4.0) or base64 (2.1 and 3.0).
    return line.value.startsWith(u"data:", Qt::CaseInsensitive) ||
           line.params.contains(u"ENCODING=b", Qt::CaseInsensitive);
}

// A text value as words: escapes taken off, components (";") and line breaks as blanks.
QString wordsOf(QStringView value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A lone backslash at the very end falls to the else branch and is kept. For example, a,b
        // written with an escaped comma, then a semicolon, c, an escaped n and d gives "a,b c d".
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            text.append(next == u'n' || next == u'N' ? QChar(u' ') : next);
        } else {
            text.append(c == u';' ? QChar(u' ') : c);
        }
    }
    return text;
}

} // namespace

namespace CardLineText {

std::optional<Parts> split(QStringView line)
{
    qsizetype nameEnd = 0;
    // The name ends at the first ';' or ':'. A line with neither has no value.
    while (nameEnd < line.size() && line[nameEnd] != u';' && line[nameEnd] != u':')
        ++nameEnd;
    if (nameEnd == line.size())
        return std::nullopt;
    qsizetype colon = nameEnd;
    bool quoted = false;
    // A colon inside a double-quoted parameter does not end the parameters. So TEL;X="a:b":1 gives
    // the params ;X="a:b" and the value 1.
    while (colon < line.size() && (quoted || line[colon] != u':')) {
        if (line[colon] == u'"')
            quoted = !quoted;
        ++colon;
    }
    if (colon == line.size())
        return std::nullopt;
    QStringView name = line.first(nameEnd);
    // Only the part after the last dot counts: "item1.TEL" gives "TEL".
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
        name = name.sliced(dot + 1);
    // valueAt is colon + 1. withGroupChanged uses it to keep the name and parameters exactly as
    // written.
    return Parts{name, line.sliced(nameEnd, colon - nameEnd), line.sliced(colon + 1), colon + 1};
}

void appendSearchText(const QStringList &lines, QByteArray &fields, QByteArray &digits)
{
    for (const QString &text : lines) {
        const std::optional<Parts> line = split(text);
        if (!line || passedOver(*line))
            continue;
        // Every kept line adds its words to fields, TEL lines included. TEL lines add their digits
        // as well.
        SearchText::appendFolded(fields, wordsOf(line->value));
        fields.append(SearchText::kFieldSeparator);
        if (named(line->name, QLatin1StringView("TEL"))) {
            SearchText::appendDigits(digits, line->value);
            digits.append(SearchText::kFieldSeparator);
        }
    }
}

QStringList groupsOfValue(QStringView value)
{
    QStringList groups;
    QString group;
    // take runs at each unescaped comma and once more after the loop, so the last group counts.
    // "a,,b" gives "a" and "b" because the empty one is dropped.
    const auto take = [&] {
        const QString name = cleanGroupName(group);
        if (!name.isEmpty())
            groups.append(name);
        group.clear();
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // An escaped comma stays inside the group: a, an escaped comma, b, a comma, then c gives
        // "a,b" and "c".
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            group.append(next == u'n' || next == u'N' ? QChar(u' ') : next);
        } else if (c == u',') {
            take();
        } else {
            group.append(c);
        }
    }
    take();
    return groups;
}

QStringList groupsIn(const QStringList &lines)
{
    QStringList groups;
    for (const QString &text : lines) {
        const std::optional<Parts> line = split(text);
        if (!line || !named(line->name, QLatin1StringView("CATEGORIES")))
            continue;
        // The same group on several CATEGORIES lines is kept once. The match is exact and
        // case-sensitive.
        for (const QString &group : groupsOfValue(line->value)) {
            if (!groups.contains(group))
                groups.append(group);
        }
    }
    return groups;
}

QString firstLineNamed(const QStringList &lines, QLatin1StringView name)
{
    for (const QString &text : lines) {
        const std::optional<Parts> line = split(text);
        if (line && named(line->name, name))
            return text;
    }
    return {};
}

QString valueOfGroups(const QStringList &groups)
{
    QStringList escaped;
    for (QString group : groups) {
        // Backslashes are doubled first, so the ones added for commas and semicolons are not
        // doubled again.
        group.replace(u'\\', QStringLiteral("\\\\"));
        group.replace(u',', QStringLiteral("\\,"));
        group.replace(u';', QStringLiteral("\\;"));
        escaped.append(group);
    }
    return escaped.join(u',');
}

QString cleanGroupName(const QString &name)
{
    QString clean = name;
    // Control characters inside a name become blanks rather than being removed. "Work" tab "Team"
    // becomes "Work Team".
    for (QChar &c : clean) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return clean.trimmed();
}

std::optional<QString> withGroupChanged(const QString &text, const QString &group,
                                        const QString &to)
{
    const std::optional<Parts> line = split(text);
    if (!line || !named(line->name, QLatin1StringView("CATEGORIES")))
        return std::nullopt;
    const QStringList groups = groupsOfValue(line->value);
    // The group must match a cleaned name exactly.
    if (!groups.contains(group))
        return std::nullopt;
    QStringList kept;
    for (const QString &each : groups) {
        // For example, with groups A, B and C, renaming B to C keeps A and C, because the second C
        // is dropped.
        const QString name = each == group ? to : each;
        if (!name.isEmpty() && !kept.contains(name))
            kept.append(name);
    }
    if (kept.isEmpty())
        return QString();
    // The kept groups are escaped afresh, so escapes in the old value do not survive as written.
    return text.first(line->valueAt) + valueOfGroups(kept);
}

} // namespace CardLineText
