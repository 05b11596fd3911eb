#pragma once

#include "storage/IniDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The one door through which every stored value is read and written. Make a fresh object per
// job, set File to the complete path, then read and write. Nothing is cached and no file is held
// open: each call reads the file, or replaces it whole, atomically.
// The Windows program's name for this class, kept (see "Names kept from the Windows program" in
// the README).
class clsIniFile {
public:
    QString File() const;
    void setFile(const QString &path);
    // Kept for the caller; takes no part in any path.
    QString Folder() const;
    void setFolder(const QString &folder);
    // A file only its owner may read (Settings.ini, which holds the password hash): created
    // 0600, and an existing file loses its group and other permission bits when rewritten.
    // Otherwise a new file is 0600 too and an existing one keeps its mode.
    void setOwnerOnly(bool ownerOnly) { m_ownerOnly = ownerOnly; }
    // A write replaces the file only while it still holds what was read before: the SHA-256
    // digest of its bytes (see digestOf), or, for an empty digest, only while there is no file.
    // Another writer's change in between fails the write, and Stale() says so.
    void expectDigest(const QByteArray &digest) { m_expected = digest; }
    bool Stale() const { return m_stale; }
    // Called with the file's bytes just before a write replaces them (never for a new file or
    // an unchanged one); a reason back stops the write, which fails with it.
    using BeforeReplace = std::function<std::optional<QString>(const QByteArray &before)>;
    void setBeforeReplace(BeforeReplace hook) { m_beforeReplace = std::move(hook); }
    // The digest expectDigest() takes: SHA-256 of the file's bytes; empty for no file.
    static QByteArray digestOf(const QByteArray &bytes);

    // The value, or the empty text when the file, section or key is missing.
    QString GetValue(const QString &section, const QString &key) const;
    // Whether the value reached the disk. A read-only file or a missing folder is refused and
    // left untouched; so is every failed step of the write (a full disk, a failed flush).
    bool WriteValue(const QString &section, const QString &key, const QString &value);
    bool WriteValue(const QString &section, const QString &key, qint64 value);
    // One element per entry line ("key=value"), then one empty element; none for a missing or
    // empty section.
    QStringList GetSection(const QString &section) const;
    // One element per key name, then one empty element; none for a missing or empty section.
    QStringList GetSectionKeys(const QString &section) const;

    // Several writes in one read and one atomic replace; the file ends up byte for byte as the
    // same writes made one by one. On failure, *error (when given) says why.
    bool WriteValues(const QList<IniWrite> &writes, QString *error = nullptr);
    // Any change to the document in one read and one atomic replace.
    bool Update(const std::function<void(IniDocument &)> &change, QString *error = nullptr);
    // The whole file, read once, for a caller that looks up many values.
    IniDocument Document() const;

private:
    QString m_file;
    QString m_folder;
    bool m_ownerOnly = false;
    std::optional<QByteArray> m_expected;
    bool m_stale = false;
    BeforeReplace m_beforeReplace;
};
