#pragma once

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QString>

#include <vector>

// What the user typed into the search box, ready to be tried on many contacts: its words,
// separated by blanks, folded as SearchText folds fields.
//
// A contact matches when every word is found in its name or in one of its fields. A word of
// digits and phone punctuation ("0113", "496-0000", "(0113)") is also found in the digits of a
// phone, mobile or fax number, blanks and punctuation left out, so "4960000" finds
// "(0113) 496-0000". A query of such words alone ("+41 79 000 45 67", "0113 496") is one number:
// its digits together are found in one phone number, or its text in a field. No words: everything.
class SearchQuery {
public:
    explicit SearchQuery(const QString &text = {});

    bool isEmpty() const { return m_words.empty(); }

    // name: the folded file name; index: SearchText::indexText of the contact, or empty while
    // its fields have not been read (then the name alone is searched).
    bool matches(QByteArrayView name, QByteArrayView index) const;

    // Whether every contact this query matches is sure to match the earlier one, so only the
    // earlier matches need to be tried: each earlier word lies inside a word of this one.
    bool narrows(const SearchQuery &earlier) const;

    bool operator==(const SearchQuery &other) const;

private:
    struct Word {
        QByteArray text;
        QByteArray digits; // empty unless a phone word
        QByteArrayMatcher textMatcher;
        QByteArrayMatcher digitsMatcher;
    };
    void addWord(Word &&word);
    static bool found(const Word &word, QByteArrayView name, QByteArrayView fields,
                      QByteArrayView digits);

    std::vector<Word> m_words;
};
