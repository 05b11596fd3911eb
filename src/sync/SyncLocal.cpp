/*
 * Reads and writes the contact files on the local side of a sync through a ContactStore marked as
 * used by the sync. scan digests every file in parallel, and read gives one file's contact with
 * the digest of its bytes. The writers (ensureUid, writeCard, removeIfUnchanged, trashIfUnchanged)
 * hand that hex digest back to the store as the expected content. Conflicts are kept as new files,
 * either as a contact with "(conflict)" in its surname or as a byte copy. resourceNameFor turns a
 * UID into the last part of a server href.
 */
#include "sync/SyncLocal.h"

#include "exchange/ContactImport.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "storage/AtomicFile.h"
#include "storage/ContactFileName.h"
#include "storage/RegularFile.h"
#include "sync/SyncState.h"
#include "trash/ContactTrash.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>

namespace {

using F = ContactField;

void setUid(QStringList &extraLines, const QString &uid)
{
    // Every UID property is dropped before the given one is appended, so only that UID is left
    // among the properties.
    QList<VCardProperty> props = ExtraLines::toProperties(extraLines);
    props.removeIf([](const VCardProperty &p) { return p.name == u"UID"; });
    props.append({.group = {},
                  .name = QStringLiteral("UID"),
                  .params = {},
                  .components = {uid},
                  .rawValue = uid,
                  .isBinary = false});
    extraLines = ExtraLines::fromProperties(props);
}

StoreResult changedMeanwhile()
{
    // Only this message is used, in saveByteCopy, for a file whose digest no longer matches.
    return {StoreResult::Status::Changed,
            QCoreApplication::translate(
                "SyncLocal", "the file was changed by another program since it was read")};
}

} // namespace

bool LocalFile::holdsContact() const
{
    // Every contact is named after its name fields: a file without them is not a contact.
    return !contact.record[F::Name].trimmed().isEmpty() ||
           !contact.record[F::Surname].trimmed().isEmpty();
}

SyncLocal::SyncLocal(QString dataFolder)
    : m_store(ContactStore(std::move(dataFolder)).withWhy(ContactStore::Why::Sync))
{}

std::optional<QString> SyncLocal::folderProblem() const
{
    // A visitor that does nothing turns the walk into a test that the folder can be listed.
    if (RegularFile::forEachEntry(m_store.dataFolder(), [](const RegularFile::FolderEntry &) {}))
        return std::nullopt;
    const QFileInfo folder(m_store.dataFolder());
    const QString shown = QDir::toNativeSeparators(m_store.dataFolder());
    // A folder that exists but cannot be listed is reported as unreadable; anything else is
    // reported as not there.
    return folder.isDir()
               ? QCoreApplication::translate("SyncLocal", "The contacts' folder %1 cannot be read")
                     .arg(shown)
               : QCoreApplication::translate("SyncLocal", "The contacts' folder %1 is not there")
                     .arg(shown);
}

SyncLocal::Scan SyncLocal::scan() const
{
    // Every sync reads every contact: on all processors, as this is most of a sync that finds
    // nothing changed.
    const QStringList names = m_store.list();
    const QList<RegularFile::ReadResult> reads =
        QtConcurrent::blockingMapped(names, [this](const QString &name) {
            RegularFile::ReadResult r = RegularFile::read(m_store.pathOf(name));
            if (r.ok())
                r.bytes = digestOf(r.bytes);
            return r;
        });
    Scan scan;
    scan.files.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const RegularFile::ReadResult &r = reads[i];
        if (r.ok())
            scan.files.insert(names[i], r.bytes);
        else if (r.status != RegularFile::ReadResult::Status::Missing)
            scan.refused.insert(names[i], r.reason);
        // Gone since the listing: the sync looks at it again by name.
    }
    return scan;
}

