/*
 * Gives each test a program folder of its own. The constructor makes the data folder inside a
 * temporary directory and points DB_Module at it, and the destructor undoes that. File contents
 * are written and read through static helpers. refuseWrites and makeImmutable record each path
 * they change, so the destructor can put it back as it was.
 */
#include "support/TempAppFolder.h"

#include "storage/DB_Module.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

TempAppFolder::TempAppFolder()
{
    // When the temporary directory could not be made, nothing is created and DB_Module is left
    // alone; isValid reports the failure.
    if (m_dir.isValid()) {
        QDir().mkpath(dataFolder());
        DB_Module::setAppFolder(m_dir.path());
    }
}

TempAppFolder::~TempAppFolder()
{
    // These restorations run in the destructor's body, before m_dir is destroyed. So the temporary
    // directory is removed only after its files are writable and mutable again.
    for (const auto &[path, permissions] : std::as_const(m_unwritable))
        QFile::setPermissions(path, permissions);
    for (const QString &p : std::as_const(m_immutable))
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), p});
    DB_Module::setAppFolder(QString());
}

QString TempAppFolder::dataFolder() const
{
    return m_dir.path() + QStringLiteral("/Data/db/DalvorData/");
}

QString TempAppFolder::settingsFile() const
{
    return m_dir.path() + QStringLiteral("/Settings.ini");
}

void TempAppFolder::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too. qFatal ends the whole run, so no test goes on with a
    // partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

QByteArray TempAppFolder::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempAppFolder::writeContact(const QString &fileName, const QByteArray &bytes) const
{
    writeFile(contactPath(fileName), bytes);
}

void TempAppFolder::writeSettings(const QByteArray &bytes) const
{
    writeFile(settingsFile(), bytes);
}

bool TempAppFolder::makeImmutable(const QString &path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
    if (!chattr.waitForFinished() || chattr.exitStatus() != QProcess::NormalExit ||
        chattr.exitCode() != 0)
        return false;
    m_immutable.append(path);
    return true;
}

bool TempAppFolder::refuseWrites(const QString &path)
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        return makeImmutable(path);
#endif
    // The full permissions are saved, not just the write bits, so the destructor restores them
    // exactly.
    const QFile::Permissions permissions = QFile::permissions(path);
    constexpr QFile::Permissions writeBits =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    if (!QFile::setPermissions(path, permissions & ~writeBits))
        return false;
    m_unwritable.append({path, permissions});
    return true;
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}
