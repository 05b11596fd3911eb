// The changes a sync makes on each side: cards written into contact files, contacts sent.
#include "sync/SyncRun.h"

#include "exchange/ContactMapping.h"
#include "storage/ContactFileName.h"

#include <QCoreApplication>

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

QString changedMeanwhile(const QString &shownName)
{
    return QCoreApplication::translate(
               "SyncRun", "%1: changed by another program while the sync ran; left for the next "
                          "sync")
        .arg(shownName);
}

// How a card not yet here is named: the contact it gives, and where it is.
QString cardName(const ContactFile &contact, const QString &href)
{
    const QString name = ContactFileName::fileNameFor(contact.record[ContactField::Name],
                                                      contact.record[ContactField::Surname])
                             .trimmed();
    return name.isEmpty() ? href : QStringLiteral("%1 (%2)").arg(name, href);
}

} // namespace

// Only the first card of the server's data is used. An unreadable card is only named in the
// summary, with the first damage reason when the reader gives one, or an empty reason otherwise.
void SyncRun::apply(const QString &href, const QByteArray &etag, const QByteArray &data)
{
    const VCardReadResult read = VCardReader::read(data);
    if (read.cards.isEmpty()) {
        m_summary.rejected.append(
            QCoreApplication::translate("SyncRun", "%1: the server's card could not be read (%2)")
                .arg(href, read.damaged.isEmpty() ? QString() : read.damaged.first().reason));
        return;
    }
    const VCard &card = read.cards.first();
    const QString uid = ContactMapping::uidOf(card.properties);
    // No state entry means the card was never synced here, so applyPaired tries to pair it with a
    // new local contact by UID.
    SyncedContact *entry = entryOfHref(href);
    if (!entry)
        return applyPaired(href, etag, card, uid);
    const QString file = entry->fileName;
    if (busy(file))
        return leaveForNextSync(href, openHere(file));
    // This digest of the server's content is compared with entry->content, the content recorded at
    // the last sync, so a mere ETag change is not taken as an edit.
    const QByteArray theirs = SyncLocal::contentDigest(SyncLocal::contactOf(card));
    // A new ETag on the content last synced is no change (some servers give one every time).
    const bool sameThere = !entry->content.isEmpty() && entry->content == theirs;
    const LocalFile::State state = localState(file);
    if (state == LocalFile::State::Refused)
        return leaveForNextSync(href, QCoreApplication::translate(
                                          "SyncRun", "%1: the file here cannot be read (%2); its "
                                                     "card on the server is left as it is")
                                          .arg(shown(file), m_refused.value(file)));
    // If the file was deleted here and the server still holds the content last synced, the
    // deletion is pushed with the new ETag as If-Match. Otherwise the server's card is written
    // back as a new file, since currentFile is empty.
    if (state == LocalFile::State::Missing) {
        m_changedAnything = true;
        m_state.removePending(href);
        if (sameThere) {
            entry->etag = etag;
            m_pushes.append({Push::Kind::Deleted, file, href});
            return;
        }
        // Deleted here, changed on the server: it comes back.
        return writeFromServer(href, etag, card, {}, {}, uid);
    }
    // The digest the scan read, compared with the one recorded at the last sync, tells whether the
    // contact was edited here.
    const QByteArray scanned = m_files.value(file);
    const bool changedHere = scanned != entry->digest;
    // Neither side's content changed, so only the new ETag is recorded and the card is no longer
    // pending.
    if (sameThere && !changedHere) {
        entry->etag = etag;
        m_state.removePending(href);
        m_changedAnything = true;
        return;
    }
    // The file is read again: if it no longer holds what the scan read, it was edited since, and
    // writing over it would lose that edit.
    const LocalFile mine = m_local.read(file);
    if (mine.state != LocalFile::State::Read || mine.digest != scanned)
        return leaveForNextSync(href, changedMeanwhile(shown(file)));
    if (mine.contact == SyncLocal::contactOf(card)) {
        // The same content on both sides is no conflict.
        *entry = {file, href, etag, uid, mine.digest, theirs};
        m_state.removePending(href);
        m_changedAnything = true;
        return;
    }
    // A file giving no contact does not take this branch. It falls through to keepConflictCopy,
    // which keeps its bytes before the server's card replaces it.
    if (changedHere && sameThere && mine.holdsContact()) {
        // Changed here only: sent with the server's new ETag.
        entry->etag = etag;
        m_pushes.append({Push::Kind::Changed, file, href});
        m_state.removePending(href);
        m_changedAnything = true;
        return;
    }
    // Reached when both sides changed, or when only the server did (changedHere false, so no copy
    // is made). keepConflictCopy has already called fail when it returns false. The scanned digest
    // is passed as what the file must still hold for writeFromServer to replace it.
    if (changedHere &&
        !keepConflictCopy(file, mine,
                          QCoreApplication::translate("SyncRun", "changed here and on the server")))
        return;
    writeFromServer(href, etag, card, file, scanned, uid);
}

