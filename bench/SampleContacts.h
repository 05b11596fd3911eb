#pragma once

#include <QString>
#include <QStringList>

// A made-up address book for the benchmarks: contact files as the program writes them, with
// names, companies, addresses, phones, e-mail, web sites and some notes, a share of them
// accented (and a few outside Windows-1252, so written as UTF-16). The same seed gives the same
// book.
struct SampleContacts {
    QStringList fileNames;
    qint64 bytes = 0; // the size of the files together

    static SampleContacts write(const QString &dataFolder, int count, unsigned seed = 1);
};
