/*
 * Sends WebDAV requests through one QNetworkAccessManager and turns each answer into a DavReply
 * passed to the caller's Done callback. send packs the caller's arguments into a shared Request
 * and calls sendOnce, which refuses unusable URLs, adds Basic authorization and watches the reply
 * with a size cap, an idle timer and an overall deadline. Any of these stops aborts the reply and
 * records the reason in a shared Incoming. When the reply finishes, the handler does one of three
 * things: builds a failure through failureOf, follows a same-server redirect by calling sendOnce
 * again with the same Request and one fewer redirect left, or passes on the status and body.
 * statusMessage turns a finished DavReply into a sentence for the user.
 */
#include "sync/CardDavClient.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkReply>
#include <QSslError>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int portOf(const QUrl &url)
{
    return url.port(url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                            : 80);
}

QString serverOf(const QUrl &url)
{
    return url
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                  QUrl::RemoveFragment)
        .toDisplayString();
}

// Exactly one second or one minute gets singular wording. Whole minutes are tested before whole
// seconds, so 120000 reads as 2 minutes, not 120 seconds. Anything else is shown as fractional
// seconds with up to four significant digits in the user's locale, so 2500 reads as 2.5 seconds.
QString duration(int ms)
{
    const int minutes = ms / 60000;
    // Truncated, but only used when ms is a whole number of seconds.
    const int seconds = ms / 1000;
    if (ms == 1000)
        return QCoreApplication::translate("CardDavClient", "1 second");
    if (ms == 60000)
        return QCoreApplication::translate("CardDavClient", "1 minute");
    if (ms % 60000 == 0)
        return QCoreApplication::translate("CardDavClient", "%n minutes", nullptr, minutes);
    if (ms % 1000 == 0)
        return QCoreApplication::translate("CardDavClient", "%n seconds", nullptr, seconds);
    //: A number of seconds with a fraction, such as 2.5.
    return QCoreApplication::translate("CardDavClient", "%1 seconds")
        .arg(QLocale().toString(ms / 1000.0, 'g', 4));
}

// Why a request stopped before its answer was whole, when the client stopped it.
enum class Stop { None, TooLarge, Deadline, Idle };

// What one request gathers while its answer comes in.
struct Incoming {
    // The bytes read so far; cleared when the client stops the request, so no partial answer
    // reaches the caller.
    QByteArray body;
    Stop stop = Stop::None;
    int waitedMs = 0; // how long nothing came, when that stopped it
    // The list from the latest sslErrors signal, kept only to explain the failure.
    QList<QSslError> sslErrors;
};

// Checks causes in a fixed order: the client's own stop, then certificate errors, then Qt's error
// code. A reply aborted for size is therefore reported as too large, even though Qt reports it as
// canceled.
QString failureOf(QNetworkReply *reply, const Incoming &in, const RequestLimits &limits,
                  qint64 maxBytes)
{
    const QString host = reply->url().host();
    switch (in.stop) {
    case Stop::TooLarge:
        return QCoreApplication::translate(
                   "CardDavClient", "The answer of the server %1 was larger than %2, the most one "
                                    "answer may hold, and was not read")
            .arg(host, QLocale::c().formattedDataSize(maxBytes));
    case Stop::Deadline:
        return QCoreApplication::translate(
                   "CardDavClient",
                   "The server %1 did not finish its answer within %2, the longest one "
                   "request may take")
            .arg(host, duration(limits.deadlineMs));
    case Stop::Idle:
        return QCoreApplication::translate("CardDavClient",
                                           "The server %1 sent nothing for %2 and was given up")
            .arg(host, duration(in.waitedMs));
    case Stop::None:
        break;
    }
    if (!in.sslErrors.isEmpty()) {
        QStringList why;
        for (const QSslError &e : in.sslErrors)
            why.append(e.errorString());
        return QCoreApplication::translate(
                   "CardDavClient", "The certificate of %1 could not be verified (%2); nothing was "
                                    "sent to it")
            .arg(host, why.join(QStringLiteral("; ")));
    }
    // Reached only when the client did not stop the reply and no certificate error was seen.
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("CardDavClient",
                                           "The server %1 refused the connection: is it running?")
            .arg(host);
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("CardDavClient", "The server %1 was not found")
            .arg(host);
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        // The client's own stops are named above: this is the idle timeout.
        return QCoreApplication::translate("CardDavClient",
                                           "The server %1 sent nothing for %2 and was given up")
            .arg(host, duration(limits.idleMs));
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("CardDavClient",
                                           "A secure connection to %1 could not be made: %2")
            .arg(host, reply->errorString());
    default:
        return QCoreApplication::translate("CardDavClient", "The connection to %1 failed: %2")
            .arg(host, reply->errorString());
    }
}

// The failures that say the server cannot be reached from here now (offline, a network down, the
// server not running) rather than that it refused or mangled something. "No route to host" and
// "network unreachable" come as the unknown network error.
bool unreachable(QNetworkReply *reply, const Incoming &in)
{
    // Neither a stop made by the client nor a certificate error is ever reported as unreachable.
    if (in.stop != Stop::None || !in.sslErrors.isEmpty())
        return false;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return false;
    }
}

