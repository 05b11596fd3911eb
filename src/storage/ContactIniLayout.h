#pragma once

#include "storage/ContactFile.h"
#include "storage/IniDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// How one contact lies in its INI file: each field in the section and under the key the field
// table gives, and the extra lines in the section "[vCard]" under the keys "1", "2", ... .
// Sections other programs add stay as they are: every change here is made to the document read.
namespace ContactIniLayout {

// The name of the extra section.
QString extraSection();

// The fields the document holds (a field it lacks is empty).
ContactRecord recordOf(const IniDocument &doc);
// The lines of the extra section, in the order of their keys in the file.
QStringList extraLinesOf(const IniDocument &doc);

// The main fields (Name to WebSite) in the order a contact file holds them.
QList<IniWrite> mainFieldWrites(const ContactRecord &record);
// The notes field.
IniWrite notesWrite(const QString &notes);
// Puts every field and the extra section into the document: the extra section is replaced
// whole, other sections stay. Empty notes add no Notes section where none was.
void putWhole(IniDocument &doc, const ContactFile &contact);
// The bytes of a new file holding the contact, made in one pass without a document: the same
// bytes putWhole() gives into an empty one (Windows-1252, or UTF-16 when some text does not fit).
QByteArray newFileBytes(const ContactFile &contact);

// Changes single lines of the extra section where they stand: rewrite gets each line and gives
// its new text, an empty text to remove the line, or nothing to leave it as it is. Every other
// line of the file keeps its bytes.
using ExtraLineRewrite = std::function<std::optional<QString>(const QString &line)>;
void rewriteExtraLines(IniDocument &doc, const ExtraLineRewrite &rewrite);

} // namespace ContactIniLayout
