#include "exchange/VCard.h"

#include "exchange/QuotedPrintable.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardLines.h"
#include "exchange/VCardValue.h"

namespace {

using VCardHeader::Transfer;

QByteArray withoutBlanks(QByteArrayView bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    char *end = out.data();
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            *end++ = c;
    out.truncate(end - out.data());
    return out;
}

VCardProperty toProperty(const VCardLine &line, bool fileWasUnicode)
{
    const VCardHeader::Header &h = line.header;
    VCardProperty p;
    p.group = h.group;
    p.name = h.name;
    p.params = h.params;
    const QByteArrayView raw = QByteArrayView(line.text).sliced(line.headerEnd + 1);
    if (h.transfer == Transfer::Base64) {
        p.isBinary = true;
        p.rawValue = TextDecoding::decodeDefault(withoutBlanks(raw));
        return p;
    }
    const bool qp = h.transfer == Transfer::QuotedPrintable;
    const QByteArray bytes = qp ? QuotedPrintable::decode(raw) : raw.toByteArray();
    // In a UTF-16 file the text is already Unicode; only encoded bytes still follow CHARSET.
    const bool useCharset = !h.charset.isEmpty() && (qp || !fileWasUnicode);
    p.rawValue = useCharset ? TextDecoding::decodeCharset(bytes, h.charset)
                            : TextDecoding::decodeDefault(bytes);
    if (!qp && VCardValue::isDataUri(p.name, p.params, p.rawValue)) {
        p.isBinary = true;
        return p;
    }
    p.components = VCardValue::split(p.rawValue, VCardValue::kindOf(p.name, p.params));
    return p;
}

bool isBoundary(const VCardProperty &p, QStringView name)
{
    return p.name == name && p.group.isEmpty() && !p.isBinary && p.components.size() == 1 &&
           p.components.front().trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
}

// Cards in the making, and what went wrong with them.
class CardCollector {
public:
    explicit CardCollector(VCardReadResult &result) : m_result(result) {}

    bool inCard() const { return m_inCard; }
    bool isV21() const { return m_inCard && m_card.version == u"2.1"; }

    void begin(int line)
    {
        if (m_inCard)
            damage(QStringLiteral("no END:VCARD before the next BEGIN:VCARD"));
        m_inCard = true;
        m_card = {};
        m_start = line;
        m_problem.clear();
        m_stray = 0;
    }

    void end()
    {
        if (!m_inCard) {
            if (m_stray > 0)
                m_result.damaged.append({m_stray, QStringLiteral("END:VCARD without BEGIN:VCARD")});
            m_stray = 0;
            return;
        }
        if (m_problem.isEmpty())
            m_result.cards.append(std::move(m_card));
        else
            damage(m_problem);
        m_inCard = false;
    }

    void stray(int line)
    {
        if (m_stray == 0)
            m_stray = line;
        m_firstStray = m_firstStray == 0 ? line : m_firstStray;
    }

    void garbage(int line)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("line %1 is not a vCard content line").arg(line);
    }

    void add(VCardProperty &&p)
    {
        if (p.name == u"VERSION" && p.group.isEmpty()) {
            if (m_card.version.isEmpty())
                m_card.version = p.value().trimmed();
            return;
        }
        m_card.properties.append(std::move(p));
    }

    void finish()
    {
        if (m_inCard)
            damage(QStringLiteral("the file ends before END:VCARD"));
        if (m_result.cards.isEmpty() && m_result.damaged.isEmpty() && m_firstStray > 0)
            m_result.damaged.append({m_firstStray, QStringLiteral("no BEGIN:VCARD")});
    }

private:
    void damage(const QString &reason)
    {
        m_result.damaged.append({m_start, reason});
        m_inCard = false;
    }

    VCardReadResult &m_result;
    VCard m_card;
    bool m_inCard = false;
    int m_start = 0;
    QString m_problem;
    int m_stray = 0;      // first line outside a card since the last card, 0 when none
    int m_firstStray = 0; // first line outside any card in the file
};

} // namespace

namespace VCardReader {

VCardReadResult read(const QByteArray &bytes)
{
    bool wasUnicode = false;
    const QByteArray utf8 = TextDecoding::toUtf8(bytes, &wasUnicode);
    VCardReadResult result;
    CardCollector cards(result);
    VCardLines lines(utf8);
    while (!lines.atEnd()) {
        const VCardLine line = lines.next(cards.isV21());
        if (line.text.trimmed().isEmpty())
            continue;
        if (line.headerEnd < 0 || !line.header.valid) {
            if (cards.inCard())
                cards.garbage(line.number);
            else
                cards.stray(line.number);
            continue;
        }
        VCardProperty p = toProperty(line, wasUnicode);
        if (isBoundary(p, u"BEGIN"))
            cards.begin(line.number);
        else if (isBoundary(p, u"END"))
            cards.end();
        else if (cards.inCard())
            cards.add(std::move(p));
        else
            cards.stray(line.number);
    }
    cards.finish();
    return result;
}

} // namespace VCardReader
