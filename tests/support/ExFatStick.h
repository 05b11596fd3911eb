#pragma once

#include <QString>
#include <QTemporaryDir>

// A real exFAT stick as Linux mounts one through FUSE (exfat-fuse): a small image file made with
// mkfs.exfat, attached to a loop device and mounted on a temporary folder. Its file system ignores
// letter case, gives each spelling of a name its own inode number, refuses hard links (EPERM) and
// renameat2's flags (EINVAL). Needs root, the loop devices and the exfat-fuse and exfatprogs
// packages; otherwise isMounted() is false and skipReason() says why, for QSKIP. Unmounted and
// detached when the fixture goes.
class ExFatStick {
public:
    ExFatStick();
    ~ExFatStick();
    ExFatStick(const ExFatStick &) = delete;
    ExFatStick &operator=(const ExFatStick &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_mount.path(); }

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir m_image;
    QTemporaryDir m_mount;
    QString m_loop;
    bool m_mounted = false;
    QString m_skipReason;
};
