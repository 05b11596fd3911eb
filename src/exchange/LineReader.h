#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

class QIODevice;

// The physical lines of a file read from a device a piece at a time, so a file of any size is
// read in little memory. A UTF-8 byte order mark is dropped, and a file that begins with a UTF-16
// one is handed on as UTF-8; any other bytes are handed on as they are. A line ends at LF (CRs
// before it belong to the end, so CR CR LF is one end) or at a run of CRs.
//
// A line longer than maxLine is cut there (truncated() says so) and the rest of it is passed
// over; a file that goes on past maxTotal bytes ends there, with error() saying so.
class LineReader {
public:
    LineReader(QIODevice *device, qsizetype maxLine, qint64 maxTotal);
    // The lines of bytes already in memory, the same way.
    LineReader(const QByteArray &bytes, qsizetype maxLine);

    bool atEnd();
    // The line at the read position, without its end; valid until take().
    QByteArrayView peek();
    // Its line end as it stood ("\r\n", "\n", "\r", "\r\r\n"); empty at the end of the file.
    QByteArrayView peekEnd();
    bool truncated();
    void take();

    int lineNumber() const { return m_number; } // of the last line taken, 1-based
    bool wasUnicode() const { return m_wasUnicode; }
    // Why reading stopped early (a read error, the file too large); empty when it did not.
    const QString &error() const { return m_error; }

private:
    // Reads the next piece into the buffer; false when there is no more.
    bool fill();
    // Reads a piece of the device onto the end of into: how many bytes, 0 at the end, -1 on an
    // error or past the limit (error() says which).
    qint64 readPiece(QByteArray &into);
    void findLine();

    QIODevice *m_device;
    qsizetype m_maxLine;
    qint64 m_maxTotal;
    qint64 m_readTotal = 0;
    bool m_eof = false;
    bool m_started = false;
    bool m_wasUnicode = false;
    std::optional<QStringDecoder> m_utf16;
    QString m_error;

    QByteArray m_buffer;
    qsizetype m_pos = 0;      // start of the line at the read position
    bool m_found = false;     // the line at m_pos has been found
    qsizetype m_textEnd = 0;  // where its text ends
    qsizetype m_endStart = 0; // where its line end starts (past m_textEnd when it was cut)
    qsizetype m_lineEnd = 0;  // where the line after it starts
    bool m_truncated = false; // its text was cut at m_maxLine
    int m_number = 0;
};
