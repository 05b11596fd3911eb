/*
 * Builds the program's paths from one application folder. A folder set with setAppFolder wins over
 * the one chooseAppFolder picks.
 */
#include "storage/DB_Module.h"

#include "storage/AppFolder.h"

#include <QDir>

namespace {

QString &appFolderOverride()
{
    static QString folder;
    return folder;
}

QString withSeparator(const QString &folder)
{
    // A slash is added only when missing, so a root "/" gives "/Settings.ini", not
    // "//Settings.ini".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

namespace DB_Module {

QString AppFolder()
{
    const QString &chosen = appFolderOverride();
    return chosen.isEmpty() ? chooseAppFolder().folder : chosen;
}

QString DataFolder()
{
    return withSeparator(AppFolder()) + QStringLiteral("Data/db/DalvorData/");
}

QString SettingsFile()
{
    return withSeparator(AppFolder()) + QStringLiteral("Settings.ini");
}

void setAppFolder(const QString &folder)
{
    QString cleaned = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    appFolderOverride() = cleaned;
}

} // namespace DB_Module