// Why a redirect from one URL to another may not be followed with the password, or nothing.
std::optional<QString> foreign(const QUrl &from, const QUrl &to)
{
    const QString scheme = to.scheme().toLower();
    const QString fromScheme = from.scheme().toLower();
    const bool sameHost = to.host().compare(from.host(), Qt::CaseInsensitive) == 0;
    if (sameHost && scheme == fromScheme && portOf(to) == portOf(from))
        return std::nullopt;
    // The same server asking for an encrypted connection is still the same server.
    if (sameHost && fromScheme == u"http" && scheme == u"https" && portOf(to) == 443)
        return std::nullopt;
    return QCoreApplication::translate(
               "CardDavClient", "%1 is another server than %2, the one set up: the password is not "
                                "sent there. If that is the right address, set up the sync with it")
        .arg(serverOf(to), serverOf(from));
}

} // namespace

struct CardDavClient::Request {
    QUrl first; // as asked, before any redirect
    QByteArray verb;
    QByteArray body;
    Headers headers;
    Done done;
    qint64 maxBytes;
};

// The header value is built once, as "Basic " plus the Base64 of user:password in UTF-8, and is
// sent with every request and every followed redirect.
CardDavClient::CardDavClient(const QString &user, const QString &password)
    : m_authorization("Basic " + (user + u':' + password).toUtf8().toBase64())
{
    // Every redirect is checked here, never followed blindly.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The timers below are children of their reply and the handlers use the reply as context, so
    // deleting a finished reply removes them with it.
    m_manager.setAutoDeleteReplies(true);
}

std::optional<QString> CardDavClient::refusal(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("CardDavClient", "\"%1\" is not a server address")
            .arg(url.toDisplayString());
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return std::nullopt;
    if (scheme == u"http") {
        if (isLoopback(url))
            return std::nullopt;
        return QCoreApplication::translate(
                   "CardDavClient",
                   "%1 uses http://, which would send the password and the contacts "
                   "unencrypted; use https://")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    }
    return QCoreApplication::translate("CardDavClient", "%1 is not an http:// or https:// address")
        .arg(url.toDisplayString(QUrl::RemoveUserInfo));
}

void CardDavClient::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                         const Headers &headers, Done done, qint64 maxBytes)
{
    // The first URL is kept in the Request so every redirect is judged against the server first
    // asked. The shared Request lets each hop reuse the body and callback, and 5 is the number of
    // redirects followed at most.
    sendOnce(std::make_shared<const Request>(
                 Request{url, verb, body, headers, std::move(done), maxBytes}),
             url, 5);
}

