// Arbitrary bytes as an INI file: every read operation must cope, a file must come back byte for
// byte when nothing is written, and a written value must read back as written.
#include "storage/IniDocument.h"
#include "storage/clsIniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "fuzz_ini: %s\n", what);
    abort();
}

// What a value written as the text reads back as: line breaks become blanks, blanks at the ends
// go, and one pair of enclosing quotes is stripped.
QString expectedReadBack(const QString &written)
{
    QString v = written;
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    qsizetype b = 0;
    qsizetype e = v.size();
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
    };
    while (b < e && blank(v[b]))
        ++b;
    while (e > b && blank(v[e - 1]))
        --e;
    v = v.sliced(b, e - b);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Reads on the document in memory.
    const IniDocument doc = IniDocument::fromBytes(bytes);
    if (doc.toBytes() != bytes)
        fail("a file read and written back unchanged lost bytes");
    for (const char *section : {"Name", "Notes", "S", ""}) {
        (void)doc.value(QString::fromLatin1(section), QStringLiteral("Name"));
        (void)doc.sectionEntries(QString::fromLatin1(section));
        (void)doc.sectionKeys(QString::fromLatin1(section));
    }

    // The same through the file API, then a write followed by a read. The value written is the
    // input's tail, so it holds any character, line breaks and quotes included.
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/fuzz.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            fail("cannot write the input file");
    }
    clsIniFile ini;
    ini.setFile(path);
    (void)ini.GetValue(QStringLiteral("Surname"), QStringLiteral("Surname"));
    (void)ini.GetSection(QStringLiteral("Notes"));
    (void)ini.GetSectionKeys(QStringLiteral("Notes"));

    const QString value = QString::fromUtf8(bytes.right(std::min<qsizetype>(bytes.size(), 64)));
    const QString otherBefore = ini.GetValue(QStringLiteral("Name"), QStringLiteral("Name"));
    if (!ini.WriteValue(QStringLiteral("Notes"), QStringLiteral("Notes"), value))
        fail("write refused");
    if (ini.GetValue(QStringLiteral("Notes"), QStringLiteral("Notes")) != expectedReadBack(value))
        fail("a written value did not read back");
    if (ini.GetValue(QStringLiteral("Name"), QStringLiteral("Name")) != otherBefore)
        fail("a write changed another section");
    return 0;
}
