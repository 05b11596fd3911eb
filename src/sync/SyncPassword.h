#pragma once

#include "sync/SyncSettings.h"

#include <QString>

struct PasswordLookup {
    bool found = false;
    QString password;
    QString error;
};

// PasswordCommand when set: run without a shell, the first line of its output without the line
// end is the password; a failure, a timeout or no output is reported. Else the desktop's secret
// store.
PasswordLookup readSyncPassword(const SyncSettings &settings);
bool storeSyncPassword(const SyncSettings &settings, const QString &password,
                       QString *error = nullptr);