LocalFile SyncLocal::read(const QString &fileName) const
{
    LocalFile out;
    // Anything of that name counts, a link to nowhere or a folder too: only nothing is deleted.
    if (!m_store.exists(fileName))
        return out;
    const ContactLookup found = m_store.lookupWhole(fileName);
    switch (found.status) {
    case ContactLookup::Status::Found:
        out.state = LocalFile::State::Read;
        // The digest is kept as hex, the sync state's form; the writers turn it back with fromHex.
        out.digest = found.digest.toHex();
        out.contact = found.contact();
        break;
    case ContactLookup::Status::Refused:
        out.state = LocalFile::State::Refused;
        out.reason = found.reason;
        break;
    // The name exists but gives no regular file, such as a folder or a broken link. It is Refused,
    // so it is never taken for a deleted contact.
    case ContactLookup::Status::NotFound:
        out.state = LocalFile::State::Refused;
        out.reason = QCoreApplication::translate("SyncLocal", "it is not a regular file");
        break;
    }
    return out;
}

QString SyncLocal::uidOf(const ContactFile &contact, const QString &fileName)
{
    const QString stored = ExtraLines::uidIn(contact.extraLines);
    // A stored UID wins. Otherwise the UID follows from the file name, so a contact without one
    // keeps the same UID across syncs while its file keeps its name.
    return stored.isEmpty() ? ContactMapping::uidFor(fileName) : stored;
}

QString SyncLocal::uidOf(const QString &fileName) const
{
    return uidOf(read(fileName).contact, fileName);
}

StoreResult SyncLocal::ensureUid(const QString &fileName, LocalFile &file)
{
    // A contact that already has a UID is left untouched, and a default StoreResult is returned.
    if (!ExtraLines::uidIn(file.contact.extraLines).isEmpty())
        return {};
    // The change is made on a copy, so file still matches the disk when the write fails.
    ContactFile contact = file.contact;
    setUid(contact.extraLines, ContactMapping::uidFor(fileName));
    // The write goes only over the bytes that file.digest names. The UID is the one uidOf gave
    // before, so the card keeps its UID.
    StoreResult written = m_store.writeWhole(fileName, contact, QByteArray::fromHex(file.digest));
    if (written.ok())
        file = read(fileName);
    return written;
}

QByteArray SyncLocal::cardBytes(const ContactFile &contact, const QString &fileName)
{
    // 3.0 cards carry photos as ENCODING=b, not as the data: URIs the contact keeps.
    const VCard card = ContactMapping::toCard(
        contact.record, ExtraLines::toProperties(contact.extraLines), fileName);
    return VCardWriter::write({VCardWriter::forVersion(card, VCardWriter::Version::V3)},
                              VCardWriter::Version::V3);
}

ContactFile SyncLocal::contactOf(const VCard &card)
{
    const MappedContact mapped = ContactMapping::fromCard(card);
    return {mapped.record, ExtraLines::fromProperties(mapped.extras)};
}

QByteArray SyncLocal::contentDigest(const ContactFile &contact)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each text goes in after its UTF-8 byte length and a colon, so field boundaries cannot shift.
    // For example, "ab" then "c" hashes "2:ab1:c", while "a" then "bc" hashes "1:a2:bc".
    const auto add = [&hash](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    };
    for (const ContactFieldInfo &info : contactFields())
        add(contact.record[info.field]);
    // The marker keeps the record fields apart from the extra lines.
    hash.addData(QByteArrayLiteral("vCard:"));
    for (const QString &line : contact.extraLines)
        add(line);
    return hash.result().toHex();
}

