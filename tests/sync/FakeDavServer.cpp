/*
 * Serves CardDAV over hand-parsed HTTP on a local socket. start picks plain TCP or TLS with a
 * certificate made on the spot, and accept wires up each connection. readFrom cuts the byte stream
 * into requests and logs them, and respond dispatches on the verb, unless a redirect or a streamed
 * answer is switched on. Cards live in m_cards keyed by path, each with a version drawn from the
 * shared counter m_version; deletions stay in m_deleted with their version. A sync token carries
 * m_epoch and a version, so a listing can name what changed since any earlier token.
 */
#include "FakeDavServer.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// It is also the point at which the endless answer finally sends its closing zero-length chunk.
constexpr qint64 kEndlessBytes = 100LL * 1024 * 1024; // more than any answer may hold
const QString kBook = QStringLiteral("/book/");
// A sync token is this base, then the epoch, a dash and a version. Only the text matters: the
// token is parsed back by cutting this prefix off.
const QString kTokenBase = QStringLiteral("http://fake.invalid/sync/");

QByteArray escaped(const QByteArray &text)
{
    // \r would come back as \n from any XML reader: kept as a character reference.
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8().replace("\r", "&#13;");
}

QByteArray multistatus(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:multistatus xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:carddav\">" +
           inner + "</d:multistatus>";
}

// Builds a 200 propstat for one href. It always holds the ETag, and holds the card as address-data
// only when text is given, so listings and multiget answers share it.
QByteArray found(const QString &path, const QByteArray &etag, const QByteArray &card = {})
{
    QByteArray prop = "<d:getetag>" + escaped(etag) + "</d:getetag>";
    if (!card.isEmpty())
        prop += "<c:address-data>" + escaped(card) + "</c:address-data>";
    return "<d:response><d:href>" + escaped(path.toUtf8()) + "</d:href><d:propstat><d:prop>" +
           prop + "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

QByteArray status(const QString &path, const QByteArray &line, const QByteArray &more = {})
{
    return "<d:response><d:href>" + escaped(path.toUtf8()) + "</d:href><d:status>HTTP/1.1 " + line +
           "</d:status>" + more + "</d:response>";
}

// Content-Type is sent only with a body. Content-Length is always sent, even when it is 0, since
// the server never closes a connection after replying and the client needs to know where the reply
// ends.
void reply(QTcpSocket *socket, int code, const QByteArray &body = {},
           const QList<QByteArray> &headers = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(code) + " Answer\r\n";
    for (const QByteArray &h : headers)
        out += h + "\r\n";
    if (!body.isEmpty())
        out += "Content-Type: application/xml; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(out);
}

// The path a request names, with its dot segments resolved as a server does.
QString pathOf(const QString &target)
{
    return QUrl(QStringLiteral("http://server/")).resolved(QUrl(target)).path();
}

// The text of each element of that local name in a request body.
QStringList textsOf(const QByteArray &xml, QStringView name)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        // Matches on the local name only, so any namespace prefix the client chose works.
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name)
            out.append(r.readElementText());
    }
    return out;
}

} // namespace

FakeDavServer::FakeDavServer() = default;
FakeDavServer::~FakeDavServer()
{
    // The connections go with the server; none of them may reach back here while it does.
    if (m_server)
        for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
            socket->disconnect(this);
}

bool FakeDavServer::start(bool tls)
{
    m_tls = tls;
    if (!tls) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                       cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        // waitForFinished is false both on a timeout and when openssl cannot be started, and both
        // are reported alike.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            m_error = QStringLiteral("openssl could not make a certificate");
            return false;
        }
        const QList<QSslCertificate> certs = QSslCertificate::fromPath(cert);
        QFile keyFile(key);
        if (certs.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("the certificate made could not be read");
            return false;
        }
        QSslConfiguration mine = QSslConfiguration::defaultConfiguration();
        mine.setLocalCertificate(certs.first());
        mine.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(mine);
        m_server = std::move(server);
        // Trusted by every client of this process, as a real server's certificate would be.
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificates(certs);
        // This replaces the process-wide default, so every QSslSocket made later in the process
        // trusts the certificate, not only the clients of this server.
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    // Connected through the base-class signal, so one slot serves both the plain and the TLS
    // server.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &FakeDavServer::accept);
    // Port 0 lets the system choose a free port, which root() reads back through serverPort.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

