#pragma once

#include "sync/CardDavClient.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A real Radicale server for one test: on 127.0.0.1 on a free port, with its own storage folder
// and one user ("ann", password "secret") in a plain htpasswd file; stopped when it goes.
class RadicaleServer {
public:
    struct Options {
        bool tls = false;         // https with a self-signed certificate made for the test
        int maxContentLength = 0; // refuse request bodies above this many bytes; 0: default
    };
    RadicaleServer();
    ~RadicaleServer();

    // Starts it (again, on the same port and storage after stop()) and waits until it answers.
    bool start(const Options &options);
    bool start() { return start(Options{}); }
    // SIGKILL, as a crash or a pulled plug would end it.
    void kill();
    QString error() const { return m_error; }

    static QString user() { return QStringLiteral("ann"); }
    static QString password() { return QStringLiteral("secret"); }
    QUrl root() const;
    // Where it keeps its collections; a benchmark may fill one while the server is stopped.
    QString storageFolder() const { return m_dir.path() + QStringLiteral("/store"); }
    // Makes an address book of the user's (extended MKCOL); its URL.
    QUrl makeAddressBook(const QString &name = QStringLiteral("contacts"));

    // Direct requests, as another client of the server would make them; waits for the answer.
    DavReply request(const QByteArray &verb, const QUrl &url, const QByteArray &body = {},
                     const CardDavClient::Headers &headers = {});
    // The cards of an address book: href -> card text.
    QMap<QString, QByteArray> cards(const QUrl &book);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
    QString m_error;
};
