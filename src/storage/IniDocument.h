#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The text encodings an INI file may be in. Files from the Windows program are 8-bit
// Windows-1252; a file whose text does not fit that code page is written as UTF-16LE with a byte
// order mark, the Unicode form the Windows profile functions read. UTF-8 with a byte order mark is
// read (and kept) too.
enum class IniEncoding { Ansi, Utf8Bom, Utf16LeBom };

// One value to write: section, key and value text.
struct IniWrite {
    QString section;
    QString key;
    QString value;
};

// An INI file held in memory, line by line, with the lookup and update rules of the Windows
// profile functions. Lines the engine does not change keep their bytes exactly, so a rewrite
// touches only the line it updates or adds.
class IniDocument {
public:
    IniDocument() = default;

    static IniDocument fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    IniEncoding encoding() const { return m_encoding; }

    // The value of a key, blanks around it removed and one pair of enclosing quotes stripped;
    // empty when the section or key is missing.
    QString value(const QString &section, const QString &key) const;
    // "key=value" per entry line of the section, in file order (no trailing empty element).
    QStringList sectionEntries(const QString &section) const;
    // The key names of the section, in file order (no trailing empty element); only lines
    // holding "=" name a key.
    QStringList sectionKeys(const QString &section) const;

    // Replaces the key's value where it stands, or adds the key at the end of its section, or
    // adds the section at the end of the file.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Removes the first section of the name with its lines, up to the next section.
    void removeSection(const QString &section);
    // Removes the key's line from its section (the first of that key, as value() reads it);
    // every other line stays as it is.
    void removeKey(const QString &section, const QString &key);

    // The text value() gives back for a value written with setValue: on one line, blanks at the
    // ends removed, one pair of enclosing quotes stripped.
    static QString readBack(const QString &value);
    // The value as setValue() puts it into its line: each line break (CR LF, CR or LF) a blank.
    static QString oneLine(const QString &value);

private:
    enum class Kind { Blank, Comment, Section, Entry };
    struct Line {
        // The line's bytes in the file's encoding, without its line end: in the bytes read at
        // from (size long), or, for a line made or changed here (from < 0), in raw.
        QByteArray raw;
        qsizetype from = -1;
        qsizetype size = 0;
        QByteArray eol; // the line end as it stood in the file (empty for a last line without one)
        Kind kind = Kind::Blank;
        QString name;  // section name or key, blanks removed
        QString value; // for entries: the text after "=", blanks removed
        bool hasEquals = false;
    };
    struct Range {
        qsizetype first = -1; // the section line, -1 when the section is missing
        qsizetype end = -1;   // one past the last line of the section
    };

    Range findSection(QStringView section) const;
    qsizetype findKey(const Range &range, QStringView key) const;
    Line makeLine(const QString &text, const QByteArray &eol) const;
    QByteArray encode(const QString &text) const { return encode(m_encoding, text); }
    QString decode(const QByteArray &raw) const { return decode(m_encoding, raw); }
    static QByteArray encode(IniEncoding encoding, const QString &text);
    static QString decode(IniEncoding encoding, const QByteArray &raw);
    // The same into a buffer kept from line to line, so most lines need no allocation.
    static void decodeInto(IniEncoding encoding, QByteArrayView raw, QString &text);
    QByteArray lineEnd() const;
    QByteArrayView rawOf(const Line &line) const;
    void convertToUtf16();

    static void classify(Line &line, QStringView text);

    IniEncoding m_encoding = IniEncoding::Ansi;
    QByteArray m_source; // the bytes the document was read from, which its lines point into
    QList<Line> m_lines;
    QByteArray m_trailer;  // a dangling odd byte of a UTF-16 file, kept as it was
    bool m_crOnly = false; // the file had no line feed: its lines end at carriage returns
};
