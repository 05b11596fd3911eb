/*
 * Reads a device, or bytes already in memory, one physical line at a time through a buffer that
 * grows by 64 KiB pieces. readPiece enforces the byte limit. fill() drops bytes already taken,
 * appends the next piece and turns UTF-16 into UTF-8 on the way. findLine() finds the line at
 * m_pos and keeps its bounds until take() moves past it. peek(), peekEnd() and truncated() all go
 * through findLine(), so any of them may read more from the device.
 */
#include "exchange/LineReader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

namespace {

// 64 * 1024 = 65536 bytes per read.
constexpr qint64 kPiece = qint64{64} * 1024;

} // namespace

LineReader::LineReader(QIODevice *device, qsizetype maxLine, qint64 maxTotal)
    : m_device(device), m_maxLine(maxLine), m_maxTotal(maxTotal)
{}

// m_eof and m_started start true, so fill() returns at once and never touches the null device.
LineReader::LineReader(const QByteArray &bytes, qsizetype maxLine)
    : m_device(nullptr), m_maxLine(maxLine), m_maxTotal(bytes.size()), m_eof(true), m_started(true),
      m_buffer(bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        // The UTF-8 mark is skipped by starting the read position past it, not by copying the
        // buffer.
        m_pos = 3;
    } else if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(view.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                           : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        m_buffer = QString(decoder(view.sliced(2))).toUtf8();
        m_wasUnicode = true;
    }
}

qint64 LineReader::readPiece(QByteArray &into)
{
    // One byte past the limit tells a file that goes on past it.
    const qint64 left = m_maxTotal - m_readTotal;
    // With 100 bytes left, 101 are asked for; if all 101 come, m_readTotal passes the limit and
    // the piece is refused.
    const qint64 want = left >= kPiece ? kPiece : left + 1;
    const qsizetype had = into.size();
    into.resize(had + want);
    const qint64 got = m_device->read(into.data() + had, want);
    // read() returns -1 on an error, so the room made for the piece is given back to what actually
    // arrived.
    into.truncate(had + std::max<qint64>(got, 0));
    if (got < 0)
        m_error = m_device->errorString();
    m_readTotal += std::max<qint64>(got, 0);
    if (m_readTotal > m_maxTotal) {
        // The whole piece goes, not only the byte past the limit.
        into.truncate(had);
        m_error = QCoreApplication::translate("LineReader", "the file is larger than %1")
                      .arg(QLocale::c().formattedDataSize(m_maxTotal));
        return -1;
    }
    return got;
}

bool LineReader::fill()
{
    if (m_eof)
        return false;
    // What was taken goes, once it is a good part of the buffer, so the buffer holds about a
    // line and a piece.
    if (m_pos > 0 && (m_pos >= kPiece || m_pos * 2 >= m_buffer.size())) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    // Without UTF-16 the piece is read straight into the buffer, with no copy.
    if (m_started && !m_utf16) {
        if (readPiece(m_buffer) > 0)
            return true;
        m_eof = true;
        return false;
    }
    QByteArray piece;
    qint64 got = readPiece(piece);
    if (!m_started) {
        // A byte order mark may come in more than one piece.
        while (got > 0 && piece.size() < 3) {
            got = readPiece(piece);
        }
        m_started = true;
        const QByteArrayView start(piece);
        if (start.startsWith("\xEF\xBB\xBF")) {
            piece.remove(0, 3);
        } else if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
            m_utf16.emplace(start.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                         : QStringConverter::Utf16BE);
            m_wasUnicode = true;
            piece.remove(0, 2);
        }
        // After an error at the start, what did arrive is still appended; only further reads stop.
        if (got < 0)
            m_eof = true;
    } else if (got <= 0) {
        m_eof = true;
        return false;
    }
    // The decoder keeps its state between pieces, so a code unit or surrogate pair split across
    // two reads is joined.
    m_buffer += m_utf16 ? QString((*m_utf16)(piece)).toUtf8() : piece;
    if (got == 0)
        m_eof = true;
    // A first piece that held only a byte order mark appends nothing yet returns true, so the
    // caller asks again.
    return !piece.isEmpty() || !m_eof;
}

void LineReader::findLine()
{
    if (m_found)
        return;
    m_truncated = false;
    // The offset is kept from m_pos because fill() may remove the bytes before m_pos and reset it
    // to 0.
    qsizetype scan = 0; // from m_pos: fill() may move the buffer
    for (;;) {
        const char *d = m_buffer.constData();
        const qsizetype n = m_buffer.size();
        qsizetype i = m_pos + scan;
        while (i < n && d[i] != '\n' && d[i] != '\r')
            ++i;
        if (i < n) {
            qsizetype j = i;
            while (j < n && d[j] == '\r')
                ++j;
            // The run of CRs may go on, or an LF follow, in the next piece.
            const qsizetype offset = i - m_pos;
            // "a\r" then "\nb": j reaches the buffer end, another piece is read and the scan
            // restarts at the same CR, so the LF joins this line's end.
            if (j == n && fill()) {
                scan = offset;
                continue;
            }
            d = m_buffer.constData();
            // At most one LF joins the run of CRs: "\r\r\n" is one end, but "\n\n" ends two lines.
            if (j < m_buffer.size() && d[j] == '\n')
                ++j;
            // A cut line's text stops at the limit. The tail read after the last cut, up to i, is
            // passed over by take().
            m_textEnd = m_truncated ? m_pos + m_maxLine : i;
            m_endStart = i;
            m_lineEnd = j;
            m_found = true;
            return;
        }
        // An unended line keeps only m_maxLine bytes, so it costs at most that plus a piece.
        if (n - m_pos > m_maxLine) {
            // What goes past the limit is passed over, not kept.
            m_buffer.truncate(m_pos + m_maxLine);
            m_truncated = true;
        }
        // The next scan starts where this one stopped, so no byte is examined twice.
        scan = m_buffer.size() - m_pos;
        if (!fill()) {
            // The data ended with no line end: the last line runs to the buffer end and its end is
            // empty.
            m_textEnd = m_buffer.size();
            m_endStart = m_buffer.size();
            m_lineEnd = m_buffer.size();
            m_found = true;
            return;
        }
    }
}

bool LineReader::atEnd()
{
    // A loop, because fill() can return true with nothing added.
    while (m_pos >= m_buffer.size()) {
        if (!fill())
            return true;
    }
    return false;
}

QByteArrayView LineReader::peek()
{
    findLine();
    // A view into m_buffer: take() or any further fill() may invalidate it.
    return QByteArrayView(m_buffer).sliced(m_pos, m_textEnd - m_pos);
}

QByteArrayView LineReader::peekEnd()
{
    findLine();
    return QByteArrayView(m_buffer).sliced(m_endStart, m_lineEnd - m_endStart);
}

bool LineReader::truncated()
{
    findLine();
    return m_truncated;
}

void LineReader::take()
{
    findLine();
    // The next findLine() starts at the following line.
    m_pos = m_lineEnd;
    m_found = false;
    ++m_number;
}
