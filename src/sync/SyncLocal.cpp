#include "sync/SyncLocal.h"

#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"
#include "exchange/ContactMapping.h"
#include "exchange/ExtraLines.h"
#include "sync/SyncState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace {

using F = ContactField;

QByteArray readBytes(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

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
    QHash<QString, QByteArray> files;
    for (const QString &name : m_store.list()) {
        const QByteArray d = digest(name);
        if (!d.isEmpty())
            files.insert(name, d);
    }
    return files;
}

QByteArray SyncLocal::digest(const QString &fileName) const
{
    bool ok = false;
    const QByteArray bytes = readBytes(m_store.pathOf(fileName), &ok);
    return ok ? digestOf(bytes) : QByteArray();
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
    return VCardWriter::write({ContactExport::cardOf(m_store, fileName)}, VCardWriter::Version::V3);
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
