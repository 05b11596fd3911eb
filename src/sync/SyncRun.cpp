#include "sync/SyncRun.h"

#include "exchange/ContactMapping.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype kBatch = 200; // hrefs per multiget
// A listing the server cuts short is followed page by page; one that never ends is given up.
constexpr int kMostPages = 10000;

bool sameServer(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

} // namespace

SyncRun::SyncRun(CardDavSync &owner, const QString &dataFolder, QString stateFile,
                 const SyncSettings &settings, const QString &password, const RequestLimits &limits,
                 CardDavSync::BusyCheck busy)
    : m_owner(owner), m_busy(std::move(busy)), m_local(dataFolder),
      m_stateFile(std::move(stateFile)), m_book(QUrl::fromUserInput(settings.addressBook)),
      m_client(settings.user, password)
{
    QString path = m_book.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        m_book.setPath(m_book.path() + u'/');
    m_client.setLimits(limits);
}

void SyncRun::start()
{
    if (m_book.isEmpty())
        return fail(QCoreApplication::translate(
            "SyncRun", "No address book is chosen; set up the sync first"));
    if (const auto refused = CardDavClient::refusal(m_book))
        return fail(*refused);
    QString damage;
    m_state = SyncState::load(m_stateFile, &damage);
    if (!damage.isEmpty())
        return fail(QCoreApplication::translate("SyncRun", "The sync state %1 cannot be read (%2)")
                        .arg(m_stateFile, damage));
    if (m_state.addressBook != m_book.toString()) {
        // Another address book: nothing of the old state applies; cards pair up by UID.
        m_state = SyncState{};
        m_state.addressBook = m_book.toString();
    }
    emit m_owner.progress(QCoreApplication::translate("SyncRun", "Asking the server for changes"),
                          0, 0);
    m_listingWhole = m_state.syncToken.isEmpty();
    list(m_state.syncToken);
}

void SyncRun::list(const QString &token)
{
    const auto answered = [this, token](const DavReply &r) {
        if (r.status == 207) {
            answeredFrom(r.url);
            const DavXml::Multistatus m = DavXml::parse(r.body);
            if (!m.valid)
                return fail(QCoreApplication::translate(
                                "SyncRun", "%1 did not answer as a CardDAV address book")
                                .arg(m_book.toDisplayString(QUrl::RemoveUserInfo)));
            if (takeListing(m)) {
                m_newToken = m.syncToken;
                return listed(m_listingWhole);
            }
            // Cut short: the rest comes from the token this part ends at, until it is whole.
            if (m.syncToken.isEmpty() || m.syncToken == token || ++m_pages > kMostPages)
                return fail(QCoreApplication::translate(
                    "SyncRun", "The server's list of changes stayed incomplete: it "
                               "cut the list short without a way to ask for the "
                               "rest"));
            emit m_owner.progress(
                QCoreApplication::translate("SyncRun", "Asking the server for changes"), m_pages,
                0);
            return list(m.syncToken);
        }
        // A token the server no longer knows: compare everything.
        if (!token.isEmpty() && !m_restarted && (r.status == 403 || r.status == 409)) {
            m_restarted = true;
            m_listingWhole = true;
            m_seen.clear();
            m_remote.clear();
            m_remoteGone.clear();
            return list({});
        }
        // A server without sync-collection: the ETags of all cards.
        if (token.isEmpty() && (r.status == 400 || r.status == 403 || r.status == 405 ||
                                r.status == 415 || r.status == 501))
            return listAll();
        fail(statusMessage(r));
    };
    m_client.send("REPORT", m_book, DavXml::syncCollection(token), {}, answered,
                  CardDavClient::kLargeAnswer);
}

void SyncRun::listAll()
{
    m_client.send(
        "PROPFIND", m_book, DavXml::etagPropfind(), {{"Depth", "1"}},
        [this](const DavReply &r) {
            const DavXml::Multistatus m = DavXml::parse(r.body);
            if (r.status != 207 || !m.valid)
                return fail(statusMessage(r));
            answeredFrom(r.url);
            m_newToken.clear();
            // A listing cut short here has no way on: nothing is taken as deleted from it.
            listed(takeListing(m));
        },
        CardDavClient::kLargeAnswer);
}

void SyncRun::answeredFrom(const QUrl &url)
{
    // Sent on to another address on the same server: its cards are named under that one.
    if (!url.isValid() || url == m_book)
        return;
    m_book = url;
    if (!m_book.path().endsWith(u'/'))
        m_book.setPath(m_book.path() + u'/');
}

bool SyncRun::takeListing(const DavXml::Multistatus &m)
{
    bool whole = true;
    for (const DavXml::Response &resp : m.responses) {
        // RFC 6578 3.6: the collection itself marked 507 says the list was cut short.
        if (resp.status == 507) {
            whole = false;
            continue;
        }
        const std::optional<QString> href = cardPath(resp.href);
        if (!href)
            continue;
        const SyncedContact *entry = m_state.find(*href);
        if (resp.status == 404) {
            m_seen.remove(*href);
            m_remote.remove(*href);
            if (entry)
                m_remoteGone.insert(*href);
            continue;
        }
        m_remoteGone.remove(*href);
        m_seen.insert(*href);
        if (!entry || entry->etag != resp.etag || resp.etag.isEmpty())
            m_remote.insert(*href, resp.etag);
        else
            m_remote.remove(*href);
    }
    return whole;
}

