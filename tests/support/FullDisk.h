#pragma once

#include <QString>
#include <QTemporaryDir>

// A real, small file system that a test can fill up: a tmpfs of the given size mounted on a
// temporary folder. Mounting needs root (CI runs as root); otherwise, or when the mount fails,
// isMounted() is false and skipReason() says why, for QSKIP. Unmounted when the fixture goes.
class FullDisk {
public:
    explicit FullDisk(int kibibytes = 64);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_dir.path(); }

    // Writes a filler file until the file system refuses more (ENOSPC); whether it is full now.
    bool fill();
    // Removes the filler file again.
    void drain();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_skipReason;
};
