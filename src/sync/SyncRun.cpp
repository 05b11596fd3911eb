#include "sync/SyncRun.h"

#include "exchange/ContactMapping.h"

namespace {

constexpr qsizetype kBatch = 200; // hrefs per multiget

QString normalHref(const QString &href)
{
    // Some servers give whole URLs, most give paths; the path is what identifies the card.
    return QUrl::fromEncoded(href.toUtf8()).path(QUrl::FullyEncoded);
}

} // namespace

SyncRun::SyncRun(CardDavSync &owner, const QString &dataFolder, QString stateFile,
                 const SyncSettings &settings, const QString &password)
    : m_owner(owner), m_local(dataFolder), m_stateFile(std::move(stateFile)),
      m_book(QUrl::fromUserInput(settings.addressBook)), m_client(settings.user, password)
{
    QString path = m_book.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        m_book.setPath(m_book.path() + u'/');
}

void SyncRun::start()
{
    if (m_book.isEmpty())
        return fail(QStringLiteral("No address book is chosen; set up the sync first"));
    if (const auto refused = CardDavClient::refusal(m_book))
        return fail(*refused);
    QString damage;
    m_state = SyncState::load(m_stateFile, &damage);
    if (!damage.isEmpty())
        return fail(
            QStringLiteral("The sync state %1 cannot be read (%2)").arg(m_stateFile, damage));
    if (m_state.addressBook != m_book.toString()) {
        // Another address book: nothing of the old state applies; cards pair up by UID.
        m_state = SyncState{};
        m_state.addressBook = m_book.toString();
    }
    emit m_owner.progress(QStringLiteral("Asking the server for changes"), 0, 0);
    list(m_state.syncToken);
}

void SyncRun::list(const QString &token)
{
    m_client.send("REPORT", m_book, DavXml::syncCollection(token), {}, [this, token](auto &r) {
        if (r.status == 207) {
            const DavXml::Multistatus m = DavXml::parse(r.body);
            if (!m.valid)
                return fail(QStringLiteral("%1 did not answer as a CardDAV address book")
                                .arg(m_book.toDisplayString(QUrl::RemoveUserInfo)));
            takeListing(m, token.isEmpty());
            return plan();
        }
        // A token the server no longer knows: compare everything.
        if (!token.isEmpty() && (r.status == 403 || r.status == 409))
            return list({});
        // A server without sync-collection: the ETags of all cards.
        if (token.isEmpty() && (r.status == 400 || r.status == 403 || r.status == 405 ||
                                r.status == 415 || r.status == 501))
            return listAll();
        fail(statusMessage(r));
    });
}

void SyncRun::listAll()
{
    m_client.send("PROPFIND", m_book, DavXml::etagPropfind(), {{"Depth", "1"}}, [this](auto &r) {
        const DavXml::Multistatus m = DavXml::parse(r.body);
        if (r.status != 207 || !m.valid)
            return fail(statusMessage(r));
        takeListing(m, true);
        plan();
    });
}

void SyncRun::takeListing(const DavXml::Multistatus &m, bool whole)
{
    m_newToken = m.syncToken;
    const QString bookPath = m_book.path(QUrl::FullyEncoded);
    QSet<QString> seen;
    for (const DavXml::Response &resp : m.responses) {
        const QString href = normalHref(resp.href);
        if (href == bookPath || href.endsWith(u'/') || bookPath.startsWith(href))
            continue;
        SyncedContact *entry = entryOfHref(href);
        if (resp.status == 404) {
            if (entry)
                m_remoteGone.insert(href);
            continue;
        }
        seen.insert(href);
        if (!entry || entry->etag != resp.etag || resp.etag.isEmpty())
            m_remote.insert(href, resp.etag);
    }
    if (whole)
        for (const SyncedContact &c : std::as_const(m_state.contacts))
            if (!seen.contains(c.href))
                m_remoteGone.insert(c.href);
}

void SyncRun::plan()
{
    m_files = m_local.scan();
    QSet<QString> known;
    for (auto it = m_state.contacts.begin(); it != m_state.contacts.end();) {
        const SyncedContact c = *it;
        const bool exists = m_files.contains(c.fileName);
        const bool changed = exists && m_files.value(c.fileName) != c.digest;
        if (m_remoteGone.contains(c.href)) {
            it = m_state.contacts.erase(it);
            m_changedAnything = true;
            // A contact edited here since is not lost: it goes back to the server as new.
            if (exists && !changed) {
                if (!m_local.store().remove(c.fileName).ok())
                    return fail(QStringLiteral("%1 could not be removed").arg(shown(c.fileName)));
                removed(c.fileName);
                m_files.remove(c.fileName);
                ++m_summary.deletedLocal;
            }
            continue;
        }
        known.insert(c.fileName);
        if (!m_remote.contains(c.href)) {
            if (!exists)
                m_pushes.append({Push::Kind::Deleted, c.fileName, c.href});
            else if (changed)
                m_pushes.append({Push::Kind::Changed, c.fileName, c.href});
        }
        ++it;
    }
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        if (!known.contains(it.key()))
            m_newByUid.insert(m_local.uidOf(it.key()), it.key());
    if (m_changedAnything && !saveState())
        return;
    fetch(m_remote.keys(), [this] {
        for (const QString &name : std::as_const(m_newByUid))
            m_pushes.append({Push::Kind::New, name, {}});
        m_newByUid.clear();
        pushNext(0, [this] {
            if (m_refetch.isEmpty())
                return finish();
            // What a 412 sent back: compare, keep the server's, save ours beside it, send that.
            m_pushes.clear();
            fetch(std::exchange(m_refetch, {}), [this] {
                for (const QString &name : std::as_const(m_newByUid))
                    m_pushes.append({Push::Kind::New, name, {}});
                m_newByUid.clear();
                pushNext(0, [this] { finish(); });
            });
        });
    });
}

void SyncRun::fetch(QStringList hrefs, Step then)
{
    if (m_cancelled)
        return fail(QStringLiteral("The sync was stopped."));
    if (hrefs.isEmpty())
        return then();
    const QStringList batch = hrefs.mid(0, kBatch);
    hrefs.remove(0, batch.size());
    emit m_owner.progress(QStringLiteral("Fetching cards"), m_summary.fetched,
                          m_summary.fetched + int(batch.size() + hrefs.size()));
    m_client.send("REPORT", m_book, DavXml::multiget(batch), {{"Depth", "1"}},
                  [this, hrefs, then](const DavReply &r) {
                      const DavXml::Multistatus m = DavXml::parse(r.body);
                      if (r.status != 207 || !m.valid)
                          return fail(statusMessage(r));
                      for (const DavXml::Response &resp : m.responses) {
                          if (resp.addressData.isEmpty())
                              continue; // gone since the listing: the next sync sees it
                          apply(normalHref(resp.href), resp.etag, resp.addressData);
                          if (m_done)
                              return;
                      }
                      if (saveState())
                          fetch(hrefs, then);
                  });
}
