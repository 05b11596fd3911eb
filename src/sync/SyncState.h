#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// What the last sync left: for each contact file synced, where its card is and what both sides
// held then. A local change shows as a digest that differs, whatever edited the file.
struct SyncedContact {
    QString fileName;
    QString href; // path on the server, percent-encoded as the server gives it
    QByteArray etag;
    QString uid;
    QByteArray digest; // SHA-256 of the file's bytes, hex
    // SHA-256 of the card's content as the contact it gives (SyncLocal::contentDigest), hex; empty
    // in a state from before it was kept. Tells a server's new ETag on the same card from a change.
    QByteArray content;
};

struct SyncState {
    QString addressBook; // the state belongs to this address book only
    QString syncToken;
    QMap<QString, SyncedContact> contacts; // by href
    // Cards whose change on the server was not taken in here (the contact file could not be
    // written, or another program changed it meanwhile): fetched again by every sync until it is.
    QSet<QString> pending;

    // A missing file is an empty state; a damaged one too, with the reason in *error.
    static SyncState load(const QString &path, QString *error = nullptr);
    // One atomic replace; the reason on failure.
    std::optional<QString> save(const QString &path) const;
};

// The hex SHA-256 of the bytes.
QByteArray digestOf(const QByteArray &bytes);
