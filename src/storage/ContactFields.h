#pragma once

#include <QtGlobal>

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

// How a field prints on the page of a contact.
enum class FieldPrint {
    Captioned,  // "Caption:  value" on a line of its own, in the block of fields
    UnderAbove, // the value alone, lined up under the value of the line above
    AsNotes,    // after the block, under "Caption: ", word-wrapped; only when notes are asked for
};

// How the search looks through a field.
enum class FieldSearch {
    Words,          // its words, folded
    WordsAndDigits, // its words, and its digits alone: "0113 496" finds "(0113) 496-0000"
};

// Which part of a component holding lines (ADR's street) a field takes.
enum class ComponentLine {
    Whole,
    First, // the first line
    Rest,  // the lines after the first
};

// Where a field stands on a vCard. The rules that pick one property among several (the preferred
// one, the home address) and mend a kept one belong to the property, in ContactMapping.
struct VCardPlace {
    const char *property;       // N, ORG, ADR, TEL, EMAIL, URL, NOTE, ...
    int component = 0;          // of a structured value (N, ORG, ADR); 0 for a plain one
    const char *type = nullptr; // the TYPE it is written with; tells TELs apart
    ComponentLine line = ComponentLine::Whole;
};

// Everything the program knows of one field: where it lives in a contact file, how the main
// window shows it, and how it is exchanged, printed and searched.
struct ContactFieldInfo {
    ContactField field;
    const char *section;
    const char *keyWritten;
    const char *keyRead; // the surname is read as "Surname", written as "SurName": keys ignore case
    // The text of the label over its box, and its name on the printout; shown through
    // QCoreApplication::translate("ContactFields", caption), as is the accessible name.
    const char *caption;
    const char *boxName;   // the main window's entry box; null for Notes, which has its own window
    const char *labelName; // the label over the box; null where the field above shares it
    const char *accessibleName; // null where the caption alone tells the box apart
    int maxLength;              // most characters typed into the box; 0: no limit
    const char *csvColumn;      // the column of this program's own CSV layout
    VCardPlace vcard;
    FieldPrint print;
    FieldSearch search;
};

