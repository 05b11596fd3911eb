/*
 * Keeps trashed contact files in a folder of two parts: each file sits under files/<id>, beside a
 * record info/<id>.trashinfo that holds its original name, when it went and why. trash and
 * keepCopy write the record first and only then move or link the file, dropping the record again
 * if that step fails. For that reason, entries, entry and expire treat a record without its file
 * as absent, and expire removes such records only once they are an hour old. restore moves a file
 * back under its name, trashes the contact in the way first, or writes a copy under a free name.
 * erase, empty and expire delete for good.
 */
#include "trash/ContactTrash.h"

#include "exchange/ContactImport.h"
#include "storage/AtomicFile.h"
#include "storage/ContactFileGuard.h"
#include "storage/ContactFileName.h"
#include "storage/ContactFolder.h"
#include "storage/ContactIniLayout.h"
#include "storage/DB_Module.h"
#include "storage/IniDocument.h"
#include "storage/RegularFile.h"
#include "storage/Settings.h"
#include "storage/clsIniFile.h"
#include "trash/TrashMove.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <cerrno>

namespace {

using Kind = ContactFileGuard::Entry::Kind;

const QString kInfoSuffix = QStringLiteral(".trashinfo");
const QByteArray kInfoHeading = QByteArrayLiteral("[Trashed contact]");

// Ties each Why to the key written in a record and to the translatable text shown for it; a Why
// missing from the table is written as "deleted" and gets empty text from whyText.
struct WhyName {
    ContactTrash::Why why;
    const char *key;
    const char *text;
};
constexpr WhyName kWhyNames[] = {
    {ContactTrash::Why::Deleted, "deleted", QT_TRANSLATE_NOOP("ContactTrash", "Deleted")},
    {ContactTrash::Why::SyncDeleted, "sync",
     QT_TRANSLATE_NOOP("ContactTrash", "Deleted on the server")},
    {ContactTrash::Why::Restored, "restore",
     QT_TRANSLATE_NOOP("ContactTrash", "Replaced by a restore")},
    {ContactTrash::Why::Replaced, "replaced",
     QT_TRANSLATE_NOOP("ContactTrash", "Replaced from the trash")},
    {ContactTrash::Why::Merged, "merged", QT_TRANSLATE_NOOP("ContactTrash", "Merged")},
};

QString errorText(int error)
{
    return qt_error_string(error);
}

// Builds the record. For example, a file "A B.ini" removed by a sync gives the heading line, then
// "Name=A%20B.ini", "DeletedAt=" with the UTC time in ISO form with milliseconds, and "Why=sync",
// each line ending in a newline.
QByteArray infoText(const QString &fileName, const QDateTime &when, ContactTrash::Why why)
{
    QByteArray key = "deleted";
    for (const WhyName &w : kWhyNames)
        if (w.why == why)
            key = w.key;
    // The name percent-encoded: any character a file name holds (a line break too) reads back.
    return kInfoHeading + "\nName=" + QUrl::toPercentEncoding(fileName) +
           "\nDeletedAt=" + when.toUTC().toString(Qt::ISODateWithMs).toLatin1() + "\nWhy=" + key +
           '\n';
}

// The record's entry, or one without an id when it cannot be read as one.
ContactTrash::Entry parseInfo(const QString &id, const QByteArray &bytes)
{
    ContactTrash::Entry entry;
    const QList<QByteArray> lines = bytes.split('\n');
    // Only the first line must be the heading; later lines without '=' are skipped, and a repeated
    // key keeps its last value.
    if (lines.isEmpty() || lines.first().trimmed() != kInfoHeading)
        return entry;
    for (const QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        // Each value is whatever follows the first '=', trimmed; the name is percent-decoded,
        // undoing infoText's encoding.
        if (key == "Name")
            entry.fileName = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        else if (key == "DeletedAt")
            entry.deletedAt = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODateWithMs);
        else if (key == "Why")
            for (const WhyName &w : kWhyNames)
                if (value == w.key)
                    entry.why = w.why;
    }
    // A missing or non-plain name, or a time that does not parse, rejects the whole record: the
    // returned entry has no id, which is what callers test.
    if (entry.fileName.isEmpty() || !ContactFileName::isPlainName(entry.fileName) ||
        !entry.deletedAt.isValid())
        return {};
    // Kept in UTC so that entries compare and sort alike, whatever offset the text carried.
    entry.deletedAt = entry.deletedAt.toUTC();
    entry.id = id;
    return entry;
}

bool isThere(const QString &path)
{
    // Anything at the path counts as present, not only a regular file.
    return ContactFileGuard::entryAt(path).kind != Kind::None;
}

StoreResult notMoved(const QString &why)
{
    return StoreResult::failed(ContactTrash::tr("it could not be moved to the trash: %1").arg(why));
}

} // namespace

