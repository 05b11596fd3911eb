#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

struct ContactRecord;

// What tells that two contacts may be one person, packed small so that the list's index can keep
// it for every contact: the names folded (case, accents, blanks and punctuation out, a "(2)" or
// "(conflict)" an import or a sync added taken off), the company, every e-mail address and the
// last digits of every phone number.
struct MatchKeys {
    QByteArray given;   // folded given name
    QByteArray surname; // folded surname
    QByteArray company;
    QList<QByteArray> emails; // lower case, without "mailto:"
    QList<QByteArray> phones; // the last kPhoneDigits digits of each number that has that many

    // Numbers shorter than this (an extension, "112") say nothing of who has them.
    static constexpr int kPhoneDigits = 9;

    // The name as one word: given name and surname run together.
    QByteArray name() const { return given + surname; }
    bool isEmpty() const { return given.isEmpty() && surname.isEmpty(); }

    // From a contact's fields and kept card lines; the file name names a contact whose name
    // fields are empty.
    static MatchKeys of(const QString &fileName, const ContactRecord &record,
                        const QStringList &extraLines);
    QByteArray packed() const;
    static MatchKeys unpacked(QByteArrayView packed);

    // A name folded for comparing: "José  Álvarez-Ruiz (2)" gives "josealvarezruiz".
    static QByteArray foldedName(const QString &name);
    // The name without the "(2)", "(conflict)" or "(conflict 3)" marks at its end.
    static QString withoutCopyMarks(const QString &name);

    bool operator==(const MatchKeys &) const = default;
};
