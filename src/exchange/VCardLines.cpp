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
qsizetype softBreakAt(QByteArrayView text, qsizetype valueStart)
{
    qsizetype end = text.size();
    while (end > valueStart && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return end > valueStart && text[end - 1] == '=' ? end - 1 : -1;
}

} // namespace

bool VCardLines::append(VCardLine &line, QByteArrayView bytes)
{
    if (line.tooLong || line.text.size() + bytes.size() > m_maxLine) {
        line.tooLong = true;
        return false;
    }
    line.text.append(bytes);
    return true;
}

VCardLine VCardLines::next(bool v21)
{
    VCardLine line;
    line.text = m_source.peek().toByteArray();
    line.tooLong = m_source.truncated();
    m_source.take();
    line.number = m_source.lineNumber();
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

    // Whether the last physical line ended in "=": the text itself no longer says once the
    // line is too long to be kept whole.
    bool tailIsSoftBreak = softBreakAt(line.text, 0) >= 0;
    const auto takeInto = [&](QByteArrayView bytes) {
        tailIsSoftBreak = softBreakAt(bytes, 0) >= 0;
        append(line, bytes);
        line.tooLong = line.tooLong || m_source.truncated();
        m_source.take();
    };
    while (!atEnd()) {
        const QByteArrayView following = m_source.peek();
        if (transfer() == Transfer::QuotedPrintable && !isCardBoundary(following)) {
            const qsizetype soft = line.tooLong ? -1 : softBreakAt(line.text, scanner.end() + 1);
            if (soft >= 0 || (line.tooLong && tailIsSoftBreak)) {
                if (soft >= 0)
                    line.text.truncate(soft);
                takeInto(following);
                continue;
            }
        }
        if (startsWithBlank(following)) {
            takeInto(v21 ? following : following.sliced(1));
            scanner.feed(line.text);
            continue;
        }
        // 2.1 base64 goes on over lines of its own up to a blank line. Later versions fold it,
        // and there a long line cut before its ":" must not pass for base64.
        if (v21 && transfer() == Transfer::Base64) {
            if (following.trimmed().isEmpty()) {
                m_source.take();
                break;
            }
            if (isBase64Text(following)) {
                takeInto(following);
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
