// The changes a sync makes on each side: cards written into contact files, contacts sent.
#include "sync/SyncRun.h"

#include "exchange/ContactMapping.h"

namespace {

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// Failures that end the sync rather than one card's push.
bool endsSync(const DavReply &reply)
{
    return reply.status == 0 || reply.status == 401 || reply.status >= 500;
}

constexpr qsizetype kSaveEvery = 50; // pushes between two saves of the state

} // namespace

void SyncRun::apply(const QString &href, const QByteArray &etag, const QByteArray &data)
{
    const VCardReadResult read = VCardReader::read(data);
    if (read.cards.isEmpty()) {
        m_summary.rejected.append(
            QStringLiteral("%1: the server's card could not be read (%2)")
                .arg(href, read.damaged.isEmpty() ? QString() : read.damaged.first().reason));
        return;
    }
    const VCard &card = read.cards.first();
    const QString uid = ContactMapping::uidOf(card.properties);
    SyncedContact *entry = entryOfHref(href);
    if (!entry) {
        const QString paired = uid.isEmpty() ? QString() : m_newByUid.take(uid);
        return applyPaired(href, etag, card, paired, uid);
    }
    const QByteArray now = m_local.digest(entry->fileName);
    QString file = entry->fileName;
    if (!now.isEmpty() && now != entry->digest) {
        // Changed on both sides. The same content on both is no conflict.
        if (m_local.store().readWhole(file) == SyncLocal::contactOf(card)) {
            entry->etag = etag;
            entry->digest = now;
            m_changedAnything = true;
            return;
        }
        if (!keepConflictCopy(file, QStringLiteral("changed here and on the server")))
            return;
    } else if (now.isEmpty()) {
        file.clear(); // deleted here, changed on the server: it comes back
    }
    QString error;
    const QString written = m_local.writeCard(card, file, &error);
    if (written.isEmpty())
        return fail(QStringLiteral("%1 could not be written: %2").arg(shown(file), error));
    entry = entryOfHref(href);
    if (written != entry->fileName)
        removed(entry->fileName);
    wrote(written);
    *entry = {written, href, etag, uid, m_local.digest(written)};
    ++m_summary.fetched;
    m_changedAnything = true;
}

void SyncRun::applyPaired(const QString &href, const QByteArray &etag, const VCard &card,
                          const QString &fileName, const QString &uid)
{
    QString target = fileName;
    if (!fileName.isEmpty() && m_local.store().readWhole(fileName) != SyncLocal::contactOf(card)) {
        if (!keepConflictCopy(fileName,
                              QStringLiteral("differs from the server's card of the same UID")))
            return;
    } else if (!fileName.isEmpty()) {
        // The same contact on both sides (a send whose answer was lost, or an earlier import).
        m_state.contacts.insert(href, {fileName, href, etag, uid, m_local.digest(fileName)});
        m_changedAnything = true;
        return;
    }
    QString error;
    const QString written = m_local.writeCard(card, target, &error);
    if (written.isEmpty())
        return fail(QStringLiteral("A card from the server could not be written: %1").arg(error));
    wrote(written);
    m_state.contacts.insert(href, {written, href, etag, uid, m_local.digest(written)});
    ++m_summary.fetched;
    m_changedAnything = true;
}

bool SyncRun::keepConflictCopy(const QString &file, const QString &why)
{
    QString error;
    const QString copy = m_local.saveConflictCopy(file, &error);
    if (copy.isEmpty()) {
        fail(QStringLiteral("%1 could not be saved: %2").arg(shown(file), error));
        return false;
    }
    wrote(copy);
    // Sent as a new contact in this same sync.
    m_newByUid.insert(m_local.uidOf(copy), copy);
    m_summary.conflicts.append(
        QStringLiteral("%1: %2; the server's version is kept, yours is saved as \"%3\"")
            .arg(shown(file), why, shown(copy)));
    return true;
}

