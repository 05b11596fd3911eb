#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The kept vCard lines of a contact (its [vCard] section: unfolded 4.0 content lines) as the list
// reads them: their text for the search, and the groups (CATEGORIES) a contact is in. Only the
// line's name, parameters and value are told apart here; no value is decoded, so a photo costs
// no more than skipping its line.
namespace CardLineText {

// One content line taken apart: "item1.TEL;TYPE=cell:+41 79 000 45 67".
struct Parts {
    QStringView name;      // "TEL", without the group prefix
    QStringView params;    // ";TYPE=cell", from the first ';' up to the value's ':'
    QStringView value;     // "+41 79 000 45 67"
    qsizetype valueAt = 0; // where the value starts in the line
};
// Nothing for a line without a value (no ':' outside quoted parameters).
std::optional<Parts> split(QStringView line);

// What one contact's kept lines add to its index: the folded text of every text value, each
// followed by SearchText::kFieldSeparator, into fields; the digits of every TEL, each followed by
// the separator, into digits. Photos, sounds, keys and other binary or bookkeeping values (UID,
// REV, PRODID) are passed over.
void appendSearchText(const QStringList &lines, QByteArray &fields, QByteArray &digits);

// The groups of a CATEGORIES value: split at commas that are not escaped, escapes taken off,
// blanks around each removed, empty ones left out.
QStringList groupsOfValue(QStringView value);
// The groups the lines name, in the order first named, each once.
QStringList groupsIn(const QStringList &lines);
// The first line of the property (BDAY, UID...), whole; empty when none has it.
QString firstLineNamed(const QStringList &lines, QLatin1StringView name);
// A CATEGORIES value of the groups, commas, semicolons and backslashes in them escaped.
QString valueOfGroups(const QStringList &groups);
// A group name as a group may be called: blanks around it and line breaks or other control
// characters taken out (a name never spans lines of the file).
QString cleanGroupName(const QString &name);

// The line with the group renamed to "to", or taken out when "to" is empty: nothing when the line
// is no CATEGORIES line or does not name the group, an empty text when no group is left on it.
// The line's name and parameters keep their text; a group named twice after a rename is kept once.
std::optional<QString> withGroupChanged(const QString &line, const QString &group,
                                        const QString &to);

} // namespace CardLineText
