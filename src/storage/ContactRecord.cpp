/*
 * Holds the one table of contact fields and looks up one row by its field.
 */
#include "storage/ContactRecord.h"

const std::array<ContactFieldInfo, kContactFieldCount> &contactFields()
{
    // The rows must stay in the enum's order. fieldInfo indexes them by the enum value, and
    // mainFieldWrites takes the leading rows as the main fields, with Notes last. The local static
    // is built once, on the first call.
    static const std::array<ContactFieldInfo, kContactFieldCount> fields = {{
        {ContactField::Name, "Name", "Name", "Name", "Text_Name", 20},
        {ContactField::Surname, "Surname", "SurName", "Surname", "Text_SurName", 25},
        {ContactField::Company, "Company", "Company", "Company", "Text_Company", 70},
        {ContactField::Address1, "Address1", "Address1", "Address1", "Text_Address_1", 70},
        {ContactField::Address2, "Address2", "Address2", "Address2", "Text_Address_2", 70},
        {ContactField::Town, "Town", "Town", "Town", "Text_Town", 40},
        {ContactField::County, "County", "County", "County", "Text_County", 40},
        {ContactField::PostCode, "PostCode", "PostCode", "PostCode", "Text_Post_Code", 25},
        {ContactField::Email, "Email", "Email", "Email", "Text_Email", 70},
        {ContactField::Phone, "Phone", "Phone", "Phone", "Text_Phone", 25},
        {ContactField::MobilePhone, "MobilePhone", "MobilePhone", "MobilePhone", "Text_Mobile", 25},
        {ContactField::Fax, "Fax", "Fax", "Fax", "Text_Fax", 25},
        {ContactField::WebSite, "WebSite", "WebSite", "WebSite", "Text_Web_Site", 70},
        {ContactField::Notes, "Notes", "Notes", "Notes", "", 0},
    }};
    return fields;
}

const ContactFieldInfo &fieldInfo(ContactField field)
{
    // Row i must hold field i, or every lookup by field reads another field's section and keys.
    return contactFields()[static_cast<std::size_t>(field)];
}
