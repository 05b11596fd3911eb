#pragma once

#include "sync/CardDavClient.h"
#include "sync/SyncSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct SyncSummary {
    bool ok = false;
    QString failure; // when !ok, a clear message; says what completed when it failed midway
    int fetched = 0;
    int sent = 0;
    int deletedLocal = 0;
    int deletedRemote = 0;
    QStringList conflicts; // one line per conflict, naming the contact
    // Per conflict that left two contacts: the server's version's file and the copy of the local
    // one ("Name Surname (conflict)"), for the user to merge.
    QList<std::pair<QString, QString>> conflictCopies;
    QStringList rejected; // cards the server refused, with its reason
    // Contacts and cards this sync left as they are, each with the reason: a contact file that
    // cannot be read, a card that cannot be written here, a file another program changed while
    // the sync ran, a card the server names outside the address book.
    QStringList leftAlone;
    int requests = 0; // HTTP requests this sync made
    // When !ok: the server could not be reached at all (offline, the server not running), which
    // a later try may well get past.
    bool offline = false;

    // As --sync prints it and the window shows it.
    QString text() const;
};

class SyncRun;

// Two-way sync of the contact files in a data folder with one address book on a CardDAV server.
// What was last synced is kept in a state file beside Settings.ini (see stateFile()).
class CardDavSync : public QObject {
    Q_OBJECT
public:
    explicit CardDavSync(QString dataFolder, QObject *parent = nullptr);
    ~CardDavSync() override;

    // settings.addressBook must be set (discovery first when only the URL is known).
    void start(const SyncSettings &settings, const QString &password);
    // Stops after the request under way; what completed stays recorded.
    void cancel();

    // The state file used; by default CardDAV-state.json in the application folder.
    QString stateFile() const { return m_stateFile; }
    void setStateFile(const QString &path) { m_stateFile = path; }
    // How long and how large each request may grow; the defaults suit any real server.
    void setRequestLimits(const RequestLimits &limits) { m_limits = limits; }
    // Tells which contact files are open for editing here, asked again before each change: the
    // sync neither writes, removes nor sends such a file, and leaves it for the next sync.
    using BusyCheck = std::function<bool(const QString &fileName)>;
    void setBusyCheck(BusyCheck busy) { m_busy = std::move(busy); }

signals:
    void progress(const QString &step, int done, int total);
    void contactsChanged(const QStringList &written, const QStringList &removed); // local files
    void finished(const SyncSummary &summary);

private:
    QString m_dataFolder;
    QString m_stateFile;
    RequestLimits m_limits;
    BusyCheck m_busy;
    std::unique_ptr<SyncRun> m_run;
};
