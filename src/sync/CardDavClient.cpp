#include "sync/CardDavClient.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QSslError>

namespace {

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString failureOf(QNetworkReply *reply, const QList<QSslError> &sslErrors)
{
    const QString host = reply->url().host();
    if (!sslErrors.isEmpty()) {
        QStringList why;
        for (const QSslError &e : sslErrors)
            why.append(e.errorString());
        return QStringLiteral("The certificate of %1 could not be verified (%2); nothing was "
                              "sent to it")
            .arg(host, why.join(QStringLiteral("; ")));
    }
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("The server %1 refused the connection: is it running?").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The server %1 was not found").arg(host);
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("The server %1 did not answer in time").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("A secure connection to %1 could not be made: %2")
            .arg(host, reply->errorString());
    default:
        return QStringLiteral("The connection to %1 failed: %2").arg(host, reply->errorString());
    }
}

} // namespace

CardDavClient::CardDavClient(QString user, QString password)
    : m_authorization("Basic " + (user + u':' + password).toUtf8().toBase64())
{
    // Every redirect is checked here, never followed blindly.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager.setAutoDeleteReplies(true);
}

std::optional<QString> CardDavClient::refusal(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("\"%1\" is not a server address").arg(url.toDisplayString());
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return std::nullopt;
    if (scheme == u"http") {
        if (isLoopback(url))
            return std::nullopt;
        return QStringLiteral("%1 uses http://, which would send the password and the contacts "
                              "unencrypted; use https://")
            .arg(url.toDisplayString(QUrl::RemoveUserInfo));
    }
    return QStringLiteral("%1 is not an http:// or https:// address")
        .arg(url.toDisplayString(QUrl::RemoveUserInfo));
}

void CardDavClient::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                         const Headers &headers, Done done)
{
    sendOnce(verb, url, body, headers, std::move(done), 5);
}

void CardDavClient::sendOnce(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                             const Headers &headers, Done done, int redirectsLeft)
{
    if (const auto refused = refusal(url)) {
        DavReply r;
        r.failure = *refused;
        r.url = url;
        done(r);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeout);
    request.setRawHeader("Authorization", m_authorization);
    request.setRawHeader("User-Agent", "Dalvor Contact Manager");
    if (!body.isEmpty())
        request.setRawHeader("Content-Type", verb == "PUT" ? "text/vcard; charset=utf-8"
                                                           : "application/xml; charset=utf-8");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    ++m_requests;
    QNetworkReply *reply = m_manager.sendCustomRequest(request, verb, body);
    auto sslErrors = std::make_shared<QList<QSslError>>();
    // The errors are only collected for the message: the reply fails, nothing is ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [sslErrors](const QList<QSslError> &errors) { *sslErrors = errors; });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [this, reply, sslErrors, verb, url, body, headers, done, redirectsLeft] {
            DavReply r;
            r.url = url;
            r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (r.status == 0) {
                r.failure = failureOf(reply, *sslErrors);
                done(r);
                return;
            }
            r.body = reply->readAll();
            r.etag = reply->rawHeader("ETag");
            if (r.status >= 300 && r.status < 400 && reply->hasRawHeader("Location")) {
                const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
                // Onwards only on the same scheme and host, or to https.
                const bool same = target.scheme() == url.scheme() && target.host() == url.host() &&
                                  target.port() == url.port();
                if (redirectsLeft > 0 && (same || target.scheme() == u"https")) {
                    sendOnce(verb, target, body, headers, done, redirectsLeft - 1);
                    return;
                }
                r.status = 0;
                r.failure =
                    QStringLiteral("The server sent the request on to %1, which is not followed")
                        .arg(target.toDisplayString(QUrl::RemoveUserInfo));
            }
            done(r);
        });
}

void CardDavClient::abortAll()
{
    const auto replies = m_manager.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        reply->disconnect();
        reply->abort();
    }
}

QString statusMessage(const DavReply &reply)
{
    if (reply.status == 0)
        return reply.failure;
    const QString host = reply.url.host();
    switch (reply.status) {
    case 401:
        return QStringLiteral("The server %1 refused the user name or password").arg(host);
    case 403:
        return QStringLiteral("The server %1 does not allow this user to reach %2")
            .arg(host, reply.url.path());
    case 404:
        return QStringLiteral("There is no address book at %1")
            .arg(reply.url.toDisplayString(QUrl::RemoveUserInfo));
    default:
        return QStringLiteral("The server %1 answered with error %2").arg(host).arg(reply.status);
    }
}
