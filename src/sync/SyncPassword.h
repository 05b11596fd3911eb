#pragma once

#include "sync/PasswordCommand.h"
#include "sync/SyncSettings.h"

#include <QString>

#include <chrono>
#include <functional>

class QObject;

// The CardDAV password: from the PasswordCommand when one is set, else from the desktop's secret
// store (through QtKeychain). Never from or into a file of ours: without a secret store, reading
// and storing fail with a message saying so.
PasswordLookup readSyncPassword(const SyncSettings &settings);
bool storeSyncPassword(const SyncSettings &settings, const QString &password,
                       QString *error = nullptr);
// As readSyncPassword, without waiting (for the syncs that run by themselves): done is called
// once, from the event loop, unless context went first. The secret store may take its time (it
// may ask the user to unlock it); the window goes on meanwhile.
void readSyncPasswordLater(const SyncSettings &settings, QObject *context,
                           const std::function<void(const PasswordLookup &)> &done);

namespace SyncPassword {

// The secret store's service name, and the entry's key: the user at the address book (the URL
// as typed until one is chosen).
inline const QString kService = QStringLiteral("Dalvor Contact Manager");
QString key(const SyncSettings &settings);

// How long a secret store may take; it may ask the user to unlock it first.
inline constexpr std::chrono::milliseconds kStoreTimeout{60000};

// The secret store alone, whatever the settings say about a command.
PasswordLookup readStored(const SyncSettings &settings,
                          std::chrono::milliseconds timeout = kStoreTimeout);
bool store(const SyncSettings &settings, const QString &password, QString *error,
           std::chrono::milliseconds timeout = kStoreTimeout);

} // namespace SyncPassword
