#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

// What came back from one request: the status and body, or a failure before any status.
struct DavReply {
    int status = 0;  // HTTP status; 0 when the request failed without one
    QString failure; // a clear message when status is 0 (network, TLS, timeout, refused URL)
    QByteArray body;
    QByteArray etag; // the ETag header, quotes kept
    QUrl url;        // the URL that answered, after redirects
};

// WebDAV requests for one sync or discovery: Basic authentication, verified TLS, a transfer
// timeout, redirects followed only where they stay as safe, and a count of the requests made.
class CardDavClient {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    using Done = std::function<void(const DavReply &)>;

    CardDavClient(QString user, QString password);

    // Why a URL may not be used, or nothing: only http(s), and http:// only to this machine.
    static std::optional<QString> refusal(const QUrl &url);

    void send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
              const Headers &headers, Done done);
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    int requests() const { return m_requests; }
    // Drops the replies under way; their callbacks never run.
    void abortAll();

private:
    void sendOnce(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                  const Headers &headers, Done done, int redirectsLeft);

    QNetworkAccessManager m_manager;
    QByteArray m_authorization;
    int m_timeout = 30000;
    int m_requests = 0;
};

// A user-facing message for an HTTP status that ended a request.
QString statusMessage(const DavReply &reply);
