/*
 * Picks the application folder and readies it for use. chooseAppFolder ranks a folder given on the
 * command line first, then a portable layout beside the executable, then the XDG data home.
 * prepareAppFolder works through DB_Module's application folder, data folder and Settings.ini in
 * that order, making each and checking that it takes writes, and stops at the first problem. Only
 * when all pass does it remove stale temporaries, either at once or on a thread through the future
 * it was given. The sweep covers the settings folder as well as the data folder when they differ.
 */
#include "storage/AppFolder.h"

#include "storage/AtomicFile.h"
#include "storage/ContactFolder.h"
#include "storage/DB_Module.h"
#include "storage/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace {

// Any one of the three signs is enough; the "portable" marker is tested with exists, so a file or
// a folder of that name both count.
bool isPortableFolder(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("Settings.ini")) ||
           QFileInfo(dir.filePath(QStringLiteral("Data"))).isDir() ||
           dir.exists(QStringLiteral("portable"));
}

QString absoluteClean(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Empty when the path takes changes; else the system's reason. access() sees what an open would
// meet: permission bits and ACLs for an ordinary user, and an immutable file or a read-only file
// system even for root.
QString whyNotWritable(const QString &path, bool folder)
{
#ifdef Q_OS_UNIX
    // A folder needs write and search permission for entries to be created and renamed in it; a
    // file needs read and write.
    const int mode = folder ? (W_OK | X_OK) : (R_OK | W_OK);
    if (::access(QFile::encodeName(path).constData(), mode) == 0)
        return {};
    // errno is read straight after access() fails, before another call can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
#else
    // Only QFileInfo's writability is checked here, and any refusal is reported with one fixed,
    // translated reason.
    Q_UNUSED(folder);
    return QFileInfo(path).isWritable()
               ? QString()
               : QCoreApplication::translate("AppFolder", "Access is denied");
#endif
}

// Called after creating the folder failed: creation is tried once more to learn the system's
// reason; if no error code comes back, a general text is given.
QString whyNoFolder(const QString &folder)
{
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
    return ec ? QString::fromStdString(ec.message())
              : QCoreApplication::translate("AppFolder", "it could not be created");
}

QString settingsFolderOf()
{
    return QFileInfo(DB_Module::SettingsFile()).absolutePath();
}

// Settings.ini is written the same atomic way as the contacts, so its folder gets the same care.
int removeStaleTemporariesIn(const ContactFolder &data, const QString &settingsFolder)
{
    int removed = data.removeStaleTemporaries();
    // Compared as QDir, so a settings file kept in the data folder does not get that folder swept
    // twice.
    if (QDir(settingsFolder) != QDir(data.dataFolder()))
        removed += AtomicFile::removeStaleTemporaries(settingsFolder);
    return removed;
}

QString withoutSeparator(const QString &folder)
{
    // Drops one trailing slash, so "/home/ann/Data/" is reported as "/home/ann/Data"; a lone "/"
    // stays the root.
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

} // namespace

AppFolderChoice chooseAppFolder(const QString &givenFolder, const QString &programFolder,
                                const QString &xdgDataHome, const QString &homeFolder)
{
    // A relative given folder is made absolute against the current working directory and cleaned,
    // so "box/../data" becomes "<cwd>/data".
    if (!givenFolder.isEmpty())
        return {absoluteClean(givenFolder), AppFolderMode::Given};
    if (isPortableFolder(programFolder))
        return {absoluteClean(programFolder), AppFolderMode::Portable};
    const QString dataHome = QDir::isAbsolutePath(xdgDataHome)
                                 ? xdgDataHome
                                 : homeFolder + QStringLiteral("/.local/share");
    return {absoluteClean(dataHome + QStringLiteral("/dalvor")), AppFolderMode::Installed};
}

AppFolderChoice chooseAppFolder(const QString &givenFolder)
{
#ifdef Q_OS_UNIX
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
#else
    // On other platforms the generic data location stands in for XDG_DATA_HOME, and the home
    // fallback applies when it is not absolute.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return chooseAppFolder(givenFolder, QCoreApplication::applicationDirPath(), dataHome,
                           QDir::homePath());
}

std::optional<AppFolderProblem> prepareAppFolder(std::future<void> *cleanup)
{
    const QString appFolder = DB_Module::AppFolder();
    // Without its trailing separator, the data folder's path reads as a folder name in a reported
    // problem.
    const QString dataFolder = withoutSeparator(DB_Module::DataFolder());
    // The folder the user knows of is named when it is the one that fails.
    if (!ContactFolder::makePrivateFolder(appFolder))
        return AppFolderProblem{appFolder, whyNoFolder(appFolder)};
    // An existing folder may still refuse changes, so each folder is checked right after it is
    // made ready, before the next step relies on it.
    if (const QString why = whyNotWritable(appFolder, true); !why.isEmpty())
        return AppFolderProblem{appFolder, why};
    if (!ContactFolder().ensureDataFolder())
        return AppFolderProblem{dataFolder, whyNoFolder(dataFolder)};
    if (const QString why = whyNotWritable(dataFolder, true); !why.isEmpty())
        return AppFolderProblem{dataFolder, why};
    const QString settings = DB_Module::SettingsFile();
    // Defaults are written only once both folders take changes; a settings file that already
    // existed is not rewritten, so it is checked for writability after this.
    if (!Settings::writeDefaultsIfMissing())
        return AppFolderProblem{
            settings,
            QCoreApplication::translate("AppFolder", "the default settings could not be written")};
    if (const QString why = whyNotWritable(settings, false); !why.isEmpty())
        return AppFolderProblem{settings, why};
    // Temporary files a killed save left behind go before anything writes to the folder.
    if (cleanup)
        *cleanup = std::async(std::launch::async,
                              [data = ContactFolder(), settingsFolder = settingsFolderOf()] {
                                  // The data folder and the settings folder are found on the
                                  // calling thread and captured by value; the count removed is not
                                  // used.
                                  removeStaleTemporariesIn(data, settingsFolder);
                              });
    else
        removeStaleTemporaries();
    return std::nullopt;
}

int removeStaleTemporaries()
{
    // Returns the count from both folders together, and does its work on the calling thread.
    return removeStaleTemporariesIn(ContactFolder(), settingsFolderOf());
}
