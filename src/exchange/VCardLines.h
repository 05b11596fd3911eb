#pragma once

#include "exchange/LineReader.h"
#include "exchange/VCardHeader.h"

#include <QByteArray>

// A vCard file's content lines, put back together: folded lines unfolded, quoted-printable soft
// line breaks joined, and 2.1 base64 blocks (continued on lines of base64 text up to a blank line)
// gathered. All on bytes, before any decoding, so a fold inside a UTF-8 sequence is harmless.
struct VCardLine {
    int number = 0;             // 1-based line where it starts
    QByteArray text;            // the whole content line
    qsizetype headerEnd = -1;   // the ":" before the value; -1 when the line has none
    VCardHeader::Header header; // parsed when headerEnd >= 0
    bool tooLong = false;       // longer than the limit: text holds its start only
};

class VCardLines {
public:
    // A content line is put together up to maxLine bytes; the rest of a longer one is passed
    // over.
    VCardLines(LineReader &source, qsizetype maxLine) : m_source(source), m_maxLine(maxLine) {}

    bool atEnd() { return m_source.atEnd(); }
    // v21: a 2.1 card, whose folds keep their leading blank and whose parameter values know no
    // ^-escapes.
    VCardLine next(bool v21);

private:
    // Adds a physical line's bytes to the content line, unless that would pass the limit.
    bool append(VCardLine &line, QByteArrayView bytes);

    LineReader &m_source;
    qsizetype m_maxLine;
};
