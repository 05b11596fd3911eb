#pragma once

#include "exchange/VCard.h"

#include <QByteArrayView>

// The part of a content line before its value:
// "item1.TEL;TYPE=cell,voice;ENCODING=QUOTED-PRINTABLE".
namespace VCardHeader {

// How the value's bytes are carried. The reader undoes it, so the parameters that said it
// (ENCODING and CHARSET) are taken out of the property.
enum class Transfer { Plain, QuotedPrintable, Base64 };

struct Header {
    // A name of letters, digits, "-" and "_", with an optional group, and parameter names of
    // the same characters.
    bool valid = false;
    QString group;
    QString name; // upper-case
    QList<VCardParam> params;
    Transfer transfer = Transfer::Plain;
    QString charset; // empty when none was named
};

// Where the header of a content line ends: the first ":" outside a quoted parameter value, fed
// with the line's bytes as they grow while unfolding, so each byte is looked at once.
class EndScanner {
public:
    void feed(QByteArrayView line);
    qsizetype end() const { return m_end; }

private:
    qsizetype m_pos = 0;
    qsizetype m_end = -1;
    bool m_inQuote = false;
    char m_prev = 0;
};

// caretEscapes: undo RFC 6868 ^n ^^ ^' in parameter values (not in 2.1 cards).
Header parse(QByteArrayView header, bool caretEscapes);

// A parameter value as the writer puts it: RFC 6868 escapes, quoted when it holds ":;," or is
// empty.
QByteArray encodeParamValue(const QString &value);

} // namespace VCardHeader