void SyncRun::listed(bool whole)
{
    m_listingWhole = whole && m_listingWhole;
    if (m_listingWhole)
        for (const SyncedContact &c : m_state.contacts())
            if (!m_seen.contains(c.href))
                m_remoteGone.insert(c.href);
    plan();
}

std::optional<QString> SyncRun::cardPath(const QString &href)
{
    // Some servers give whole URLs, most give paths; the path is what identifies the card.
    const QUrl url = m_book.resolved(QUrl::fromEncoded(href.toUtf8()));
    const QString path = url.path(QUrl::FullyEncoded);
    if (path.endsWith(u'/'))
        return std::nullopt; // the address book, a folder beside it or above it: no card
    // Only a card directly in the address book: never a path that leads elsewhere once the
    // server decodes it.
    const QStringList book = m_book.path(QUrl::FullyEncoded).split(u'/');
    const QStringList parts = path.split(u'/');
    bool inside = sameServer(url, m_book) && parts.size() == book.size();
    for (qsizetype i = 0; inside && i + 1 < parts.size(); ++i)
        inside = QUrl::fromPercentEncoding(parts[i].toUtf8()) ==
                 QUrl::fromPercentEncoding(book[i].toUtf8());
    const QString name = inside ? QUrl::fromPercentEncoding(parts.last().toUtf8()) : QString();
    if (inside && !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
        !name.contains(u'\\'))
        return path;
    if (!m_outside.contains(href)) {
        m_outside.insert(href);
        m_summary.leftAlone.append(
            QCoreApplication::translate(
                "SyncRun", "%1: named by the server, but not in the address book %2; left alone")
                .arg(href, m_book.path()));
    }
    return std::nullopt;
}

LocalFile::State SyncRun::localState(const QString &fileName)
{
    if (m_files.contains(fileName))
        return LocalFile::State::Read;
    if (m_refused.contains(fileName))
        return LocalFile::State::Refused;
    // Not in the listing: looked at by name, so a listing that missed it never deletes it.
    const LocalFile f = m_local.read(fileName);
    if (f.state == LocalFile::State::Read)
        m_files.insert(fileName, f.digest);
    else if (f.state == LocalFile::State::Refused)
        m_refused.insert(fileName, f.reason);
    return f.state;
}

