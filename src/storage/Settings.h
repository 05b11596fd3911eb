#pragma once

#include "storage/IniDocument.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Settings.ini in the application folder. Nothing is cached: every read opens the file at the
// moment the value is needed and every write goes straight to it.
namespace Settings {

struct FlagKey {
    const char *section;
    const char *key;
};

// Whether start-up asks for a login.
inline constexpr FlagKey kLogon{"DataSource", "logon"};
// Whether printing one contact, or all contacts, also prints the notes.
inline constexpr FlagKey kPrintNotesOfContact{"CheckedDataSource", "Checked2"};
inline constexpr FlagKey kPrintNotesOfAll{"CheckedDataSource", "Checked3"};
// Whether Print All Contacts prints the compact list (1) instead of a page a contact (any other
// value, and the default). The Windows program ignores the section.
inline constexpr FlagKey kPrintAllAsList{"Options", "PrintAllAsList"};
// Whether the notice before dialling is switched off.
inline constexpr FlagKey kPhoneNoticeOff{"CheckedPhoneMsg", "CheckedYN"};
// How Phone and Mobile call: "Modem" (the default: the modem, or the desktop when no modem is
// found), "Desktop" (a tel: link to the desktop's program for calls) or "Ask" each time. The
// Windows program ignores the key.
inline constexpr FlagKey kCallWith{"Phone", "CallWith"};
enum class CallWith { Modem, Desktop, Ask };
CallWith callWith();
QString callWithText(CallWith route); // as Settings.ini keeps it
bool writeCallWith(CallWith route, QString *error = nullptr);
// Whether start-up opens the upcoming birthdays when one is today or tomorrow. The Windows
// program ignores the section.
inline constexpr FlagKey kBirthdaysAtStart{"Birthdays", "ShowAtStart"};

inline constexpr const char *kUserSection = "DataSource";
inline constexpr const char *kUserNameKey = "UNdata";
inline constexpr const char *kPasswordKey = "PWdata";

// A flag is written "1" (ticked) or "2" (unticked). Read back, it is one of these; blanks around
// the digits and forms such as "1.0" count as the number. Missing, empty or not a number is kept
// apart from another number, so each reader can choose what to do.
enum class FlagValue { One, Two, OtherNumber, NotANumber };

FlagValue parseFlag(const QString &text);
FlagValue readFlag(const FlagKey &flag);
// Writes 1 for ticked, 2 for unticked; whether it reached the disk. On failure, *error (when
// given) says why. Settings.ini is only ever written with mode 0600 (see clsIniFile::setOwnerOnly).
bool writeFlag(const FlagKey &flag, bool ticked, QString *error = nullptr);
// Several flags in one atomic write: all reach the disk or none.
bool writeFlags(const QList<std::pair<FlagKey, bool>> &flags, QString *error = nullptr);

// On unless the flag says 2 (off): a file from before the setting, or without it, shows them.
bool showBirthdaysAtStart();
// The day the desktop was last told of the day's birthdays (ISO date), so that it hears of them
// once a day however often the program starts; empty when never.
inline constexpr FlagKey kBirthdaysNotifiedOn{"Birthdays", "NotifiedOn"};
QString birthdaysNotifiedOn();
bool writeBirthdaysNotifiedOn(const QString &isoDate, QString *error = nullptr);

QString readUserName();
QString readStoredPassword();
bool writeUserName(const QString &userName, QString *error = nullptr);
// Stores the empty value for an empty password, otherwise its hashed form with a fresh salt.
bool writePassword(const QString &password, QString *error = nullptr);
// The user name and the password (as writePassword stores it) in one atomic write.
bool writeLogin(const QString &userName, const QString &password, QString *error = nullptr);

// The order of the contact list: "FirstName" or "Surname" as stored (see search/ContactOrder.h for
// what the texts mean); empty when missing. The Windows program ignores the key.
inline constexpr const char *kOptionsSection = "Options";
inline constexpr const char *kListOrderKey = "ListOrder";
QString readListOrder();
bool writeListOrder(const QString &order, QString *error = nullptr);
// The settings window's OK: its flags and the list order in one atomic write.
// With trashKeepDays given, the trash's days too; with callWith, how calls are made.
bool writeFlagsAndListOrder(const QList<std::pair<FlagKey, bool>> &flags, const QString &order,
                            QString *error = nullptr, std::optional<int> trashKeepDays = {},
                            std::optional<CallWith> callWith = {},
                            const QList<IniWrite> &more = {});

// How many days a deleted contact stays in the trash before start-up removes it: [Trash]
// KeepDays, a whole number from 1 to kMaxTrashKeepDays; missing or anything else gives 30. The
// Windows program ignores the section.
inline constexpr const char *kTrashSection = "Trash";
inline constexpr const char *kTrashKeepDaysKey = "KeepDays";
inline constexpr int kDefaultTrashKeepDays = 30;
inline constexpr int kMaxTrashKeepDays = 3650;
int trashKeepDays();
bool writeTrashKeepDays(int days, QString *error = nullptr);

// How many earlier versions of a contact the history keeps, and for how many days, before
// start-up removes the rest: [History] KeepVersions (1 to kMaxHistoryKeepVersions, missing or
// anything else 20) and KeepDays (1 to kMaxHistoryKeepDays, else 365).
inline constexpr const char *kHistorySection = "History";
inline constexpr const char *kHistoryKeepVersionsKey = "KeepVersions";
inline constexpr const char *kHistoryKeepDaysKey = "KeepDays";
inline constexpr int kDefaultHistoryKeepVersions = 20;
inline constexpr int kMaxHistoryKeepVersions = 1000;
inline constexpr int kDefaultHistoryKeepDays = 365;
inline constexpr int kMaxHistoryKeepDays = 36500;
int historyKeepVersions();
int historyKeepDays();
// The writes of the two, for writeFlagsAndListOrder's `more`: only those given.
QList<IniWrite> historyWrites(std::optional<int> keepVersions, std::optional<int> keepDays);

// A new installation: when Settings.ini is missing, write logon=1, Checked2=2, Checked3=2 and
// CheckedYN=2, so the first start offers the first login and printing works.
bool writeDefaultsIfMissing(QString *error = nullptr);

} // namespace Settings
