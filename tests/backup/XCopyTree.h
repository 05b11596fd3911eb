#pragma once

#include <QString>
#include <QStringList>

// Small folder trees for the copy engine's tests, laid out from and read back into lines:
//   "sub/"           a folder
//   "name"           a file holding "<tag>:<name>" (tag "src" or "old")
//   "name|ro"        ... read-only;  "name|archived"  ... archive bit clear;
//   "name|old"       ... last changed on 1 January 2000 (flags combine: "a|old|ro")
//   "link -> target" a symbolic link
// Reading back gives sorted lines: "sub/", "name=src" or "name=old" (plus "|ro" when read-only),
// "link -> target"; a file holding anything else shows as "name=?<contents>".
namespace XCopyTree {

void make(const QString &root, const QStringList &entries, const QString &tag);
QStringList read(const QString &root);

} // namespace XCopyTree
