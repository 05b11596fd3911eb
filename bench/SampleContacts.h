#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A made-up address book for the benchmarks: contact files as the program writes them, with
// names, companies, addresses, phones, e-mail, web sites and some notes, a share of them
// accented (and a few outside Windows-1252, so written as UTF-16). The same seed gives the same
// book.
//
// With Details, the contacts also carry what a phone's card holds, in the file's [vCard] lines:
// further phones and e-mails, a JPEG photo on some, birthdays (some without a year), groups,
// nicknames and job titles. The main fields are the same with or without them.
struct SampleContacts {
    struct Details {
        int photos = 0;                   // contacts with a photo, spread over the book
        qsizetype photoBytes = 30 * 1024; // the JPEG's size, near enough
        int furtherPhones = 0;            // TEL lines beside the Phone and MobilePhone fields
        int furtherEmails = 0;            // EMAIL lines beside the Email field
        int birthdayPercent = 0;          // of the contacts; a fifth of them without a year
        int groupPercent = 0;             // of the contacts: one to three groups each
        int titlePercent = 0;             // job title and department
        int nicknamePercent = 0;
    };
    // 32,767 contacts as a phone's address book holds them: 5,000 with a 30 KB photo, each with
    // two further phones and e-mails, with birthdays, groups, titles and nicknames on some.
    static Details phoneCards();

    QStringList fileNames;
    qint64 bytes = 0; // the size of the files together
    int photos = 0;
    int birthdays = 0;
    QMap<QString, int> groups; // each group with its number of contacts

    static SampleContacts write(const QString &dataFolder, int count, unsigned seed = 1);
    static SampleContacts write(const QString &dataFolder, int count, unsigned seed,
                                const Details &details);
    // The photo every contact with one gets: a JPEG of about that many bytes.
    static QByteArray photoJpeg(qsizetype bytes);
};
