#include "storage/ContactIniLayout.h"

#include "storage/Cp1252.h"

#include <QtEndian>

#include <vector>

namespace {

// Each field's section and key as text, made once: every contact read looks all of them up.
struct FieldKey {
    ContactField field;
    QString section;
    QString key;
};

const std::vector<FieldKey> &fieldKeys()
{
    static const std::vector<FieldKey> keys = [] {
        std::vector<FieldKey> out;
        for (const ContactFieldInfo &info : contactFields())
            out.push_back(
                {info.field, QString::fromLatin1(info.section), QString::fromLatin1(info.keyRead)});
        return out;
    }();
    return keys;
}

// An extra line is stored so that IniDocument::value gives it back exactly: in quotes where the
// engine would otherwise trim blanks or strip quotes of its own.
QString storedExtraLine(const QString &line)
{
    return IniDocument::readBack(line) == line ? line : u'"' + line + u'"';
}

IniWrite writeOf(const ContactFieldInfo &info, const QString &value)
{
    return {QString::fromLatin1(info.section), QString::fromLatin1(info.keyWritten), value};
}

// A new file's text is its sections one after the other; that holds while no two fields share a
// section and none is the extra one.
static_assert([] {
    const auto same = [](const char *a, const char *b) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        for (; *a && *b; ++a, ++b)
            if (lower(*a) != lower(*b))
                return false;
        return *a == *b;
    };
    for (std::size_t i = 0; i < kContactFieldCount; ++i) {
        if (same(kContactFields[i].section, "vCard"))
            return false;
        for (std::size_t j = i + 1; j < kContactFieldCount; ++j)
            if (same(kContactFields[i].section, kContactFields[j].section))
                return false;
    }
    return true;
}());

// Each field's "[Section]" line and "Key=" as text, made once.
const std::vector<QString> &fieldHeads()
{
    static const std::vector<QString> heads = [] {
        std::vector<QString> out;
        for (const ContactFieldInfo &info : contactFields())
            out.push_back(u'[' + QString::fromLatin1(info.section) + QStringLiteral("]\r\n") +
                          QString::fromLatin1(info.keyWritten) + u'=');
        return out;
    }();
    return heads;
}

// Hands each piece of a new contact file's text to add, in order, while add takes it.
template <typename Add> bool composeNewFile(const ContactFile &contact, Add &&add)
{
    static const QString eol = QStringLiteral("\r\n");
    const auto line = [&](QStringView head, const QString &value) {
        const bool plain = !value.contains(u'\r') && !value.contains(u'\n');
        return add(head) && (plain ? add(value) : add(IniDocument::oneLine(value))) && add(eol);
    };
    for (const ContactFieldInfo &info : contactFields()) {
        const QString &value = contact.record[info.field];
        // Empty notes add no section, as putWhole() leaves them out of a file without one.
        if (info.field == ContactField::Notes && value.isEmpty())
            continue;
        if (!line(fieldHeads()[std::size_t(info.field)], value))
            return false;
    }
    if (contact.extraLines.isEmpty())
        return true;
    if (!add(QStringLiteral("[vCard]\r\n")))
        return false;
    for (qsizetype i = 0; i < contact.extraLines.size(); ++i) {
        if (!line(QString(QString::number(i + 1) + u'='), storedExtraLine(contact.extraLines[i])))
            return false;
    }
    return true;
}

} // namespace

namespace ContactIniLayout {

QString extraSection()
{
    return QStringLiteral("vCard");
}

ContactRecord recordOf(const IniDocument &doc)
{
    ContactRecord record;
    for (const FieldKey &f : fieldKeys())
        record[f.field] = doc.value(f.section, f.key);
    return record;
}

QStringList extraLinesOf(const IniDocument &doc)
{
    const QString extras = extraSection();
    QStringList lines;
    for (const QString &key : doc.sectionKeys(extras))
        lines.append(doc.value(extras, key));
    return lines;
}

QList<IniWrite> mainFieldWrites(const ContactRecord &record)
{
    QList<IniWrite> writes;
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        const ContactFieldInfo &info = contactFields()[i];
        writes.append(writeOf(info, record[info.field]));
    }
    return writes;
}

IniWrite notesWrite(const QString &notes)
{
    return writeOf(fieldInfo(ContactField::Notes), notes);
}

void putWhole(IniDocument &doc, const ContactFile &contact)
{
    for (const ContactFieldInfo &info : contactFields()) {
        const QString section = QString::fromLatin1(info.section);
        const QString &value = contact.record[info.field];
        if (info.field == ContactField::Notes && value.isEmpty() &&
            doc.sectionKeys(section).isEmpty())
            continue;
        doc.setValue(section, QString::fromLatin1(info.keyWritten), value);
    }
    doc.removeSection(extraSection());
    for (qsizetype i = 0; i < contact.extraLines.size(); ++i)
        doc.setValue(extraSection(), QString::number(i + 1),
                     storedExtraLine(contact.extraLines[i]));
}

QByteArray newFileBytes(const ContactFile &contact)
{
    QByteArray bytes;
    bytes.reserve(1024);
    if (composeNewFile(contact,
                       [&bytes](QStringView text) { return Cp1252::appendEncoded(text, bytes); }))
        return bytes;
    // Some text has no place in Windows-1252: the whole file is UTF-16 with a byte order mark.
    QString text;
    composeNewFile(contact, [&text](QStringView piece) {
        text.append(piece);
        return true;
    });
    bytes = QByteArray("\xFF\xFE", 2);
    bytes.resize(2 + text.size() * 2);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    return bytes;
}

void rewriteExtraLines(IniDocument &doc, const ExtraLineRewrite &rewrite)
{
    const QString extras = extraSection();
    for (const QString &key : doc.sectionKeys(extras)) {
        const std::optional<QString> changed = rewrite(doc.value(extras, key));
        if (!changed)
            continue;
        if (changed->isEmpty())
            doc.removeKey(extras, key);
        else
            doc.setValue(extras, key, storedExtraLine(*changed));
    }
}

} // namespace ContactIniLayout
