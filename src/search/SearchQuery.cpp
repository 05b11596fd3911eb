/*
 * Splits the typed text on blanks into Words, each holding its folded text, its digits when it is
 * a phone word, and byte matchers built once for both. matches() splits a contact's index text at
 * its last digits separator into fields and phone digits. It then requires every word to be found
 * in the name, the fields or, for phone words only, the digits. narrows() tells whether a new
 * query can be tried on an earlier query's matches alone. operator== compares the words' texts
 * only.
 */
#include "search/SearchQuery.h"

#include "search/SearchText.h"

#include <QList>

SearchQuery::SearchQuery(const QString &text)
{
    QList<QStringView> words;
    bool allPhoneWords = true;
    for (const QStringView word : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
        // Words that fold to blanks alone, such as a lone control character, are dropped, so they
        // neither match nor spoil the phone test.
        if (SearchText::folded(word).trimmed().isEmpty())
            continue;
        words.append(word);
        allPhoneWords = allPhoneWords && SearchText::isPhoneWord(word);
    }
    // A number pasted with its blanks ("+41 79 000 45 67") is one number: its pieces alone
    // would each be found in almost every contact, in other numbers or in other fields.
    if (words.size() > 1 && allPhoneWords) {
        // Example: "0113 496-0000" gives one word with text "0113 496-0000" and digits
        // "01134960000", found as a whole in either place.
        Word w;
        for (const QStringView word : std::as_const(words)) {
            if (!w.text.isEmpty())
                w.text.append(' ');
            w.text.append(SearchText::folded(word).trimmed());
            SearchText::appendDigits(w.digits, word);
        }
        addWord(std::move(w));
        return;
    }
    for (const QStringView word : std::as_const(words)) {
        Word w;
        w.text = SearchText::folded(word).trimmed();
        if (SearchText::isPhoneWord(word))
            SearchText::appendDigits(w.digits, word);
        addWord(std::move(w));
    }
}

void SearchQuery::addWord(Word &&word)
{
    // Both matchers are set up once here, so each contact tried only runs the search.
    word.textMatcher.setPattern(word.text);
    word.digitsMatcher.setPattern(word.digits);
    m_words.push_back(std::move(word));
}

bool SearchQuery::found(const Word &word, QByteArrayView name, QByteArrayView fields,
                        QByteArrayView digits)
{
    // A one-digit phone word such as "7" is looked for in the digits too.
    if (word.text.size() == 1) {
        // A single letter: the byte search of the C library beats any table.
        const char c = word.text.front();
        return name.contains(c) || fields.contains(c) ||
               (!word.digits.isEmpty() && digits.contains(c));
    }
    if (word.textMatcher.indexIn(name) >= 0 || word.textMatcher.indexIn(fields) >= 0)
        return true;
    return !word.digits.isEmpty() && word.digitsMatcher.indexIn(digits) >= 0;
}

bool SearchQuery::matches(QByteArrayView name, QByteArrayView index) const
{
    QByteArrayView fields = index;
    QByteArrayView digits;
    // Digits follow the last kDigitsSeparator; an index without one, including an empty index, is
    // searched as fields alone with no digits.
    const qsizetype split = index.lastIndexOf(SearchText::kDigitsSeparator);
    if (split >= 0) {
        fields = index.first(split);
        digits = index.sliced(split + 1);
    }
    for (const Word &word : m_words) {
        if (!found(word, name, fields, digits))
            return false;
    }
    return true;
}

bool SearchQuery::narrows(const SearchQuery &earlier) const
{
    // Example: earlier "ann" lies inside "anna" of "anna smith", so the new query narrows. Earlier
    // "(" does not narrow into "(0113)": the phone word may match a contact's digits where no "("
    // appears at all.
    for (const Word &old : earlier.m_words) {
        bool inside = false;
        for (const Word &word : m_words) {
            // A phone word may match by its digits alone, where a longer plain word could not.
            if (word.text.contains(old.text) && (word.digits.isEmpty() || !old.digits.isEmpty())) {
                inside = true;
                break;
            }
        }
        if (!inside)
            return false;
    }
    return true;
}

bool SearchQuery::operator==(const SearchQuery &other) const
{
    // Order counts: "ann smith" and "smith ann" are not equal, though they match the same
    // contacts.
    if (m_words.size() != other.m_words.size())
        return false;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i].text != other.m_words[i].text)
            return false;
    }
    return true;
}
