/*
 * Reads and writes the sync's keys in the [CardDAV] section of the program's settings file. Each
 * call opens that file again through settingsFile(). The account's four strings are read as stored
 * and written together in one WriteValues call. The automatic sync interval is kept apart: reading
 * falls back to a default, and writing clamps the value to 0..kMostSyncEveryMinutes.
 */
#include "sync/SyncSettings.h"

#include "storage/DB_Module.h"
#include "storage/clsIniFile.h"

namespace {

const QString kSection = QStringLiteral("CardDAV");
const QString kUrl = QStringLiteral("URL");
const QString kUser = QStringLiteral("User");
const QString kAddressBook = QStringLiteral("AddressBook");
const QString kPasswordCommand = QStringLiteral("PasswordCommand");
const QString kEveryMinutes = QStringLiteral("SyncEveryMinutes");

// Builds a new handle on every call, so each read sees the file as it is at that moment.
clsIniFile settingsFile()
{
    clsIniFile ini;
    ini.setFile(DB_Module::SettingsFile());
    // The same file keeps the login's hash: only its owner may read it.
    ini.setOwnerOnly(true);
    return ini;
}

} // namespace

SyncSettings readSyncSettings()
{
    const IniDocument doc = settingsFile().Document();
    SyncSettings s;
    s.url = doc.value(kSection, kUrl);
    s.user = doc.value(kSection, kUser);
    s.addressBook = doc.value(kSection, kAddressBook);
    s.passwordCommand = doc.value(kSection, kPasswordCommand);
    return s;
}

bool writeSyncSettings(const SyncSettings &settings, QString *error)
{
    return settingsFile().WriteValues({{kSection, kUrl, settings.url},
                                       {kSection, kUser, settings.user},
                                       {kSection, kAddressBook, settings.addressBook},
                                       {kSection, kPasswordCommand, settings.passwordCommand}},
                                      error);
}

int readSyncEveryMinutes()
{
    bool ok = false;
    const int minutes =
        settingsFile().Document().value(kSection, kEveryMinutes).trimmed().toInt(&ok);
    // The value is trimmed, so " 30 " still reads as 30. Text such as "abc", "-5" or "2000" gives
    // 15, because only 0..1440 is accepted.
    return ok && minutes >= 0 && minutes <= kMostSyncEveryMinutes ? minutes
                                                                  : kDefaultSyncEveryMinutes;
}

bool writeSyncEveryMinutes(int minutes, QString *error)
{
    // The value is clamped before it is written, so 2000 is stored as 1440 and -3 as 0.
    return settingsFile().WriteValues(
        {{kSection, kEveryMinutes, QString::number(qBound(0, minutes, kMostSyncEveryMinutes))}},
        error);
}
