#pragma once

#include "storage/ContactFile.h"
#include "storage/ContactStore.h"
#include "storage/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ContactTrash;

// Two or more contacts that are one person, made one: the fields the user chose, and every further
// phone, e-mail, address, web address, group and other kept line of all of them, each once. The
// contact whose name is chosen gives its file, its UID and its photo; the others go to the trash.
// Knows nothing of windows.
namespace ContactMerge {

// One contact of the merge as it was read: the write and the moves to the trash are held to
// these bytes.
struct Member {
    QString fileName;
    ContactFile contact;
    QByteArray digest;
};

// What the user chooses one contact's value of. The address is one row: a street from one
// contact and a town from another would make an address nobody has.
enum class Row { Name, Company, Address, Email, Phone, MobilePhone, Fax, WebSite };
inline constexpr int kRowCount = 8;

// For each row, the member whose value is taken.
using Choices = std::array<int, kRowCount>;

// The row's caption, as the Merge window shows it.
QString rowCaption(Row row);
// The member's value of the row as shown: the address on one line, the name as "Name Surname".
QString rowText(const ContactFile &contact, Row row);

// The fuller value of each row: the longer one; for the name, one without the "(2)" or
// "(conflict)" an import or a sync added, then the contact holding the most.
Choices preselect(const QList<Member> &members);

// The merged contact, to be written under members[choices[Name]].fileName. Pure.
ContactFile merged(const QList<Member> &members, const Choices &choices);

// An imported card's contact merged into the stored contact of its name: the stored one keeps
// its name, UID, photo and every value it has; the card fills its empty fields and adds every
// further value. For an import's "merge" choice.
ContactFile cardIntoStored(const ContactFile &stored, const ContactFile &card);

// Reads the contacts to merge whole; on failure, an empty list and why.
QList<Member> read(const ContactStore &store, const QStringList &fileNames, QString *error);

struct Outcome {
    StoreResult result;     // Changed: one of the files changed since it was read; nothing done
    QString fileName;       // the merged contact's
    QStringList trashed;    // the trash entries of the contacts merged away
    QStringList notTrashed; // merged away but left where they were, with why
    // The digests of the merged contact's file before the merge and as the merge left it, for
    // taking the merge back (see ContactMergeUndo.h).
    QByteArray before, after;
};

// Writes the merged contact over the chosen one, only while every member's file holds what was
// read, then moves the others to the trash (Why::Merged), each only while it is as read.
Outcome apply(const ContactTrash &trash, const QList<Member> &members, const Choices &choices);

} // namespace ContactMerge
