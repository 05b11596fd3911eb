#include "storage/ContactIniLayout.h"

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
