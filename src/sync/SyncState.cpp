#include "sync/SyncState.h"

#include "storage/AtomicFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

SyncState SyncState::load(const QString &path, QString *error)
{
    SyncState state;
    QFile file(path);
    if (!file.exists())
        return state;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return state;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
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
        const QJsonObject o = v.toObject();
        const QString href = o.value(u"href").toString();
        state.contacts.insert(
            href, {o.value(u"file").toString(), href, o.value(u"etag").toString().toUtf8(),
                   o.value(u"uid").toString(), o.value(u"sha256").toString().toLatin1(),
                   o.value(u"content").toString().toLatin1()});
    }
    const QJsonArray pending = root.value(u"pending").toArray();
    for (const QJsonValueConstRef v : pending)
        state.pending.insert(v.toString());
    return state;
}

std::optional<QString> SyncState::save(const QString &path) const
{
    QJsonArray list;
    for (const SyncedContact &c : contacts)
        list.append(QJsonObject{{QStringLiteral("file"), c.fileName},
                                {QStringLiteral("href"), c.href},
                                {QStringLiteral("etag"), QString::fromUtf8(c.etag)},
                                {QStringLiteral("uid"), c.uid},
                                {QStringLiteral("sha256"), QString::fromLatin1(c.digest)},
                                {QStringLiteral("content"), QString::fromLatin1(c.content)}});
    QStringList pendingSorted(pending.cbegin(), pending.cend());
    pendingSorted.sort();
    const QJsonObject root{{QStringLiteral("addressBook"), addressBook},
                           {QStringLiteral("syncToken"), syncToken},
                           {QStringLiteral("contacts"), list},
                           {QStringLiteral("pending"), QJsonArray::fromStringList(pendingSorted)}};
    return AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Indented),
                             AtomicFile::Mode::OwnerOnly);
}

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