// take removes the UID from m_newByUid, so the paired local file is not pushed as New later when
// plan appends the rest of m_newByUid. An empty UID never pairs, and the card is written as a new
// file.
void SyncRun::applyPaired(const QString &href, const QByteArray &etag, const VCard &card,
                          const QString &uid)
{
    const QString paired = uid.isEmpty() ? QString() : m_newByUid.take(uid);
    if (paired.isEmpty())
        return writeFromServer(href, etag, card, {}, {}, uid);
    // Neither paired nor sent now: both wait for the next sync.
    if (busy(paired))
        return leaveForNextSync(href, openHere(paired));
    const ContactFile theirs = SyncLocal::contactOf(card);
    const LocalFile mine = m_local.read(paired);
    if (mine.state != LocalFile::State::Read || mine.digest != m_files.value(paired))
        return leaveForNextSync(href, changedMeanwhile(shown(paired)));
    // Identical contacts are linked in the state without writing or sending anything.
    if (mine.contact == theirs) {
        // The same contact on both sides (a send whose answer was lost, or an earlier import).
        m_state.put({paired, href, etag, uid, mine.digest, SyncLocal::contentDigest(theirs)});
        m_state.removePending(href);
        m_changedAnything = true;
        return;
    }
    // The local version is saved as a copy with its own UID, which is sent as New. The server's
    // card then replaces the paired file.
    if (!keepConflictCopy(paired, mine,
                          QCoreApplication::translate(
                              "SyncRun", "differs from the server's card of the same UID")))
        return;
    writeFromServer(href, etag, card, paired, mine.digest, uid);
}

// An empty currentFile means the card becomes a new file. Otherwise writeCard replaces currentFile
// only while it still has the expected digest, and a Changed result leaves the card pending.
void SyncRun::writeFromServer(const QString &href, const QByteArray &etag, const VCard &card,
                              const QString &currentFile, const QByteArray &expected,
                              const QString &uid)
{
    const ContactFile theirs = SyncLocal::contactOf(card);
    const SyncLocal::Written w = m_local.writeCard(card, currentFile, expected);
    const QString name = currentFile.isEmpty() ? cardName(theirs, href) : shown(currentFile);
    if (w.result.status == StoreResult::Status::Changed)
        return leaveForNextSync(href, changedMeanwhile(name));
    if (!w.result.ok())
        return leaveForNextSync(href, QCoreApplication::translate(
                                          "SyncRun", "%1: the server's card could not be written "
                                                     "here (%2); it stays on the server")
                                          .arg(name, w.result.reason));
    // oldKept means the server renamed the contact while the local file had changed. The old file
    // stays, and only a plain rename reports the old name as removed.
    if (w.oldKept)
        m_summary.conflicts.append(
            QCoreApplication::translate(
                "SyncRun", "%1: renamed on the server to \"%2\" but changed here meanwhile; "
                           "yours is kept and sent again")
                .arg(name, shown(w.file)));
    else if (!currentFile.isEmpty() && w.file != currentFile)
        removed(currentFile);
    wrote(w.file);
    // The entry records the written file's digest and the server's content digest, the two values
    // apply compares against in the next sync.
    m_state.put({w.file, href, etag, uid, w.digest, SyncLocal::contentDigest(theirs)});
    m_state.removePending(href);
    ++m_summary.fetched;
    m_changedAnything = true;
}

