/*
 * Finds a user's address books on a CardDAV server, starting from a given URL and sending PROPFIND
 * requests. start() defers to the event loop, creates the client and resets the counters. run()
 * asks the URL at depth 0 and follows what the reply names: an address book ends the search, a
 * home set is listed at depth 1 by listHome(), and a principal is asked in turn. A reply that
 * names none of these leads, once, to /.well-known/carddav through tryWellKnown(). So does a reply
 * that is not a valid multistatus. The outcome is reported through the found or failed signal.
 */
#include "sync/AddressBookDiscovery.h"

#include "sync/CardDavClient.h"
#include "sync/DavXml.h"

#include <QTimer>

namespace {

// Counts every run() call, including the one for the well-known path.
constexpr int kMostSteps = 6; // a server that keeps pointing onwards is not followed for ever

} // namespace

AddressBookDiscovery::AddressBookDiscovery(QObject *parent) : QObject(parent) {}
AddressBookDiscovery::~AddressBookDiscovery() = default;

void AddressBookDiscovery::start(const QUrl &url, const QString &user, const QString &password)
{
    // Deferred so that even an immediate refusal is emitted after start() has returned to its
    // caller.
    QTimer::singleShot(0, this, [this, url, user, password] {
        // A fresh client for each start, replacing any earlier one.
        m_client = std::make_unique<CardDavClient>(user, password);
        m_steps = 0;
        m_triedWellKnown = false;
        if (const auto refused = CardDavClient::refusal(url))
            return emit failed(*refused);
        run(url);
    });
}

void AddressBookDiscovery::run(const QUrl &url)
{
    // The first call makes m_steps 1; with kMostSteps at 6, a seventh call fails as not found.
    if (++m_steps > kMostSteps)
        return emit failed(
            tr("No address book was found at %1").arg(url.toDisplayString(QUrl::RemoveUserInfo)));
    m_client->send(
        "PROPFIND", url, DavXml::discoveryPropfind(), {{"Depth", "0"}},
        [this, url](const DavReply &r) {
            const DavXml::Multistatus m = DavXml::parse(r.body);
            if (r.status != 207 || !m.valid || m.responses.isEmpty()) {
                // A status of 0 or 401 is reported at once with statusMessage's text, without
                // trying the well-known path.
                if (r.status == 0 || r.status == 401)
                    return emit failed(statusMessage(r));
                return tryWellKnown(url, r);
            }
            // At depth 0, the first response is taken as the properties of the URL just asked.
            const DavXml::Response &self = m.responses.first();
            if (self.isAddressBook)
                return emit found({{r.url, self.displayName}});
            // The home set's href is resolved against the reply's URL, so a path-only href becomes
            // an absolute URL on the same server.
            if (!self.homeSet.isEmpty())
                return listHome(r.url.resolved(QUrl::fromEncoded(self.homeSet.toUtf8())));
            if (!self.principal.isEmpty()) {
                const QUrl principal = r.url.resolved(QUrl::fromEncoded(self.principal.toUtf8()));
                // A principal equal to the URL just asked would ask the same URL again, so it
                // falls through to the well-known path.
                if (principal != r.url)
                    return run(principal);
            }
            tryWellKnown(url, r);
        });
}

void AddressBookDiscovery::tryWellKnown(const QUrl &url, const DavReply &reply)
{
    // On the second try, a non-207 status is reported as such. A 207 reply that led nowhere means
    // the server is not a CardDAV server.
    if (m_triedWellKnown) {
        if (reply.status != 207)
            return emit failed(statusMessage(reply));
        return emit failed(tr("%1 is not a CardDAV server or address book")
                               .arg(url.toDisplayString(QUrl::RemoveUserInfo)));
    }
    m_triedWellKnown = true;
    run(url.resolved(QUrl(QStringLiteral("/.well-known/carddav"))));
}

void AddressBookDiscovery::listHome(const QUrl &home)
{
    m_client->send("PROPFIND", home, DavXml::discoveryPropfind(), {{"Depth", "1"}},
                   [this](const DavReply &r) {
                       const DavXml::Multistatus m = DavXml::parse(r.body);
                       // A failed listing ends the search; unlike in run(), there is no fallback
                       // to the well-known path here.
                       if (r.status != 207 || !m.valid)
                           return emit failed(statusMessage(r));
                       QList<AddressBookInfo> books;
                       // A depth-1 listing can include the home itself as well as its children.
                       // Only responses marked as address books are kept, each href resolved
                       // against the reply's URL.
                       for (const DavXml::Response &resp : m.responses)
                           if (resp.isAddressBook)
                               books.append({r.url.resolved(QUrl::fromEncoded(resp.href.toUtf8())),
                                             resp.displayName});
                       if (books.isEmpty())
                           return emit failed(tr("The server has no address book for this user"));
                       emit found(books);
                   });
}
