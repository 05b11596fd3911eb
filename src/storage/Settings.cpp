#include "storage/Settings.h"

#include "storage/DB_Module.h"
#include "storage/PasswordHash.h"
#include "storage/clsIniFile.h"

#include <QFileInfo>

#include <cmath>

namespace {

clsIniFile settingsFile()
{
    clsIniFile ini;
    ini.setFile(DB_Module::SettingsFile());
    return ini;
}

QString read(const char *section, const char *key)
{
    return settingsFile().GetValue(QString::fromLatin1(section), QString::fromLatin1(key));
}

bool write(const char *section, const char *key, const QString &value)
{
    return settingsFile().WriteValue(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

} // namespace

namespace Settings {

FlagValue parseFlag(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return FlagValue::NotANumber;
    if (number == 1.0)
        return FlagValue::One;
    if (number == 2.0)
        return FlagValue::Two;
    return FlagValue::OtherNumber;
}

FlagValue readFlag(const FlagKey &flag)
{
    return parseFlag(read(flag.section, flag.key));
}

bool writeFlag(const FlagKey &flag, bool ticked)
{
    return settingsFile().WriteValue(QString::fromLatin1(flag.section),
                                     QString::fromLatin1(flag.key), qint64(ticked ? 1 : 2));
}

QString readUserName()
{
    return read(kUserSection, kUserNameKey);
}

QString readStoredPassword()
{
    return read(kUserSection, kPasswordKey);
}

bool writeUserName(const QString &userName)
{
    return write(kUserSection, kUserNameKey, userName);
}

bool writePassword(const QString &password)
{
    if (password.isEmpty())
        return write(kUserSection, kPasswordKey, QString());
    const auto hashed = PasswordHash::hash(password);
    // Without a secure salt nothing is stored rather than something weaker.
    return hashed && write(kUserSection, kPasswordKey, *hashed);
}

bool writeDefaultsIfMissing()
{
    clsIniFile ini = settingsFile();
    if (QFileInfo::exists(ini.File()))
        return true;
    const auto entry = [](const FlagKey &flag, int value) {
        return IniWrite{QString::fromLatin1(flag.section), QString::fromLatin1(flag.key),
                        QString::number(value)};
    };
    return ini.WriteValues({entry(kLogon, 1), entry(kPrintNotesOfContact, 2),
                            entry(kPrintNotesOfAll, 2), entry(kPhoneNoticeOff, 2)});
}

} // namespace Settings
