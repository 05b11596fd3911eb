#include "exchange/VCardLines.h"

namespace {

using VCardHeader::Transfer;

bool startsWithBlank(QByteArrayView line)
{
    return !line.isEmpty() && (line.front() == ' ' || line.front() == '\t');
}

bool isCardBoundary(QByteArrayView line)
{
    const auto starts = [line](QByteArrayView word) {
        return line.size() >= word.size() &&
               line.first(word.size()).compare(word, Qt::CaseInsensitive) == 0;
    };
    return starts("END:") || starts("BEGIN:");
}

bool isBase64Text(QByteArrayView line)
{
    for (const char c : line)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '+' || c == '/' || c == '=' || c == ' ' || c == '\t'))
            return false;
    return true;
}

// A quoted-printable value whose line ends in "=" (blanks after it allowed) goes on.
qsizetype softBreakAt(const QByteArray &text, qsizetype valueStart)
{
    qsizetype end = text.size();
    while (end > valueStart && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return end > valueStart && text[end - 1] == '=' ? end - 1 : -1;
}

} // namespace

QByteArrayView VCardLines::peek()
{
    if (m_peekEnd >= 0)
        return m_peeked;
    const qsizetype n = m_bytes.size();
    qsizetype i = m_pos;
    while (i < n && m_bytes[i] != '\n' && m_bytes[i] != '\r')
        ++i;
    m_peeked = m_bytes.sliced(m_pos, i - m_pos);
    while (i < n && m_bytes[i] == '\r')
        ++i;
    if (i < n && m_bytes[i] == '\n' && (i == m_pos + m_peeked.size() || m_bytes[i - 1] == '\r'))
        ++i;
    m_peekEnd = i;
    return m_peeked;
}

void VCardLines::take()
{
    peek();
    m_pos = m_peekEnd;
    m_peekEnd = -1;
    ++m_number;
}

VCardLine VCardLines::next(bool v21)
{
    VCardLine line;
    line.text = peek().toByteArray();
    take();
    line.number = m_number;
    VCardHeader::EndScanner scanner;
    scanner.feed(line.text);
    bool parsed = false;
    const auto transfer = [&] {
        if (!parsed && scanner.end() >= 0) {
            line.header = VCardHeader::parse(QByteArrayView(line.text).first(scanner.end()), !v21);
            parsed = true;
        }
        return parsed ? line.header.transfer : Transfer::Plain;
    };

    while (!atEnd()) {
        const QByteArrayView following = peek();
        if (transfer() == Transfer::QuotedPrintable && !isCardBoundary(following)) {
            const qsizetype soft = softBreakAt(line.text, scanner.end() + 1);
            if (soft >= 0) {
                line.text.truncate(soft);
                line.text.append(following);
                take();
                continue;
            }
        }
        if (startsWithBlank(following)) {
            line.text.append(v21 ? following : following.sliced(1));
            take();
            scanner.feed(line.text);
            continue;
        }
        // 2.1 base64 goes on over lines of its own up to a blank line. Later versions fold it,
        // and there a long line cut before its ":" must not pass for base64.
        if (v21 && transfer() == Transfer::Base64) {
            if (following.trimmed().isEmpty()) {
                take();
                break;
            }
            if (isBase64Text(following)) {
                line.text.append(following);
                take();
                continue;
            }
        }
        break;
    }

    line.headerEnd = scanner.end() >= 0 ? scanner.end() : line.text.indexOf(':');
    if (line.headerEnd >= 0 && !parsed)
        line.header = VCardHeader::parse(QByteArrayView(line.text).first(line.headerEnd), !v21);
    return line;
}
