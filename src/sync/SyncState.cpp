/*
 * Keeps the sync's record of each contact, keyed by href, together with a set of pending hrefs.
 * The state is saved as a whole JSON file plus an append-only journal of changes. The mutators
 * note each touched href in m_changed or m_pendingChanged. save either appends one line built from
 * those sets, or writes the whole state under a new random mark when the journal cannot continue
 * or has grown past the larger of the whole file and 256 KiB. load reads the whole file and
 * replays the journal only when the journal opens with that file's mark, stopping at the first
 * line that fails. settled clears the touched sets after every successful write.
 */
#include "sync/SyncState.h"

#include "storage/AtomicFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The journal is never made the whole state again below this size: small states are cheap to
// append to, and rewriting them at every few saves would gain nothing.
constexpr qint64 kLeastJournalToFold = 256 * 1024;

// Counts the bytes written by every SyncState in this process. It is atomic so that states saved
// on different threads can add to it.
std::atomic<qint64> writtenInProcess{0};

// The digest and content go through Latin-1, so each byte becomes one character and entryFrom gets
// the same bytes back. The etag is held as UTF-8.
QJsonObject entryObject(const SyncedContact &c)
{
    return QJsonObject{{QStringLiteral("file"), c.fileName},
                       {QStringLiteral("href"), c.href},
                       {QStringLiteral("etag"), QString::fromUtf8(c.etag)},
                       {QStringLiteral("uid"), c.uid},
                       {QStringLiteral("sha256"), QString::fromLatin1(c.digest)},
                       {QStringLiteral("content"), QString::fromLatin1(c.content)}};
}

SyncedContact entryFrom(const QJsonObject &o)
{
    // The six values fill SyncedContact in its member order, which must match the order
    // entryObject writes them in.
    return {o.value(u"file").toString(),
            o.value(u"href").toString(),
            o.value(u"etag").toString().toUtf8(),
            o.value(u"uid").toString(),
            o.value(u"sha256").toString().toLatin1(),
            o.value(u"content").toString().toLatin1()};
}

QJsonArray sortedArray(const QSet<QString> &set)
{
    // Sorting makes the same set produce the same bytes every time.
    QStringList sorted(set.cbegin(), set.cend());
    sorted.sort();
    return QJsonArray::fromStringList(sorted);
}

QByteArray newMark()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Sixteen random bytes from the system generator become 32 hex characters, a mark that ties
    // one journal to one whole file.
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

