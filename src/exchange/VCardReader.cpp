/*
 * Turns a vCard file's reassembled content lines into cards, handing each card or damage report
 * out as soon as its END, the next BEGIN or the end of input settles it. Stream::State ties a
 * LineReader, a VCardLines over it and a CardCollector that writes into the ready queue. step
 * reads one content line, converts it with toProperty and routes it to begin, end, add, garbage or
 * stray. Stream::next calls step until the queue holds an item and calls finish once at the end of
 * input; read drains the same machinery in one pass, and readPlainLines parses loose single-line
 * properties, all or nothing.
 */
#include "exchange/VCard.h"

#include "exchange/QuotedPrintable.h"
#include "exchange/TextDecoding.h"
#include "exchange/VCardLines.h"
#include "exchange/VCardValue.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

#include <deque>

namespace {

using VCardHeader::Transfer;

QByteArray withoutBlanks(QByteArrayView bytes)
{
    // Sized for the case of no blanks at all, then cut to what was kept, so the loop writes
    // through a raw pointer without growing the array.
    QByteArray out(bytes.size(), Qt::Uninitialized);
    char *end = out.data();
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            *end++ = c;
    out.truncate(end - out.data());
    return out;
}

// Precondition: line.headerEnd >= 0, since the value starts at the byte after it. A base64 value
// keeps its base64 text, with blanks removed, not decoded bytes. Other values are quoted-printable
// decoded if marked and turned into text, then either kept whole as a binary data: URI or split
// into components by the property's kind.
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
    // Only values that were not quoted-printable are checked, so a data: string sent as
    // quoted-printable stays text.
    if (!qp && VCardValue::isDataUri(p.name, p.params, p.rawValue)) {
        p.isBinary = true;
        return p;
    }
    p.components = VCardValue::split(p.rawValue, VCardValue::kindOf(p.name, p.params));
    return p;
}

// Matches only an ungrouped, non-binary property whose one component is VCARD in any case, with
// blanks around it allowed; "item1.BEGIN:VCARD" does not match, and neither does "BEGIN:VCARD;X",
// whose single Text component is "VCARD;X".
bool isBoundary(const VCardProperty &p, QStringView name)
{
    return p.name == name && p.group.isEmpty() && !p.isBinary && p.components.size() == 1 &&
           p.components.front().trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
}

// The start of a line left out of a card, as the user would recognise it.
QString excerpt(QByteArrayView text)
{
    constexpr qsizetype kShown = 60;
    // Up to four bytes per character are decoded so a UTF-8 line still fills the 60 characters
    // shown; a 100-character line comes back as its first 60 plus "...".
    QString shown = TextDecoding::decodeDefault(text.first(std::min(text.size(), kShown * 4)));
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return shown.size() > kShown ? shown.first(kShown) + QStringLiteral("...") : shown;
}

// Cards in the making, and what went wrong with them; each card, whole or damaged, goes to out
// as soon as it is known.
class CardCollector {
public:
    explicit CardCollector(std::deque<VCardReader::Item> &out) : m_out(out) {}

    bool inCard() const { return m_inCard; }
    // The open card's VERSION decides how the following content lines are unfolded, so it only
    // takes effect for lines after the VERSION line.
    bool isV21() const { return m_inCard && m_card.version == u"2.1"; }

    void begin(int line)
    {
        // An unclosed card is reported as damage at its own BEGIN line and dropped before the new
        // one starts.
        if (m_inCard)
            damage(QCoreApplication::translate("VCardReader",
                                               "no END:VCARD before the next BEGIN:VCARD"));
        m_inCard = true;
        m_card = {};
        m_skipped.clear();
        m_start = line;
        m_problem.clear();
        m_bytes = 0;
        // Stray lines before this BEGIN no longer count for the END-without-BEGIN report;
        // m_firstStray still keeps the first one for finish.
        m_stray = 0;
    }

