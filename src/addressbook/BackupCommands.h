#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class BackupRestore;

// Backup/Restore: opens the backup and restore window, or brings the open one to the front.
class BackupCommands : public QObject {
    Q_OBJECT

public:
    explicit BackupCommands(Address_Contact_Manager *window);

    BackupRestore *BackRest();

private:
    QPointer<BackupRestore> m_backupRestore;
};
