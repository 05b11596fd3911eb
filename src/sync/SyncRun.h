#pragma once

#include "sync/CardDavClient.h"
#include "sync/CardDavSync.h"
#include "sync/DavXml.h"
#include "sync/SyncLocal.h"
#include "sync/SyncState.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <functional>

// One sync, from the listing of the server's changes to the saved state. Requests go one at a
// time; the state is saved after each batch, so a stop anywhere leaves what completed recorded.
class SyncRun {
public:
    SyncRun(CardDavSync &owner, const QString &dataFolder, QString stateFile,
            const SyncSettings &settings, const QString &password);
    void start();
    void cancel() { m_cancelled = true; }

private:
    using Step = std::function<void()>;
    struct Push {
        enum class Kind { New, Changed, Deleted } kind;
        QString fileName;
        QString href;
    };

    void list(const QString &token);
    void listAll();
    void takeListing(const DavXml::Multistatus &m, bool whole);
    void plan();
    void fetch(QStringList hrefs, Step then);
    void apply(const QString &href, const QByteArray &etag, const QByteArray &data);
    void applyPaired(const QString &href, const QByteArray &etag, const VCard &card,
                     const QString &fileName, const QString &uid);
    // Saves the local version of a conflict as a contact of its own; false when it failed.
    bool keepConflictCopy(const QString &file, const QString &why);
    void pushNext(qsizetype i, Step then);
    void pushed(const Push &push, const DavReply &reply);
    void finish();
    void fail(const QString &message);
    bool saveState();

    SyncedContact *entryOfHref(const QString &href);
    QString hrefOf(const QString &name) const;
    QUrl urlOf(const QString &href) const;
    void wrote(const QString &file);
    void removed(const QString &file);
    QString shown(const QString &file) const { return file.trimmed(); }

    CardDavSync &m_owner;
    SyncLocal m_local;
    QString m_stateFile;
    QUrl m_book;
    CardDavClient m_client;
    SyncState m_state;
    SyncSummary m_summary;
    QString m_newToken;
    QHash<QString, QByteArray> m_files;  // contact files now, with digests
    QHash<QString, QByteArray> m_remote; // href -> ETag, changed or new on the server
    QSet<QString> m_remoteGone;          // hrefs deleted on the server
    QHash<QString, QString> m_newByUid;  // local contacts the server never had, by UID
    QList<Push> m_pushes;
    QStringList m_refetch; // hrefs a 412 sent back to compare
    QStringList m_written, m_removed;
    bool m_changedAnything = false;
    bool m_cancelled = false;
    bool m_done = false;
};
