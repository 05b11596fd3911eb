#pragma once

#include "exchange/CardDate.h"
#include "storage/ContactRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a contact holds beyond its main fields, read from the lines of its file's [vCard] section:
// the photo, dates, nickname, job, the further phones, e-mails, addresses and web addresses, the
// groups, and every other kept property shown as it stands. Each item knows the line it came from
// (-1: none yet), so an edit touches that line alone.
namespace Details {

// A further phone, e-mail, address or web address: one beyond the one a main field shows.
struct Entry {
    enum class Kind { Phone, Email, Address, Web };
    Kind kind = Kind::Phone;
    int line = -1;
    // "home", "work", "cell", "fax", "other", or a label of the user's own.
    QString label = QStringLiteral("other");
    // The number, e-mail or web address; for an address its street.
    QString value{};
    // An address's locality, region, postal code and country.
    QString town{}, region{}, postCode{}, country{};
    bool operator==(const Entry &) const = default;
};

// A kept property no editor fits, shown with its name.
struct Other {
    int line = -1;
    QString name;  // as the card names it, with its group: "IMPP", "X-SOCIALPROFILE"
    QString label; // the type or label it carries, when any
    QString value;
    bool operator==(const Other &) const = default;
};

struct View {
    // The photo's image file (JPEG, PNG, ...), empty when there is none.
    QByteArray photo;
    int photoLine = -1;
    CardDate birthday;
    int birthdayLine = -1;
    CardDate anniversary;
    int anniversaryLine = -1;
    QString nickname;
    int nicknameLine = -1;
    QString title;
    int titleLine = -1;
    QString role;
    int roleLine = -1;
    // ORG's second component; Company, the first, is a main field.
    QString department;
    int orgLine = -1;
    QList<Entry> entries;
    QStringList groups; // from every CATEGORIES line, in order, each once
    QList<Other> others;
    bool operator==(const View &) const = default;
};

// The labels a further entry of the kind is offered, in the order offered.
QStringList labelsFor(Entry::Kind kind);

View read(const ContactRecord &record, const QStringList &lines);

struct Applied {
    QStringList lines;
    // The record, with a main field the user had left empty filled by the first entry of its
    // kind (a further entry is only further beside a main one).
    ContactRecord record;
};

// The lines with the edits from before to after put in: a changed item replaces its own line
// (keeping its group, place and the parameters the edit does not change), a removed one removes
// its line, an added one follows the last line of its kind. Every other line stays as it is. The
// main fields keep the properties they are read from: a property they take from the record
// alone is written out first when an added entry would be taken in its place.
Applied apply(const ContactRecord &record, const QStringList &lines, const View &before,
              const View &after);

} // namespace Details