ContactTrash::ContactTrash(const QString &trashFolder, ContactStore store)
    : m_folder(QDir::cleanPath(trashFolder)), m_store(std::move(store))
{}

ContactTrash::ContactTrash() : ContactTrash(defaultFolder(), ContactStore()) {}

QString ContactTrash::defaultFolder()
{
    return DB_Module::AppFolder() + QStringLiteral("/Trash");
}

int ContactTrash::expireAsSet()
{
    // Expires the default trash by the keep days Settings holds; returns how many entries were
    // erased.
    return ContactTrash().expire(Settings::trashKeepDays());
}

QString ContactTrash::whyText(Why why)
{
    for (const WhyName &w : kWhyNames)
        if (w.why == why)
            return tr(w.text);
    return {};
}

QString ContactTrash::filePath(const QString &id) const
{
    return m_folder + QStringLiteral("/files/") + id;
}

QString ContactTrash::infoPath(const QString &id) const
{
    return m_folder + QStringLiteral("/info/") + id + kInfoSuffix;
}

std::optional<QString> ContactTrash::ensureFolders() const
{
    for (const QString &sub : {QStringLiteral("/files"), QStringLiteral("/info")}) {
        const QString path = m_folder + sub;
        // Each path is also checked to be a folder after the call, not only that the call
        // succeeded.
        if (!ContactFolder::makePrivateFolder(path) ||
            ContactFileGuard::entryAt(path).kind != Kind::Folder)
            return tr("the trash folder %1 cannot be made").arg(path);
    }
    return std::nullopt;
}

std::optional<QString> ContactTrash::writeInfo(const QString &fileName, Why why, QString *id) const
{
    if (std::optional<QString> why = ensureFolders())
        return why;
    // The record's DeletedAt and the id's time part come from the same instant; the id is that
    // time as yyyyMMddTHHmmsszzz, a dash, then a 64-bit random number in hex.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The time first, so the names sort as the entries came; the random part keeps two programs
    // deleting in the same millisecond apart.
    *id = now.toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz")) + u'-' +
          QString::number(QRandomGenerator::system()->generate64(), 16);
    if (std::optional<QString> failure =
            AtomicFile::create(infoPath(*id), infoText(fileName, now, why)))
        return failure;
    return std::nullopt;
}

void ContactTrash::dropInfo(const QString &id) const
{
    // A record already gone is no error; syncing the folder puts the removal on disk.
    QFile::remove(infoPath(id));
    AtomicFile::syncFolder(m_folder + QStringLiteral("/info"));
}

StoreResult ContactTrash::trash(const QString &entryText, Why why, const ExpectedDigest &expected,
                                QString *movedId) const
{
    const QString fileName = m_store.fileOf(entryText);
    // A name AtomicFile uses for its temporaries is refused, so a half-written file is never
    // trashed as a contact.
    if (!ContactFileName::isPlainName(fileName) || AtomicFile::isTemporaryName(fileName))
        return StoreResult::failed(tr("no contact is named"));
    const QString path = m_store.pathOf(fileName);
    const ContactFileGuard::Entry there = ContactFileGuard::entryAt(path);
    // Nothing at the path is reported as AlreadyGone, not as a failure.
    if (there.kind == Kind::None)
        return {StoreResult::Status::AlreadyGone, {}};
    if (const std::optional<QString> refused =
            ContactFileGuard::refusal(there, ContactFileGuard::Change::Remove))
        return StoreResult::failed(*refused);
    // Compares the digest of the bytes read now with the one the caller read earlier; a failed
    // read counts as a change.
    const auto holdsExpected = [&expected](const QString &at) {
        const RegularFile::ReadResult now = RegularFile::read(at);
        return now.ok() && clsIniFile::digestOf(now.bytes) == *expected;
    };
    // With no expected digest, both checks are skipped; restore's Replace passes none.
    if (expected && !holdsExpected(path))
        return {StoreResult::Status::Changed,
                tr("the file was changed by another program since it was read")};

    QString id;
    // The record goes first, so a crash before the move leaves a record without a file, which
    // readers skip and expire drops after an hour; the file is moved only once its record exists,
    // and entries lists only what has a record.
    if (const std::optional<QString> failure = writeInfo(fileName, why, &id))
        return notMoved(*failure);
    // A nonzero result is an errno value, turned into text by errorText.
    if (const int error = TrashMove::move(path, filePath(id))) {
        dropInfo(id);
        return notMoved(errorText(error));
    }
    // What was moved is checked, not only what was read before: another writer may have put a
    // new file in its place in between. That one goes back, if its name is still free.
    if (expected && !holdsExpected(filePath(id))) {
        // If the file cannot go back because its name was taken again, both the file and its
        // record stay in the trash, so nothing is lost.
        if (TrashMove::move(filePath(id), path) == 0)
            dropInfo(id);
        AtomicFile::syncFolder(m_store.dataFolder());
        return {StoreResult::Status::Changed,
                tr("the file was changed by another program since it was read")};
    }
    // Both folders are synced, so the move is on disk in each directory before success is
    // reported.
    AtomicFile::syncFolder(m_folder + QStringLiteral("/files"));
    AtomicFile::syncFolder(m_store.dataFolder());
    if (movedId)
        *movedId = id;
    return {};
}