// An empty copy name means the save failed. fail has then ended the sync, and callers must return
// at once on false.
bool SyncRun::keepConflictCopy(const QString &file, const LocalFile &mine, const QString &why)
{
    QString error;
    // A file that gives no contact is kept byte for byte: what it holds may matter to someone.
    const bool contact = mine.holdsContact();
    const QString copy = contact ? m_local.saveConflictCopy(mine.contact, &error)
                                 : m_local.saveByteCopy(file, mine.digest, &error);
    if (copy.isEmpty()) {
        fail(QCoreApplication::translate("SyncRun", "%1 could not be saved: %2")
                 .arg(shown(file), error));
        return false;
    }
    wrote(copy);
    if (!contact) {
        m_summary.conflicts.append(
            QCoreApplication::translate(
                "SyncRun", "%1: the file here gives no contact (it is empty, or not a contact "
                           "file); the server's version is kept, the file as it was is saved as "
                           "\"%2\"")
                .arg(shown(file), shown(copy)));
        return true;
    }
    // Sent as a new contact in this same sync.
    const LocalFile saved = m_local.read(copy);
    m_files.insert(copy, saved.digest);
    m_newByUid.insert(SyncLocal::uidOf(saved.contact, copy), copy);
    m_summary.conflictCopies.append({file, copy});
    m_summary.conflicts.append(
        QCoreApplication::translate(
            "SyncRun", "%1: %2; the server's version is kept, yours is saved as \"%3\"")
            .arg(shown(file), why, shown(copy)));
    return true;
}

// A pending href is fetched again by the next sync's plan. m_changedAnything makes sure the
// pending mark is saved.
void SyncRun::leaveForNextSync(const QString &href, const QString &line)
{
    m_state.addPending(href);
    m_summary.leftAlone.append(line);
    m_changedAnything = true;
}

// send returns true when a request is in flight, whose answer calls pushNext(i + 1), or when it
// has failed the sync. It returns false to move to the next push in this loop.
void SyncRun::pushNext(qsizetype i, const Step &then)
{
    // Pushes that need no request (a file gone or unreadable since the scan) are passed over here,
    // not one call deeper each.
    for (; i < m_pushes.size(); ++i) {
        if (m_cancelled)
            return fail(QCoreApplication::translate("SyncRun", "The sync was stopped."));
        // The state is saved before the pushes at i = 50, 100 and so on. A stop therefore loses at
        // most the records of the pushes since the last save.
        if (i > 0 && i % kSaveEvery == 0 && !saveState())
            return;
        emit m_owner.progress(QCoreApplication::translate("SyncRun", "Sending changes"), int(i),
                              int(m_pushes.size()));
        if (send(i, then))
            return;
    }
    if (m_cancelled)
        return fail(QCoreApplication::translate("SyncRun", "The sync was stopped."));
    then();
}

