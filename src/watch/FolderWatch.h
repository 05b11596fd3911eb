#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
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

    // What changed since the last call: the names of the entries the system named (their bytes as
    // on disk), or everything, when it could not say (its queue ran over, the folder went and came
    // back, a platform that names nothing, more names than a listing would cost).
    struct Changes {
        bool everything = false;
        QSet<QByteArray> names;
    };
    Changes take();

    // Names kept before a change counts as everything.
    static constexpr qsizetype kMostNames = 4096;

signals:
    void changed();

private:
    void arm();
    void disarm();
    void readEvents();

    void addEverything();

    QString m_folder;
    QTimer m_retry;
    Changes m_changes;
#ifdef Q_OS_LINUX
    int m_fd = -1;
    int m_watch = -1;
    QSocketNotifier *m_notifier = nullptr;
#else
    QFileSystemWatcher *m_watcher = nullptr;
#endif
};
