#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QTcpServer;
class QTcpSocket;

// A small CardDAV server in the test's own process, for the answers a real server does not give:
// a listing cut short (RFC 6578 3.6), a redirect elsewhere, cards named outside the address book,
// an endless or trickling answer, an ETag that changes at every request. It keeps one address
// book at /book/ and any card put elsewhere; it checks no password but records each request.
class FakeDavServer : public QObject {
    Q_OBJECT

public:
    enum class Answer {
        Normal,
        Endless, // a 207 far larger than any answer may be, made as it is sent, never held
        Trickle, // a byte at a time, steadily, never finishing
        Silent,  // the headers, then nothing
    };
    struct Request {
        QByteArray verb;
        QString path;
        bool withPassword = false; // an Authorization header came with it
    };

    FakeDavServer();
    ~FakeDavServer() override;

    // Listens on 127.0.0.1 on a free port; with tls, https with a certificate made for it, which
    // this process then trusts. False with error() when it cannot.
    bool start(bool tls = false);
    QString error() const { return m_error; }
    QUrl root() const;
    QUrl book() const { return root().resolved(QUrl(QStringLiteral("book/"))); }

    // Another client's change: a card at this path, or none.
    void putCard(const QString &path, const QByteArray &text);
    void removeCard(const QString &path);
    // Every sync token given so far becomes unknown (403), as after a server's clean-up.
    void forgetTokens() { ++m_epoch; }
    QMap<QString, QByteArray> cards() const; // path -> text

    QList<Request> requests;
    int pageSize = 0;           // a listing names at most this many cards, then 507 on the book
    bool stuckPages = false;    // a listing cut short gives the token it was asked with
    bool syncCollection = true; // false: no sync-collection, so the ETags come by PROPFIND
    bool freshEtags = false;    // every time a card is named, it has a new ETag
    QStringList foreignHrefs;   // hrefs the listings name besides the book's own cards
    QUrl redirectTo;            // a request for a path outside /book/ is answered 301 there
    Answer answer = Answer::Normal;
    int reportDelayMs = 0; // REPORTs answered only after this long, as a server building a listing

private:
    struct Card {
        QByteArray text;
        QByteArray etag;
        qint64 version = 0;
    };
    void accept();
    void readFrom(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QByteArray &verb, const QString &path,
                 const QHash<QByteArray, QByteArray> &headers, const QByteArray &body);
    void report(QTcpSocket *socket, const QByteArray &body);
    void stream(QTcpSocket *socket);
    QByteArray syncCollectionAnswer(const QString &token, int *status);
    QByteArray propfindAnswer(const QString &path);
    QByteArray multigetAnswer(const QByteArray &body);
    QByteArray etagOf(Card &card);
    void changed(const QString &path, const QByteArray &text);

    std::unique_ptr<QTcpServer> m_server;
    QTemporaryDir m_dir;
    bool m_tls = false;
    QString m_error;
    QMap<QString, Card> m_cards;
    QMap<QString, qint64> m_deleted; // path -> version at which it went
    qint64 m_version = 1;
    qint64 m_etags = 0;
    int m_epoch = 0; // a token of an earlier one is unknown
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
