#pragma once

#include "storage/ContactStore.h"

#include <QByteArray>
#include <QString>
#include <QTest>

// A contact with every field filled, under the given name and surname.
inline ContactRecord sampleContact(const QString &name = QStringLiteral("Alice"),
                                   const QString &surname = QStringLiteral("Jones"))
{
    ContactRecord r;
    r[ContactField::Name] = name;
    r[ContactField::Surname] = surname;
    r[ContactField::Company] = "Acme Ltd";
    r[ContactField::Address1] = "1 High Street";
    r[ContactField::Address2] = "Flat 2";
    r[ContactField::Town] = "Leeds";
    r[ContactField::County] = "West Yorkshire";
    r[ContactField::PostCode] = "LS1 1AA";
    r[ContactField::Email] = "alice@example.com";
    r[ContactField::Phone] = "0113 496 0000";
    r[ContactField::MobilePhone] = "07700 900000";
    r[ContactField::Fax] = "0113 496 0001";
    r[ContactField::WebSite] = "www.example.com";
    return r;
}

// The contact's file in the data folder, with notes when there are any.
inline void writeContact(const QString &fileName, const ContactRecord &record, const QString &notes)
{
    const ContactStore store;
    QVERIFY(store.write(fileName, record).ok());
    if (!notes.isEmpty())
        QVERIFY(store.writeNotes(fileName, notes).ok());
}

// The settings file's print flags; null leaves the key out.
inline QByteArray printFlags(const char *checked2, const char *checked3)
{
    QByteArray ini = "[CheckedDataSource]\r\n";
    if (checked2)
        ini += QByteArray("Checked2=") + checked2 + "\r\n";
    if (checked3)
        ini += QByteArray("Checked3=") + checked3 + "\r\n";
    return ini;
}