// For New pushes, If-None-Match * makes the server answer 412 rather than overwrite a card already
// at that href. For Changed and Deleted pushes, If-Match with the stored ETag gives 412 when the
// server changed the card since.
bool SyncRun::send(qsizetype i, const Step &then)
{
    Push &p = m_pushes[i];
    const auto skip = [this](const QString &line) {
        if (!line.isEmpty())
            m_summary.leftAlone.append(line);
        return false;
    };
    CardDavClient::Headers headers;
    QByteArray verb = "PUT";
    QByteArray body;
    QByteArray digest;  // of the file sent: an edit made while the request runs is found next time
    QByteArray content; // of the card sent
    if (busy(p.fileName))
        return skip(openHere(p.fileName));
    if (p.kind != Push::Kind::Deleted) {
        LocalFile mine = m_local.read(p.fileName);
        if (mine.state == LocalFile::State::Missing)
            return skip({}); // removed since the scan: the next sync sends that
        if (mine.state == LocalFile::State::Refused)
            return skip(
                QCoreApplication::translate("SyncRun", "%1: the file cannot be read (%2); not sent")
                    .arg(shown(p.fileName), mine.reason));
        // An empty or damaged file never goes over a card.
        if (!mine.holdsContact())
            return skip(QCoreApplication::translate(
                            "SyncRun", "%1: the file gives no contact (it is empty, or not a "
                                       "contact file); not sent")
                            .arg(shown(p.fileName)));
        if (p.kind == Push::Kind::New) {
            // ensureUid may write a UID into the file. A file changed since the scan is left for
            // the next sync rather than sent.
            const StoreResult withUid = m_local.ensureUid(p.fileName, mine);
            if (withUid.status == StoreResult::Status::Changed ||
                (withUid.ok() && mine.state != LocalFile::State::Read))
                return skip(changedMeanwhile(shown(p.fileName)));
            if (!withUid.ok()) {
                fail(QCoreApplication::translate("SyncRun", "%1 could not be saved: %2")
                         .arg(shown(p.fileName), withUid.reason));
                return true;
            }
            // The new card's href is the address book's path plus a resource name derived from the
            // contact's UID.
            p.href = m_book.path(QUrl::FullyEncoded) +
                     resourceNameFor(SyncLocal::uidOf(mine.contact, p.fileName));
            headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
        }
        body = SyncLocal::cardBytes(mine.contact, p.fileName);
        digest = mine.digest;
        // The bytes sent are read back so that content is the digest of what the server received,
        // matching how apply computes theirs.
        const VCardReadResult sent = VCardReader::read(body);
        if (!sent.cards.isEmpty())
            content = SyncLocal::contentDigest(SyncLocal::contactOf(sent.cards.first()));
    } else {
        verb = "DELETE";
    }
    if (p.kind != Push::Kind::New) {
        // Never a request to a card outside the address book, whatever an old state says.
        if (!cardPath(p.href))
            return skip({});
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", m_state.find(p.href)->etag));
    }
    m_client.send(verb, urlOf(p.href), body, headers,
                  [this, i, then, digest, content](const DavReply &r) {
                      // Status 0, 401 and 5xx end the whole sync. Any other answer only settles
                      // this one push.
                      if (endsSync(r))
                          return fail(statusMessage(r));
                      pushed(i, r, digest, content);
                      pushNext(i + 1, then);
                  });
    return true;
}

