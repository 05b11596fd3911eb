#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The fields of a contact, in the order they are written to a new contact file.
enum class ContactField {
    Name,
    Surname,
    Company,
    Address1,
    Address2,
    Town,
    County,
    PostCode,
    Email,
    Phone,
    MobilePhone,
    Fax,
    WebSite,
    Notes,
};

inline constexpr std::size_t kContactFieldCount = 14;
// Name to WebSite: the fields edited in the main window and written together.
inline constexpr std::size_t kMainFieldCount = 13;

// The longest text a window shows or edits in one field (64 Ki characters). A contact file may
// be far larger (RegularFile::kMaxBytes), for a photo or other kept lines; a text box with more
// than this becomes slow to show and to type in.
inline constexpr qsizetype kMaxShownFieldChars = 64 * 1024;

// Where a field lives in a contact file and how wide its entry box is.
struct ContactFieldInfo {
    ContactField field;
    const char *section;
    const char *keyWritten;
    const char *keyRead; // the surname is read as "Surname", written as "SurName": keys ignore case
    const char *boxName; // the main window's entry box; empty for Notes
    int width;           // most characters the entry box takes; 0: no limit
};

const std::array<ContactFieldInfo, kContactFieldCount> &contactFields();
const ContactFieldInfo &fieldInfo(ContactField field);

// The fourteen text fields of one contact.
struct ContactRecord {
    std::array<QString, kContactFieldCount> values;

    QString &operator[](ContactField f) { return values[static_cast<std::size_t>(f)]; }
    const QString &operator[](ContactField f) const { return values[static_cast<std::size_t>(f)]; }
    bool operator==(const ContactRecord &) const = default;
};