    void end()
    {
        // Outside a card, END reports damage only when lines outside a card came since the last
        // card, at the first of them; an END with none before it adds nothing.
        if (!m_inCard) {
            if (m_stray > 0)
                emitDamage(m_stray, QCoreApplication::translate("VCardReader",
                                                                "END:VCARD without BEGIN:VCARD"));
            m_stray = 0;
            return;
        }
        // A card that went over the size limit still ends here, but as damage carrying the size
        // message in place of its properties.
        if (m_problem.isEmpty()) {
            VCardReader::Item item;
            item.card = std::move(m_card);
            item.skipped = std::move(m_skipped);
            item.line = m_start;
            m_out.push_back(std::move(item));
            ++m_emitted;
        } else {
            damage(m_problem);
        }
        m_inCard = false;
    }

    void stray(int line)
    {
        if (m_stray == 0)
            m_stray = line;
        m_firstStray = m_firstStray == 0 ? line : m_firstStray;
    }

    // Counts a content line's bytes against the card's limit; false once the card is too large.
    bool count(const VCardLine &line)
    {
        if (!m_problem.isEmpty())
            return false;
        m_bytes += line.text.size();
        // A truncated line fails even below the byte total, since its rest was already dropped.
        // Once failed, m_problem stays set until the next begin, so every later line of the card
        // returns false at once.
        if (!line.tooLong && m_bytes <= VCardReader::kMaxCardBytes)
            return true;
        m_problem =
            QCoreApplication::translate(
                "VCardReader", "the card is larger than %1, more than a contact file may hold")
                .arg(QLocale::c().formattedDataSize(VCardReader::kMaxCardBytes));
        m_card = {};
        m_skipped.clear();
        return false;
    }

    void garbage(int line, QByteArrayView text)
    {
        // A few name the kind of damage; a card of thousands is too large long before.
        if (m_skipped.size() < 100)
            m_skipped.append({line, excerpt(text)});
    }

    void add(VCardProperty &&p)
    {
        // The first ungrouped VERSION sets the card's version and later ones are dropped; VERSION
        // never becomes an ordinary property.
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
            damage(QCoreApplication::translate("VCardReader", "the file ends before END:VCARD"));
        // m_emitted counts damage as well as cards, so "no BEGIN:VCARD" appears only when the
        // whole input gave out nothing, at its first line outside a card.
        if (m_emitted == 0 && m_firstStray > 0)
            emitDamage(m_firstStray, QCoreApplication::translate("VCardReader", "no BEGIN:VCARD"));
    }

private:
    void emitDamage(int line, const QString &reason)
    {
        VCardReader::Item item;
        item.damaged = true;
        item.damage = {line, reason};
        item.line = line;
        m_out.push_back(std::move(item));
        ++m_emitted;
    }

    // Reported at the card's BEGIN line; the card being built and its skipped lines are thrown
    // away.
    void damage(const QString &reason)
    {
        emitDamage(m_start, reason);
        m_card = {};
        m_skipped.clear();
        m_inCard = false;
    }

    std::deque<VCardReader::Item> &m_out;
    VCard m_card;
    QList<VCardSkippedLine> m_skipped;
    bool m_inCard = false;
    int m_start = 0;
    QString m_problem;
    qsizetype m_bytes = 0; // of the card so far
    int m_stray = 0;       // first line outside a card since the last card, 0 when none
    int m_firstStray = 0;  // first line outside any card in the file
    int m_emitted = 0;     // cards and damage given out
};

} // namespace

namespace VCardReader {

struct Stream::State {
    // The content line limit equals the card limit, so one line on its own can never hold more
    // than a whole card may.
    State(QIODevice *device, qint64 maxTotal)
        : source(device, kMaxCardBytes, maxTotal), lines(source, kMaxCardBytes), cards(ready)
    {}
    explicit State(const QByteArray &bytes)
        : source(bytes, kMaxCardBytes), lines(source, kMaxCardBytes), cards(ready)
    {}

