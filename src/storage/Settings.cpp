/*
 * Reads and writes the program's settings as section and key values through clsIniFile. Each read
 * or write builds a fresh clsIniFile on the settings path, marked owner-only. Reads parse the text
 * into flags, routes or bounded numbers, with a fallback for anything unexpected. Writes that
 * belong together are gathered as IniWrite lists and handed to one WriteValues call. Passwords are
 * hashed before they are written, and nothing is written when hashing fails.
 */
#include "storage/Settings.h"

#include "storage/DB_Module.h"
#include "storage/PasswordHash.h"
#include "storage/clsIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

clsIniFile settingsFile()
{
    clsIniFile ini;
    ini.setFile(DB_Module::SettingsFile());
    // It holds the password hash: only its owner may read it.
    ini.setOwnerOnly(true);
    return ini;
}

QString read(const char *section, const char *key)
{
    return settingsFile().GetValue(QString::fromLatin1(section), QString::fromLatin1(key));
}

bool write(const char *section, const char *key, const QString &value, QString *error)
{
    return settingsFile().WriteValues(
        {{QString::fromLatin1(section), QString::fromLatin1(key), value}}, error);
}

// A ticked flag is stored as 1 and an unticked one as 2, the two values parseFlag() tells apart.
IniWrite flagWrite(const Settings::FlagKey &flag, bool ticked)
{
    return {QString::fromLatin1(flag.section), QString::fromLatin1(flag.key),
            QString::number(ticked ? 1 : 2)};
}

QList<IniWrite> flagWrites(const QList<std::pair<Settings::FlagKey, bool>> &flags)
{
    QList<IniWrite> writes;
    for (const auto &[flag, ticked] : flags)
        writes.append(flagWrite(flag, ticked));
    return writes;
}

// The stored form of a password: empty, or hashed with a fresh salt; nothing without a salt.
std::optional<QString> storedForm(const QString &password, QString *error)
{
    // An empty password is stored as empty text rather than hashed. error is set only when hashing
    // fails.
    if (password.isEmpty())
        return QString();
    auto hashed = PasswordHash::hash(password);
    if (!hashed && error)
        *error = QCoreApplication::translate(
            "Settings", "no secure random salt could be made for the password");
    return hashed;
}

} // namespace