QByteArray markLine(const QByteArray &mark)
{
    // This is the journal's first line. load compares it byte for byte, so it must be built the
    // same way on both sides.
    return QJsonDocument(QJsonObject{{QStringLiteral("journalOf"), QString::fromLatin1(mark)}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

} // namespace

const SyncedContact *SyncState::find(const QString &href) const
{
    const auto it = m_contacts.constFind(href);
    return it == m_contacts.cend() ? nullptr : &it.value();
}

SyncedContact *SyncState::edit(const QString &href)
{
    // The href is marked changed before anything else, because the caller may change the entry
    // through the returned pointer. A missing href marks nothing.
    const auto it = m_contacts.find(href);
    if (it == m_contacts.end())
        return nullptr;
    m_changed.insert(href);
    return &it.value();
}

void SyncState::put(const SyncedContact &contact)
{
    // Replaces any entry that has the same href.
    m_contacts.insert(contact.href, contact);
    m_changed.insert(contact.href);
}

bool SyncState::remove(const QString &href)
{
    if (m_contacts.remove(href) == 0)
        return false;
    m_changed.insert(href);
    return true;
}

// A duplicate add is ignored, so it does not mark the href changed.
void SyncState::addPending(const QString &href)
{
    if (!m_pending.contains(href)) {
        m_pending.insert(href);
        m_pendingChanged.insert(href);
    }
}

// An href that is added and then removed before a save stays in m_pendingChanged. changedLine then
// lists it under "settled", which replay handles without harm.
bool SyncState::removePending(const QString &href)
{
    if (!m_pending.remove(href))
        return false;
    m_pendingChanged.insert(href);
    return true;
}

QString SyncState::journalPath(const QString &path)
{
    QString base = path;
    // For example, "state.json" gives "state.journal", and "state" also gives "state.journal".
    if (base.endsWith(QStringLiteral(".json")))
        base.chop(5);
    return base + QStringLiteral(".journal");
}

SyncState SyncState::load(const QString &path, QString *error)
{
    SyncState state;
    QFile file(path);
    // A missing file gives an empty state with no error. Its mark is empty, so the first save
    // writes the whole state.
    if (!file.exists())
        return state;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return state;
    }
    const QByteArray whole = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(whole, &parseError);
    // An unreadable file also gives an empty state, with the parser's message in error.
    if (!doc.isObject()) {
        if (error)
            *error = parseError.errorString();
        return state;
    }
    const QJsonObject root = doc.object();
    state.addressBook = root.value(u"addressBook").toString();
    state.syncToken = root.value(u"syncToken").toString();
    const QJsonArray contacts = root.value(u"contacts").toArray();
    for (const QJsonValueConstRef v : contacts) {
        const SyncedContact c = entryFrom(v.toObject());
        state.m_contacts.insert(c.href, c);
    }
    const QJsonArray pending = root.value(u"pending").toArray();
    for (const QJsonValueConstRef v : pending)
        state.m_pending.insert(v.toString());
    // These record what the whole file holds before any replay, for save to compare against.
    state.m_savedBook = state.addressBook;
    state.m_savedToken = state.syncToken;
    // save compares the journal size against this value to decide when to write the whole state
    // again.
    state.m_wholeSize = whole.size();

    // A state of the earlier form has no mark, and no journal goes with it.
    const QByteArray mark = root.value(u"journal").toString().toLatin1();
    if (mark.isEmpty())
        return state;
    // The mark is kept even when no journal exists. m_journalSize stays 0, so the next append
    // begins the journal with this mark.
    state.m_mark = mark;
    QFile journal(journalPath(path));
    if (!journal.exists())
        return state; // the whole state was written, the journal not yet begun
    if (!journal.open(QIODevice::ReadOnly)) {
        if (error)
            *error = journalPath(path) + QStringLiteral(": ") + journal.errorString();
        return state;
    }
    const QByteArray lines = journal.readAll();
    if (journal.error() != QFileDevice::NoError) {
        if (error)
            *error = journalPath(path) + QStringLiteral(": ") + journal.errorString();
        return state;
    }
    // The journal of another whole state (the one before it, when this one's journal was not
    // begun yet) holds nothing this one lacks; the next save begins this one's in its place.
    const QByteArray first = markLine(mark);
    // On a mismatch only the whole file counts. m_journalSize stays 0, so the next append replaces
    // the journal, which begins with this file's mark.
    if (!lines.startsWith(first))
        return state;
    qsizetype at = first.size();
    // Each line must end in '\n'; a final fragment without one is treated as torn.
    while (at < lines.size()) {
        const qsizetype end = lines.indexOf('\n', at);
        if (end < 0 || !state.replay(lines.sliced(at, end - at)))
            break;
        at = end + 1;
    }
    // Example: a 49-byte mark line, lines of 100 and 80 bytes, then a 30-byte fragment. at ends at
    // 229 while the data is 259 bytes, so the mark is cleared.
    state.m_journalSize = at;
    // A torn tail is never appended to: the next save writes the whole state.
    if (at < lines.size())
        state.m_mark.clear();
    // Entries were inserted directly, so settled mainly makes the replayed token count as saved.
    state.settled();
    state.m_savedBook = state.addressBook;
    state.m_savedToken = state.syncToken;
    return state;
}

bool SyncState::replay(const QByteArray &line)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    // Every line of a save ends with its own count of entries: a line cut where the JSON still
    // closes is no line of a save.
    const QJsonArray put = o.value(u"put").toArray();
    const QJsonArray drop = o.value(u"drop").toArray();
    const QJsonArray pending = o.value(u"pending").toArray();
    const QJsonArray settledCards = o.value(u"settled").toArray();
    // A missing count reads as -1, which never equals a sum of sizes, so the line is rejected.
    if (o.value(u"count").toInteger(-1) !=
        put.size() + drop.size() + pending.size() + settledCards.size())
        return false;
    // Puts come before drops, and pending before settled, the same order changedLine builds them
    // in.
    for (const QJsonValueConstRef v : put) {
        const SyncedContact c = entryFrom(v.toObject());
        m_contacts.insert(c.href, c);
    }
    for (const QJsonValueConstRef v : drop)
        m_contacts.remove(v.toString());
    for (const QJsonValueConstRef v : pending)
        m_pending.insert(v.toString());
    for (const QJsonValueConstRef v : settledCards)
        m_pending.remove(v.toString());
    // The token changes only when the line carries one; otherwise the earlier value stands.
    if (o.contains(u"syncToken"))
        syncToken = o.value(u"syncToken").toString();
    return true;
}

std::optional<QString> SyncState::save(const QString &path)
{
    // Written anew when the journal would not continue it, or has grown past it.
    if (m_mark.isEmpty() || addressBook != m_savedBook ||
        m_journalSize > std::max(m_wholeSize, kLeastJournalToFold))
        return writeWhole(path);
    // With nothing touched and the token unchanged, nothing is written and no error is returned.
    if (m_changed.isEmpty() && m_pendingChanged.isEmpty() && syncToken == m_savedToken)
        return std::nullopt;
    return append(path);
}