StoreResult ContactTrash::keepCopy(const QString &fileName, Why why, QString *keptId) const
{
    if (!ContactFileName::isPlainName(fileName))
        return StoreResult::failed(tr("no contact is named"));
    const QString path = m_store.pathOf(fileName);
    if (!isThere(path))
        return {StoreResult::Status::AlreadyGone, {}};
    QString id;
    if (const std::optional<QString> failure = writeInfo(fileName, why, &id))
        return StoreResult::failed(tr("it could not be kept in the trash: %1").arg(*failure));
    if (const int error = TrashMove::keepLink(path, filePath(id))) {
        dropInfo(id);
        return StoreResult::failed(
            tr("it could not be kept in the trash: %1").arg(errorText(error)));
    }
    AtomicFile::syncFolder(m_folder + QStringLiteral("/files"));
    if (keptId)
        *keptId = id;
    return {};
}

QList<ContactTrash::Entry> ContactTrash::entries() const
{
    QList<Entry> list;
    const QDir info(m_folder + QStringLiteral("/info"));
    const QStringList names =
        info.entryList({QStringLiteral("*") + kInfoSuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString id = name.chopped(kInfoSuffix.size());
        // Skips AtomicFile temporaries and records whose file is absent, such as one whose move
        // has not happened yet.
        if (AtomicFile::isTemporaryName(name) || !isThere(filePath(id)))
            continue;
        // Records are read up to 64 KiB each; one that cannot be read or parsed is left out, so it
        // does not fail the whole list.
        const RegularFile::ReadResult read =
            RegularFile::read(info.filePath(name), qint64(64) * 1024);
        if (!read.ok())
            continue;
        if (Entry entry = parseInfo(id, read.bytes); !entry.id.isEmpty())
            list.append(entry);
    }
    // Newest first; equal times fall back to the id, descending, so the order does not depend on
    // the directory listing.
    std::sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) {
        return a.deletedAt != b.deletedAt ? a.deletedAt > b.deletedAt : a.id > b.id;
    });
    return list;
}

ContactTrash::Entry ContactTrash::entry(const QString &id) const
{
    // The id is checked as a plain name before it is joined into a path; an entry with no file
    // gives the empty Entry.
    if (id.isEmpty() || !ContactFileName::isPlainName(id) || !isThere(filePath(id)))
        return {};
    const RegularFile::ReadResult read = RegularFile::read(infoPath(id), qint64(64) * 1024);
    return read.ok() ? parseInfo(id, read.bytes) : Entry{};
}

ContactTrash::Restored ContactTrash::restore(const QString &id, Taken taken) const
{
    Restored out;
    const Entry found = entry(id);
    if (found.id.isEmpty()) {
        out.result = StoreResult::failed(tr("it is no longer in the trash"));
        return out;
    }
    // A free name moves the file straight back.
    if (!m_store.exists(found.fileName))
        return restoreUnder(found, found.fileName);
    switch (taken) {
    case Taken::Ask:
        // Ask changes nothing and reports nameTaken, so the caller can ask the user and call again
        // with Replace or KeepBoth.
        out.nameTaken = true;
        out.result =
            StoreResult::failed(tr("a contact named %1 is there already").arg(found.fileName));
        return out;
    case Taken::Replace: {
        // The contact there is not lost either: it goes to the trash in its turn.
        QString replacedId;
        // The contact in the way is trashed without a digest check; if that fails, nothing is
        // restored.
        if (StoreResult moved = trash(found.fileName, Why::Replaced, {}, &replacedId);
            !moved.ok()) {
            out.result = moved;
            return out;
        }
        out = restoreUnder(found, found.fileName);
        // replacedId is set even when restoreUnder fails, so the caller can still find the contact
        // that went to the trash.
        out.replacedId = replacedId;
        return out;
    }
    case Taken::KeepBoth:
        break;
    }
    // Kept beside the other under a free name, the number in the surname as an import puts it,
    // so the name boxes still name the file.
    const RegularFile::ReadResult read = RegularFile::read(filePath(id));
    if (!read.ok()) {
        out.result = StoreResult::failed(read.reason);
        return out;
    }
    IniDocument doc = IniDocument::fromBytes(read.bytes);
    ContactRecord record = ContactIniLayout::recordOf(doc);
    // freeContactName picks the name, with the number in the surname; mainFieldWrites then writes
    // the record's main fields back into the document.
    const QString name = freeContactName(m_store, record);
    for (const IniWrite &w : ContactIniLayout::mainFieldWrites(record))
        doc.setValue(w.section, w.key, w.value);
    const QByteArray bytes = doc.toBytes();
    // Checked before writing, since the rewritten fields can grow the file past what RegularFile
    // accepts.
    if (bytes.size() > RegularFile::kMaxBytes) {
        out.result = StoreResult::failed(RegularFile::tooLargeReason(bytes.size()));
        return out;
    }
    // A name that is not plain or was taken meanwhile fails the restore rather than overwriting
    // anything.
    if (!ContactFileName::isPlainName(name) || m_store.exists(name)) {
        out.result = StoreResult::failed(tr("no free name was found for it"));
        return out;
    }
    if (const std::optional<QString> failure =
            AtomicFile::create(m_store.pathOf(name), bytes, filePath(id))) {
        out.result = StoreResult::failed(*failure);
        return out;
    }
    // The restored file is whole on the disk before the trash lets its own go.
    QFile::remove(filePath(id));
    dropInfo(id);
    out.fileName = name;
    return out;
}