void CardDavClient::sendOnce(const std::shared_ptr<const Request> &request, const QUrl &url,
                             int redirectsLeft)
{
    // A refused URL is never sent and not counted; done runs before sendOnce returns.
    if (const std::optional<QString> refused = refusal(url)) {
        DavReply r;
        r.failure = *refused;
        r.url = url;
        request->done(r);
        return;
    }
    QNetworkRequest out(url);
    out.setRawHeader("Authorization", m_authorization);
    out.setRawHeader("User-Agent", "Dalvor Contact Manager");
    if (!request->body.isEmpty())
        out.setRawHeader("Content-Type", request->verb == "PUT" ? "text/vcard; charset=utf-8"
                                                                : "application/xml; charset=utf-8");
    // Caller headers are set after the defaults, so one with the same name replaces the default
    // value.
    for (const auto &[name, value] : request->headers)
        out.setRawHeader(name, value);
    // Counts every hop, so a followed redirect adds one more request.
    ++m_requests;
    QNetworkReply *reply = m_manager.sendCustomRequest(out, request->verb, request->body);
    // The answer is taken in as it comes, so nothing beyond the cap is ever held.
    reply->setReadBufferSize(qint64{256} * 1024);
    auto in = std::make_shared<Incoming>();
    const qint64 maxBytes = request->maxBytes;
    // The first stop wins; later calls do nothing, so a deadline firing after a size stop keeps
    // TooLarge as the reason. The abort then makes the reply finish.
    const auto stop = [reply, in](Stop why) {
        if (in->stop != Stop::None)
            return;
        in->stop = why;
        in->body.clear();
        reply->abort();
    };
    // The errors are only collected for the message: the reply fails, nothing is ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [in](const QList<QSslError> &errors) { in->sslErrors = errors; });
    // A Content-Length over the cap stops the request before any body is read. Answers without a
    // length are counted in readyRead instead.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, stop] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            stop(Stop::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, in, maxBytes, stop] {
        if (in->stop != Stop::None)
            return;
        // Only what has come: read(n) sets aside n bytes first, and n is up to the whole cap.
        in->body += reply->read(std::min(reply->bytesAvailable(), maxBytes + 1 - in->body.size()));
        // The body can hold at most one byte more than the cap, which is enough to tell it is too
        // large. For example, with a 1 MiB cap and 1 MiB already held, only one more byte is read.
        if (in->body.size() > maxBytes)
            stop(Stop::TooLarge);
    });
    // Silence ends a request; before the first byte of an answer the server builds whole, the
    // silence allowed is the longer one.
    auto *idle = new QTimer(reply);
    idle->setSingleShot(true);
    // With the default limits, a request capped above kSmallAnswer, such as one capped at
    // kLargeAnswer, waits max(300000, 30000) = 300000 ms for its first byte. A small one waits
    // 30000 ms.
    const int firstWait =
        maxBytes > kSmallAnswer ? std::max(m_limits.buildMs, m_limits.idleMs) : m_limits.idleMs;
    QObject::connect(idle, &QTimer::timeout, reply, [idle, in, stop] {
        // The interval that ran out is recorded, so the message names the first wait or the
        // shorter one, whichever applied.
        in->waitedMs = idle->interval();
        stop(Stop::Idle);
    });
    // Once headers or data arrive, the shorter idle wait applies from that moment.
    const auto heard = [idle, idleMs = m_limits.idleMs] {
        idle->start(idleMs);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, idle, heard);
    QObject::connect(reply, &QNetworkReply::readyRead, idle, heard);
    // Sending the request is not an answer begun: the longer wait still holds after it.
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle,
                     [idle, firstWait] { idle->start(firstWait); });
    idle->start(firstWait);
    // However steadily an answer trickles in, a request ends at its deadline.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [stop] { stop(Stop::Deadline); });
    // The deadline counts from sending, so the upload time counts towards it as well.
    deadline->start(m_limits.deadlineMs);
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [this, reply, in, request, url, redirectsLeft] {
            DavReply r;
            r.url = url;
            r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QNetworkReply::NetworkError error = reply->error();
            // A connection lost partway leaves a status but not the whole answer.
            const bool cut =
                error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
            // A status of 0 here means no HTTP answer arrived at all.
            if (r.status == 0 || in->stop != Stop::None || cut) {
                r.status = 0;
                r.tooLarge = in->stop == Stop::TooLarge;
                r.failure = failureOf(reply, *in, m_limits, request->maxBytes);
                r.unreachable = unreachable(reply, *in);
                m_lastUnreachable = r.unreachable;
                request->done(r);
                return;
            }
            m_lastUnreachable = false;
            // Bytes still buffered after the last readyRead are taken here, under the same cap
            // rule.
            r.body = in->body + reply->read(std::min(reply->bytesAvailable(),
                                                     request->maxBytes + 1 - in->body.size()));
            if (r.body.size() > request->maxBytes) {
                in->stop = Stop::TooLarge;
                r.status = 0;
                r.tooLarge = true;
                r.body.clear();
                r.failure = failureOf(reply, *in, m_limits, request->maxBytes);
                request->done(r);
                return;
            }
            r.etag = reply->rawHeader("ETag");
            // Only a 3xx with a Location header is followed; a 3xx without one reaches the caller
            // as is.
            if (r.status >= 300 && r.status < 400 && reply->hasRawHeader("Location")) {
                // A relative Location is resolved against the URL that answered this hop, not the
                // first one.
                const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
                const std::optional<QString> why = foreign(request->first, target);
                // All three are needed: redirects left, the same server as the first URL, and a
                // target refusal accepts. Starting from 5, five redirects are followed and a sixth
                // fails.
                if (redirectsLeft > 0 && !why && !refusal(target)) {
                    sendOnce(request, target, redirectsLeft - 1);
                    return;
                }
                r.status = 0;
                // The reason given is, in order: foreign's reason, then refusal's, and otherwise
                // the redirect count.
                r.failure =
                    QCoreApplication::translate(
                        "CardDavClient", "The server sent the request on to %1, which is not "
                                         "followed: %2")
                        .arg(target.toDisplayString(QUrl::RemoveUserInfo),
                             why ? *why
                                 : refusal(target).value_or(QCoreApplication::translate(
                                       "CardDavClient", "it sent it on too many times")));
            }
            // Error statuses arrive here with their body and ETag too, so the caller can read the
            // server's reason.
            request->done(r);
        });
}

void CardDavClient::abortAll()
{
    // Replies are children of the manager until they are deleted, so this finds those still under
    // way.
    const auto replies = m_manager.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        // Disconnecting before the abort keeps the finished handler, and so done, from running.
        reply->disconnect();
        reply->abort();
    }
}

QString statusMessage(const DavReply &reply)
{
    // A status of 0 means the message was already written at the time of failure.
    if (reply.status == 0)
        return reply.failure;
    const QString host = reply.url.host();
    switch (reply.status) {
    case 401:
        return QCoreApplication::translate("CardDavClient",
                                           "The server %1 refused the user name or password")
            .arg(host);
    case 403:
        return QCoreApplication::translate("CardDavClient",
                                           "The server %1 does not allow this user to reach %2")
            .arg(host, reply.url.path());
    case 404:
        return QCoreApplication::translate("CardDavClient", "There is no address book at %1")
            .arg(reply.url.toDisplayString(QUrl::RemoveUserInfo));
    default:
        return QCoreApplication::translate("CardDavClient", "The server %1 answered with error %2")
            .arg(host)
            .arg(reply.status);
    }
}
