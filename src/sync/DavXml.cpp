/*
 * Builds the XML bodies the sync sends (a discovery PROPFIND, an ETag PROPFIND, a sync-collection,
 * an addressbook-multiget and a MKCOL) and parses multistatus answers into DavXml::Multistatus.
 * Every builder goes through document, which declares the DAV: namespace as prefix d and the
 * CardDAV namespace as c before the caller's code writes elements. parse walks multistatus, then
 * response, then propstat with QXmlStreamReader, matching elements by namespace URI, not prefix.
 * readPropstat merges each propstat into its response only when its status is 2xx, and parse
 * settles the response's status afterwards.
 */
#include "sync/DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCard = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// Takes the second word as the code. "HTTP/1.1 200 OK" gives 200; a line with one word, or with no
// number second, gives 0.
int statusFrom(const QString &line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList words = line.simplified().split(u' ');
    return words.size() >= 2 ? words.at(1).toInt() : 0;
}

QByteArray document(const std::function<void(QXmlStreamWriter &)> &fill)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kDav, QStringLiteral("d"));
    w.writeNamespace(kCard, QStringLiteral("c"));
    fill(w);
    w.writeEndDocument();
    return out;
}

// Each name is written as an empty element inside DAV: prop, asking the server for that property.
void props(QXmlStreamWriter &w, const QList<std::pair<QString, QString>> &names)
{
    w.writeStartElement(kDav, QStringLiteral("prop"));
    for (const auto &[ns, name] : names)
        w.writeEmptyElement(ns, name);
    w.writeEndElement();
}

// Reads the text of the first <href> inside the current element, up to its end.
QString hrefInside(QXmlStreamReader &r)
{
    QString href;
    const int depth = 1;
    int level = depth;
    while (level > 0 && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++level;
            if (r.namespaceUri() == kDav && r.name() == u"href" && href.isEmpty()) {
                // readElementText also consumes the href end tag, so the level raised above is
                // lowered here.
                href = r.readElementText().trimmed();
                --level;
            }
        } else if (r.isEndElement()) {
            --level;
        }
    }
    return href;
}

void readPropstat(QXmlStreamReader &r, DavXml::Response &out)
{
    // Values are gathered apart, because status may come after prop, and they are merged only once
    // the status is known.
    DavXml::Response found;
    int status = 0;
    while (r.readNextStartElement()) {
        if (r.namespaceUri() == kDav && r.name() == u"status") {
            status = statusFrom(r.readElementText());
        } else if (r.namespaceUri() == kDav && r.name() == u"prop") {
            while (r.readNextStartElement()) {
                const bool dav = r.namespaceUri() == kDav;
                const bool card = r.namespaceUri() == kCard;
                if (dav && r.name() == u"getetag") {
                    found.etag = r.readElementText().trimmed().toUtf8();
                } else if (dav && r.name() == u"displayname") {
                    found.displayName = r.readElementText().trimmed();
                } else if (dav && r.name() == u"resourcetype") {
                    // Only a CardDAV addressbook child marks an address book; collection and any
                    // other type are skipped.
                    while (r.readNextStartElement()) {
                        if (r.namespaceUri() == kCard && r.name() == u"addressbook")
                            found.isAddressBook = true;
                        r.skipCurrentElement();
                    }
                } else if (dav && r.name() == u"current-user-principal") {
                    found.principal = hrefInside(r);
                } else if (card && r.name() == u"addressbook-home-set") {
                    found.homeSet = hrefInside(r);
                } else if (card && r.name() == u"address-data") {
                    // Not trimmed, so the card's text is kept as the server sent it.
                    found.addressData = r.readElementText().toUtf8();
                } else {
                    r.skipCurrentElement();
                }
            }
        } else {
            r.skipCurrentElement();
        }
    }
    // Only the properties found (2xx) count; missing ones come back under 404.
    if (status >= 200 && status < 300) {
        out.status = status;
        // An empty value in this propstat keeps what an earlier 2xx propstat set, so a second one
        // adds values without erasing any.
        out.etag = found.etag.isEmpty() ? out.etag : found.etag;
        out.displayName = found.displayName.isEmpty() ? out.displayName : found.displayName;
        out.isAddressBook = out.isAddressBook || found.isAddressBook;
        out.principal = found.principal.isEmpty() ? out.principal : found.principal;
        out.homeSet = found.homeSet.isEmpty() ? out.homeSet : found.homeSet;
        out.addressData = found.addressData.isEmpty() ? out.addressData : found.addressData;
    } else if (out.status == 0) {
        // A 404 propstat first stores -404. A later 200 propstat then overwrites it with 200,
        // while a 404 after a 200 changes nothing.
        out.status = -status; // remembered apart, so a found propstat still wins
    }
}

} // namespace

