#pragma once

#include "exchange/VCard.h"

// How a property's value is split into components and escaped, by the kind of property.
//
// Structured (N, ADR, ORG, GENDER, CLIENTPIDMAP): components split on unescaped ";". A list
// inside one component (N's "ing. jr,M.Sc.") stays one component holding the commas; the writer
// escapes them, so they come back as the same component.
// List (CATEGORIES, NICKNAME): components are the items, split on unescaped ",".
// Uri (URL, GEO, IMPP, SOURCE, MEMBER, FBURL, CALURI, CALADRURI, PHOTO, LOGO, SOUND, KEY, and
// any VALUE=uri): one component, written with only "\" and line breaks escaped.
// Text (everything else, X- properties too): one component.
//
// Reading undoes \\ \, \; \n \N in every kind; any other escaped character stands for itself
// ("http\://" reads "http://"), a lone trailing "\" stays. Line breaks (CR LF, CR) read as LF.
namespace VCardValue {

enum class Kind { Text, Structured, List, Uri };

Kind kindOf(const QString &name, const QList<VCardParam> &params);

// A data: URI (on one line) in a property that carries media (PHOTO, LOGO, SOUND, KEY) or says
// VALUE=uri: kept as binary, never read as text. The writer escapes the "d" of a text value that
// would look like one ("\data:"), so it reads back as text.
bool isDataUri(const QString &name, const QList<VCardParam> &params, QStringView value);

QStringList split(QStringView text, Kind kind);
QString join(const QStringList &components, Kind kind);

} // namespace VCardValue
