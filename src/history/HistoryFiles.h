#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The history's files on the disk: its owner-only folders, a version made as a second link to
// the contact file being replaced (nothing copied) or else as a copy of its bytes, and the
// listing of a folder's versions.
namespace HistoryFiles {

// Makes the folder (and the history folder above it) owner-only; the reason when it cannot.
std::optional<QString> ensureFolder(const QString &folder);

// Makes the version at `to` holding `bytes`, never over another file: a second link to the
// contact file at `from` when it holds exactly those bytes and only its owner may read it (a
// write then replaces the contact by renaming a new file over it, so the linked one never
// changes), else a new file of the bytes, whole and flushed. The folder is flushed either way.
std::optional<QString> makeVersion(const QString &from, const QByteArray &bytes, const QString &to);

// The names of the versions in a folder (regular files whose name is a version's), oldest first.
QStringList versionNames(const QString &folder);
// The sub-folders of the history folder.
QStringList keyFolders(const QString &historyFolder);

} // namespace HistoryFiles
