#pragma once

#include "exchange/VCard.h"
#include "storage/ContactRecord.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The kept properties the main fields are read from (the first phone of each kind, the e-mail, the
// address, the web site, ...), chosen by the mapping's own rules, and how edits of the other lines
// keep them chosen.
namespace MainProperties {

// The places of the properties some main field is read from (ORG's aside).
QSet<int> selected(const QList<VCardProperty> &props);
// The place of the ORG property Company is read from, or -1.
int orgLine(const QList<VCardProperty> &props);

// The lines after an edit, with where each came from (its place before, or -1 for a new one).
struct Edited {
    QStringList lines;
    QList<int> origins;
};

// Makes each main field still read from the property it was read from before the edit: a kept
// one is moved to the front of its kind (and marked preferred where that is what picks it), one
// the record alone gives is written out first. A main field that was empty takes the first
// entry of its kind that an edit brought (the further entry then is the main one). names: the
// property names the edit added or changed lines of.
void keep(ContactRecord &record, const QList<VCardProperty> &before, Edited &edited,
          const QSet<QString> &names);

} // namespace MainProperties
