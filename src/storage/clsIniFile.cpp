/*
 * Reads and rewrites one INI file by its path, holding no handle and no cache between calls. Every
 * read goes through Document(), which parses the whole file afresh, and every write goes through
 * Update(). Update reads the current bytes, applies the caller's change to a parsed copy and
 * replaces the file atomically only when the bytes differ. Before replacing, it checks that the
 * file is writable and readable, that any digest set with expectDigest still matches, and that the
 * optional before-replace hook agrees. m_stale is cleared at the start of each Update and set only
 * by a digest mismatch.
 */
#include "storage/clsIniFile.h"

#include "storage/AtomicFile.h"
#include "storage/RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A non-empty list gets one empty element after it, for example {"a=1", "b=2", ""}. An empty
// section stays an empty list with no marker.
QStringList withEndMarker(QStringList items)
{
    if (!items.isEmpty())
        items.append(QString());
    return items;
}

// The error pointer is optional; when it is null, the message is dropped.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString clsIniFile::File() const
{
    return m_file;
}

void clsIniFile::setFile(const QString &path)
{
    m_file = path;
}

QString clsIniFile::Folder() const
{
    return m_folder;
}

void clsIniFile::setFolder(const QString &folder)
{
    m_folder = folder;
}

IniDocument clsIniFile::Document() const
{
    // A FIFO, a device or an oversized file reads as missing; it is never read into memory.
    if (m_file.isEmpty())
        return {};
    // An empty path, or any read that RegularFile::read does not report as ok, gives an empty
    // document. GetValue then returns empty text instead of failing.
    const RegularFile::ReadResult read = RegularFile::read(m_file);
    return read.ok() ? IniDocument::fromBytes(read.bytes) : IniDocument();
}

QString clsIniFile::GetValue(const QString &section, const QString &key) const
{
    return Document().value(section, key);
}

QStringList clsIniFile::GetSection(const QString &section) const
{
    return withEndMarker(Document().sectionEntries(section));
}

QStringList clsIniFile::GetSectionKeys(const QString &section) const
{
    return withEndMarker(Document().sectionKeys(section));
}

bool clsIniFile::WriteValue(const QString &section, const QString &key, const QString &value)
{
    // A single write shares every check Update makes. No error pointer is passed, so the reason
    // for a failure is lost here.
    return WriteValues({{section, key, value}});
}

bool clsIniFile::WriteValue(const QString &section, const QString &key, qint64 value)
{
    // Stored as decimal text, for example 30 becomes "30".
    return WriteValue(section, key, QString::number(value));
}

bool clsIniFile::WriteValues(const QList<IniWrite> &writes, QString *error)
{
    return Update(
        [&writes](IniDocument &doc) {
            // The writes are applied in list order to one document, so a later write to the same
            // section and key wins over an earlier one.
            for (const IniWrite &w : writes)
                doc.setValue(w.section, w.key, w.value);
        },
        error);
}

QByteArray clsIniFile::digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool clsIniFile::Update(const std::function<void(IniDocument &)> &change, QString *error)
{
    // Cleared first so that Stale() describes only this call; only the digest mismatch below sets
    // it again.
    m_stale = false;
    if (m_file.isEmpty()) {
        setError(error, QCoreApplication::translate("clsIniFile", "no file name was given"));
        return false;
    }
    const QFileInfo info(m_file);
    QByteArray before;
    if (info.exists()) {
        if (info.isDir()) {
            setError(error, QCoreApplication::translate("clsIniFile",
                                                        "a folder of that name is in the way"));
            return false;
        }
        // A file without its owner's write permission is read-only, even to a superuser.
        if (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable()) {
            setError(error, QCoreApplication::translate("clsIniFile", "the file is read-only"));
            return false;
        }
        // The existing bytes are read before anything is written, so the change is applied on top
        // of what the file holds.
        const RegularFile::ReadResult read = RegularFile::read(m_file);
        if (!read.ok()) {
            // Rewriting a file that cannot be read would lose what it holds.
            setError(error, QCoreApplication::translate("clsIniFile", "the file cannot be read: %1")
                                .arg(read.reason.isEmpty()
                                         ? QCoreApplication::translate("clsIniFile", "it is gone")
                                         : read.reason));
            return false;
        }
        before = read.bytes;
    } else if (!info.dir().exists()) {
        setError(error, QCoreApplication::translate("clsIniFile", "the folder %1 does not exist")
                            .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    // For an existing file, the expected digest is compared with the SHA-256 of the bytes just
    // read. For a missing file, it is compared with an empty array, so an empty expected digest
    // matches only absence. For example, a digest taken while the file existed fails here if the
    // file was deleted since, giving the "removed or renamed" reason.
    if (m_expected && *m_expected != (info.exists() ? digestOf(before) : QByteArray())) {
        m_stale = true;
        setError(error, info.exists()
                            ? QCoreApplication::translate("clsIniFile",
                                                          "the file was changed by another program "
                                                          "since it was read")
                            : QCoreApplication::translate("clsIniFile",
                                                          "the file was removed or renamed by "
                                                          "another program since it was read"));
        return false;
    }

    // For a new file, `before` is empty and parses to an empty document.
    IniDocument doc = IniDocument::fromBytes(before);
    change(doc);
    const QByteArray after = doc.toBytes();
    // An existing file whose bytes would not change is left alone: no write, no mode change, no
    // hook call. A new file is still created even when the change produced nothing.
    if (info.exists() && after == before)
        return true;
    // Never write what the next read would refuse.
    if (after.size() > RegularFile::kMaxBytes) {
        setError(error, RegularFile::tooLargeReason(after.size()));
        return false;
    }

    // The hook runs only when an existing file is about to change.
    if (info.exists() && m_beforeReplace) {
        if (const std::optional<QString> refused = m_beforeReplace(before)) {
            setError(error, *refused);
            return false;
        }
    }
    // Every step checked; on failure the old file stays as it was and no temporary is left.
    const std::optional<QString> failure = AtomicFile::write(
        m_file, after,
        m_ownerOnly ? AtomicFile::Mode::OwnerOnly : AtomicFile::Mode::KeepOrOwnerOnly);
    // AtomicFile::write returns a reason on failure and an empty optional on success.
    if (failure) {
        setError(error, *failure);
        return false;
    }
    return true;
}