QUrl FakeDavServer::root() const
{
    // Without a server the URL names port 0.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(m_tls ? "https" : "http")
                    .arg(m_server ? m_server->serverPort() : 0));
}

void FakeDavServer::putCard(const QString &path, const QByteArray &text)
{
    changed(path, text);
}

void FakeDavServer::removeCard(const QString &path)
{
    // Only a card that existed leaves a deletion record. Its version comes from the same counter
    // as changes, so a token from before the removal lists the card as gone.
    if (m_cards.remove(path) > 0)
        m_deleted.insert(path, ++m_version);
}

QMap<QString, QByteArray> FakeDavServer::cards() const
{
    QMap<QString, QByteArray> out;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        out.insert(it.key(), it->text);
    return out;
}

void FakeDavServer::changed(const QString &path, const QByteArray &text)
{
    // Creates the card when the path is new. Each change takes the next version: with m_version at
    // 1, the first put gets version 2 and the ETag "v2". Any earlier deletion of the path is
    // forgotten, so listings report the card as present rather than gone.
    Card &card = m_cards[path];
    card.text = text;
    card.version = ++m_version;
    card.etag = "\"v" + QByteArray::number(card.version) + '"';
    m_deleted.remove(path);
}

QByteArray FakeDavServer::etagOf(Card &card)
{
    // With freshEtags, each naming bumps a separate counter and stores the result on the card. So
    // the If-Match check in respond compares against the latest ETag handed out.
    if (freshEtags)
        card.etag = "\"f" + QByteArray::number(++m_etags) + '"';
    return card.etag;
}

void FakeDavServer::accept()
{
    // Drains every queued connection, since one signal may stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer is dropped here too, because m_buffers is keyed by the socket pointer and
            // a later socket at the same address must not inherit stale bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes may already be waiting when the connection is handed over, before any readyRead
        // signal for them.
        readFrom(socket);
    }
}

void FakeDavServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Loops because one read may hold several pipelined requests. It returns to wait whenever the
    // headers or the body are still incomplete.
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting on LF and trimming later also removes the CR of each CRLF line. Element 0 is
        // the request line and the rest are headers.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        QHash<QByteArray, QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
        }
        // A missing or unreadable Content-Length gives 0, so the request is taken as having no
        // body.
        const qsizetype length = headers.value("content-length").toLongLong();
        // Example: with the headers ending at offset 120 and a Content-Length of 30, 154 bytes
        // must be buffered (120, plus 4 for the blank line, plus 30).
        if (buffer.size() < end + 4 + length)
            return;
        const QList<QByteArray> request = lines.first().trimmed().split(' ');
        const QByteArray body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        const QString path = pathOf(QString::fromUtf8(request.value(1)));
        // Logged before answering, so the test sees even requests that get a redirect or a
        // streamed answer.
        requests.append({request.value(0), path, headers.contains("authorization")});
        respond(socket, request.value(0), path, headers, body);
    }
}

