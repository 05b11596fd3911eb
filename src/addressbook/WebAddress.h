#pragma once

#include <QString>
#include <QUrl>

// A contact's web site as stored: typed beside the form's "http://" label without a scheme, or,
// from a card or typed whole, with one of its own ("https://www.example.ch/~0").
namespace WebAddress {

// The scheme the address names before its "://", in lower case; empty when it names none.
QString schemeOf(const QString &address);

// Whether the browser may be handed an address of that scheme: the web's own two only, so that a
// stored text never opens a local file or hands itself to another program.
bool isWebScheme(const QString &scheme);

// What the browser is given: the address as it stands when it names its scheme, else after
// "http://"; the blanks around it left out.
QUrl toOpen(const QString &address);

} // namespace WebAddress
