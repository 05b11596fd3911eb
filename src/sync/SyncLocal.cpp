#include "sync/SyncLocal.h"

#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "storage/RegularFile.h"
#include "sync/SyncState.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>

namespace {

using F = ContactField;

void setUid(QStringList &extraLines, const QString &uid)
{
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

} // namespace

SyncLocal::SyncLocal(QString dataFolder) : m_store(std::move(dataFolder)) {}

QHash<QString, QByteArray> SyncLocal::scan() const
{
    // Every sync reads every contact: on all processors, as this is most of a sync that finds
    // nothing changed.
    const QStringList names = m_store.list();
    const QList<QByteArray> digests =
        QtConcurrent::blockingMapped(names, [this](const QString &name) { return digest(name); });
    QHash<QString, QByteArray> files;
    files.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!digests[i].isEmpty())
            files.insert(names[i], digests[i]);
    }
    return files;
}

QByteArray SyncLocal::digest(const QString &fileName) const
{
    // The store's own reading: a regular file within the size limit, never a FIFO's wait.
    const RegularFile::ReadResult file = RegularFile::read(m_store.pathOf(fileName));
    return file.ok() ? digestOf(file.bytes) : QByteArray();
}

QString SyncLocal::uidOf(const QString &fileName) const
{
    const QString stored = ExtraLines::uidIn(m_store.readWhole(fileName).extraLines);
    return stored.isEmpty() ? ContactMapping::uidFor(fileName) : stored;
}

QString SyncLocal::ensureUid(const QString &fileName, QString *error)
{
    ContactFile contact = m_store.readWhole(fileName);
    const QString stored = ExtraLines::uidIn(contact.extraLines);
    if (!stored.isEmpty())
        return stored;
    const QString uid = ContactMapping::uidFor(fileName);
    setUid(contact.extraLines, uid);
    const StoreResult written = m_store.writeWhole(fileName, contact);
    if (!written.ok()) {
        *error = written.reason;
        return {};
    }
    return uid;
}

QByteArray SyncLocal::cardBytes(const QString &fileName) const
{
    // 3.0 cards carry photos as ENCODING=b, not as the data: URIs the contact keeps.
    return VCardWriter::write({VCardWriter::forVersion(ContactExport::cardOf(m_store, fileName),
                                                       VCardWriter::Version::V3)},
                              VCardWriter::Version::V3);
}

ContactFile SyncLocal::contactOf(const VCard &card)
{
    const MappedContact mapped = ContactMapping::fromCard(card);
    return {mapped.record, ExtraLines::fromProperties(mapped.extras)};
}

QString SyncLocal::writeCard(const VCard &card, const QString &currentFile, QString *error)
{
    ContactFile contact = contactOf(card);
    QString name = ContactStore::fileNameFor(contact.record[F::Name], contact.record[F::Surname]);
    if (name != currentFile)
        name = freeContactName(m_store, contact.record);
    const StoreResult written = m_store.writeWhole(name, contact);
    if (!written.ok()) {
        *error = written.reason;
        return {};
    }
    // The new file is whole before the old name goes: a stop in between leaves both.
    if (!currentFile.isEmpty() && currentFile != name)
        m_store.remove(currentFile);
    return name;
}

QString SyncLocal::saveConflictCopy(const QString &fileName, QString *error)
{
    ContactFile contact = m_store.readWhole(fileName);
    QString &surname = contact.record[F::Surname];
    surname =
        surname.isEmpty() ? QStringLiteral("(conflict)") : surname + QStringLiteral(" (conflict)");
    const QString name = freeContactName(m_store, contact.record);
    setUid(contact.extraLines,
           QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const StoreResult written = m_store.writeWhole(name, contact);
    if (!written.ok()) {
        *error = written.reason;
        return {};
    }
    return name;
}

QString resourceNameFor(const QString &uid)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    QString base = uid;
    if (base.startsWith(QStringLiteral("urn:uuid:"), Qt::CaseInsensitive))
        base = base.mid(9);
    if (!plain.match(base).hasMatch() || base.startsWith(u'.'))
        base = QString::fromLatin1(
            QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256).toHex());
    return base + QStringLiteral(".vcf");
}