    // Reads one content line and does what it says.
    void step()
    {
        // The current card's version decides whether folds keep their leading blank and whether
        // caret escapes are undone.
        const VCardLine line = lines.next(cards.isV21());
        // Blank lines are dropped, but a truncated one is not, so it still reaches count and marks
        // its card too large.
        if (line.text.trimmed().isEmpty() && !line.tooLong)
            return;
        const bool content = line.headerEnd >= 0 && line.header.valid;
        // In a card too large to keep, only its end (or the next card's start) matters.
        const bool fits = !cards.inCard() || cards.count(line);
        // Counting happens before this test, so BEGIN and END lines add to the size too; they
        // still pass, letting a too-large card close or be replaced.
        if (!fits && !(content && (line.header.name == u"END" || line.header.name == u"BEGIN")))
            return;
        if (!content) {
            if (cards.inCard())
                cards.garbage(line.number, line.text);
            else
                cards.stray(line.number);
            return;
        }
        // Every valid line, BEGIN and END included, is converted first, since isBoundary looks at
        // its components.
        VCardProperty p = toProperty(line, source.wasUnicode());
        if (isBoundary(p, u"BEGIN"))
            cards.begin(line.number);
        else if (isBoundary(p, u"END"))
            cards.end();
        else if (cards.inCard())
            cards.add(std::move(p));
        else
            cards.stray(line.number);
    }

    LineReader source;
    VCardLines lines;
    std::deque<Item> ready;
    CardCollector cards;
    bool finished = false;
};

Stream::Stream(QIODevice *device, qint64 maxTotal) : d(std::make_unique<State>(device, maxTotal)) {}

Stream::~Stream() = default;

bool Stream::next(Item &item)
{
    // Loops because a step may queue nothing, as for a property or a blank line; finish runs once,
    // after which the queue is drained and false returned.
    while (d->ready.empty()) {
        if (d->finished)
            return false;
        if (d->lines.atEnd()) {
            d->cards.finish();
            d->finished = true;
            continue;
        }
        d->step();
    }
    item = std::move(d->ready.front());
    d->ready.pop_front();
    return true;
}

QString Stream::error() const
{
    return d->source.error();
}

VCardReadResult read(const QByteArray &bytes)
{
    // Works on the State itself, collecting each item right after the step that queued it, with no
    // Stream around it.
    Stream::State state(bytes);
    VCardReadResult result;
    const auto collect = [&result](Item &item) {
        // A damaged item adds only its damage; the skipped lines of all cards go into one list.
        if (item.damaged) {
            result.damaged.append(item.damage);
            return;
        }
        result.skipped.append(item.skipped);
        result.cards.append(std::move(item.card));
    };
    while (!state.lines.atEnd()) {
        state.step();
        for (; !state.ready.empty(); state.ready.pop_front())
            collect(state.ready.front());
    }
    state.cards.finish();
    for (; !state.ready.empty(); state.ready.pop_front())
        collect(state.ready.front());
    return result;
}

// All or nothing: any line that is not a self-contained plain property makes the result nullopt,
// while an empty list gives an empty result.
std::optional<QList<VCardProperty>> readPlainLines(const QStringList &lines)
{
    QList<VCardProperty> out;
    out.reserve(lines.size());
    qsizetype total = 0;
    for (const QString &text : lines) {
        VCardLine line;
        line.text = text.toUtf8();
        total += line.text.size();
        // Well inside what a card may hold, so no limit of the reader's applies.
        if (total > kMaxCardBytes / 4 || line.text.trimmed().isEmpty() ||
            line.text.front() == ' ' || line.text.front() == '\t' || line.text.contains('\r') ||
            line.text.contains('\n') || line.text.contains('\0'))
            return std::nullopt;
        // A leading blank, a CR, LF or NUL, or no ":" outside quotes would mean the string is not
        // exactly one content line.
        VCardHeader::EndScanner scanner;
        scanner.feed(line.text);
        line.headerEnd = scanner.end();
        if (line.headerEnd < 0)
            return std::nullopt;
        line.header = VCardHeader::parse(QByteArrayView(line.text).first(line.headerEnd), true);
        const VCardHeader::Header &h = line.header;
        // Encoded or charset-marked values, and the lines that frame a card or set its version,
        // are refused; caret escapes are undone as for 3.0 and later.
        if (!h.valid || h.transfer != Transfer::Plain || !h.charset.isEmpty() ||
            h.name == u"BEGIN" || h.name == u"END" || h.name == u"VERSION")
            return std::nullopt;
        // fileWasUnicode has no effect here, since the charset is always empty at this point.
        out.append(toProperty(line, false));
    }
    return out;
}

} // namespace VCardReader