namespace DavXml {

Multistatus parse(const QByteArray &xml)
{
    Multistatus m;
    QXmlStreamReader r(xml);
    // A body whose root is not DAV: multistatus gives no responses and no sync token.
    if (!r.readNextStartElement() || r.namespaceUri() != kDav || r.name() != u"multistatus")
        return m;
    while (r.readNextStartElement()) {
        if (r.namespaceUri() == kDav && r.name() == u"sync-token") {
            m.syncToken = r.readElementText().trimmed();
        } else if (r.namespaceUri() == kDav && r.name() == u"response") {
            Response resp;
            int ownStatus = 0;
            while (r.readNextStartElement()) {
                if (r.namespaceUri() == kDav && r.name() == u"href")
                    resp.href = r.readElementText().trimmed();
                else if (r.namespaceUri() == kDav && r.name() == u"status")
                    ownStatus = statusFrom(r.readElementText());
                else if (r.namespaceUri() == kDav && r.name() == u"propstat")
                    readPropstat(r, resp);
                else
                    r.skipCurrentElement();
            }
            // A status on the response itself, such as 404 for a removed member, wins. A response
            // that held only non-2xx propstats counts as present with 200, and one with neither
            // status stays at 0.
            if (ownStatus != 0)
                resp.status = ownStatus;
            else if (resp.status < 0)
                resp.status = 200; // no property found, but the resource is there
            m.responses.append(resp);
        } else {
            r.skipCurrentElement();
        }
    }
    // A truncated or malformed body sets valid to false, but the responses read before the error
    // stay in the list.
    m.valid = !r.hasError();
    return m;
}

QByteArray discoveryPropfind()
{
    return document([](QXmlStreamWriter &w) {
        w.writeStartElement(kDav, QStringLiteral("propfind"));
        props(w, {{kDav, QStringLiteral("resourcetype")},
                  {kDav, QStringLiteral("displayname")},
                  {kDav, QStringLiteral("current-user-principal")},
                  {kCard, QStringLiteral("addressbook-home-set")}});
        w.writeEndElement();
    });
}

QByteArray etagPropfind()
{
    return document([](QXmlStreamWriter &w) {
        w.writeStartElement(kDav, QStringLiteral("propfind"));
        props(w, {{kDav, QStringLiteral("getetag")}});
        w.writeEndElement();
    });
}

QByteArray syncCollection(const QString &token)
{
    return document([&token](QXmlStreamWriter &w) {
        w.writeStartElement(kDav, QStringLiteral("sync-collection"));
        w.writeTextElement(kDav, QStringLiteral("sync-token"), token);
        // Level 1 asks only for the address book's direct members.
        w.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        props(w, {{kDav, QStringLiteral("getetag")}});
        w.writeEndElement();
    });
}

// Each href is written as given, in its own element, and the answer brings the ETag and card data
// for each one.
QByteArray multiget(const QStringList &hrefs)
{
    return document([&hrefs](QXmlStreamWriter &w) {
        w.writeStartElement(kCard, QStringLiteral("addressbook-multiget"));
        props(w, {{kDav, QStringLiteral("getetag")}, {kCard, QStringLiteral("address-data")}});
        for (const QString &href : hrefs)
            w.writeTextElement(kDav, QStringLiteral("href"), href);
        w.writeEndElement();
    });
}

QByteArray makeAddressBook(const QString &displayName)
{
    return document([&displayName](QXmlStreamWriter &w) {
        w.writeStartElement(kDav, QStringLiteral("mkcol"));
        w.writeStartElement(kDav, QStringLiteral("set"));
        w.writeStartElement(kDav, QStringLiteral("prop"));
        w.writeStartElement(kDav, QStringLiteral("resourcetype"));
        w.writeEmptyElement(kDav, QStringLiteral("collection"));
        w.writeEmptyElement(kCard, QStringLiteral("addressbook"));
        // Closes resourcetype; the three closes after displayname end prop, set and mkcol.
        w.writeEndElement();
        w.writeTextElement(kDav, QStringLiteral("displayname"), displayName);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

} // namespace DavXml