ContactTrash::Restored ContactTrash::restoreUnder(const Entry &entry, const QString &fileName) const
{
    Restored out;
    if (!m_store.ensureDataFolder()) {
        out.result =
            StoreResult::failed(tr("the data folder %1 cannot be made").arg(m_store.dataFolder()));
        return out;
    }
    if (const int error = TrashMove::move(filePath(entry.id), m_store.pathOf(fileName))) {
        // EEXIST means a file took the name after restore checked it; nameTaken lets the caller
        // choose again.
        out.nameTaken = error == EEXIST;
        out.result = StoreResult::failed(
            error == EEXIST ? tr("a contact named %1 is there already").arg(fileName)
                            : errorText(error));
        return out;
    }
    // The data folder is synced before the record goes, so a crash leaves at worst a record
    // without its file, which readers skip.
    AtomicFile::syncFolder(m_store.dataFolder());
    dropInfo(entry.id);
    out.fileName = fileName;
    return out;
}

StoreResult ContactTrash::erase(const QString &id) const
{
    if (id.isEmpty() || !ContactFileName::isPlainName(id))
        return StoreResult::failed(tr("it is no longer in the trash"));
    QFile file(filePath(id));
    // A file already gone is no error, and its record is still dropped.
    if (isThere(file.fileName()) && !file.remove())
        return StoreResult::failed(file.errorString());
    AtomicFile::syncFolder(m_folder + QStringLiteral("/files"));
    dropInfo(id);
    return {};
}

int ContactTrash::empty(QStringList *failures) const
{
    int removed = 0;
    // Only entries that are listed are erased, so records without a file stay for expire; each
    // failure is collected as "name: reason".
    for (const Entry &e : entries()) {
        const StoreResult gone = erase(e.id);
        if (gone.ok())
            ++removed;
        else if (failures)
            failures->append(QStringLiteral("%1: %2").arg(e.fileName, gone.reason));
    }
    return removed;
}

int ContactTrash::expire(int keepDays, const QDateTime &now) const
{
    // For example, keepDays 30 with now at noon UTC gives a cutoff 30 days earlier at noon; an
    // entry trashed before that is erased.
    const QDateTime cutoff = now.toUTC().addDays(-qint64(keepDays));
    // A record whose file is gone is dropped only once it is old: a program deleting a contact
    // at this moment has written its record and is moving the file.
    const QDateTime staleRecord = now.toUTC().addSecs(-3600);
    const QDir info(m_folder + QStringLiteral("/info"));
    int removed = 0;
    for (const QString &name :
         info.entryList({QStringLiteral("*") + kInfoSuffix}, QDir::Files | QDir::Hidden)) {
        const QString id = name.chopped(kInfoSuffix.size());
        const RegularFile::ReadResult read =
            RegularFile::read(info.filePath(name), qint64(64) * 1024);
        if (!read.ok())
            continue;
        const Entry e = parseInfo(id, read.bytes);
        // A record that cannot be read says nothing of its age: its entry stays.
        if (e.id.isEmpty())
            continue;
        if (!isThere(filePath(id))) {
            if (e.deletedAt < staleRecord)
                dropInfo(id);
            continue;
        }
        // Only successful erases are counted; a failed one stays and is tried again on the next
        // run.
        if (e.deletedAt < cutoff && erase(id).ok())
            ++removed;
    }
    return removed;
}
