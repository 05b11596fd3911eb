#include "sync/AddressBookDiscovery.h"

#include <QTimer>

class CardDavClient {};

AddressBookDiscovery::AddressBookDiscovery(QObject *parent) : QObject(parent) {}
AddressBookDiscovery::~AddressBookDiscovery() = default;

void AddressBookDiscovery::start(const QUrl &url, const QString &, const QString &)
{
    QTimer::singleShot(0, this, [this, url] { run(url); });
}

void AddressBookDiscovery::run(QUrl)
{
    emit failed(QStringLiteral("Discovery is not available yet"));
}