void FakeDavServer::respond(QTcpSocket *socket, const QByteArray &verb, const QString &path,
                            const QHash<QByteArray, QByteArray> &headers, const QByteArray &body)
{
    // The redirect is checked first, so while redirectTo is set, the non-Normal answer modes apply
    // only inside /book/.
    if (redirectTo.isValid() && !path.startsWith(kBook))
        return reply(socket, 301, {}, {"Location: " + redirectTo.toEncoded()});
    if (answer != Answer::Normal)
        return stream(socket);
    if (verb == "PROPFIND")
        return path == kBook ? reply(socket, 207, propfindAnswer(path)) : reply(socket, 404);
    if (verb == "REPORT" && reportDelayMs > 0) {
        // The timer is a child of the socket, so a connection that is deleted before the delay
        // ends never gets the answer. body is captured by value because it is a local of readFrom.
        QTimer::singleShot(reportDelayMs, socket, [this, socket, body] { report(socket, body); });
        return;
    }
    if (verb == "REPORT")
        return report(socket, body);
    const auto it = m_cards.find(path);
    const bool exists = it != m_cards.end();
    const QByteArray ifMatch = headers.value("if-match");
    // Both preconditions are checked here. If-None-Match * fails when the card exists. If-Match
    // fails when the card is missing or its current ETag differs byte for byte, quotes included.
    if ((headers.value("if-none-match") == "*" && exists) ||
        (!ifMatch.isEmpty() && (!exists || it->etag != ifMatch)))
        return reply(socket, 412);
    if (verb == "PUT") {
        changed(path, body);
        // Answers 201 for a new card and 204 for a replaced one, both carrying the ETag that
        // changed just gave it.
        return reply(socket, exists ? 204 : 201, {}, {"ETag: " + m_cards[path].etag});
    }
    if (verb == "DELETE") {
        if (!exists)
            return reply(socket, 404);
        removeCard(path);
        return reply(socket, 204);
    }
    // Any other verb on a card path, GET among them, is answered 405.
    reply(socket, 405);
}

QByteArray FakeDavServer::syncCollectionAnswer(const QString &token, int *code)
{
    *code = 501;
    if (!syncCollection)
        return {};
    // "<base><epoch>-<version>"
    const QString epoch = QString::number(m_epoch) + u'-';
    bool known = token.isEmpty();
    // Example: with epoch 2, a token ending in "2-17" gives since = 17. An empty token gives 0,
    // which is a first listing of everything.
    const qint64 since =
        token.isEmpty() ? 0 : token.mid(kTokenBase.size() + epoch.size()).toLongLong(&known);
    // A token from an earlier epoch, or one whose tail is not a number, is refused with 403 and
    // the valid-sync-token element, as after forgetTokens.
    if (!token.isEmpty() && (!known || !token.startsWith(kTokenBase + epoch))) {
        *code = 403;
        return "<?xml version=\"1.0\"?><d:error xmlns:d=\"DAV:\"><d:valid-sync-token/></d:error>";
    }
    struct Entry {
        qint64 version;
        QString path;
        bool present;
    };
    QList<Entry> entries;
    // Only cards under /book/ are listed; cards put elsewhere appear only through foreignHrefs.
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (it.key().startsWith(kBook) && it->version > since)
            entries.append({it->version, it.key(), true});
    // A first listing names no deletions, since the client holds nothing yet to remove.
    if (!token.isEmpty())
        for (auto it = m_deleted.cbegin(); it != m_deleted.cend(); ++it)
            if (it.value() > since)
                entries.append({it.value(), it.key(), false});
    // Oldest changes come first, so a page cut at pageSize keeps the earliest ones and the next
    // token resumes right after them.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.version < b.version; });
    const bool cut = pageSize > 0 && entries.size() > pageSize;
    if (cut)
        entries.resize(pageSize);
    // The next token covers everything when the listing is not cut. When it is cut, the token is
    // the version of the last change sent: versions 3, 5 and 8 with pageSize 2 give 5. With
    // stuckPages it is the token asked with, so the same page is offered again.
    const qint64 next = !cut ? m_version : stuckPages ? since : entries.last().version;
    QByteArray inner;
    for (const Entry &e : std::as_const(entries))
        inner += e.present ? found(e.path, etagOf(m_cards[e.path])) : status(e.path, "404 Gone");
    // Foreign hrefs appear only in a first listing; one without a card gets a placeholder ETag.
    if (token.isEmpty())
        for (const QString &href : std::as_const(foreignHrefs))
            inner += found(href, m_cards.contains(href) ? etagOf(m_cards[href]) : "\"x\"");
    // A 507 on the book itself marks the listing as cut short, with the rest reachable through the
    // returned token.
    if (cut)
        inner += status(kBook, "507 Insufficient Storage",
                        "<d:error><d:number-of-matches-within-limits/></d:error>");
    inner += "<d:sync-token>" + (kTokenBase + epoch + QString::number(next)).toUtf8() +
             "</d:sync-token>";
    *code = 207;
    return multistatus(inner);
}