QByteArray SyncState::changedLine() const
{
    QJsonArray put;
    QJsonArray drop;
    QStringList changed(m_changed.cbegin(), m_changed.cend());
    changed.sort();
    for (const QString &href : std::as_const(changed)) {
        // An href that is still present is written in full, and an absent one is dropped. For
        // example, a put followed by a remove before the save writes only a drop.
        if (const SyncedContact *c = find(href))
            put.append(entryObject(*c));
        else
            drop.append(href);
    }
    QSet<QString> added;
    QSet<QString> gone;
    for (const QString &href : m_pendingChanged)
        (m_pending.contains(href) ? added : gone).insert(href);
    QJsonObject line{{QStringLiteral("put"), put},
                     {QStringLiteral("drop"), drop},
                     {QStringLiteral("pending"), sortedArray(added)},
                     {QStringLiteral("settled"), sortedArray(gone)}};
    // The token is written only when it changed, and replay keeps the earlier value otherwise.
    if (syncToken != m_savedToken)
        line.insert(QStringLiteral("syncToken"), syncToken);
    // replay rejects any line whose four arrays do not add up to this count.
    line.insert(QStringLiteral("count"), put.size() + drop.size() + added.size() + gone.size());
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QString> SyncState::append(const QString &path)
{
    const QString journalFile = journalPath(path);
    const QByteArray line = changedLine();
    // The journal is begun through AtomicFile::write when nothing has been appended under this
    // mark yet, or when nonRegularKind reports the journal path.
    if (m_journalSize == 0 || AtomicFile::nonRegularKind(journalFile)) {
        // Begun whole and atomically, its mark first.
        const QByteArray begun = markLine(m_mark) + line;
        if (const std::optional<QString> failure =
                AtomicFile::write(journalFile, begun, AtomicFile::Mode::OwnerOnly))
            return failure;
        m_journalSize = begun.size();
        wrote(begun.size());
        settled();
        return std::nullopt;
    }
    QFile journal(journalFile);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append))
        return journalFile + QStringLiteral(": ") + journal.errorString();
    // Something else wrote to it since (a second sync): the whole state is written instead.
    if (journal.size() != m_journalSize) {
        journal.close();
        return writeWhole(path);
    }
    bool ok = journal.write(line) == line.size() && journal.flush();
#ifndef Q_OS_WIN
    // Off Windows, fdatasync pushes the line to disk before the save counts as done.
    ok = ok && ::fdatasync(journal.handle()) == 0;
#endif
    if (!ok) {
        const QString reason = journal.errorString();
        // A line only partly written is cut off again where it can be; the next save writes the
        // whole state in any case.
        journal.resize(m_journalSize);
        m_mark.clear();
        return journalFile + QStringLiteral(": ") + reason;
    }
    // The journal size grows by the line, so the size check on the next append matches.
    m_journalSize += line.size();
    wrote(line.size());
    settled();
    return std::nullopt;
}

std::optional<QString> SyncState::writeWhole(const QString &path)
{
    QJsonArray list;
    for (const SyncedContact &c : std::as_const(m_contacts))
        list.append(entryObject(c));
    // A new mark on every whole write means the old journal no longer matches it.
    const QByteArray mark = newMark();
    const QJsonObject root{{QStringLiteral("addressBook"), addressBook},
                           {QStringLiteral("syncToken"), syncToken},
                           {QStringLiteral("contacts"), list},
                           {QStringLiteral("pending"), sortedArray(m_pending)},
                           {QStringLiteral("journal"), QString::fromLatin1(mark)}};
    // AtomicFile::write replaces the file in one step, readable by its owner only.
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (const std::optional<QString> failure =
            AtomicFile::write(path, bytes, AtomicFile::Mode::OwnerOnly))
        return failure;
    wrote(bytes.size());
    m_wholeSize = bytes.size();
    // The journal of the state before now names another mark, and is passed over until the
    // next save begins this one's.
    m_mark = mark;
    // Zero makes the next append begin the journal through AtomicFile::write.
    m_journalSize = 0;
    m_savedBook = addressBook;
    settled();
    return std::nullopt;
}

void SyncState::wrote(qint64 bytes)
{
    // The count is kept both for this state and for the whole process.
    m_bytesWritten += bytes;
    writtenInProcess += bytes;
}

qint64 SyncState::bytesWrittenInProcess()
{
    return writtenInProcess;
}

void SyncState::settled()
{
    m_changed.clear();
    m_pendingChanged.clear();
    m_savedToken = syncToken;
}

QByteArray digestOf(const QByteArray &bytes)
{
    // Gives the SHA-256 of the bytes as 64 lowercase hex characters.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