void SyncRun::plan()
{
    // A folder that cannot be listed would look like every contact deleted here.
    if (const std::optional<QString> problem = m_local.folderProblem())
        return fail(QCoreApplication::translate("SyncRun", "%1; nothing was synced").arg(*problem));
    SyncLocal::Scan scan = m_local.scan();
    m_files = std::move(scan.files);
    m_refused = std::move(scan.refused);
    // Cards an earlier sync could not take in are fetched again, unless they are gone.
    const QSet<QString> pending = m_state.pending();
    for (const QString &href : pending) {
        const bool gone = m_remoteGone.contains(href) ||
                          (m_listingWhole && !m_seen.contains(href)) || !cardPath(href);
        if (gone)
            m_state.removePending(href);
        else if (!m_remote.contains(href))
            m_remote.insert(href, {});
    }
    QSet<QString> known;
    const QList<SyncedContact> entries = m_state.contacts().values();
    for (const SyncedContact &c : entries) {
        if (busy(c.fileName)) {
            // Open for editing: neither side's change is taken now; the server's waits.
            known.insert(c.fileName);
            if (m_remote.remove(c.href) > 0) {
                m_state.addPending(c.href);
                m_changedAnything = true;
            }
            m_holdToken = m_holdToken || m_remoteGone.remove(c.href);
            m_summary.leftAlone.append(openHere(c.fileName));
            continue;
        }
        const LocalFile::State state = localState(c.fileName);
        const bool changed =
            state == LocalFile::State::Read && m_files.value(c.fileName) != c.digest;
        if (state == LocalFile::State::Refused) {
            // Not readable is not deleted: the card stays as it is, and so does the file.
            known.insert(c.fileName);
            const QString why = m_refused.value(c.fileName);
            if (m_remoteGone.contains(c.href)) {
                m_state.remove(c.href);
                m_changedAnything = true;
                m_summary.leftAlone.append(
                    QCoreApplication::translate(
                        "SyncRun", "%1: deleted on the server, but the file here cannot be read "
                                   "(%2); the file is kept")
                        .arg(shown(c.fileName), why));
                continue;
            }
            if (m_remote.remove(c.href) > 0) {
                m_state.addPending(c.href);
                m_changedAnything = true;
            }
            m_summary.leftAlone.append(
                QCoreApplication::translate("SyncRun", "%1: the file here cannot be read (%2); its "
                                                       "card on the server is left as it is")
                    .arg(shown(c.fileName), why));
            continue;
        }
        if (m_remoteGone.contains(c.href)) {
            m_state.remove(c.href);
            m_changedAnything = true;
            if (state == LocalFile::State::Missing)
                continue;
            // A contact edited here since is not lost: it goes back to the server as new.
            const StoreResult gone = changed ? StoreResult{StoreResult::Status::Changed, {}}
                                             : m_local.trashIfUnchanged(c.fileName, c.digest);
            if (gone.status == StoreResult::Status::Changed) {
                m_summary.conflicts.append(
                    QCoreApplication::translate("SyncRun", "%1: deleted on the server but changed "
                                                           "here; yours is kept and sent again")
                        .arg(shown(c.fileName)));
            } else if (!gone.ok()) {
                return fail(QCoreApplication::translate("SyncRun", "%1 could not be removed: %2")
                                .arg(shown(c.fileName), gone.reason));
            } else {
                removed(c.fileName);
                m_files.remove(c.fileName);
                ++m_summary.deletedLocal;
            }
            continue;
        }
        known.insert(c.fileName);
        if (!m_remote.contains(c.href)) {
            if (state == LocalFile::State::Missing)
                m_pushes.append({Push::Kind::Deleted, c.fileName, c.href});
            else if (changed && !m_local.read(c.fileName).holdsContact())
                m_remote.insert(c.href, c.etag); // never sent over the card: compared instead
            else if (changed)
                m_pushes.append({Push::Kind::Changed, c.fileName, c.href});
        }
    }
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (known.contains(it.key()))
            continue;
        if (busy(it.key()))
            m_summary.leftAlone.append(openHere(it.key()));
        else
            m_newByUid.insert(m_local.uidOf(it.key()), it.key());
    }
    for (auto it = m_refused.cbegin(); it != m_refused.cend(); ++it)
        if (!known.contains(it.key()))
            m_summary.leftAlone.append(
                QCoreApplication::translate("SyncRun", "%1: the file cannot be read (%2); not sent")
                    .arg(shown(it.key()), it.value()));
    if (m_changedAnything && !saveState())
        return;
    fetch(
        m_remote.keys(),
        [this] {
            for (const QString &name : std::as_const(m_newByUid))
                m_pushes.append({Push::Kind::New, name, {}});
            m_newByUid.clear();
            pushNext(0, [this] {
                if (m_refetch.isEmpty())
                    return finish();
                // What a 412 sent back: compare, keep the server's, save ours beside it, send that.
                m_pushes.clear();
                fetch(
                    std::exchange(m_refetch, {}),
                    [this] {
                        for (const QString &name : std::as_const(m_newByUid))
                            m_pushes.append({Push::Kind::New, name, {}});
                        m_newByUid.clear();
                        pushNext(0, [this] { finish(); });
                    },
                    kBatch);
            });
        },
        kBatch);
}

QString SyncRun::openHere(const QString &file) const
{
    return QCoreApplication::translate("SyncRun",
                                       "%1: open for editing here; left for the next sync")
        .arg(shown(file));
}

void SyncRun::fetch(const QStringList &hrefs, const Step &then, qsizetype batchSize)
{
    if (m_cancelled)
        return fail(QCoreApplication::translate("SyncRun", "The sync was stopped."));
    if (hrefs.isEmpty())
        return then();
    const QStringList batch = hrefs.mid(0, batchSize);
    emit m_owner.progress(QCoreApplication::translate("SyncRun", "Fetching cards"),
                          m_summary.fetched, m_summary.fetched + int(hrefs.size()));
    m_client.send(
        "REPORT", m_book, DavXml::multiget(batch), {{"Depth", "1"}},
        [this, hrefs, batch, then](const DavReply &r) {
            // Cards with large photos: the same cards again, fewer at a time.
            if (r.tooLarge && batch.size() > 1)
                return fetch(hrefs, then, batch.size() / 2);
            const DavXml::Multistatus m = DavXml::parse(r.body);
            if (r.status != 207 || !m.valid)
                return fail(statusMessage(r));
            fetched(batch, m);
            if (m_done)
                return;
            if (saveState())
                fetch(hrefs.mid(batch.size()), then, batch.size());
        },
        CardDavClient::kLargeAnswer);
}

void SyncRun::fetched(const QStringList &batch, const DavXml::Multistatus &m)
{
    QSet<QString> unanswered(batch.cbegin(), batch.cend());
    for (const DavXml::Response &resp : m.responses) {
        const std::optional<QString> href = cardPath(resp.href);
        // Only the cards asked for: an answer never brings in a card of its own choosing.
        if (!href || !unanswered.remove(*href))
            continue;
        if (resp.status == 404 || (resp.addressData.isEmpty() && resp.status >= 400)) {
            // Gone since the listing: the next listing says so.
            m_state.removePending(*href);
            continue;
        }
        if (resp.addressData.isEmpty()) {
            unanswered.insert(*href);
            continue;
        }
        apply(*href, resp.etag, resp.addressData);
        if (m_done)
            return;
    }
    // Asked for but not given: asked again next time.
    for (const QString &href : std::as_const(unanswered))
        m_state.addPending(href);
    m_changedAnything = m_changedAnything || !unanswered.isEmpty();
}