void SyncRun::pushed(qsizetype i, const DavReply &r, const QByteArray &digest,
                     const QByteArray &content)
{
    const Push &p = m_pushes[i];
    m_changedAnything = true;
    // A 412 sends the href to m_refetch. A New push goes back into m_newByUid, so that when the
    // refetched card arrives, applyPaired compares it with this file.
    if (r.status == 412) {
        // Changed on the server since, or there already: compare before anything else.
        m_refetch.append(p.href);
        if (p.kind == Push::Kind::New)
            m_newByUid.insert(m_local.uidOf(p.fileName), p.fileName);
    } else if (p.kind == Push::Kind::Deleted) {
        // A 404 on delete means the card is already gone: the entry is dropped, but it is not
        // counted in deletedRemote.
        if (isSuccess(r.status) || r.status == 404) {
            m_state.remove(p.href);
            m_summary.deletedRemote += r.status == 404 ? 0 : 1;
        } else {
            m_summary.rejected.append(
                QCoreApplication::translate("SyncRun",
                                            "%1: the server refused to delete it (error %2)")
                    .arg(shown(p.fileName))
                    .arg(r.status));
        }
    } else if (isSuccess(r.status)) {
        SyncedContact *entry = entryOfHref(p.href);
        if (!entry) {
            m_state.put({p.fileName, p.href, {}, m_local.uidOf(p.fileName), {}, {}});
            entry = entryOfHref(p.href);
        }
        // An empty ETag here makes the next listing's ETag differ (takeListing also treats an
        // empty ETag as changed), so the card is fetched and compared by content.
        entry->etag = r.etag;
        entry->digest = digest;
        entry->content = content;
        ++m_summary.sent;
    } else {
        // At most the first 200 bytes of the server's answer are shown, with whitespace collapsed.
        QString reason = QString::fromUtf8(r.body.left(200)).simplified();
        m_summary.rejected.append(
            QCoreApplication::translate("SyncRun", "%1: refused by the server (error %2%3)")
                .arg(shown(p.fileName))
                .arg(r.status)
                .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    }
}

void SyncRun::finish()
{
    // Keeping the old token makes the next listing report again the deletion left undone for an
    // open contact.
    if (m_holdToken)
        m_newToken = m_state.syncToken;
    const bool tokenMoved = m_newToken != m_state.syncToken;
    m_state.syncToken = m_newToken;
    if ((m_changedAnything || tokenMoved) && !saveState())
        return;
    m_summary.ok = true;
    m_summary.requests = m_client.requests();
    // m_done is set before the signals, so any later fail call does nothing.
    m_done = true;
    if (!m_written.isEmpty() || !m_removed.isEmpty())
        emit m_owner.contactsChanged(m_written, m_removed);
    emit m_owner.finished(m_summary);
}

void SyncRun::fail(const QString &message)
{
    // Only the first of finish or fail reports, and each emits finished once.
    if (m_done)
        return;
    m_done = true;
    m_client.abortAll();
    m_summary.ok = false;
    m_summary.offline = m_client.lastUnreachable();
    QString text = message;
    if (m_changedAnything) {
        // What completed stays, with its state, so the next sync goes on from there.
        const std::optional<QString> unsaved = m_state.save(m_stateFile);
        text += QCoreApplication::translate(
            "SyncRun", "\nThe sync stopped partway; what it completed is kept, and the "
                       "next sync goes on from there.");
        if (unsaved)
            text +=
                QCoreApplication::translate("SyncRun", " (The sync state could not be saved: %1.)")
                    .arg(*unsaved);
    } else {
        text += QCoreApplication::translate("SyncRun", "\nNothing was changed.");
    }
    m_summary.failure = text;
    m_summary.requests = m_client.requests();
    if (!m_written.isEmpty() || !m_removed.isEmpty())
        emit m_owner.contactsChanged(m_written, m_removed);
    emit m_owner.finished(m_summary);
}

bool SyncRun::saveState()
{
    // On error this calls fail and returns false, and every caller stops.
    if (const std::optional<QString> error = m_state.save(m_stateFile)) {
        fail(QCoreApplication::translate("SyncRun", "The sync state %1 could not be saved: %2")
                 .arg(m_stateFile, *error));
        return false;
    }
    return true;
}

SyncedContact *SyncRun::entryOfHref(const QString &href)
{
    return m_state.edit(href);
}

QUrl SyncRun::urlOf(const QString &href) const
{
    // A path href is resolved against m_book, so it takes the address book's scheme, host and
    // port.
    return m_book.resolved(QUrl::fromEncoded(href.toUtf8()));
}

void SyncRun::wrote(const QString &file)
{
    // Written and removed files are reported together in contactsChanged by finish or fail.
    m_written.append(file);
}

void SyncRun::removed(const QString &file)
{
    m_removed.append(file);
}
