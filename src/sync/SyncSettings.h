#pragma once

#include <QString>

// The sync's part of Settings.ini, section [CardDAV]: the URL as typed, the user, the address
// book's URL once chosen (or when the URL is one) and an optional command that prints the
// password. The password itself is never kept there.
struct SyncSettings {
    QString url;
    QString user;
    QString addressBook;
    QString passwordCommand;
    bool operator==(const SyncSettings &) const = default;
};

SyncSettings readSyncSettings();
// All four keys in one atomic write; an empty value leaves its key empty.
bool writeSyncSettings(const SyncSettings &settings, QString *error = nullptr);

// How often the program syncs by itself while it runs, in minutes ([CardDAV] SyncEveryMinutes);
// 0 turns the automatic sync off (at start, on the clock and after a change here). 15 when the
// key is missing or holds no usable number.
inline constexpr int kDefaultSyncEveryMinutes = 15;
inline constexpr int kMostSyncEveryMinutes = 24 * 60;
int readSyncEveryMinutes();
bool writeSyncEveryMinutes(int minutes, QString *error = nullptr);
