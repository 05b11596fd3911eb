#pragma once

#include "exchange/VCardHeader.h"

#include <QByteArray>
#include <QByteArrayView>

// A vCard file's content lines, put back together: folded lines unfolded, quoted-printable soft
// line breaks joined, and 2.1 base64 blocks (continued on lines of base64 text up to a blank line)
// gathered. All on bytes, before any decoding, so a fold inside a UTF-8 sequence is harmless.
struct VCardLine {
    int number = 0;             // 1-based line where it starts
    QByteArray text;            // the whole content line
    qsizetype headerEnd = -1;   // the ":" before the value; -1 when the line has none
    VCardHeader::Header header; // parsed when headerEnd >= 0
};

class VCardLines {
public:
    explicit VCardLines(QByteArrayView bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    // v21: a 2.1 card, whose folds keep their leading blank and whose parameter values know no
    // ^-escapes.
    VCardLine next(bool v21);

private:
    // The physical line at the read position, without its line end; lineEnd() says where the one
    // after it starts. A line ends at LF (CRs before it belong to the end, so CR CR LF is one
    // end) or at a run of CRs.
    QByteArrayView peek();
    void take();

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_peekEnd = -1; // start of the following line, once peeked
    QByteArrayView m_peeked;
    int m_number = 0;
};