inline constexpr auto kContactFields = std::to_array<ContactFieldInfo>({
    {.field = ContactField::Name,
     .section = "Name",
     .keyWritten = "Name",
     .keyRead = "Name",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Name"),
     .boxName = "Text_Name",
     .labelName = "Label_Name",
     .accessibleName = nullptr,
     .maxLength = 20,
     .csvColumn = "Name",
     .vcard = {.property = "N", .component = 1},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Surname,
     .section = "Surname",
     .keyWritten = "SurName",
     .keyRead = "Surname",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Surname"),
     .boxName = "Text_SurName",
     .labelName = "Label_Surname",
     .accessibleName = nullptr,
     .maxLength = 25,
     .csvColumn = "Surname",
     .vcard = {.property = "N", .component = 0},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Company,
     .section = "Company",
     .keyWritten = "Company",
     .keyRead = "Company",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Company"),
     .boxName = "Text_Company",
     .labelName = "Label_Company",
     .accessibleName = nullptr,
     .maxLength = 70,
     .csvColumn = "Company",
     .vcard = {.property = "ORG", .component = 0},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Address1,
     .section = "Address1",
     .keyWritten = "Address1",
     .keyRead = "Address1",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Address"),
     .boxName = "Text_Address_1",
     .labelName = "Label_Address",
     .accessibleName = QT_TRANSLATE_NOOP("ContactFields", "Address line 1"),
     .maxLength = 70,
     .csvColumn = "Address1",
     .vcard = {.property = "ADR", .component = 2, .type = "home", .line = ComponentLine::First},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Address2,
     .section = "Address2",
     .keyWritten = "Address2",
     .keyRead = "Address2",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Address"),
     .boxName = "Text_Address_2",
     .labelName = nullptr,
     .accessibleName = QT_TRANSLATE_NOOP("ContactFields", "Address line 2"),
     .maxLength = 70,
     .csvColumn = "Address2",
     .vcard = {.property = "ADR", .component = 2, .type = "home", .line = ComponentLine::Rest},
     .print = FieldPrint::UnderAbove,
     .search = FieldSearch::Words},
    {.field = ContactField::Town,
     .section = "Town",
     .keyWritten = "Town",
     .keyRead = "Town",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Town"),
     .boxName = "Text_Town",
     .labelName = "Label_Town",
     .accessibleName = nullptr,
     .maxLength = 40,
     .csvColumn = "Town",
     .vcard = {.property = "ADR", .component = 3, .type = "home"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::County,
     .section = "County",
     .keyWritten = "County",
     .keyRead = "County",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "County"),
     .boxName = "Text_County",
     .labelName = "Label_County",
     .accessibleName = nullptr,
     .maxLength = 40,
     .csvColumn = "County",
     .vcard = {.property = "ADR", .component = 4, .type = "home"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::PostCode,
     .section = "PostCode",
     .keyWritten = "PostCode",
     .keyRead = "PostCode",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Post Code"),
     .boxName = "Text_Post_Code",
     .labelName = "Label_Post_Code",
     .accessibleName = nullptr,
     .maxLength = 25,
     .csvColumn = "PostCode",
     .vcard = {.property = "ADR", .component = 5, .type = "home"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Email,
     .section = "Email",
     .keyWritten = "Email",
     .keyRead = "Email",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Email"),
     .boxName = "Text_Email",
     .labelName = "Label_Email",
     .accessibleName = nullptr,
     .maxLength = 70,
     .csvColumn = "Email",
     .vcard = {.property = "EMAIL"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Phone,
     .section = "Phone",
     .keyWritten = "Phone",
     .keyRead = "Phone",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Phone"),
     .boxName = "Text_Phone",
     .labelName = "Label_Phone",
     .accessibleName = nullptr,
     .maxLength = 25,
     .csvColumn = "Phone",
     .vcard = {.property = "TEL", .type = "voice"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::WordsAndDigits},
    {.field = ContactField::MobilePhone,
     .section = "MobilePhone",
     .keyWritten = "MobilePhone",
     .keyRead = "MobilePhone",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Mobile Phone"),
     .boxName = "Text_Mobile",
     .labelName = "Label_Mobile",
     .accessibleName = nullptr,
     .maxLength = 25,
     .csvColumn = "MobilePhone",
     .vcard = {.property = "TEL", .type = "cell"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::WordsAndDigits},
    {.field = ContactField::Fax,
     .section = "Fax",
     .keyWritten = "Fax",
     .keyRead = "Fax",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Fax"),
     .boxName = "Text_Fax",
     .labelName = "Label_Fax",
     .accessibleName = nullptr,
     .maxLength = 25,
     .csvColumn = "Fax",
     .vcard = {.property = "TEL", .type = "fax"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::WordsAndDigits},
    {.field = ContactField::WebSite,
     .section = "WebSite",
     .keyWritten = "WebSite",
     .keyRead = "WebSite",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Web Site"),
     .boxName = "Text_Web_Site",
     .labelName = "Label_Web_Site",
     .accessibleName = nullptr,
     .maxLength = 70,
     .csvColumn = "WebSite",
     .vcard = {.property = "URL"},
     .print = FieldPrint::Captioned,
     .search = FieldSearch::Words},
    {.field = ContactField::Notes,
     .section = "Notes",
     .keyWritten = "Notes",
     .keyRead = "Notes",
     .caption = QT_TRANSLATE_NOOP("ContactFields", "Notes"),
     .boxName = nullptr,
     .labelName = nullptr,
     .accessibleName = nullptr,
     .maxLength = 0,
     .csvColumn = "Notes",
     .vcard = {.property = "NOTE"},
     .print = FieldPrint::AsNotes,
     .search = FieldSearch::Words},
});

inline constexpr std::size_t kContactFieldCount = kContactFields.size();

// A main field is edited in the main window's boxes and written with the others in one go; the
// notes have a window of their own.
constexpr bool isMainField(const ContactFieldInfo &info)
{
    return info.boxName != nullptr;
}

inline constexpr std::size_t kMainFieldCount = [] {
    std::size_t n = 0;
    while (n < kContactFieldCount && isMainField(kContactFields[n]))
        ++n;
    return n;
}();

constexpr const std::array<ContactFieldInfo, kContactFieldCount> &contactFields()
{
    return kContactFields;
}

constexpr const ContactFieldInfo &fieldInfo(ContactField field)
{
    return kContactFields[static_cast<std::size_t>(field)];
}

// The table is looked up by the enum's value, and the main fields are written as the first ones.
static_assert([] {
    for (std::size_t i = 0; i < kContactFieldCount; ++i) {
        if (static_cast<std::size_t>(kContactFields[i].field) != i)
            return false;
        if (i >= kMainFieldCount && isMainField(kContactFields[i]))
            return false;
    }
    return true;
}());