namespace Settings {

FlagValue parseFlag(const QString &text)
{
    bool ok = false;
    // The text is read as a number, so "1", " 1 " and "1.0" all give One, "3" gives OtherNumber,
    // and "yes" or an empty value gives NotANumber. A non-finite result also counts as NotANumber.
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

bool showBirthdaysAtStart()
{
    // Only a stored 2 turns this off; a missing or unreadable value still shows the birthdays.
    return readFlag(kBirthdaysAtStart) != FlagValue::Two;
}

CallWith callWith()
{
    // The text is trimmed and matched without regard to case, so "desktop" gives Desktop. Anything
    // else, empty included, gives Modem.
    const QString text = read(kCallWith.section, kCallWith.key).trimmed();
    if (text.compare(u"Desktop", Qt::CaseInsensitive) == 0)
        return CallWith::Desktop;
    if (text.compare(u"Ask", Qt::CaseInsensitive) == 0)
        return CallWith::Ask;
    return CallWith::Modem;
}

// Modem is the fallback after the switch, so it is also the text for any value outside the three.
QString callWithText(CallWith route)
{
    switch (route) {
    case CallWith::Desktop:
        return QStringLiteral("Desktop");
    case CallWith::Ask:
        return QStringLiteral("Ask");
    case CallWith::Modem:
        break;
    }
    return QStringLiteral("Modem");
}

bool writeCallWith(CallWith route, QString *error)
{
    return write(kCallWith.section, kCallWith.key, callWithText(route), error);
}

QString birthdaysNotifiedOn()
{
    return read(kBirthdaysNotifiedOn.section, kBirthdaysNotifiedOn.key).trimmed();
}

bool writeBirthdaysNotifiedOn(const QString &isoDate, QString *error)
{
    return write(kBirthdaysNotifiedOn.section, kBirthdaysNotifiedOn.key, isoDate, error);
}

bool writeFlag(const FlagKey &flag, bool ticked, QString *error)
{
    return settingsFile().WriteValues({flagWrite(flag, ticked)}, error);
}

bool writeFlags(const QList<std::pair<FlagKey, bool>> &flags, QString *error)
{
    return settingsFile().WriteValues(flagWrites(flags), error);
}

QString readUserName()
{
    return read(kUserSection, kUserNameKey);
}

QString readStoredPassword()
{
    return read(kUserSection, kPasswordKey);
}

bool writeUserName(const QString &userName, QString *error)
{
    return write(kUserSection, kUserNameKey, userName, error);
}

bool writePassword(const QString &password, QString *error)
{
    // Without a secure salt nothing is stored rather than something weaker.
    const std::optional<QString> stored = storedForm(password, error);
    return stored && write(kUserSection, kPasswordKey, *stored, error);
}

bool writeLogin(const QString &userName, const QString &password, QString *error)
{
    // The hash is made before anything is written, so a failure writes neither value. The name and
    // password then go to one WriteValues call.
    const std::optional<QString> stored = storedForm(password, error);
    if (!stored)
        return false;
    const QString section = QString::fromLatin1(kUserSection);
    return settingsFile().WriteValues({{section, QString::fromLatin1(kUserNameKey), userName},
                                       {section, QString::fromLatin1(kPasswordKey), *stored}},
                                      error);
}

QString readListOrder()
{
    return read(kOptionsSection, kListOrderKey);
}

bool writeListOrder(const QString &order, QString *error)
{
    return write(kOptionsSection, kListOrderKey, order, error);
}

int trashKeepDays()
{
    bool ok = false;
    const int days = read(kTrashSection, kTrashKeepDaysKey).trimmed().toInt(&ok);
    // Anything that is not a whole number from 1 to kMaxTrashKeepDays falls back to the default:
    // "0" and "abc" both give kDefaultTrashKeepDays.
    return ok && days >= 1 && days <= kMaxTrashKeepDays ? days : kDefaultTrashKeepDays;
}

bool writeTrashKeepDays(int days, QString *error)
{
    return write(kTrashSection, kTrashKeepDaysKey, QString::number(days), error);
}

namespace {
// The same rule as trashKeepDays(): a whole number from 1 to most, else otherwise.
int wholeNumber(const char *section, const char *key, int most, int otherwise)
{
    bool ok = false;
    const int n = read(section, key).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= most ? n : otherwise;
}
} // namespace

int historyKeepVersions()
{
    return wholeNumber(kHistorySection, kHistoryKeepVersionsKey, kMaxHistoryKeepVersions,
                       kDefaultHistoryKeepVersions);
}

int historyKeepDays()
{
    return wholeNumber(kHistorySection, kHistoryKeepDaysKey, kMaxHistoryKeepDays,
                       kDefaultHistoryKeepDays);
}

// Only the values given are listed; with both empty, the list is empty.
QList<IniWrite> historyWrites(std::optional<int> keepVersions, std::optional<int> keepDays)
{
    QList<IniWrite> writes;
    const QString section = QString::fromLatin1(kHistorySection);
    if (keepVersions)
        writes.append({section, QString::fromLatin1(kHistoryKeepVersionsKey),
                       QString::number(*keepVersions)});
    if (keepDays)
        writes.append(
            {section, QString::fromLatin1(kHistoryKeepDaysKey), QString::number(*keepDays)});
    return writes;
}

bool writeFlagsAndListOrder(const QList<std::pair<FlagKey, bool>> &flags, const QString &order,
                            QString *error, std::optional<int> trashKeepDays,
                            std::optional<CallWith> callWith, const QList<IniWrite> &more)
{
    // The writes go in a fixed order (flags, list order, trash days, call route, then more) to one
    // WriteValues call. The list order is always included; the optional values are included only
    // when given.
    QList<IniWrite> writes = flagWrites(flags);
    writes.append(
        {QString::fromLatin1(kOptionsSection), QString::fromLatin1(kListOrderKey), order});
    if (trashKeepDays)
        writes.append({QString::fromLatin1(kTrashSection), QString::fromLatin1(kTrashKeepDaysKey),
                       QString::number(*trashKeepDays)});
    if (callWith)
        writes.append({QString::fromLatin1(kCallWith.section), QString::fromLatin1(kCallWith.key),
                       callWithText(*callWith)});
    writes.append(more);
    return settingsFile().WriteValues(writes, error);
}

bool writeDefaultsIfMissing(QString *error)
{
    clsIniFile ini = settingsFile();
    // An existing file is left alone, even one that lacks these keys; only a new file gets the
    // defaults.
    if (QFileInfo::exists(ini.File()))
        return true;
    const auto entry = [](const FlagKey &flag, int value) {
        return IniWrite{QString::fromLatin1(flag.section), QString::fromLatin1(flag.key),
                        QString::number(value)};
    };
    // Logon starts at 1, ticked; the three other flags start at 2, unticked.
    return ini.WriteValues({entry(kLogon, 1), entry(kPrintNotesOfContact, 2),
                            entry(kPrintNotesOfAll, 2), entry(kPhoneNoticeOff, 2)},
                           error);
}

} // namespace Settings