QByteArray FakeDavServer::propfindAnswer(const QString &path)
{
    QByteArray inner = "<d:response><d:href>" + path.toUtf8() +
                       "</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
                       "<c:addressbook/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK"
                       "</d:status></d:propstat></d:response>";
    // Uses the non-const iterator because etagOf may store a fresh ETag on the card.
    for (auto it = m_cards.begin(); it != m_cards.end(); ++it)
        if (it.key().startsWith(kBook))
            inner += found(it.key(), etagOf(it.value()));
    for (const QString &href : std::as_const(foreignHrefs))
        inner += found(href, m_cards.contains(href) ? etagOf(m_cards[href]) : "\"x\"");
    return multistatus(inner);
}

QByteArray FakeDavServer::multigetAnswer(const QByteArray &body)
{
    QByteArray inner;
    // Each href is resolved like a request path; one with no card gets a 404 inside the 207.
    for (const QString &href : textsOf(body, u"href")) {
        const QString path = pathOf(href);
        const auto it = m_cards.find(path);
        inner += it == m_cards.end() ? status(path, "404 Not Found")
                                     : found(path, etagOf(it.value()), it->text);
    }
    return multistatus(inner);
}

void FakeDavServer::report(QTcpSocket *socket, const QByteArray &body)
{
    // A REPORT counts as a sync-collection when its body mentions that name anywhere; every other
    // REPORT is answered as a multiget.
    if (body.contains("sync-collection")) {
        int code = 0;
        const QByteArray answer =
            syncCollectionAnswer(textsOf(body, u"sync-token").value(0), &code);
        return reply(socket, code, answer);
    }
    reply(socket, 207, multigetAnswer(body));
}

void FakeDavServer::stream(QTcpSocket *socket)
{
    if (answer == Answer::Silent) {
        // Promises 1000 bytes and sends none, so a client reading the body waits with nothing
        // arriving.
        socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Length: 1000\r\n\r\n");
        return;
    }
    if (answer == Answer::Trickle) {
        socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Length: 100000\r\n\r\n");
        // The timer is a child of the socket, so it goes when the socket is deleted. At one byte
        // every 100 ms, the promised 100000 bytes would take about 10000 seconds.
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        drip->start(100);
        return;
    }
    // Endless: chunks made as the socket takes them, so the test never holds the answer.
    socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n"
                  "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray piece =
        QByteArray("<d:response><d:href>/book/x.vcf</d:href></d:response>").repeated(1000);
    // A chunk is its size in hex, CRLF, the data and CRLF. The piece is 53 bytes repeated 1000
    // times, i.e. 53000 bytes, written as cf08.
    const QByteArray chunk = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    // Shared so that every run of the copied lambda adds to one count.
    auto sent = std::make_shared<qint64>(0);
    const auto feed = [socket, chunk, sent] {
        // Writes only while less than 1 MiB waits in the socket, so memory stays bounded, and
        // bytesWritten calls feed again as the socket drains. Once kEndlessBytes have gone out,
        // the zero chunk ends the body and later calls write nothing.
        while (*sent < kEndlessBytes && socket->bytesToWrite() < 1024 * 1024) {
            socket->write(chunk);
            *sent += chunk.size();
            if (*sent >= kEndlessBytes)
                socket->write("0\r\n\r\n");
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}
