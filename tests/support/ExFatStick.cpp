/*
 * Sets up a mounted exFAT image in stages, and each stage is checked before the next one starts:
 * the temporary folders, root, the three tools, an 8 MiB image file, mkfs.exfat, a loop device and
 * then the FUSE mount. The first stage that fails leaves its reason in m_skipReason and stops, so
 * isMounted() stays false. run() records a failing tool's stderr the same way. The destructor
 * undoes only what was done: it unmounts when m_mounted is set and detaches the loop device once
 * one was attached.
 */
#include "support/ExFatStick.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

ExFatStick::ExFatStick()
{
    if (!m_image.isValid() || !m_mount.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder for the image or the mount point");
        return;
    }
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting an exFAT image needs root");
        return;
    }
    // Only these four folders are searched, not PATH, so a tool installed elsewhere counts as
    // missing.
    for (const char *tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                            QStringLiteral("/usr/bin"), QStringLiteral("/bin")})
                .isEmpty()) {
            m_skipReason = QStringLiteral("%1 is missing: scripts/setup installs it").arg(tool);
            return;
        }
    }
    const QString image = m_image.filePath(QStringLiteral("stick.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024)) {
        m_skipReason = QStringLiteral("cannot make the image file");
        return;
    }
    file.close();
    QString loop;
    if (!run(QStringLiteral("mkfs.exfat"), {image}) ||
        !run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image},
             &loop))
        return;
    // losetup --show prints the device name followed by a newline. Trimming it gives a name that
    // mount.exfat-fuse, and later losetup -d, can take.
    m_loop = loop.trimmed();
    if (!run(QStringLiteral("mount.exfat-fuse"), {m_loop, m_mount.path()}))
        return;
    m_mounted = true;
}

ExFatStick::~ExFatStick()
{
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_mount.path()});
    if (!m_loop.isEmpty())
        QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), m_loop});
}

bool ExFatStick::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also fails here, with empty stderr, so the reason then names
    // only the program.
    if (process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput());
        return true;
    }
    m_skipReason =
        QStringLiteral("%1 failed: %2")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return false;
}
