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
    QString failure; // a clear message when status is 0 (network, TLS, limits, refused URL)
    QByteArray body;
    QByteArray etag;       // the ETag header, quotes kept
    QUrl url;              // the URL that answered, after redirects
    bool tooLarge = false; // stopped as larger than the request's cap
};

// How long and how large one request may grow before it is given up.
struct RequestLimits {
    int idleMs = 30000; // no byte from the server for this long
    // A listing or a batch of cards before its first byte: servers build these whole before they
    // answer, which for tens of thousands of cards takes minutes, not seconds.
    int buildMs = 300000;
    int deadlineMs = 600000; // the whole request, however steadily the answer comes
};

// WebDAV requests for one sync or discovery: Basic authentication, verified TLS, an idle timeout
// and an overall deadline, a cap on each answer's size, and a count of the requests made. A
// redirect is followed only on the server the request was made to: the password never goes on
// to another one.
class CardDavClient {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    using Done = std::function<void(const DavReply &)>;

    // The most an answer may hold: a listing or a batch of cards, and anything else.
    static constexpr qint64 kLargeAnswer = qint64{64} * 1024 * 1024;
    static constexpr qint64 kSmallAnswer = qint64{1024} * 1024;

    CardDavClient(const QString &user, const QString &password);

    // Why a URL may not be used, or nothing: only http(s), and http:// only to this machine.
    static std::optional<QString> refusal(const QUrl &url);

    void send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
              const Headers &headers, Done done, qint64 maxBytes = kSmallAnswer);
    void setLimits(const RequestLimits &limits) { m_limits = limits; }
    int requests() const { return m_requests; }
    // Drops the replies under way; their callbacks never run.
    void abortAll();

private:
    struct Request;
    void sendOnce(const std::shared_ptr<const Request> &request, const QUrl &url,
                  int redirectsLeft);

    QNetworkAccessManager m_manager;
    QByteArray m_authorization;
    RequestLimits m_limits;
    int m_requests = 0;
};

// A user-facing message for an HTTP status that ended a request.
QString statusMessage(const DavReply &reply);