void SyncRun::pushNext(qsizetype i, Step then)
{
    if (m_cancelled)
        return fail(QStringLiteral("The sync was stopped."));
    if (i == m_pushes.size())
        return then();
    if (i > 0 && i % kSaveEvery == 0 && !saveState())
        return;
    emit m_owner.progress(QStringLiteral("Sending changes"), int(i), int(m_pushes.size()));
    Push &p = m_pushes[i];
    CardDavClient::Headers headers;
    QByteArray verb = "PUT";
    QByteArray body;
    if (p.kind == Push::Kind::New) {
        QString error;
        const QString uid = m_local.ensureUid(p.fileName, &error);
        if (uid.isEmpty())
            return fail(QStringLiteral("%1 could not be saved: %2").arg(shown(p.fileName), error));
        p.href = m_book.path(QUrl::FullyEncoded) + resourceNameFor(uid);
        headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
    } else {
        const SyncedContact *entry = entryOfHref(p.href);
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", entry->etag));
        if (p.kind == Push::Kind::Deleted)
            verb = "DELETE";
    }
    // The digest of what is sent: an edit made while the request runs is found next time.
    const QByteArray digest =
        p.kind == Push::Kind::Deleted ? QByteArray() : m_local.digest(p.fileName);
    if (verb == "PUT")
        body = m_local.cardBytes(p.fileName);
    m_client.send(verb, urlOf(p.href), body, headers, [this, i, then, digest](const DavReply &r) {
        const Push &p = m_pushes[i];
        if (endsSync(r))
            return fail(statusMessage(r));
        if (r.status == 412) {
            // Changed on the server since, or there already: compare before anything else.
            m_refetch.append(p.href);
            if (p.kind == Push::Kind::New)
                m_newByUid.insert(m_local.uidOf(p.fileName), p.fileName);
        } else if (p.kind == Push::Kind::Deleted) {
            if (isSuccess(r.status) || r.status == 404) {
                m_state.contacts.remove(p.href);
                m_summary.deletedRemote += r.status == 404 ? 0 : 1;
            } else {
                m_summary.rejected.append(QStringLiteral("%1: the server refused to delete it "
                                                         "(error %2)")
                                              .arg(shown(p.fileName))
                                              .arg(r.status));
            }
        } else if (isSuccess(r.status)) {
            SyncedContact *entry = entryOfHref(p.href);
            if (!entry)
                entry =
                    &m_state.contacts
                         .insert(p.href, {p.fileName, p.href, {}, m_local.uidOf(p.fileName), {}})
                         .value();
            entry->etag = r.etag;
            entry->digest = digest;
            ++m_summary.sent;
        } else {
            QString reason = QString::fromUtf8(r.body.left(200)).simplified();
            m_summary.rejected.append(
                QStringLiteral("%1: refused by the server (error %2%3)")
                    .arg(shown(p.fileName))
                    .arg(r.status)
                    .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
        }
        m_changedAnything = true;
        pushNext(i + 1, then);
    });
}

void SyncRun::finish()
{
    const bool tokenMoved = m_newToken != m_state.syncToken;
    m_state.syncToken = m_newToken;
    if ((m_changedAnything || tokenMoved) && !saveState())
        return;
    m_summary.ok = true;
    m_summary.requests = m_client.requests();
    m_done = true;
    if (!m_written.isEmpty() || !m_removed.isEmpty())
        emit m_owner.contactsChanged(m_written, m_removed);
    emit m_owner.finished(m_summary);
}

void SyncRun::fail(const QString &message)
{
    if (m_done)
        return;
    m_done = true;
    m_client.abortAll();
    m_summary.ok = false;
    QString text = message;
    if (m_changedAnything) {
        // What completed stays, with its state, so the next sync goes on from there.
        const std::optional<QString> unsaved = m_state.save(m_stateFile);
        text += QStringLiteral("\nThe sync stopped partway; what it completed is kept, and the "
                               "next sync goes on from there.");
        if (unsaved)
            text += QStringLiteral(" (The sync state could not be saved: %1.)").arg(*unsaved);
    } else {
        text += QStringLiteral("\nNothing was changed.");
    }
    m_summary.failure = text;
    m_summary.requests = m_client.requests();
    if (!m_written.isEmpty() || !m_removed.isEmpty())
        emit m_owner.contactsChanged(m_written, m_removed);
    emit m_owner.finished(m_summary);
}

bool SyncRun::saveState()
{
    if (const std::optional<QString> error = m_state.save(m_stateFile)) {
        fail(QStringLiteral("The sync state %1 could not be saved: %2").arg(m_stateFile, *error));
        return false;
    }
    return true;
}

SyncedContact *SyncRun::entryOfHref(const QString &href)
{
    const auto it = m_state.contacts.find(href);
    return it == m_state.contacts.end() ? nullptr : &it.value();
}

QUrl SyncRun::urlOf(const QString &href) const
{
    return m_book.resolved(QUrl::fromEncoded(href.toUtf8()));
}

void SyncRun::wrote(const QString &file)
{
    m_written.append(file);
}

void SyncRun::removed(const QString &file)
{
    m_removed.append(file);
}
