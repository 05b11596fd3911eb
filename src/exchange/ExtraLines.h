#pragma once

#include "exchange/VCard.h"

#include <QList>
#include <QStringList>

// The properties kept in a contact file's extra section, one unfolded vCard 4.0 content line per
// entry: the codec writes and reads them, so a stored line means what it meant on the card.
namespace ExtraLines {
QStringList fromProperties(const QList<VCardProperty> &properties);
QList<VCardProperty> toProperties(const QStringList &lines);
// The UID a stored line holds, without reading the other lines; empty when none does.
QString uidIn(const QStringList &lines);
} // namespace ExtraLines
