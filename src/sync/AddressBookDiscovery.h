#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

struct AddressBookInfo {
    QUrl url;
    QString displayName;
    bool operator==(const AddressBookInfo &) const = default;
};

class CardDavClient;
struct DavReply;

// Finds the address books a user has on a CardDAV server.
class AddressBookDiscovery : public QObject {
    Q_OBJECT
public:
    explicit AddressBookDiscovery(QObject *parent = nullptr);
    ~AddressBookDiscovery() override;
    // The URL may be an address book, a principal, or a server root (/.well-known/carddav).
    void start(const QUrl &url, const QString &user, const QString &password);

signals:
    void found(const QList<AddressBookInfo> &books);
    // A clear message for the user: wrong password, TLS, timeout, not a CardDAV server.
    void failed(const QString &message);

private:
    void run(const QUrl &url);
    void tryWellKnown(const QUrl &url, const DavReply &reply);
    void listHome(const QUrl &home);

    std::unique_ptr<CardDavClient> m_client;
    int m_steps = 0;
    bool m_triedWellKnown = false;
};
