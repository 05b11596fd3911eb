/*
 * Holds the copy settings and the path text for the backup and restore window. The backup and
 * restore settings both start from switches() and change only a few fields; the restore copies
 * regular files of the top folder alone. The path helpers turn box text into native separators
 * with one trailing separator, and into upper case where XCopyPath::nameCase() reports names as
 * case-insensitive.
 */
#include "backup/BackupRun.h"

#include "backup/XCopyPath.h"
#include "storage/ContactFolder.h"
#include "storage/DB_Module.h"

#include <QDir>

#include <filesystem>

namespace BackupRun {
namespace {

bool isSeparator(QChar c)
{
    // '/' always counts, besides the native separator.
    return c == QLatin1Char('/') || c == QDir::separator();
}

QString withSeparator(QString path)
{
    // "C:\data" gains a trailing separator and "C:\data\" is left as it is; an empty path becomes
    // the separator alone.
    if (path.isEmpty() || !isSeparator(path.back()))
        path += QDir::separator();
    return path;
}

} // namespace

vbXCopy::XCopyOptions switches()
{
    vbXCopy::XCopyOptions options;
    options.SubDirs = true;           // chkSubDir
    options.EmptyDirs = false;        // chkRecourse
    options.ArchiveOnly = false;      // chkAttributeDont
    options.ArchiveReset = false;     // chkAttributeTurnOff
    options.DateFilter = false;       // chkDate
    options.HiddenSystem = true;      // chkHidden
    options.ReadOnlyOverwrite = true; // chkReadOnly
    options.ExistingOnly = false;     // chkCopyifExisting
    options.NoPrompt = true;          // chkOverCopy
    options.KeepReadOnly = true;      // chkSlashK
    options.ExcludeFilter = false;    // chkExclude
    options.TreeOnly = false;         // chkSlashT
    return options;
}

vbXCopy::XCopyOptions backupSwitches()
{
    vbXCopy::XCopyOptions options = switches();
    options.FollowTopLinks = true;
    return options;
}

vbXCopy::XCopyOptions restoreSwitches()
{
    vbXCopy::XCopyOptions options = switches();
    options.SubDirs = false;
    options.RegularFilesOnly = true;
    return options;
}

QString backupSource()
{
    return QDir::toNativeSeparators(DB_Module::AppFolder() + QStringLiteral("/Data/db"));
}

QString restoreDestination()
{
    return QDir::toNativeSeparators(DB_Module::AppFolder() + QStringLiteral("/Data/db/DalvorData"));
}

QString folderText(const QString &folder)
{
    return withSeparator(QDir::toNativeSeparators(folder));
}

QString runPath(const QString &boxText)
{
    const QString path = withSeparator(boxText);
    // Both boxes go through this before the copy, so the source and the destination get the same
    // case.
    return XCopyPath::nameCase() == Qt::CaseInsensitive ? path.toUpper() : path;
}

void makeDestination(const QString &boxText)
{
    // A relative path would be made wherever the program happened to start.
    const std::filesystem::path folder = XCopyPath::toPath(runPath(boxText));
    if (folder.is_absolute())
        ContactFolder::makePrivateFolder(XCopyPath::toText(folder));
}

bool sourceNamesNoFolder(const QString &boxText)
{
    const QString text = boxText.trimmed();
    // " / " trims to "/", which names no folder. The destination is refused only when it is blank.
    return text.isEmpty() || (text.size() == 1 && isSeparator(text.front()));
}

bool destinationNamesNoFolder(const QString &boxText)
{
    return boxText.trimmed().isEmpty();
}

} // namespace BackupRun
