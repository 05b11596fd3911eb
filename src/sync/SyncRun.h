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
#include <optional>

// One sync, from the listing of the server's changes to the saved state. Requests go one at a
// time; the state is saved after each batch, so a stop anywhere leaves what completed recorded.
// Nothing is deleted on either side from a listing or scan that is not known to be whole, and a
// contact file is replaced or removed only while it holds what the sync read.
class SyncRun {
public:
    SyncRun(CardDavSync &owner, const QString &dataFolder, QString stateFile,
            const SyncSettings &settings, const QString &password, const RequestLimits &limits,
            CardDavSync::BusyCheck busy = {});
    void start();
    void cancel() { m_cancelled = true; }

private:
    using Step = std::function<void()>;
    struct Push {
        enum class Kind { New, Changed, Deleted } kind;
        QString fileName;
        QString href;
    };

    // The server's side (SyncRun.cpp).
    void list(const QString &token);
    void listAll();
    void answeredFrom(const QUrl &url);
    // Takes one page of a listing in; false when the server cut it short.
    bool takeListing(const DavXml::Multistatus &m);
    void listed(bool whole);
    // The href as the state keeps it when it names a card of the address book; otherwise
    // nothing, and a card elsewhere is named in the summary.
    std::optional<QString> cardPath(const QString &href);
    void plan();
    LocalFile::State localState(const QString &fileName);
    void fetch(const QStringList &hrefs, const Step &then, qsizetype batchSize);
    void fetched(const QStringList &batch, const DavXml::Multistatus &m);

    // The changes on each side (SyncRunChanges.cpp).
    void apply(const QString &href, const QByteArray &etag, const QByteArray &data);
    void applyPaired(const QString &href, const QByteArray &etag, const VCard &card,
                     const QString &uid);
    void writeFromServer(const QString &href, const QByteArray &etag, const VCard &card,
                         const QString &currentFile, const QByteArray &expected,
                         const QString &uid);
    // Saves the local version of a conflict as a contact of its own; false when it failed.
    bool keepConflictCopy(const QString &file, const LocalFile &mine, const QString &why);
    void leaveForNextSync(const QString &href, const QString &line);
    void pushNext(qsizetype i, const Step &then);
    // Sends one push; false when it needed no request.
    bool send(qsizetype i, const Step &then);
    void pushed(qsizetype i, const DavReply &r, const QByteArray &digest,
                const QByteArray &content);
    void finish();
    void fail(const QString &message);
    bool saveState();

    SyncedContact *entryOfHref(const QString &href);
    QUrl urlOf(const QString &href) const;
    void wrote(const QString &file);
    void removed(const QString &file);
    QString shown(const QString &file) const { return file.trimmed(); }
    // Open for editing here now: left as it is, for the next sync.
    bool busy(const QString &file) const { return m_busy && !file.isEmpty() && m_busy(file); }
    QString openHere(const QString &file) const;

    CardDavSync &m_owner;
    CardDavSync::BusyCheck m_busy;
    SyncLocal m_local;
    QString m_stateFile;
    QUrl m_book;
    CardDavClient m_client;
    SyncState m_state;
    SyncSummary m_summary;
    QString m_newToken;
    // The listing, over all its pages.
    bool m_listingWhole = false; // it names every card, not only the changes since a token
    bool m_restarted = false;    // the token was refused and the listing began again
    int m_pages = 0;
    QSet<QString> m_seen;                // cards a whole listing named
    QSet<QString> m_outside;             // hrefs outside the address book, named once
    QHash<QString, QByteArray> m_remote; // href -> ETag, changed or new on the server
    QSet<QString> m_remoteGone;          // hrefs deleted on the server
    // The contact files as the scan read them: digests, or why they cannot be read.
    QHash<QString, QByteArray> m_files;
    QHash<QString, QString> m_refused;
    QHash<QString, QString> m_newByUid; // local contacts the server never had, by UID
    QList<Push> m_pushes;
    QStringList m_refetch; // hrefs a 412 sent back to compare
    QStringList m_written, m_removed;
    bool m_changedAnything = false;
    // A deletion on the server was left undone for an open contact: the token stays where it
    // was, so the next listing names that deletion again.
    bool m_holdToken = false;
    bool m_cancelled = false;
    bool m_done = false;
};
