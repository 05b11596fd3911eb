#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The WebDAV and CardDAV bodies the sync sends, and what it reads from a multistatus answer.
namespace DavXml {

// One <response> of a multistatus: the resource and the properties found for it.
struct Response {
    QString href;    // as the server wrote it, percent-encoded
    int status = 0;  // the status of the response or of its found properties
    QByteArray etag; // getetag, quotes kept
    QString displayName;
    bool isAddressBook = false;
    QString principal;      // current-user-principal's href
    QString homeSet;        // addressbook-home-set's href
    QByteArray addressData; // the card, from a multiget
};

struct Multistatus {
    bool valid = false; // a multistatus document was read
    QList<Response> responses;
    QString syncToken;
};

Multistatus parse(const QByteArray &xml);

// PROPFIND for the discovery: resource type, display name, principal and home set.
QByteArray discoveryPropfind();
// PROPFIND for the ETags of the address book's cards.
QByteArray etagPropfind();
// sync-collection REPORT from the token (empty: the whole collection), asking for ETags.
QByteArray syncCollection(const QString &token);
// addressbook-multiget of the cards at these hrefs (paths).
QByteArray multiget(const QStringList &hrefs);
// Extended MKCOL making an address book with this display name.
QByteArray makeAddressBook(const QString &displayName);

} // namespace DavXml
