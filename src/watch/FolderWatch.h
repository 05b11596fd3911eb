#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;
class QSocketNotifier;

// Tells when anything in a folder may have changed: a file made, written, renamed or removed
// there. On Linux through inotify, which also sees a file rewritten in place; elsewhere through
// QFileSystemWatcher. A folder that goes (removed, or renamed away) is looked for again every
// second, and its coming back counts as a change.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QString folder, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Whether the folder is watched now (false while it is not there or cannot be watched).
    bool watching() const;

signals:
    void changed();

private:
    void arm();
    void disarm();
    void readEvents();

    QString m_folder;
    QTimer m_retry;
#ifdef Q_OS_LINUX
    int m_fd = -1;
    int m_watch = -1;
    QSocketNotifier *m_notifier = nullptr;
#else
    QFileSystemWatcher *m_watcher = nullptr;
#endif
};
