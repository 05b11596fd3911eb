#include "storage/ContactFileName.h"

#include "storage/IniDocument.h"

#include <QStringList>

namespace {

const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

} // namespace

namespace ContactFileName {

// Only the blank character counts here, as in the names the user types.
QStringView trimBlanksView(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString trimBlanks(const QString &text)
{
    return trimBlanksView(text).toString();
}

QString fileNameFor(const QString &givenName, const QString &surname)
{
    return trimBlanks(givenName) + u' ' + surname;
}

bool readsBackAsWritten(const QString &value)
{
    // Asked of the file format itself, so the answer follows its reading rules exactly.
    IniDocument probe;
    const QString name = QStringLiteral("s");
    probe.setValue(name, name, value);
    return probe.value(name, name) == value;
}

bool isAllowedInFileName(const QString &text)
{
    for (const QChar c : text) {
        if (kForbidden.contains(c) || c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString forbiddenCharacters()
{
    QStringList shown;
    for (const QChar c : kForbidden)
        shown.append(QString(c));
    return shown.join(u' ');
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'))
#ifdef Q_OS_WIN
           && !name.contains(u'\\') && !name.contains(u':')
#endif
        ;
}

QString fileOf(const QString &entryText, const std::function<bool(const QString &)> &isThere)
{
    // Only an entry with blanks at its ends can name two files; any other names itself, and
    // needs no look at the disk (exports and the index ask this of every contact).
    const QString trimmed = trimBlanks(entryText);
    return trimmed.size() == entryText.size() || isThere(entryText) ? entryText : trimmed;
}

} // namespace ContactFileName
