/*
 * Pairs a temporary program folder with a Radicale server that holds one address book. Syncs run
 * through CardDavSync, which waits on its finished signal, and both sides are read back as sorted
 * e-mail lists or file modification times that tests compare. The free functions let tests with
 * their own engines or folders take the same steps.
 */
#include "SyncFixture.h"

#include "storage/ContactFileName.h"
#include "support/StoredContact.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

bool SyncFixture::setUp(const RadicaleServer::Options &options)
{
    // An invalid folder or a server that did not start stops the setup before any request; an
    // invalid book means the MKCOL failed.
    if (!app.isValid() || !server.start(options))
        return false;
    book = server.makeAddressBook();
    return book.isValid();
}

SyncSummary SyncFixture::sync(const QString &password)
{
    // Each call gets a fresh engine. The overload below lets a test keep one engine, and its busy
    // check, across syncs.
    CardDavSync engine(app.dataFolder());
    return sync(engine, password);
}

SyncSummary SyncFixture::sync(CardDavSync &engine, const QString &password)
{
    return runSync(engine, book, password);
}

SyncSummary runSync(CardDavSync &engine, const QUrl &book, const QString &password)
{
    // The spy exists before start(), so a finished signal sent at once is still caught.
    QSignalSpy done(&engine, &CardDavSync::finished);
    SyncSettings settings;
    settings.url = book.toString();
    settings.user = RadicaleServer::user();
    settings.addressBook = book.toString();
    engine.start(settings, password);
    if (!done.wait(120000))
        return {};
    // The summary is the first argument of the first finished signal.
    return done.first().first().value<SyncSummary>();
}

void SyncFixture::addContact(const QString &name, const QString &surname, const QString &email,
                             const QString &notes) const
{
    ContactFile c;
    c.record[ContactField::Name] = name;
    c.record[ContactField::Surname] = surname;
    c.record[ContactField::Email] = email;
    c.record[ContactField::Notes] = notes;
    store().writeWhole(ContactFileName::fileNameFor(name, surname), c);
}

int SyncFixture::putCard(const QString &uid, const QString &name, const QString &surname,
                         const QString &email)
{
    // The uid is resolved against the book, e.g. ".../ann/contacts/" with "u1" gives
    // ".../ann/contacts/u1.vcf"; this needs the book URL to end in "/", or its last segment would
    // be replaced.
    return server
        .request("PUT", book.resolved(QUrl(uid + QStringLiteral(".vcf"))),
                 cardText(uid, name, surname, email))
        .status;
}

QStringList SyncFixture::serverEmails()
{
    // The pattern skips parameters such as ";TYPE=work" and captures after the colon. A card
    // without EMAIL adds an empty entry, so the counts still match.
    static const QRegularExpression email(QStringLiteral("EMAIL[^:]*:([^\r\n]*)"));
    QStringList out;
    for (const QByteArray &card : serverCards()) {
        const auto m = email.match(QString::fromUtf8(card));
        out.append(m.hasMatch() ? m.captured(1) : QString());
    }
    // The list is sorted because the server's href order and the local file order differ.
    out.sort();
    return out;
}

QStringList SyncFixture::localEmails() const
{
    return emailsIn(app.dataFolder());
}

QMap<QString, QDateTime> SyncFixture::modificationTimes() const
{
    return modificationTimesIn(app.dataFolder());
}

QStringList emailsIn(const QString &dataFolder)
{
    const ContactStore store(dataFolder);
    QStringList out;
    for (const QString &name : store.list())
        out.append(storedField(store, name, ContactField::Email));
    out.sort();
    return out;
}

QMap<QString, QDateTime> modificationTimesIn(const QString &dataFolder)
{
    QMap<QString, QDateTime> out;
    const QDir dir(dataFolder);
    // Hidden files are included too, so a changed dot-file also shows.
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden))
        out.insert(f.fileName(), f.lastModified());
    return out;
}

QByteArray cardText(const QString &uid, const QString &name, const QString &surname,
                    const QString &email)
{
    // %3 and %2 are each used twice: Ann, Lee gives "FN:Ann Lee" and "N:Lee;Ann;;;".
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2 %3\r\nN:%3;%2;;;\r\n"
                          "EMAIL:%4\r\nEND:VCARD\r\n")
        .arg(uid, name, surname, email)
        .toUtf8();
}
