#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The rules that make a contact's file name, shared by Add, rename, import and sync: which name a
// contact's file takes, which characters a name may hold, and which file a list entry names.
namespace ContactFileName {

// The given name with the blanks at its ends removed, one blank, the surname as typed.
QString fileNameFor(const QString &givenName, const QString &surname);
// The text without the blanks (U+0020 only) at its ends.
QString trimBlanks(const QString &text);
QStringView trimBlanksView(QStringView text); // the same, without a copy
// Whether a field written with this text reads back as the same text: reading drops blanks
// around a value and one pair of enclosing quotes.
bool readsBackAsWritten(const QString &value);
// False when the text holds a character a file name cannot hold.
bool isAllowedInFileName(const QString &text);
// The characters refused in a name, for the message that refuses one: \ / : * ? " < > |
QString forbiddenCharacters();
// A name that stays inside the data folder and names one entry of it.
bool isPlainName(const QString &name);

// The file a list entry names, given whether a file of a name is there: the one of exactly its
// text, or, where there is none, the one of its text with the blanks at its ends removed. Add
// lists a given name with the blanks the user typed around it but names the file without them;
// a file whose own name begins or ends with a blank is still reached, and never its trimmed
// namesake. Only an entry with blanks at its ends asks isThere.
QString fileOf(const QString &entryText, const std::function<bool(const QString &)> &isThere);

} // namespace ContactFileName