SyncLocal::Written SyncLocal::writeCard(const VCard &card, const QString &currentFile,
                                        const QByteArray &expected)
{
    Written out;
    ContactFile contact = contactOf(card);
    QString name =
        ContactFileName::fileNameFor(contact.record[F::Name], contact.record[F::Surname]);
    // The update is in place only when the card's name fields give the current file's own name; a
    // renamed contact, or one with no file yet, gets a name from freeContactName.
    const bool inPlace = !currentFile.isEmpty() && name == currentFile;
    if (!inPlace)
        name = freeContactName(m_store, contact.record);
    // In place only over the bytes read; under a new name never over anything.
    out.result =
        m_store.writeWhole(name, contact, inPlace ? QByteArray::fromHex(expected) : QByteArray());
    if (!out.result.ok())
        return out;
    out.file = name;
    // The new file is whole before the old name goes: a stop in between leaves both.
    if (!inPlace && !currentFile.isEmpty())
        out.oldKept =
            removeIfUnchanged(currentFile, expected).status == StoreResult::Status::Changed;
    // The digest comes from the bytes read back from disk, not from the card. It is empty when
    // that read fails.
    const RegularFile::ReadResult now = RegularFile::read(m_store.pathOf(name));
    out.digest = now.ok() ? digestOf(now.bytes) : QByteArray();
    return out;
}

StoreResult SyncLocal::removeIfUnchanged(const QString &fileName, const QByteArray &expected) const
{
    return m_store.remove(fileName, QByteArray::fromHex(expected));
}

StoreResult SyncLocal::trashIfUnchanged(const QString &fileName, const QByteArray &expected) const
{
    return ContactTrash(ContactTrash::defaultFolder(), m_store)
        .trash(fileName, ContactTrash::Why::SyncDeleted, QByteArray::fromHex(expected));
}

QString SyncLocal::saveConflictCopy(const ContactFile &content, QString *error)
{
    ContactFile contact = content;
    QString &surname = contact.record[F::Surname];
    // For example, surname "Lee" becomes "Lee (conflict)", and an empty surname becomes
    // "(conflict)".
    surname =
        surname.isEmpty() ? QStringLiteral("(conflict)") : surname + QStringLiteral(" (conflict)");
    QString name = freeContactName(m_store, contact.record);
    // A fresh urn:uuid UID makes the copy a card of its own rather than a twin of the original.
    setUid(contact.extraLines,
           QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // An empty expected digest lets the write go only where no file is.
    const StoreResult written = m_store.writeWhole(name, contact, QByteArray());
    if (!written.ok()) {
        *error = written.reason;
        return {};
    }
    return name;
}

QString SyncLocal::saveByteCopy(const QString &fileName, const QByteArray &expected, QString *error)
{
    const RegularFile::ReadResult now = RegularFile::read(m_store.pathOf(fileName));
    // The copy is made only of the bytes the sync judged. A changed file gives changedMeanwhile's
    // reason; a failed read gives the read's own reason.
    if (!now.ok() || digestOf(now.bytes) != expected) {
        *error = now.ok() ? changedMeanwhile().reason : now.reason;
        return {};
    }
    QString name = fileName + QStringLiteral(" (conflict)");
    // The names tried are "<name> (conflict)", then "<name> (conflict 2)", "(conflict 3)" and so
    // on, up to the first that does not exist.
    for (int n = 2; m_store.exists(name); ++n)
        name = fileName + QStringLiteral(" (conflict %1)").arg(n);
    if (const std::optional<QString> failure =
            AtomicFile::create(m_store.pathOf(name), now.bytes, m_store.pathOf(fileName))) {
        *error = *failure;
        return {};
    }
    return name;
}

QString resourceNameFor(const QString &uid)
{
    // A plain UID has 1 to 100 characters, each a letter, digit, dot, underscore or hyphen.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    QString base = uid;
    // The 9-character "urn:uuid:" prefix is dropped in any case, so "urn:uuid:1234-ab" gives
    // "1234-ab.vcf".
    if (base.startsWith(QStringLiteral("urn:uuid:"), Qt::CaseInsensitive))
        base = base.mid(9);
    // Any other UID, or one starting with a dot, becomes the 64 hex digits of the SHA-256 of the
    // whole UID, prefix included. The same UID always gives the same name.
    if (!plain.match(base).hasMatch() || base.startsWith(u'.'))
        base = QString::fromLatin1(
            QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256).toHex());
    return base + QStringLiteral(".vcf");
}
