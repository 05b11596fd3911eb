#pragma once

#include "storage/ContactFields.h"

#include <QString>

#include <array>
#include <cstddef>

// The longest text a window shows or edits in one field (64 Ki characters). A contact file may
// be far larger (RegularFile::kMaxBytes), for a photo or other kept lines; a text box with more
// than this becomes slow to show and to type in.
inline constexpr qsizetype kMaxShownFieldChars = qsizetype(64) * 1024;

// The text fields of one contact, one per row of the field table.
struct ContactRecord {
    std::array<QString, kContactFieldCount> values;

    QString &operator[](ContactField f) { return values[static_cast<std::size_t>(f)]; }
    const QString &operator[](ContactField f) const { return values[static_cast<std::size_t>(f)]; }
    bool operator==(const ContactRecord &) const = default;
};
