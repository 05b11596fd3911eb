#pragma once

#include "RadicaleServer.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"
#include "sync/CardDavSync.h"

#include <QDateTime>
#include <QMap>

// A program folder and a Radicale server with one empty address book, and the steps the sync
// tests take on either side.
struct SyncFixture {
    RadicaleServer server;
    TempAppFolder app;
    QUrl book;

    bool setUp(const RadicaleServer::Options &options = {});
    ContactStore store() const { return ContactStore(app.dataFolder()); }

    SyncSummary sync(const QString &password = RadicaleServer::password());
    SyncSummary sync(CardDavSync &engine, const QString &password = RadicaleServer::password());

    // A contact file "Name Surname" with an e-mail address and a note.
    void addContact(const QString &name, const QString &surname, const QString &email,
                    const QString &notes = {}) const;
    // A card on the server, at <uid>.vcf.
    int putCard(const QString &uid, const QString &name, const QString &surname,
                const QString &email);
    QMap<QString, QByteArray> serverCards() { return server.cards(book); }
    // The e-mail addresses of the server's cards, sorted: what each side holds, in one line.
    QStringList serverEmails();
    QStringList localEmails() const;
    QMap<QString, QDateTime> modificationTimes() const;
};

// One sync of the engine's data folder with the address book; an empty summary when it does not
// end within two minutes.
SyncSummary runSync(CardDavSync &engine, const QUrl &book,
                    const QString &password = RadicaleServer::password());
// The e-mail addresses of a data folder's contacts, sorted.
QStringList emailsIn(const QString &dataFolder);
// Every file of a data folder with its modification time: what a sync changed shows there.
QMap<QString, QDateTime> modificationTimesIn(const QString &dataFolder);

// The text of a minimal vCard 3.0.
QByteArray cardText(const QString &uid, const QString &name, const QString &surname,
                    const QString &email);
